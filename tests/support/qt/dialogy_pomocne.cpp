/*
 * Builds the small school the dialog tests share: two groups, five named teachers and three
 * classes, each class's subjects set over emptied slots. Dimensions are then computed and the
 * input is marked as stored.
 */
#include "dialogy_pomocne.h"

namespace tabulon::testy {

namespace {
// The counts are narrowed to uint8_t, and Den and Hod are left as the caller set them.
void Predmet(TTrida& t, int s, const char* nazev, int uc, int delka = 1, int tydne = 1) {
    TPredmet& p = t.Predmet(s);
    p.Nazev.Nastav(nazev);
    p.Uc = static_cast<std::uint8_t>(uc);
    p.Delka = static_cast<std::uint8_t>(delka);
    p.Tydne = static_cast<std::uint8_t>(tydne);
}
}  // namespace

void NaplnSkolu(TData& d) {
    d.NovaData();
    TVstupniData& v = d.Vstup;
    v.PocSk = 2;
    v.Skupina(1).Nazev.Nastav("A");
    v.Skupina(1).Prestavka = 1;
    v.Skupina(1).PrestavOd = 5;
    // Group 2 starts as a copy of group 1, so it inherits every field not changed below, PrestavOd
    // 5 included, though its Prestavka is 0.
    v.Skupina(2) = v.Skupina(1);
    v.Skupina(2).Nazev.Nastav("B");
    v.Skupina(2).Prestavka = 0;
    v.Skupina(2).KonVyucHod = 6;
    v.PocUc = 5;
    const char* ucitele[] = {"Novák", "Dvořák", "Černá", "Svoboda", "Říha"};
    for (int u = 1; u <= 5; ++u) v.Ucitel(u).Nastav(ucitele[u - 1]);
    v.PocTr = 3;
    for (int t = 1; t <= 3; ++t) {
        TTrida& tr = v.Trida(t);
        // Every class starts as a copy of class 1 (class 1 copies itself), then slots
        // 1..kPosledniSlot are emptied and unpinned, so only the slots filled below hold subjects.
        tr = v.Trida(1);
        tr.Nazev.Nastav(std::to_string(t) + ".A");
        for (int s = 1; s <= kPosledniSlot; ++s) {
            VyprazdniPredmet(tr.Predmet(s));
            tr.Predmet(s).Den = tr.Predmet(s).Hod = 0;
        }
    }
    v.Trida(1).Sk = 1;
    Predmet(v.Trida(1), 1, "M", 3, 1, 4);
    Predmet(v.Trida(1), 2, "Čj", 5, 2, 2);
    Predmet(v.Trida(1), 21, "Tv", 1, 2, 1);
    // Slot 21 of class 1 is pinned to day 1, hour 1.
    v.Trida(1).Predmet(21).Den = 1;
    v.Trida(1).Predmet(21).Hod = 1;
    v.Trida(2).Sk = 2;
    Predmet(v.Trida(2), 1, "M", 3, 1, 3);
    Predmet(v.Trida(2), 3, "F", 4, 1, 2);
    v.Trida(3).Sk = 2;
    Predmet(v.Trida(3), 1, "Aj", 2, 1, 3);
    // Runs only once the record is complete, since the dimensions are read from it.
    d.SpoctiRozmery();
    d.VstupUlozen = true;
}

}  // namespace tabulon::testy
