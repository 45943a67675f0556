#pragma once
// One candidate: a complete set of class timetables and its evaluation.
#include <array>
#include <cstdint>
#include <string>

#include "model/vstupni_data.h"

namespace tabulon {

// Cell values: -1 lunch, 0 free, 1..20 ordinary slot, 21..25 fixed slot.
// 1-based: row 0 and cell 0 are unused, so the rules read as they are stated.
using TRadek = std::array<std::int8_t, kMaxPoli + 1>;
using TChromozom = std::array<TRadek, kMaxTrid + 1>;
using TZnacky = std::array<std::array<bool, kMaxPoli + 1>, kMaxTrid + 1>;

inline bool Blokovana(std::int8_t v) { return v == -1 || v > kPosledniBezny; }

struct TJedinec {
    TChromozom Rozvrh{};
    std::array<std::array<std::uint16_t, kMaxDnu + 1>, kMaxTrid + 1> Konflikty{};
    std::uint16_t Tezke = 0;
    std::uint16_t Lehke = 0;
    std::uint16_t Fit = 0;
    std::string Chyba;  // empty, or why the construction failed (UTF-8)
};

}  // namespace tabulon
