// tabulon-cli solve IN [--config FILE] [--seed N] [--runs N] [--generations N]
//                      [--population N] [--time-limit SECONDS] [--quiet]
//                      [--method ga|local] [--until-clash-free]
//                      [--txt FILE] [--html FILE [--plain]]
// What Start does, without a window: the preparation, the checks, the search;
// then the best solution drawn as the window draws it and saved from there.
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "checks/kontroly_startu.h"
#include "cli/hledani.h"
#include "cli/konzole.h"
#include "cli/prikazy.h"
#include "ga/stavove_texty.h"
#include "model/html_export.h"
#include "model/rozvrhy.h"
#include "model/vystup.h"

namespace tabulon::cli {
namespace {

constexpr const char* kPouzitiSolve =
    "Použití: tabulon-cli solve IN [--config SOUBOR] [--seed N] [--runs N] [--generations N]\n"
    "                              [--population N] [--time-limit SEKUNDY] [--quiet]\n"
    "                              [--method ga|local] [--until-clash-free]\n"
    "                              [--txt SOUBOR] [--html SOUBOR [--plain]]\n";

// The window as far as the timetable file needs it: the status text.
class TOknoStavu final : public IOkno {
public:
    explicit TOknoStavu(std::string stav) : stav_(std::move(stav)) {}
    void NastavTitulek(const std::string&) override {}
    void NastavBanner(const std::string&) override {}
    void NastavStav(const std::string& text) override { stav_ = text; }
    std::string Stav() const override { return stav_; }
    void ZpracujUdalosti() override {}

private:
    std::string stav_;
};

// The best solution into fresh grids, then into the files asked for. The
// core reports a failed write on stderr itself.
bool UlozReseni(const TVolbySolve& volby, const TJedinec& nejlepsi, TData& d, const TNastaveni& n,
                IZpravy& chyby) {
    if (!volby.Txt && !volby.Html) return true;
    TOknoStavu okno(TextVysledku(nejlepsi, n.VahaTezkych()));
    // The status window lives only here: give the data object its old
    // interfaces back on the way out, so it never keeps a dangling one.
    const TRozhrani puvodni = d.Rozhrani();
    d.NastavRozhrani(TRozhrani{&chyby, nullptr, &okno});
    TRozvrhy rozvrhy;
    TStavProgramu stav;
    rozvrhy.ZobrazRozvrhy(nejlepsi, d, stav);
    bool ok = true;
    if (volby.Txt) ok = ZapisVystup(rozvrhy, *volby.Txt, d) && ok;
    if (volby.Html) ok = ExportHTML(rozvrhy, *volby.Html, !volby.Tisk, n, d.Rozhrani()) && ok;
    d.NastavRozhrani(puvodni);
    return ok;
}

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
    if (vysledek.Kod != kNelzeSestavit && !UlozReseni(volby, vysledek.Nejlepsi, d, n, chyby)) return kSpatnyVstup;
    return vysledek.Kod;
}

}  // namespace tabulon::cli
