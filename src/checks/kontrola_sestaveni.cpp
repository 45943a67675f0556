#include "checks/kontrola_sestaveni.h"

#include <algorithm>
#include <array>
#include <utility>

#include "checks/rozmery.h"
#include "model/zpravy.h"

namespace tabulon {

namespace {

std::string Jmeno(const TNazev& n) { return n.Str(); }

// Runs of cells of one day that the template leaves free, within the
// class's teaching hours as the construction walks them: usekuDelky[n] runs
// of n cells.
using TUseky = std::array<int, kMaxHodin + 1>;

TUseky Useky(const TData& d, const TPriprava& p, int t) {
    const TRozmery r = d.Rozmery();
    const TSkupina& g = detail::SkupinaTridy(d, t);
    const int zacDen = std::max<int>(g.ZacVyucDen, 1);
    const int konDen = std::min<int>(g.KonVyucDen, r.PocDnu);
    const int zacHod = std::max<int>(g.ZacVyucHod, 1);
    const int konHod = std::min<int>(g.KonVyucHod, r.PocHod);
    const auto& sablona = p.ObsazeniTridy[static_cast<std::size_t>(t)];
    TUseky u{};
    for (int den = zacDen; den <= konDen; ++den) {
        int usek = 0;
        for (int h = zacHod; h <= konHod + 1; ++h) {
            const int c = (den - 1) * r.PocHod + h;
            if (h <= konHod && sablona[static_cast<std::size_t>(c)] == 0) {
                ++usek;
            } else if (usek > 0) {
                ++u[static_cast<std::size_t>(usek)];
                usek = 0;
            }
        }
    }
    return u;
}

int Nejdelsi(const TUseky& u) {
    for (int n = kMaxHodin; n > 0; --n)
        if (u[static_cast<std::size_t>(n)] > 0) return n;
    return 0;
}

// Lessons of `delka` hours or more that the runs can hold: a run of n cells
// holds at most n / delka of them, whatever else it holds.
int Pojmou(const TUseky& u, int delka) {
    int k = 0;
    for (int n = delka; n <= kMaxHodin; ++n) k += u[static_cast<std::size_t>(n)] * (n / delka);
    return k;
}

}  // namespace

TVysledek KontrolaPokusu(const TData& d, const TNastaveni& n) {
    if (n.PocPokusuTr != 0 || d.Rozmery().PocTr == 0) return {};
    std::string text = "Chyba! Nastavení nedovoluje ani jeden pokus o sestavení rozvrhu třídy\r\n"
           "(PocPokusuTr=0 v souboru config.ini).\r\n\r\n";
    text += kZpravaNelzeSestavit;
    return TVysledek::Selhani(TChyba::Odmitnuto, std::move(text));
}

TVysledek KontrolaDelkyLekci(const TData& d, const TPriprava& p) {
    std::string radky;
    const int tridy = d.Rozmery().PocTr;
    for (int t = 1; t <= tridy; ++t) {
        const TTrida& tr = d.Vstup.Trida(t);
        // Lessons of each length (the construction takes a length 0 as 1).
        std::array<int, kMaxHodin + 2> lekci{};
        bool dlouha = false;
        const TUseky useky = Useky(d, p, t);
        const int nejdelsi = Nejdelsi(useky);
        for (int s = 1; s <= kPosledniBezny; ++s) {
            const TPredmet& pr = tr.Predmet(s);
            if (pr.Uc == 0) continue;
            const int delka = std::clamp<int>(pr.Delka, 1, kMaxHodin + 1);
            lekci[static_cast<std::size_t>(delka)] += pr.Tydne;
            if (delka <= nejdelsi) continue;
            dlouha = true;
            radky += "- Předmět " + Jmeno(pr.Nazev) + ", tř. " + Jmeno(tr.Nazev) + ": hodina trvá " +
                     std::to_string(delka) + " hod, nejdelší volný úsek dne má " + std::to_string(nejdelsi) +
                     " hod.\r\n";
        }
        if (dlouha) continue;
        // Each fits somewhere, but not all of one length and longer together.
        int delsich = 0;
        for (int delka = kMaxHodin; delka >= 2; --delka) {
            delsich += lekci[static_cast<std::size_t>(delka)];
            const int pojmou = Pojmou(useky, delka);
            if (delsich <= pojmou) continue;
            radky += "- Tř. " + Jmeno(tr.Nazev) + ": vyučovacích hodin dlouhých aspoň " + std::to_string(delka) +
                     " hod má " + std::to_string(delsich) + ", volné úseky dnů jich pojmou nejvýše " +
                     std::to_string(pojmou) + ".\r\n";
            break;
        }
    }
    if (radky.empty()) return {};
    std::string text = "Chyba! Vyučovací hodiny těchto tříd se nevejdou do jejich dnů\r\n"
           "(hodina se nedělí, přestávka a pevné předměty den přeruší):\r\n\r\n" +
           radky + "\r\n" + kZpravaNelzeSestavit;
    return TVysledek::Selhani(TChyba::Odmitnuto, std::move(text));
}

}  // namespace tabulon
