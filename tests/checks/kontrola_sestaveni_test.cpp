// The checks before a run refuse exactly what the construction of the first
// timetables can never build, and pass what it builds.
#include "checks/kontrola_sestaveni.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "checks/kontroly_startu.h"
#include "falesne_rozhrani.h"
#include "ga/konstrukce.h"
#include "ulohy.h"

namespace tabulon::testy {
namespace {

using ::testing::HasSubstr;

// One class of group 1 (days 1..2, hours 1..hodin), one teacher.
std::unique_ptr<TUloha> Trida(int hodin, int prestavka = 0) {
    // Teacher 1 and group 1 are created; a nonzero prestavka turns the lunch hour on at that hour,
    // taking that hour out of both days.
    auto u = std::make_unique<TUloha>();
    u->Ucitele(1);
    TSkupina& g = u->Skupina(1, 1, 2, 1, hodin);
    if (prestavka) {
        g.Prestavka = 1;
        g.PrestavOd = static_cast<std::uint8_t>(prestavka);
    }
    u->Trida(1, 1, "1.A");
    return u;
}

TEST(KontrolaSestaveni, RefusesExactlyWhatNoConstructionBuilds) {
    struct Pripad {
        const char* nazev;
        std::function<std::unique_ptr<TUloha>()> uloha;
        bool odmitnuto;
        const char* text;  // part of the refusal
    };
    const Pripad pripady[] = {
        {"a lesson longer than the teaching day",
         [] {
             auto u = Trida(4);
             TUloha::Predmet(u->d.Vstup.Trida(1), 1, 1, 5, 1);
             return u;
         },
         true, "- Předmět P1, tř. 1.A: hodina trvá 5 hod, nejdelší volný úsek dne má 4 hod.\r\n"},
        {"a lesson as long as the teaching day",
         [] {
             auto u = Trida(4);
             TUloha::Predmet(u->d.Vstup.Trida(1), 1, 1, 4, 2);
             return u;
         },
         false, ""},
        {"the lunch hour cuts every day shorter than the lesson",
         [] {
             // Lunch at hour 3 of 5 leaves free pieces of hours 1..2 and 4..5 each day, 2 hours at
             // most, which is shorter than the 3-hour lesson.
             auto u = Trida(5, 3);
             TUloha::Predmet(u->d.Vstup.Trida(1), 1, 1, 3, 1);
             return u;
         },
         true, "hodina trvá 3 hod, nejdelší volný úsek dne má 2 hod."},
        {"the lesson fits after the lunch hour",
         [] {
             // With 6 hours, the piece after lunch is 4..6, 3 hours long, which is enough for the
             // lesson.
             auto u = Trida(6, 3);
             TUloha::Predmet(u->d.Vstup.Trida(1), 1, 1, 3, 1);
             return u;
         },
         false, ""},
        {"fixed lessons cut both days into single hours",
         [] {
             auto u = Trida(3);
             TUloha::Predmet(u->d.Vstup.Trida(1), 21, 1, 1, 2, 1, 2);
             TUloha::Predmet(u->d.Vstup.Trida(1), 1, 1, 2, 1);
             return u;
         },
         true, "nejdelší volný úsek dne má 1 hod."},
        {"two doubles in days cut into one hour and three",
         [] {
             // Lunch at hour 2 splits each day into hour 1 and hours 3..5. Only the 3-hour piece
             // takes a double, so the two days hold 2 doubles against the 3 asked for.
             auto u = Trida(5, 2);
             TUloha::Predmet(u->d.Vstup.Trida(1), 1, 1, 2, 3);
             return u;
         },
         true, "- Tř. 1.A: vyučovacích hodin dlouhých aspoň 2 hod má 3, volné úseky dnů jich pojmou nejvýše 2.\r\n"},
        {"as many doubles as the days hold",
         [] {
             // The 2 doubles take two hours of each day's 3..5 piece, and the 4 single hours fill
             // what is left: hour 1 and the spare hour of both days, all 8 free cells.
             auto u = Trida(5, 2);
             TUloha::Predmet(u->d.Vstup.Trida(1), 1, 1, 2, 2);
             TUloha::Predmet(u->d.Vstup.Trida(1), 2, 1, 1, 4);
             return u;
         },
         false, ""},
        {"three triples in two days of 5 hours",
         [] {
             // Each 5-hour day holds one triple with 2 hours to spare, so at most 2 of the 3 fit.
             auto u = Trida(5);
             TUloha::Predmet(u->d.Vstup.Trida(1), 1, 1, 3, 3);
             return u;
         },
         true, "aspoň 3 hod má 3, volné úseky dnů jich pojmou nejvýše 2."},
        {"no attempt allowed",
         [] {
             auto u = Trida(4);
             TUloha::Predmet(u->d.Vstup.Trida(1), 1, 1, 1, 3);
             // No construction attempt is allowed, so even a problem that fits is refused, and the
             // message names the setting.
             u->n.PocPokusuTr = 0;
             return u;
         },
         true, "(PocPokusuTr=0 v souboru config.ini)"},
        {"one attempt allowed",
         [] {
             auto u = Trida(4);
             TUloha::Predmet(u->d.Vstup.Trida(1), 1, 1, 1, 3);
             u->n.PocPokusuTr = 1;
             return u;
         },
         false, ""},
    };
    for (const auto& p : pripady) {
        auto u = p.uloha();
        u->Hotovo();
        TFalesneZpravy zpravy;
        // A refusal must come as exactly one error box, ending in the closing sentence.
        const TVysledekKontrol v = KontrolyStartu(u->d, u->n, u->p, zpravy);
        EXPECT_EQ(v == TVysledekKontrol::Odmitnuto, p.odmitnuto) << p.nazev;
        if (p.odmitnuto) {
            ASSERT_EQ(zpravy.Zpravy.size(), 1u) << p.nazev;
            EXPECT_EQ(zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba) << p.nazev;
            EXPECT_THAT(zpravy.Zpravy[0].Text, HasSubstr(p.text)) << p.nazev;
            EXPECT_THAT(zpravy.Zpravy[0].Text, ::testing::EndsWith("\r\n\r\nRozvrh nelze sestavit!")) << p.nazev;
        }
        // The construction agrees: refused problems never build, passed ones do.
        int postaveno = 0;
        // Twenty attempts: a refused problem must fail every one, while a passing one needs only
        // one success.
        for (int i = 0; i < 20; ++i) {
            TJedinec j;
            postaveno += SestavJedince(j, *u->k).Ok();
        }
        if (p.odmitnuto) {
            EXPECT_EQ(postaveno, 0) << p.nazev;
        } else {
            EXPECT_GT(postaveno, 0) << p.nazev;
        }
    }
}

// Lessons of 6 and 5 hours cannot fit the 4-hour day. Both are listed in class order, and the
// fitting one-hour lesson P1 is left out.
TEST(KontrolaSestaveni, ListsEveryLessonThatFitsNowhereInOrder) {
    auto u = Trida(4);
    u->d.Vstup.PocTr = 2;
    u->Trida(2, 1, "1.B");
    TUloha::Predmet(u->d.Vstup.Trida(1), 2, 1, 6, 1);
    TUloha::Predmet(u->d.Vstup.Trida(1), 1, 1, 1, 1);
    TUloha::Predmet(u->d.Vstup.Trida(2), 3, 1, 5, 1);
    u->Hotovo();
    const TVysledek v = KontrolaDelkyLekci(u->d, u->p);
    ASSERT_EQ(v.Druh(), TChyba::Odmitnuto);
    EXPECT_EQ(v.Zprava(),
              "Chyba! Vyučovací hodiny těchto tříd se nevejdou do jejich dnů\r\n"
              "(hodina se nedělí, přestávka a pevné předměty den přeruší):\r\n\r\n"
              "- Předmět P2, tř. 1.A: hodina trvá 6 hod, nejdelší volný úsek dne má 4 hod.\r\n"
              "- Předmět P3, tř. 1.B: hodina trvá 5 hod, nejdelší volný úsek dne má 4 hod.\r\n"
              "\r\nRozvrh nelze sestavit!");
}

}  // namespace
}  // namespace tabulon::testy
