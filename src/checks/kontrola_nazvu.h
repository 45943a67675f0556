#pragma once
// Names the search does not need but the planner does: a teacher or class
// without a name leaves a timetable without a heading, a subject without a
// name fills cells that look free, and a named subject without a teacher is
// left out of the search altogether. None of it stops a run, so it is a
// warning the user may override.
#include <string>
#include <string_view>

#include "model/data.h"

namespace tabulon {

// True for an empty name or one of blanks only (UTF-8: spaces, tabs and
// no-break spaces).
bool PrazdneJmeno(std::string_view utf8);

// True when some teacher or class has no name, or some subject has a teacher
// but no name, or a name but no teacher; `text` lists them and asks whether
// to go on.
bool KontrolaNazvu(const TData& d, std::string& text);

}  // namespace tabulon
