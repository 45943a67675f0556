#pragma once
// The cells of a candidate solution, as the timetable grids draw them and the
// search builds them, and the hard-conflict marks of those cells. They live
// here, below the search, so that the grids depend on nothing above the model.
#include <array>
#include <cstdint>

#include "model/data.h"
#include "model/vstupni_data.h"

namespace tabulon {

// Cell values: -1 lunch, 0 free, 1..20 ordinary slot, 21..25 fixed slot.
// 1-based: row 0 and cell 0 are unused, so the rules read as they are stated.
using TRadek = std::array<std::int8_t, kMaxPoli + 1>;
using TChromozom = std::array<TRadek, kMaxTrid + 1>;
using TZnacky = std::array<std::array<bool, kMaxPoli + 1>, kMaxTrid + 1>;

// A cell the search must not move: lunch or a fixed lesson.
inline bool Blokovana(std::int8_t v) { return v == -1 || v > kPosledniBezny; }

// Marks every cell whose lesson clashes with at least one other class: its
// teacher also teaches elsewhere at that cell, unless both lessons are fixed.
void OznacKonflikty(const TChromozom& r, TZnacky& znacky, const TData& d);

}  // namespace tabulon
