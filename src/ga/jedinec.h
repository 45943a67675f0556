#pragma once
// One candidate: a complete set of class timetables and its evaluation.
#include <array>
#include <cstdint>

#include "model/chromozom.h"

namespace tabulon {

// Conflict weights and fitness. 32 bits: one teacher in all 25 classes of a
// full week with the heaviest hard weight gives 255 x 300 x 98 = 7 497 000,
// far past 16 bits, where such a total failure would wrap round to a small
// count, even to 0.
using TSkore = std::uint32_t;

struct TJedinec {
    TChromozom Rozvrh{};
    std::array<std::array<TSkore, kMaxDnu + 1>, kMaxTrid + 1> Konflikty{};
    TSkore Tezke = 0;
    TSkore Lehke = 0;
    TSkore Fit = 0;
};

// kam := the timetable of `odkud` with the evaluation it carries (Konflikty,
// Tezke, Lehke, Fit): evaluating the copy again would give the same figures.
inline void PrevezmiReseni(TJedinec& kam, const TJedinec& odkud) {
    kam.Rozvrh = odkud.Rozvrh;
    kam.Konflikty = odkud.Konflikty;
    kam.Tezke = odkud.Tezke;
    kam.Lehke = odkud.Lehke;
    kam.Fit = odkud.Fit;
}

}  // namespace tabulon
