#pragma once
// What the construction of the first timetables would refuse, found before a
// run: a problem these checks pass is one the construction can at least try.
// A refusal (TChyba::Odmitnuto, text UTF-8 with CR LF, shown in an error box)
// means the run must not start, as with the class check.
#include <string>

#include "checks/priprava.h"
#include "model/data.h"
#include "model/nastaveni.h"
#include "model/vysledek.h"

namespace tabulon {

// The settings leave the construction no attempt at a class timetable
// (PocPokusuTr 0 in config.ini) while the problem has classes.
TVysledek KontrolaPokusu(const TData& d, const TNastaveni& n);

// Lessons that fit nowhere: one longer than every run of free hours of its
// class's days (the teaching hours, less the lunch hour and fixed lessons),
// or more lessons of some length or longer than the runs can hold (a run of
// n hours holds n / L lessons of L hours or more). The construction never
// splits a lesson, so it can never build such a class. After SpoctiHodinyTrid.
TVysledek KontrolaDelkyLekci(const TData& d, const TPriprava& p);

}  // namespace tabulon
