#pragma once
// The numbers of the problem file: the counts ([POCTY]), the GA parameters
// ([VOLBY_GA]) and the fields of a class group ([SKUPINAn]), one row each,
// in the order the .ini file holds them. The .ini reader and writer, the
// reset to a new problem, the checks of a loaded file, the GA settings
// dialog and the command-line tool's options take keys, defaults and ranges
// from here.
#include <cstdint>
#include <string>

#include "model/pole.h"
#include "model/vstupni_data.h"

namespace tabulon {

inline constexpr const char* kSekcePocty = "POCTY";
inline constexpr const char* kSekceVolbyGa = "VOLBY_GA";
inline constexpr const char* kSekceUcitele = "UCITELE";
inline std::string SekceSkupiny(int g) { return "SKUPINA" + std::to_string(g); }
inline std::string SekceTridy(int t) { return "TRIDA" + std::to_string(t); }

// Names a new group or class gets, and a missing Nazev key reads as.
inline std::string VychoziNazevSkupiny(int g) { return "Skupina " + std::to_string(g); }
inline std::string VychoziNazevTridy(int t) { return "Třída " + std::to_string(t); }

using TPoleVstupu = TPole<TVstupniData>;
using TPoleSkupiny = TPole<TSkupina>;

// [POCTY] after Verze. The default is that of a missing key; a new problem
// has no teachers (TData::NovaData).
inline constexpr TPoleVstupu kPolePocty[] = {
    PoleCislo<&TVstupniData::PocSk>(kSekcePocty, "PocSk", 1, 1, kMaxSkupin).SPopisem("Počet skupin tříd"),
    PoleCislo<&TVstupniData::PocUc>(kSekcePocty, "PocUc", 1, 0, kMaxUcitelu).SPopisem("Počet vyučujících"),
    PoleCislo<&TVstupniData::PocTr>(kSekcePocty, "PocTr", 1, 1, kMaxTrid).SPopisem("Počet tříd"),
};

// [VOLBY_GA]: the ranges are those the GA settings dialog offers. Only the
// population is checked on reading: it sizes the arrays of a run (the elite,
// also bounded by the population, is checked with it).
inline constexpr TPoleVstupu kPoleVolbyGa[] = {
    PoleCislo<&TVstupniData::PrerusitPo>(kSekceVolbyGa, "PrerusitPo", 40, 0, 10000),
    PoleCislo<&TVstupniData::PocOpak>(kSekceVolbyGa, "PocOpak", 5, 1, 255),
    PoleCislo<&TVstupniData::PocCyklu>(kSekceVolbyGa, "PocCyklu", 250, 1, 10000),
    PoleCislo<&TVstupniData::PocJed>(kSekceVolbyGa, "PocJed", 100, 1, kMaxJedincu).SPopisem("Počet jedinců"),
    PoleCislo<&TVstupniData::PocElit>(kSekceVolbyGa, "PocElit", 1, 1, kMaxElit),
    PoleCislo<&TVstupniData::PrvdKriz>(kSekceVolbyGa, "PrvdKriz", 50, 0, 100),
    PoleCislo<&TVstupniData::PrvdMutHorni>(kSekceVolbyGa, "PrvdMutHorni", 100, 0, 100),
    PoleCislo<&TVstupniData::PrvdMutDolni>(kSekceVolbyGa, "PrvdMutDolni", 25, 0, 100),
    PoleCislo<&TVstupniData::PrvdMutDef>(kSekceVolbyGa, "PrvdMutDef", 65, 0, 100),
    PoleCislo<&TVstupniData::PrvdMutKlasik>(kSekceVolbyGa, "PrvdMutKlasik", 5, 0, 100),
};

// [SKUPINAn] after Nazev. The teaching window and the lunch hour are checked
// on reading together (the start of a window must not follow its end), by
// OverVstup.
inline constexpr TPoleSkupiny kPoleSkupiny[] = {
    PoleCislo<&TSkupina::ZacVyucDen>(nullptr, "ZacVyucDen", 1, 1, kMaxDnu),
    PoleCislo<&TSkupina::ZacVyucHod>(nullptr, "ZacVyucHod", 1, 1, kMaxHodin),
    PoleCislo<&TSkupina::KonVyucDen>(nullptr, "KonVyucDen", 5, 1, kMaxDnu),
    PoleCislo<&TSkupina::KonVyucHod>(nullptr, "KonVyucHod", 8, 1, kMaxHodin),
    PolePrepinac<&TSkupina::Prestavka>(nullptr, "Prestavka", false),
    PoleCislo<&TSkupina::PrestavOd>(nullptr, "PrestavOd", 5, 1, kMaxHodin),
    PolePrepinac<&TSkupina::Penal1>(nullptr, "Penal1", false),
    PolePrepinac<&TSkupina::Penal2>(nullptr, "Penal2", false),
    PolePrepinac<&TSkupina::Penal3>(nullptr, "Penal3", false),
    PolePrepinac<&TSkupina::Penal4>(nullptr, "Penal4", false),
    PolePrepinac<&TSkupina::Penal5>(nullptr, "Penal5", false),
    PoleCislo<&TSkupina::PripustMaxHod>(nullptr, "PripustMaxHod", 8, 1, kMaxHodin),
    PoleCislo<&TSkupina::PripustMinHod>(nullptr, "PripustMinHod", 1, 1, kMaxHodin),
    PoleCislo<&TSkupina::PripustDira>(nullptr, "PripustDira", 2, 0, kMaxHodin),
    PoleCislo<&TSkupina::PripustDiraZac>(nullptr, "PripustDiraZac", 2, 0, kMaxHodin),
    PoleCislo<&TSkupina::PripustOpakPrDen>(nullptr, "PripustOpakPrDen", 2, 1, kMaxHodin),
};

// A row by key, e.g. PoleVolbyGa("PocJed").Nejvice; usable in constant expressions.
constexpr const TPoleVstupu& PoleVolbyGa(std::string_view klic) { return NajdiPole(kPoleVolbyGa, klic); }
constexpr const TPoleVstupu& PolePocty(std::string_view klic) { return NajdiPole(kPolePocty, klic); }
constexpr const TPoleSkupiny& PoleSkupiny(std::string_view klic) { return NajdiPole(kPoleSkupiny, klic); }

}  // namespace tabulon
