/*
 * Draws a candidate timetable into the class grid (Tab1) and the teacher grid (Tab2), and clears
 * them again. Each grid is laid out in blocks, one per class or teacher, under row 0's hour
 * labels. A drawing writes block headers, day labels and row counts only while Prazdne is set,
 * then clears it. Both clearing calls set it again, so the next drawing restores whatever they
 * wiped.
 */
#include "model/rozvrhy.h"

#include <algorithm>
#include <string>


namespace tabulon {
namespace {

// A block of rows per class or teacher: header row, day rows, separator.
int Blok(const TRozmery& r) { return r.PocDnu + 2; }
// Row of a block's header, with blocks counted from 1 after row 0. With five days a block has 7
// rows, so block 1 starts at row 1 and block 2 at row 8.
int Zahlavi(const TRozmery& r, int blok) { return 1 + (blok - 1) * Blok(r); }

std::string Nazev(const TNazev& n) { return n.Str(); }

std::string JmenoUcitele(const TVstupniData& v, int uc) {
    return (uc >= 1 && uc <= kMaxUcitelu) ? Nazev(v.Ucitel(uc)) : std::string();
}

bool PlatnySlot(int hodnota) { return hodnota >= -1 && hodnota <= kPosledniSlot; }

struct TZnacka {
    const char* Znak;
    TBarva Barva;
};

// "#" for a clash, "$" for a fixed subject; the colour only when its
// highlighting is on, else the table's own.
TZnacka Znacka(bool konflikt, int hodnota, TBarva zaklad, const TNastaveni& n) {
    // A clash outranks the fixed-subject mark, so a fixed subject in a clash shows only "#".
    if (konflikt) return {"#", n.ZvyraznitKonf ? n.BarvaKonf : zaklad};
    if (hodnota > kPosledniBezny) return {"$", n.ZvyraznitDef ? n.BarvaDef : zaklad};
    return {"", zaklad};
}

// The name goes bold in column 0 and the hour labels across columns 1..PocHod, each text after a
// leading CR LF.
void ZapisZahlaviBloku(TTabulka& tab, int radek, const std::string& jmeno, TBarva barva,
                       const TRozmery& r, const TNastaveni& n) {
    tab.NastavBarvu(radek, 0, barva);
    tab.NastavTucne(radek, 0, true);
    tab.NastavText(radek, 0, std::string(kKonecRadku) + jmeno);
    for (int h = 1; h <= r.PocHod; ++h) {
        tab.NastavBarvu(radek, h, barva);
        tab.NastavText(radek, h, std::string(kKonecRadku) + n.NazvyHod[static_cast<std::size_t>(h)]);
    }
}

void ZapisDen(TTabulka& tab, int radek, int den, TBarva barva, const TNastaveni& n) {
    tab.NastavBarvu(radek, 0, barva);
    tab.NastavTucne(radek, 0, false);
    tab.NastavText(radek, 0, std::string(kKonecRadku) + n.NazvyDnu[static_cast<std::size_t>(den)]);
}

}  // namespace

void TRozvrhy::ZobrazRozvrhy(const TChromozom& rozvrh, TData& d, const TNastaveni& n) {
    TZnacky znacky{};
    OznacKonflikty(rozvrh, znacky, d);
    ZobrazRozvrhy(rozvrh, znacky, d, n);
}

void TRozvrhy::ZobrazRozvrhy(const TChromozom& rozvrh, const TZnacky& znacky, TData& d, const TNastaveni& n) {
    const TVstupniData& v = d.Vstup;
    const TRozmery r = d.Rozmery();
    const bool zahlavi = Prazdne;

    if (zahlavi) {
        // The row count covers every block but never drops below kMinRadku. 10 classes of 5 days
        // need 70 rows; 3 classes need only 21, so the grid keeps 35.
        Tab1.NastavRadku(std::max(TTabulka::kMinRadku, r.PocTr * Blok(r)));
        Tab2.NastavRadku(std::max(TTabulka::kMinRadku, r.PocUc * Blok(r)));
        for (int h = 1; h <= r.PocHod; ++h) {
            const std::string text = std::string(kKonecRadku) + std::to_string(h) + ". hod";
            Tab1.NastavText(0, h, text);
            Tab2.NastavText(0, h, text);
        }
    }

    // Classes.
    for (int i = 1; i <= r.PocTr; ++i) {
        const TTrida& trida = v.Trida(i);
        const int zac = Zahlavi(r, i);
        if (zahlavi) ZapisZahlaviBloku(Tab1, zac, Nazev(trida.Nazev), n.BarvaZahl1, r, n);
        for (int k = 1; k <= r.PocPoli; ++k) {
            const int radek = zac + r.Den(k);
            const int h = r.Hodina(k);
            const int hodnota = rozvrh[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
            const bool konflikt = znacky[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
            const TZnacka z = Znacka(konflikt, hodnota, n.BarvaTab1, n);
            Tab1.NastavBarvu(radek, h, z.Barva);
            std::string text;
            // A value of 0, or one outside -1..kPosledniSlot, leaves the cell without text, though
            // the cell still gets its colour.
            if (hodnota != 0 && PlatnySlot(hodnota)) {
                const TPredmet& p = trida.Predmet(hodnota);
                text = z.Znak + Nazev(p.Nazev) + std::string(kKonecRadku) + JmenoUcitele(v, p.Uc);
            }
            Tab1.NastavText(radek, h, std::move(text));
            // The day label is written once per day row, when that row's last hour is reached.
            if (h == r.PocHod && zahlavi) ZapisDen(Tab1, radek, r.Den(k), n.BarvaZahl1, n);
        }
    }

    // Teachers: empty every lesson cell first, so that the lowest class
    // holding a lesson of the teacher at a cell wins it.
    for (int t = 1; t <= r.PocUc; ++t)
        for (int den = 1; den <= r.PocDnu; ++den)
            for (int h = 1; h <= r.PocHod; ++h) {
                // This pass runs on every drawing, headers or not. The empty-cell test below needs
                // the previous candidate's lessons gone.
                Tab2.NastavBarvu(Zahlavi(r, t) + den, h, n.BarvaTab2);
                Tab2.NastavText(Zahlavi(r, t) + den, h, {});
            }
    for (int t = 1; t <= r.PocUc; ++t) {
        const int zac = Zahlavi(r, t);
        if (zahlavi) {
            ZapisZahlaviBloku(Tab2, zac, Nazev(v.Ucitel(t)), n.BarvaZahl2, r, n);
            for (int den = 1; den <= r.PocDnu; ++den) ZapisDen(Tab2, zac + den, den, n.BarvaZahl2, n);
        }
        for (int i = 1; i <= r.PocTr; ++i) {
            const TTrida& trida = v.Trida(i);
            for (int k = 1; k <= r.PocPoli; ++k) {
                const int hodnota = rozvrh[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
                // Lunch and free cells belong to no teacher.
                if (hodnota < 1 || hodnota > kPosledniSlot) continue;
                const TPredmet& p = trida.Predmet(hodnota);
                if (p.Uc != t) continue;
                const int radek = zac + r.Den(k);
                const int h = r.Hodina(k);
                // A cell with text is taken by an earlier class. A drawn text always contains CR
                // LF, so it is never empty, even when both names are.
                if (!Tab2.Text(radek, h).empty()) continue;
                const bool konflikt = znacky[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
                const TZnacka z = Znacka(konflikt, hodnota, n.BarvaTab2, n);
                Tab2.NastavBarvu(radek, h, z.Barva);
                Tab2.NastavText(radek, h, z.Znak + Nazev(p.Nazev) + std::string(kKonecRadku) + Nazev(trida.Nazev));
            }
        }
    }

    Prazdne = false;
    d.VystupUlozen = false;
}

void TRozvrhy::SmazRozvrhyVse(TData& d) {
    Tab1.Vycisti();
    Tab2.Vycisti();
    // Vycisti keeps the row count. Prazdne makes the next drawing set it and rewrite the headers,
    // and VystupUlozen says there is nothing to save.
    Prazdne = true;
    d.VystupUlozen = true;
}

void TRozvrhy::SmazRozvrhy() {
    // Emptying rows and columns from 1 also wipes each block header's hour labels. Prazdne is set
    // so the next drawing writes them again.
    for (TTabulka* tab : {&Tab1, &Tab2})
        for (int radek = 1; radek < tab->Radku(); ++radek)
            for (int c = 1; c < TTabulka::kSloupcu; ++c) tab->NastavText(radek, c, {});
    Prazdne = true;
}

}  // namespace tabulon
