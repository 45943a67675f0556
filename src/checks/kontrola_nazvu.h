#pragma once
// Names the search does not need but the planner does: a teacher or class
// without a name leaves a timetable without a heading, a subject without a
// name fills cells that look free, and a named subject without a teacher is
// left out of the search altogether. None of it stops a run, so it is a
// warning the user may override.
#include <string>
#include <string_view>

#include "model/data.h"
#include "model/vysledek.h"

namespace tabulon {

// The heading of the subjects with a name but no teacher, here and in the
// classes dialog's own check.
inline constexpr const char* kNadpisBezUcitele =
    "Tyto předměty nemají vyučujícího, do rozvrhu nebudou zařazeny:\r\n\r\n";

// A slot as the classes dialog shows it: ordinary rows 1..20 ("Předmět č. 3"),
// fixed rows 1..5 ("Pevně def. předmět č. 2").
std::string NazevSlotu(int s);

// True for an empty name or one of blanks only (UTF-8: spaces, tabs and
// no-break spaces).
bool PrazdneJmeno(std::string_view utf8);

// Warns when some teacher or class has no name, or some subject has a teacher
// but no name, or a name but no teacher, listing them.
TVysledek KontrolaNazvu(const TData& d);

}  // namespace tabulon
