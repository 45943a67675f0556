#pragma once
// The limits a loaded problem must keep. Counts and indices from a file index
// fixed arrays here and in every run, so a file outside them is refused
// before it reaches the live record.
//
// After UpravVstup and a successful OverVstup, for the meaningful entries:
//   1 <= PocSk <= 7, PocUc <= 50, 1 <= PocTr <= 25;
//   each group 1 <= ZacVyucDen <= KonVyucDen <= 7, 1 <= ZacVyucHod <= KonVyucHod <= 14,
//     1 <= PrestavOd <= 14;
//   each class 1 <= Sk <= PocSk; in every slot 1..25, Uc <= PocUc and
//     1 <= Delka, Tydne <= 14; in slots 21..25, Den <= 7 and Hod <= 14;
//   1 <= PocJed <= 1000, 1 <= PocElit <= min(PocJed, 500).
#include <string>
#include <string_view>

#include "model/vstupni_data.h"
#include "model/vysledek.h"

namespace tabulon {

// Repairs that change nothing a run or a dialog relies on: PrestavOd of a
// group without a lunch break, and Delka / Tydne of a slot without a teacher,
// are brought into 1..14; PocElit 0 becomes 1. Counts are read only where
// they are within their limits.
void UpravVstup(TVstupniData& v);

// Success when the record keeps the limits above; otherwise
// TChyba::NeplatnaData whose text (ZpravaNeplatnaData) describes the first
// value outside them.
TVysledek OverVstup(const TVstupniData& v);

// The elite is chosen from the population: at most as many elite as
// individuals (equal is allowed). One rule for the file checks, the GA
// settings dialog and tabulon-cli's options.
inline constexpr const char* kZpravaElity = "Počet elitních jedinců nesmí být vyšší než počet jedinců.";
inline bool ElitaVPopulaci(int elit, int jedincu) { return elit <= jedincu; }
// Success, or TChyba::NeplatnaData with kZpravaElity.
TVysledek OverElitu(int elit, int jedincu);

// The box text that refuses a file for the reason OverVstup gave.
std::string ZpravaNeplatnaData(const std::string& duvod);
TVysledek VysledekNeplatnaData(const std::string& duvod);

// The format version every input file is written with (the record's Verze).
inline constexpr const char* kVerzeFormatuVstupu = "3.1";
// Input files of format version 3 only: a version text that begins with "3".
inline constexpr const char* kZpravaVerzeVstupu = "Špatná verze souboru! Vstupní soubor musí mít verzi 3.x.";
inline bool JeVerze3(std::string_view verze) { return !verze.empty() && verze.front() == '3'; }
TVysledek VysledekSpatnaVerze();

}  // namespace tabulon
