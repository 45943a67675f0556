// tabulon-cli export: a timetable file (possibly edited by hand) as a web page.
#include <iostream>

#include "cli/konzole.h"
#include "cli/prikazy.h"
#include "model/html_export.h"
#include "model/vystup.h"

namespace tabulon::cli {
// The arguments come in any order. "--plain" anywhere sets the flag, and any other "--" option is
// refused by name. Exactly two plain arguments must remain: the timetable file first, then the
// page.
int PrikazExport(const TArgumenty& a) {
    std::vector<std::string> soubory;
    bool tisk = false;
    for (const auto& arg : a) {
        if (arg == "--plain")
            tisk = true;
        else if (arg.starts_with("--")) {
            std::cerr << kNeznamaVolba << CistyArgument(arg) << "\n" << kPouzitiExport;
            return kSpatnyVstup;
        } else
            soubory.push_back(arg);
    }
    if (soubory.size() != 2) {
        std::cerr << kPouzitiExport;
        return kSpatnyVstup;
    }

    // These are default settings, since export takes no --config; both the reading and the page
    // are made with them.
    const TNastaveni nastaveni;
    TNactenyVystup nacteny;
    if (const TVysledek v = NactiVystup(soubory[0], nastaveni, nacteny); !v) {
        std::cerr << NaJedenRadek(v.Zprava()) << "\n";
        return kSpatnyVstup;
    }
    TKonzoleZpravy chyby(std::cerr);
    // With --plain, tisk is true, so false is passed here. A failed export ends with exit code 2,
    // and whatever it reports goes to stderr through chyby.
    if (!ExportHTML(nacteny.Rozvrhy, soubory[1], !tisk, nastaveni, TRozhrani{&chyby}))
        return kSpatnyVstup;
    return kBezTezkych;
}

}  // namespace tabulon::cli
