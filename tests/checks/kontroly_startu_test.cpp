/*
 * Checks the order in which KontrolyStartu runs its checks, which message boxes it shows, how it
 * follows the answers given to them, and what it returns. Start builds a single-class problem
 * whose flags add an overfull class, an overloaded teacher, overlapping fixed lessons or a subject
 * without a teacher. The fake message interface records each box and hands out queued answers.
 */
#include "checks/kontroly_startu.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "falesne_rozhrani.h"

namespace tabulon::testy {
namespace {

// One 5 x 8 class; each flag adds one kind of fault.
struct Start {
    TNastaveni n;
    TData d;
    TPriprava p;

    Start(bool preplnena, bool pretizeny, bool prekryv, bool bezNazvu = false) {
        for (int i = 1; i <= 7; ++i) n.NazvyDnu[static_cast<std::size_t>(i)] = "Den";
        d.Vstup.PocUc = 1;
        d.Vstup.Ucitel(1).Nastav("Novak");
        auto& tr = d.Vstup.Trida(1);
        tr.Nazev.Nastav("1.A");
        auto bezny = [&](int s, int uc, int tydne) {
            tr.Predmet(s).Nazev.Nastav("Mat");
            tr.Predmet(s).Uc = static_cast<std::uint8_t>(uc);
            tr.Predmet(s).Tydne = static_cast<std::uint8_t>(tydne);
        };
        // 41 hours in one class, one more than its 40 cells.
        if (preplnena) bezny(1, 1, 41);
        if (pretizeny) {
            d.Vstup.PocTr = 2;
            // Class 2 copies class 1 as it stands, then its slot 1 becomes 30 hours of Aj, so
            // class 2 fits while teacher 1 gathers 30 hours there.
            d.Vstup.Trida(2) = tr;
            d.Vstup.Trida(2).Predmet(1).Uc = 1;
            d.Vstup.Trida(2).Predmet(1).Tydne = 30;
            d.Vstup.Trida(2).Predmet(1).Nazev.Nastav("Aj");
            d.Vstup.Trida(2).Nazev.Nastav("1.B");
            // Slot 2 of class 1 adds 20 hours for the same teacher, at least 50 in all.
            bezny(2, 1, 20);
        }
        if (prekryv) {
            // Slots 21 and 22 are both fixed to day 1, hour 2, so they overlap.
            for (int s : {21, 22}) {
                auto& f = tr.Predmet(s);
                f.Nazev.Nastav("Fy");
                f.Uc = 1; f.Den = 1; f.Hod = 2; f.Delka = 1; f.Tydne = 1;
            }
        }
        if (bezNazvu) tr.Predmet(3).Nazev.Nastav("Che");  // no teacher
    }
};

TEST(KontrolyStartu, OrderAnswersAndResults) {
    struct Pripad {
        const char* nazev;
        bool preplnena, pretizeny, prekryv, upozornit;
        bool bezNazvu;
        std::deque<TOdpoved> odpovedi;
        TVysledekKontrol vysledek;
        std::vector<TDruhZpravy> boxy;
        std::vector<const char*> zacatky;  // each box's text starts so
    };
    const auto Ch = TDruhZpravy::Chyba;
    const auto Po = TDruhZpravy::Potvrzeni;
    const char* kTridy = "Chyba! Pro následující třídy";
    const char* kUcitele = "Varování! Následující vyučující";
    const char* kPevne = "Tyto pevně definované předměty se překrývají";
    const char* kNazvy = "Tyto předměty nemají vyučujícího";
    // An overfull class ends the checks with one error box, whatever the other faults or the
    // warning switch. Otherwise confirmations come in the order names, teachers, fixed subjects. A
    // Ne answer stops the rest and gives Zruseno, answering Ano to all gives Varovani, and with
    // the switch off nothing is asked.
    const Pripad pripady[] = {
        {"clean", false, false, false, true, false, {}, TVysledekKontrol::VPoradku, {}, {}},
        {"overfull class refuses before any warning", true, true, true, true, false, {}, TVysledekKontrol::Odmitnuto,
         {Ch}, {kTridy}},
        {"overfull class refuses with warnings off", true, false, false, false, false, {}, TVysledekKontrol::Odmitnuto,
         {Ch}, {kTridy}},
        {"both warnings accepted", false, true, true, true, false, {TOdpoved::Ano, TOdpoved::Ano},
         TVysledekKontrol::Varovani, {Po, Po}, {kUcitele, kPevne}},
        {"teachers refused: fixed subjects not asked", false, true, true, true, false, {TOdpoved::Ne},
         TVysledekKontrol::Zruseno, {Po}, {kUcitele}},
        {"fixed subjects refused", false, false, true, true, false, {TOdpoved::Ne}, TVysledekKontrol::Zruseno, {Po},
         {kPevne}},
        {"warnings off", false, true, true, false, false, {}, TVysledekKontrol::VPoradku, {}, {}},
        {"names asked first, then the others", false, true, true, true, true,
         {TOdpoved::Ano, TOdpoved::Ano, TOdpoved::Ano}, TVysledekKontrol::Varovani, {Po, Po, Po},
         {kNazvy, kUcitele, kPevne}},
        {"names refused: nothing else asked", false, true, true, true, true, {TOdpoved::Ne},
         TVysledekKontrol::Zruseno, {Po}, {kNazvy}},
        {"overfull class refuses before the names", true, false, false, true, true, {},
         TVysledekKontrol::Odmitnuto, {Ch}, {kTridy}},
        {"names with warnings off", false, false, false, false, true, {}, TVysledekKontrol::VPoradku, {}, {}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Start s(c.preplnena, c.pretizeny, c.prekryv, c.bezNazvu);
        s.n.UpozornitNaChyby = c.upozornit;
        TFalesneZpravy z;
        // Each confirmation box takes the next queued answer.
        z.Odpovedi.assign(c.odpovedi.begin(), c.odpovedi.end());
        EXPECT_EQ(KontrolyStartu(s.d, s.n, s.p, z), c.vysledek);
        ASSERT_EQ(z.Zpravy.size(), c.boxy.size());
        for (std::size_t i = 0; i < z.Zpravy.size(); ++i) {
            EXPECT_EQ(z.Zpravy[i].Druh, c.boxy[i]);
            // rfind from position 0 can only match at the start, so this checks that the text
            // begins with the expected prefix.
            EXPECT_EQ(z.Zpravy[i].Text.rfind(c.zacatky[i], 0), 0u) << z.Zpravy[i].Text;
        }
        // The preparation always ran.
        EXPECT_EQ(s.p.PocetPredmetu[1], (c.preplnena ? 1 : 0) + (c.pretizeny ? 1 : 0));
    }
}

}  // namespace
}  // namespace tabulon::testy
