#pragma once
// Which reader and writer an input file gets, chosen by its extension alone,
// for every way a file comes in or goes out: start-up, the open and save
// flows, the wizard and tabulon-cli. A name with any other extension is
// refused rather than guessed at.
#include <optional>
#include <string>
#include <string_view>

#include "model/vysledek.h"

namespace tabulon {

enum class TDruhVstupu : std::uint8_t { Dat, Ini };

// ".dat" or ".ini" in any case ("x.DAT" has been read as a .dat file all
// along); nothing for another extension or none.
std::optional<TDruhVstupu> DruhVstupu(std::string_view jmeno);

inline const char* Pripona(TDruhVstupu druh) { return druh == TDruhVstupu::Ini ? ".ini" : ".dat"; }

// The refusal of a name DruhVstupu does not know (TChyba::NeznamaPripona):
// it names the file and the two extensions.
TVysledek VysledekNeznamaPripona(const std::string& jmeno);

}  // namespace tabulon
