// tabulon-cli solve IN [--config FILE] [--seed N] [--runs N] [--generations N]
//                      [--population N] [--time-limit SECONDS] [--quiet]
// What Start does, without a window: the preparation, the checks, the search.
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "checks/kontroly_startu.h"
#include "cli/hledani.h"
#include "cli/konzole.h"
#include "cli/prikazy.h"

namespace tabulon::cli {
namespace {

constexpr const char* kPouzitiSolve =
    "Použití: tabulon-cli solve IN [--config SOUBOR] [--seed N] [--runs N] [--generations N]\n"
    "                              [--population N] [--time-limit SEKUNDY] [--quiet]\n";

}  // namespace

int PrikazSolve(const Argumenty& a) {
    TVolbySolve volby;
    std::string chyba;
    if (!RozeberVolbySolve(a, volby, chyba)) {
        std::cerr << chyba << '\n' << kPouzitiSolve;
        return kSpatnyVstup;
    }

    TNastaveni n;
    if (!NactiNastaveniSolve(volby.Konfig, n, std::cerr)) return kSpatnyVstup;
    KonzoleZpravy chyby;
    TData d(n, TRozhrani{&chyby, nullptr, nullptr}, NovyProblem);
    if (!NactiVstupniSoubor(d, volby.Vstup)) return kSpatnyVstup;
    PouzijVolby(volby, d.Vstup);

    TPriprava p;
    TVypisVarovani kontroly(std::cerr);
    if (KontrolyStartu(d, n, p, kontroly) == VysledekKontrol::Odmitnuto) return kTridyOdmitnuty;

    const TVysledekHledani vysledek = Hledej(volby, d, n, p, std::cout, std::cerr, isatty(fileno(stdout)) != 0);
    std::cout.flush();
    return vysledek.Kod;
}

}  // namespace tabulon::cli
