// tabulon-cli check IN [--config FILE]: the preparation and the checks of
// Start, every text that reports printed to stdout.
#include <iostream>
#include <optional>
#include <string>

#include "checks/kontroly_startu.h"
#include "cli/konzole.h"
#include "cli/prikazy.h"

namespace tabulon::cli {

int PrikazCheck(const TArgumenty& a) {
    std::optional<std::string> vstup;
    std::optional<std::string> config;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--config" && i + 1 < a.size()) {
            config = a[++i];
        } else if (!vstup && !a[i].starts_with("--")) {
            vstup = a[i];
        } else {
            std::cerr << kPouzitiCheck;
            return kSpatnyVstup;
        }
    }
    if (!vstup) {
        std::cerr << kPouzitiCheck;
        return kSpatnyVstup;
    }

    TNastaveni n;
    if (!NactiNastaveni(config, n, std::cerr)) return kSpatnyVstup;
    TData d;
    if (!NactiVstupniSoubor(d, *vstup, std::cerr)) return kSpatnyVstup;

    TPriprava p;
    // Every box printed and every question answered Yes, so that every
    // warning is computed.
    TKonzoleZpravy vypis(std::cout, TKonzoleZpravy::TTvar::Odstavce, TOdpoved::Ano);
    switch (KontrolyStartu(d, n, p, vypis)) {
        case TVysledekKontrol::VPoradku: return kBezTezkych;
        case TVysledekKontrol::Varovani: return kSTezkymi;
        case TVysledekKontrol::Odmitnuto: return kTridyOdmitnuty;
        case TVysledekKontrol::Zruseno: break;  // never: every warning is answered Yes
    }
    return kSTezkymi;
}

}  // namespace tabulon::cli
