// tabulon-cli convert IN OUT: reads IN (.dat or .ini), writes OUT by its extension.
#include <iostream>

#include "cli/konzole.h"
#include "cli/prikazy.h"

namespace tabulon::cli {

int PrikazConvert(const Argumenty& a) {
    if (a.size() != 2) {
        std::cerr << "Použití: tabulon-cli convert IN OUT\n";
        return 2;
    }
    TNastaveni nastaveni;
    KonzoleZpravy zpravy;
    TData data(nastaveni, {&zpravy, nullptr, nullptr}, NovyProblem);
    if (!NactiVstupniSoubor(data, a[0])) return 2;
    // All four sections: a whole problem, whatever OUT held before.
    if (!data.UlozVstup(a[1], true, true, true, true)) {
        std::cerr << a[1] << ": zápis se nezdařil.\n";
        return 2;
    }
    return 0;
}

}  // namespace tabulon::cli
