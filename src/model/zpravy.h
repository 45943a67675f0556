#pragma once
// Message texts (UTF-8, CR LF) shown from more than one place: each written once.
#include <string>

namespace tabulon {

// The question that closes a warning the user may override.
inline constexpr const char* kOtazkaPokracovat = "Chcete přesto pokračovat?";
// The last line of every refusal to build timetables, and the search's status.
inline constexpr const char* kZpravaNelzeSestavit = "Rozvrh nelze sestavit!";

// The question before a dialog goes back to the values it opened with.
inline constexpr const char* kOtazkaPuvodniNastaveni = "Opravdu se chcete vrátit k původnímu nastavení?";

// The refusal to add one more teacher, group or class than the record holds;
// coho is the genitive plural ("tříd").
inline std::string ZpravaMaximum(const char* coho, int kolik) {
    return std::string("Maximální počet ") + coho + " v této verzi programu je omezen na " + std::to_string(kolik) +
           ".";
}

}  // namespace tabulon
