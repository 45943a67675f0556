/*
 * Builds the warning about missing names over teachers 1..PocUc and classes 1..PocTr: blank
 * teacher and class names, subjects with a teacher but a blank name, and subjects with a name but
 * no teacher. Each finding becomes one CR LF line in its own list. SlozVarovani joins the
 * non-empty lists under their headings into one warning, or gives success when every list is
 * empty.
 */
#include "checks/kontrola_nazvu.h"

#include <algorithm>

#include "checks/kontroly.h"

namespace tabulon {

namespace {

std::string Jmeno(const TNazev& n) { return n.Str(); }

// A class is named by its name, or by its number when it has none.
std::string Trida(const TData& d, int t) {
    const TNazev& n = d.Vstup.Trida(t).Nazev;
    return PrazdneJmeno(n.Text()) ? "č. " + std::to_string(t) : Jmeno(n);
}

}  // namespace

std::string NazevSlotu(int s) {
    // Fixed slots are counted from 1 by subtracting kPosledniBezny, so slot kPosledniBezny + 1
    // reads as fixed subject number 1.
    return s >= kPrvniPevny ? "Pevně def. předmět č. " + std::to_string(s - kPosledniBezny)
                            : "Předmět č. " + std::to_string(s);
}

bool PrazdneJmeno(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == ' ' || utf8[i] == '\t') continue;
        // A no-break space is two bytes in UTF-8, so the index also skips its second byte; any
        // other byte, including other multibyte blanks, makes the name non-blank.
        if (utf8.substr(i, 2) == "\xC2\xA0") {  // no-break space
            ++i;
            continue;
        }
        return false;
    }
    // An empty view counts as blank too.
    return true;
}

TVysledek KontrolaNazvu(const TData& d) {
    const TRozmery r = d.Rozmery();
    std::string ucitele, tridy, bezNazvu, bezUcitele;
    for (int u = 1; u <= r.PocUc; ++u)
        if (PrazdneJmeno(d.Vstup.Ucitel(u).Text())) ucitele += "- Vyučující č. " + std::to_string(u) + "\r\n";
    for (int t = 1; t <= r.PocTr; ++t) {
        const TTrida& tr = d.Vstup.Trida(t);
        if (PrazdneJmeno(tr.Nazev.Text())) tridy += "- Třída č. " + std::to_string(t) + "\r\n";
        for (int s = 1; s <= kPosledniSlot; ++s) {
            const TPredmet& p = tr.Predmet(s);
            const bool bezJmena = PrazdneJmeno(p.Nazev.Text());
            if (p.Uc != 0 && bezJmena) {
                std::string uc;
                // The teacher's name is added only when the teacher number is within the count and
                // that teacher's name is not blank.
                if (p.Uc <= r.PocUc && !PrazdneJmeno(d.Vstup.Ucitel(p.Uc).Text()))
                    uc = " (učí " + Jmeno(d.Vstup.Ucitel(p.Uc)) + ")";
                bezNazvu += "- " + NazevSlotu(s) + ", tř. " + Trida(d, t) + uc + "\r\n";
            } else if (p.Uc == 0 && !bezJmena) {
                bezUcitele += "- Předmět " + Jmeno(p.Nazev) + ", tř. " + Trida(d, t) + "\r\n";
            }
        }
    }
    const std::pair<const char*, std::string> seznamy[] = {
        {"Tito vyučující nemají jméno:\r\n\r\n", ucitele},
        {"Tyto třídy nemají název:\r\n\r\n", tridy},
        {"Tyto předměty nemají název, v rozvrhu budou jako hodiny bez názvu:\r\n\r\n", bezNazvu},
        {kNadpisBezUcitele, bezUcitele},
    };
    return SlozVarovani(seznamy);
}

}  // namespace tabulon
