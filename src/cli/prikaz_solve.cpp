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

private:
    std::string stav_;
};

// The best solution into fresh grids, then into the files asked for. The
// flows report a failed write on stderr themselves.
bool UlozReseni(const TVolbySolve& volby, const TJedinec& nejlepsi, TData& d, const TNastaveni& n) {
    if (!volby.Txt && !volby.Html) return true;
    TKonzoleZpravy chyby(std::cerr);
    TOknoStavu okno(TextVysledku(nejlepsi, n.VahaTezkych()));
    const TRozhrani ui{&chyby, nullptr, &okno};
    TRozvrhy rozvrhy;
    rozvrhy.ZobrazRozvrhy(nejlepsi.Rozvrh, d, n);
    bool ok = true;
    if (volby.Txt) ok = ZapisVystup(rozvrhy, *volby.Txt, d, ui) && ok;
    if (volby.Html) ok = ExportHTML(rozvrhy, *volby.Html, !volby.Tisk, n, ui) && ok;
    return ok;
}

}  // namespace

int PrikazSolve(const TArgumenty& a) {
    TVolbySolve volby;
    if (const TVysledek v = RozeberVolbySolve(a, volby); !v) {
        std::cerr << v.Zprava() << '\n' << kPouzitiSolve;
        return kSpatnyVstup;
    }

    TNastaveni n;
    if (!NactiNastaveni(volby.Konfig, n, std::cerr)) return kSpatnyVstup;
    TData d;
    if (!NactiVstupniSoubor(d, volby.Vstup, std::cerr)) return kSpatnyVstup;
    PouzijVolby(volby, d.Vstup);

    TPriprava p;
    // The checks' boxes on stderr, every question answered Yes: a warning
    // does not stop the search.
    TKonzoleZpravy kontroly(std::cerr, TKonzoleZpravy::TTvar::Radky, TOdpoved::Ano);
    if (KontrolyStartu(d, n, p, kontroly) == TVysledekKontrol::Odmitnuto) return kTridyOdmitnuty;

    const TVysledekHledani vysledek = Hledej(volby, d, n, p, std::cout, std::cerr, isatty(fileno(stdout)) != 0);
    std::cout.flush();
    if (vysledek.Kod != kNelzeSestavit && !UlozReseni(volby, vysledek.Nejlepsi, d, n)) return kSpatnyVstup;
    return vysledek.Kod;
}

}  // namespace tabulon::cli
