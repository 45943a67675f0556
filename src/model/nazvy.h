#pragma once
// The rule every name and label keeps as it enters the program (from a .dat
// or .ini file, from config.ini, from a dialog): the files the program writes
// separate fields by "|" and ";" and lines by CR LF, so a name holding one of
// them would come back split or cut. Control characters become blanks, "|"
// becomes "/", ";" becomes ",", and blanks around the name are dropped (the
// .ini reader drops them too, and a lone blank stands for an empty label in
// the timetable file).
#include <string>
#include <string_view>

#include "model/vstupni_data.h"

namespace tabulon {

// For cp1250 bytes and for UTF-8 alike: only ASCII bytes change.
std::string CistyNazev(std::string_view nazev);

// Every name of the record within its counts: groups, teachers, classes and
// their subjects.
void VycistiNazvy(TVstupniData& v);

}  // namespace tabulon
