#pragma once
// One candidate: a complete set of class timetables and its evaluation.
#include <array>
#include <cstdint>
#include <string>

#include "model/chromozom.h"

namespace tabulon {

struct TJedinec {
    TChromozom Rozvrh{};
    std::array<std::array<std::uint16_t, kMaxDnu + 1>, kMaxTrid + 1> Konflikty{};
    std::uint16_t Tezke = 0;
    std::uint16_t Lehke = 0;
    std::uint16_t Fit = 0;
    std::string Chyba;  // empty, or why the construction failed (UTF-8)
};

// kam := the timetable of `odkud` with the evaluation it carries (Konflikty,
// Tezke, Lehke, Fit): evaluating the copy again would give the same figures.
// Chyba is not copied, so the copy allocates nothing.
inline void PrevezmiReseni(TJedinec& kam, const TJedinec& odkud) {
    kam.Rozvrh = odkud.Rozvrh;
    kam.Konflikty = odkud.Konflikty;
    kam.Tezke = odkud.Tezke;
    kam.Lehke = odkud.Lehke;
    kam.Fit = odkud.Fit;
}

}  // namespace tabulon
