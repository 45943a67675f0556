#pragma once
// The preparation every new run starts from, and the checks that refuse or
// question the input before it. A check's result is success when it finds
// nothing; otherwise its kind says whether the run must not start
// (TChyba::Odmitnuto, shown in an error box) or the user may go on
// (TChyba::Varovani, a Yes/No question), and its text (UTF-8, CR LF) says why.
#include <span>
#include <string>
#include <utility>

#include "checks/priprava.h"
#include "model/data.h"
#include "model/nastaveni.h"
#include "model/vysledek.h"

namespace tabulon {

// The rule line between the lists of one message.
inline constexpr const char* kCaraZprav = " ____________________\r\n\r\n";

// Each non-empty list under its heading, between rule lines; empty when
// every list is.
std::string SlozSeznamy(std::span<const std::pair<const char*, std::string>> seznamy);

// A warning of the lists joined as by SlozSeznamy, then the question whether
// to go on; success when every list is empty.
TVysledek SlozVarovani(std::span<const std::pair<const char*, std::string>> seznamy);
// The same for a text already joined; success when it is empty.
TVysledek Varovani(std::string text);

// Fills every preparation array of classes 1..PocTr and p.HodinPevnych.
void SpoctiHodinyTrid(const TData& d, TPriprava& p);

// Refuses when some class plans more hours than its window holds, saying
// which classes.
TVysledek KontrolaTrid(const TData& d, const TPriprava& p);

// Weekly hours and lunch reserve of teachers 1..PocUc. Totals saturate at 255
// (far beyond any timetable of at most 98 cells, so still reported).
void SpoctiHodinyUcitelu(const TData& d, const TPriprava& p, THodinyUcitelu& h);

// Warns when some teacher is overloaded.
TVysledek KontrolaUcitelu(const TData& d, const TPriprava& p);

// Warns of every finding of NalezyPevnych (checks/kontrola_pevnych.h) over
// the record's classes.
TVysledek KontrolaPevnychPredmetu(const TData& d, const TNastaveni& n);

}  // namespace tabulon
