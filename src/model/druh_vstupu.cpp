/*
 * Maps a file name's extension to the input format by folding only ASCII capitals and comparing
 * the whole extension, and builds the Czech refusal text with CR LF line breaks.
 */
#include "model/druh_vstupu.h"

#include "model/cesty.h"

namespace tabulon {

std::optional<TDruhVstupu> DruhVstupu(std::string_view jmeno) {
    std::string pripona = PriponaSouboru(jmeno);
    // Only A to Z are folded, so "x.Dat" gives Dat while a non-ASCII byte is compared unchanged.
    for (char& c : pripona)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (pripona == ".dat") return TDruhVstupu::Dat;
    if (pripona == ".ini") return TDruhVstupu::Ini;
    return std::nullopt;
}

TVysledek VysledekNeznamaPripona(const std::string& jmeno) {
    return TVysledek::Selhani(TChyba::NeznamaPripona,
                              "Neznámý typ souboru.\r\nSoubor: " + CistaCesta(jmeno) +
                                  "\r\nVstupní data lze číst a ukládat jen v souborech s příponou .dat nebo .ini.");
}

}  // namespace tabulon
