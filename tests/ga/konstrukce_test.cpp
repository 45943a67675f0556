#include "ga/konstrukce.h"

#include <gtest/gtest.h>

#include "invarianty.h"
#include "ulohy.h"

namespace tabulon::testy {
namespace {


TEST(SestavJedince, RandomProblemsKeepEveryClassIntact) {
    const TParametry druhy[] = {
        {},                                                         // lunch, fixed, doubles, 3 windows
        {.Skupin = 1, .Trid = 4, .Ucitelu = 6, .Dnu = 5, .Hodin = 6, .Pevne = false, .RuzneOkna = false},
        {.Skupin = 7, .Trid = 25, .Ucitelu = 50, .Dnu = 7, .Hodin = 14},
        {.Skupin = 2, .Trid = 6, .Ucitelu = 8, .Dnu = 5, .Hodin = 8, .VolnaProcenta = 0},
        {.Skupin = 3, .Trid = 10, .Ucitelu = 10, .Dnu = 6, .Hodin = 10, .Prestavky = false},
    };
    for (std::size_t i = 0; i < std::size(druhy); ++i) {
        for (std::uint64_t seminko = 1; seminko <= 6; ++seminko) {
            auto u = NahodnaUloha(druhy[i], seminko);
            for (int n = 0; n < 20; ++n) {
                TJedinec j;
                ASSERT_EQ(SestavJedince(j, *u->k).Zprava(), "") << "problem " << i << " seed " << seminko;
                ASSERT_EQ(Poruseni(j, *u->k), "") << "problem " << i << " seed " << seminko;
                EXPECT_EQ(j.Tezke, 0);
                EXPECT_EQ(j.Lehke, 0);
                EXPECT_EQ(j.Fit, 0);
            }
        }
    }
}

// One group of 5 days x 6 hours, lunch at hour 5.
std::unique_ptr<TUloha> PetKratSest() {
    auto u = std::make_unique<TUloha>();
    u->Ucitele(4);
    TSkupina& g = u->Skupina(1, 1, 5, 1, 6);
    g.Prestavka = 1;
    g.PrestavOd = 5;
    g.PripustOpakPrDen = 1;
    return u;
}

TEST(SestavJedince, ClassWithoutSubjectsKeepsOnlyFreeLunchAndFixedCells) {
    auto u = PetKratSest();
    TTrida& tr = u->Trida(1, 1);
    TUloha::Predmet(tr, 21, 1, 1, 2, 2, 3);
    u->Hotovo();
    TJedinec j;
    ASSERT_EQ(SestavJedince(j, *u->k).Zprava(), "");
    for (int c = 1; c <= 30; ++c) {
        const int den = (c - 1) / 6 + 1, hod = (c - 1) % 6 + 1;
        const int cekam = hod == 5 ? -1 : (hod == 3 && (den == 2 || den == 3)) ? 21 : 0;
        EXPECT_EQ(j.Rozvrh[1][c], cekam) << c;
    }
}

TEST(SestavJedince, FullWindowHasNoFreeHourAndDoublesAreNeverSplit) {
    // Per day hours 2, 3, 4 between the fixed lesson and lunch and hour 6
    // after it: the day's double must take 2-3 or 3-4 and the singles the
    // rest, hour 4 before lunch and hour 6 at the end of the day included.
    auto u = PetKratSest();
    u->d.Vstup.Skupina(1).PripustOpakPrDen = 2;
    u->n.PocPokusuTr = 255;
    TTrida& tr = u->Trida(1, 1);
    TUloha::Predmet(tr, 1, 1, 2, 5);   // 10 hours
    TUloha::Predmet(tr, 2, 2, 1, 5);   // 5
    TUloha::Predmet(tr, 3, 3, 1, 5);   // 5
    TUloha::Predmet(tr, 21, 4, 1, 5, 1, 1);  // fixed at hour 1 every day
    u->Hotovo(3);
    ASSERT_EQ(u->p.VolnoTridy[1], 0);
    for (int n = 0; n < 200; ++n) {
        TJedinec j;
        ASSERT_EQ(SestavJedince(j, *u->k).Zprava(), "");
        ASSERT_EQ(Poruseni(j, *u->k), "");
        for (int den = 1; den <= 5; ++den) {
            const auto* r = &j.Rozvrh[1][(den - 1) * 6];
            EXPECT_EQ(r[1], 21);
            EXPECT_EQ(r[3], 1);
            EXPECT_NE(r[2] == 1, r[4] == 1);
            EXPECT_EQ(r[5], -1);
            EXPECT_TRUE(r[6] == 2 || r[6] == 3);
        }
    }
}

TEST(SestavJedince, FailureNamesTheClassAndLeavesLaterClassesAsTemplates) {
    auto u = PetKratSest();
    TTrida& a = u->Trida(1, 1, "1.A");
    TUloha::Predmet(a, 1, 1, 1, 5);
    // 2.B: only doubles, but every day has 4 + 1 hours around lunch.
    TTrida& b = u->Trida(2, 1, "2.B");
    TUloha::Predmet(b, 1, 2, 2, 12);
    u->d.Vstup.Trida(2).Predmet(2) = TPredmet{};
    TTrida& c = u->Trida(3, 1, "3.C");
    TUloha::Predmet(c, 1, 3, 1, 5);
    u->Hotovo();
    ASSERT_EQ(u->p.VolnoTridy[2], 1);
    TJedinec j;
    const TVysledek v = SestavJedince(j, *u->k);
    EXPECT_EQ(v.Druh(), TChyba::NelzeSestavit);
    EXPECT_EQ(v.Zprava(), "Chyba! Pro tř. 2.B se nepodařilo sestavit rozvrh!");
    EXPECT_EQ(PoruseniTridy(j, 1, *u->k), "");
    for (int k = 1; k <= kMaxPoli; ++k) EXPECT_EQ(j.Rozvrh[3][k], static_cast<std::int8_t>(u->p.ObsazeniTridy[3][k]));
    // The failed class never wrote outside its window.
    for (int k = 31; k <= kMaxPoli; ++k) EXPECT_EQ(j.Rozvrh[2][k], 0);
}

TEST(SestavJedince, CountsThatOverflowTheWindowFailInsteadOfWritingOutside) {
    // A preparation that disagrees with the window (more items than cells)
    // must not make the construction run past the window's last day.
    auto u = std::make_unique<TUloha>();
    u->Ucitele(2);
    u->Skupina(1, 1, 2, 1, 3);
    TTrida& tr = u->Trida(1, 1, "X");
    TUloha::Predmet(tr, 1, 1, 1, 6);
    u->Hotovo();
    u->p.VolnoTridy[1] = 20;
    TJedinec j;
    EXPECT_EQ(SestavJedince(j, *u->k).Zprava(), "Chyba! Pro tř. X se nepodařilo sestavit rozvrh!");
    for (int k = 7; k <= kMaxPoli; ++k) EXPECT_EQ(j.Rozvrh[1][k], 0);
}

TEST(NejdelsiPolozka, FirstOfTheLongestAllowedWithinTheLimit) {
    TPolozky w;
    w.P[1] = {1, 2, 3, 0};
    w.P[2] = {2, 1, 1, 1};
    w.P[3] = {3, 2, 1, 1};
    w.P[4] = {4, 3, 1, 1};
    w.P[5] = {5, 2, 1, 1};
    EXPECT_EQ(NejdelsiPolozka(w, 5, 2), 3);
    EXPECT_EQ(NejdelsiPolozka(w, 5, 3), 4);
    EXPECT_EQ(NejdelsiPolozka(w, 5, 1), 2);
    EXPECT_EQ(NejdelsiPolozka(w, 1, 5), 0);
    EXPECT_EQ(NejdelsiPolozka(w, 5, 0), 0);
}

}  // namespace
}  // namespace tabulon::testy
