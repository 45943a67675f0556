#include "checks/kontrola_sestaveni.h"

#include <algorithm>

#include "checks/rozmery.h"
#include "model/cp1250.h"

namespace tabulon {

namespace {

constexpr const char* kNelzeSestavit = "Rozvrh nelze sestavit!";

std::string Jmeno(const TNazev& n) { return Cp1250NaUtf8(n.Text()); }

// The longest run of cells of one day that the template leaves free, within
// the class's teaching hours as the construction walks them.
int NejdelsiUsek(const TData& d, const TPriprava& p, int t) {
    const TRozmery r = d.Rozmery();
    const TSkupina& g = detail::SkupinaTridy(d, t);
    const int zacDen = std::max<int>(g.ZacVyucDen, 1);
    const int konDen = std::min<int>(g.KonVyucDen, r.PocDnu);
    const int zacHod = std::max<int>(g.ZacVyucHod, 1);
    const int konHod = std::min<int>(g.KonVyucHod, r.PocHod);
    const auto& sablona = p.ObsazeniTridy[static_cast<std::size_t>(t)];
    int nej = 0;
    for (int den = zacDen; den <= konDen; ++den) {
        int usek = 0;
        for (int h = zacHod; h <= konHod; ++h) {
            const int c = (den - 1) * r.PocHod + h;
            usek = sablona[static_cast<std::size_t>(c)] == 0 ? usek + 1 : 0;
            nej = std::max(nej, usek);
        }
    }
    return nej;
}

}  // namespace

bool KontrolaPokusu(const TData& d, const TNastaveni& n, std::string& text) {
    if (n.PocPokusuTr != 0 || d.Rozmery().PocTr == 0) return false;
    text = "Chyba! Nastavení nedovoluje ani jeden pokus o sestavení rozvrhu třídy\r\n"
           "(PocPokusuTr=0 v souboru config.ini).\r\n\r\n";
    text += kNelzeSestavit;
    return true;
}

bool KontrolaDelkyLekci(const TData& d, const TPriprava& p, std::string& text) {
    std::string radky;
    const int tridy = d.Rozmery().PocTr;
    for (int t = 1; t <= tridy; ++t) {
        const TTrida& tr = d.Vstup.Trida(t);
        int usek = -1;  // computed for the first subject in use
        for (int s = 1; s <= kPosledniBezny; ++s) {
            const TPredmet& pr = tr.Predmet(s);
            if (pr.Uc == 0) continue;
            if (usek < 0) usek = NejdelsiUsek(d, p, t);
            const int delka = std::max<int>(pr.Delka, 1);
            if (delka <= usek) continue;
            radky += "- Předmět " + Jmeno(pr.Nazev) + ", tř. " + Jmeno(tr.Nazev) + ": hodina trvá " +
                     std::to_string(delka) + " hod, nejdelší volný úsek dne má " + std::to_string(usek) +
                     " hod.\r\n";
        }
    }
    if (radky.empty()) return false;
    text = "Chyba! Tyto předměty se nevejdou do žádného dne třídy\r\n"
           "(vyučovací hodina se nedělí, přestávka a pevné předměty ji přeruší):\r\n\r\n" +
           radky + "\r\n" + kNelzeSestavit;
    return true;
}

}  // namespace tabulon
