// tabulon-cli convert IN OUT: reads IN (.dat or .ini), writes OUT by its extension.
#include <iostream>

#include "cli/konzole.h"
#include "cli/prikazy.h"

namespace tabulon::cli {

int PrikazConvert(const TArgumenty& a) {
    if (a.size() != 2) {
        std::cerr << kPouzitiConvert;
        return kSpatnyVstup;
    }
    TData data;
    if (!NactiVstupniSoubor(data, a[0], std::cerr)) return kSpatnyVstup;
    // All four sections: a whole problem, whatever OUT held before.
    if (const TVysledek v = data.UlozVstup(a[1], TOddily::Vse()); !v) {
        // The message names the file itself.
        std::cerr << NaJedenRadek(v.Zprava()) << "\n";
        return kSpatnyVstup;
    }
    return kBezTezkych;
}

}  // namespace tabulon::cli
