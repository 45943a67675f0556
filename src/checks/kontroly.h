#pragma once
// The preparation every new run starts from, and the checks that refuse or
// question the input before it. Texts are UTF-8 with CR LF line breaks; the
// caller shows them (error box for the class check, Yes/No for the others).
#include <span>
#include <string>
#include <utility>

#include "checks/priprava.h"
#include "model/data.h"
#include "model/nastaveni.h"

namespace tabulon {

// One warning of several lists: each non-empty list under its heading,
// between rule lines, then the question whether to go on. False, and `text`
// empty, when every list is empty.
bool SlozVarovani(std::span<const std::pair<const char*, std::string>> seznamy, std::string& text);

// Fills every preparation array of classes 1..PocTr and p.HodinPevnych.
void SpoctiHodinyTrid(const TData& d, TPriprava& p);

// True when some class plans more hours than its window holds: the run must
// not start and `text` says which classes.
bool KontrolaTrid(const TData& d, const TPriprava& p, std::string& text);

// Weekly hours and lunch reserve of teachers 1..PocUc. Totals saturate at 255
// (far beyond any timetable of at most 98 cells, so still reported).
void SpoctiHodinyUcitelu(const TData& d, const TPriprava& p, THodinyUcitelu& h);

// True when some teacher is overloaded; `text` asks whether to go on.
bool KontrolaUcitelu(const TData& d, const TPriprava& p, std::string& text);

// True when fixed lessons lie outside the window, break the lunch break or
// overlap, or when a group's lunch hour lies outside its teaching hours (such
// a lunch break is not placed at all); `text` asks whether to go on.
bool KontrolaPevnychPredmetu(const TData& d, const TNastaveni& n, std::string& text);

}  // namespace tabulon
