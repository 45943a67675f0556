#include "ga/mutace.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "invarianty.h"
#include "ulohy.h"
#include "ga/bloky.h"
#include "ga/hodnoceni.h"
#include "ga/konstrukce.h"
#include "parametry_ga.h"

namespace tabulon::testy {
namespace {


TEST(SpoctiPrvdOpravne, FallsInEqualRoundedStepsHalvesToEven) {
    struct Pripad { int horni, dolni, cyklu, g, cekam; };
    const Pripad pripady[] = {
        {50, 48, 4, 1, 50}, {50, 48, 4, 2, 50}, {50, 48, 4, 3, 49}, {50, 48, 4, 4, 48},
        {100, 25, 10, 1, 100}, {100, 25, 10, 10, 32},
        {100, 25, 250, 1, 100}, {100, 25, 250, 250, 25},
        {20, 80, 4, 4, 65},  // rises when the lower bound is above the upper
    };
    for (const auto& p : pripady) {
        TVstupniData v{};
        TParametryGA{}.MutHorni(p.horni).MutDolni(p.dolni).Generaci(p.cyklu).Nastav(v);
        EXPECT_EQ(SpoctiPrvdOpravne(p.g, v), p.cekam) << p.horni << " " << p.dolni << " " << p.cyklu << " " << p.g;
    }
}

// One class of one group: 5 days x 6 hours, six one-hour subjects of five
// lessons each (the day's order is what the mutations change).
std::unique_ptr<TUloha> Trida(int dnu = 5, bool prestavka = false, bool pevny = false) {
    auto u = std::make_unique<TUloha>();
    u->Ucitele(10);
    TSkupina& g = u->Skupina(1, 1, dnu, 1, 6);
    if (prestavka) { g.Prestavka = 1; g.PrestavOd = 4; }
    TTrida& tr = u->Trida(1, 1);
    const int bunek = dnu * (prestavka ? 5 : 6) - (pevny ? 1 : 0);
    for (int s = 1; s <= 6 && s * dnu <= bunek; ++s) TUloha::Predmet(tr, s, s, 1, dnu);
    if (pevny) TUloha::Predmet(tr, 21, 7, 1, 1, 1, 2);
    TParametryGA{}.Jedincu(2).Elit(1).Nastav(u->d.Vstup);
    return u;
}

TEST(NejhorsiDen, FindsTheHeaviestDayAndBreaksTiesAtRandom) {
    auto u = Trida();
    u->Hotovo();
    TJedinec x;
    x.Konflikty[1][2] = 7;
    x.Konflikty[1][4] = 7;
    x.Konflikty[1][5] = 3;
    std::set<int> dny;
    for (int i = 0; i < 200; ++i) {
        int c = 0, d = 0;
        ASSERT_TRUE(NejhorsiDen(x, c, d, *u->k));
        EXPECT_EQ(c, 1);
        dny.insert(d);
    }
    EXPECT_EQ(dny, (std::set<int>{2, 4}));
    TJedinec nula;
    int c = 0, d = 0;
    EXPECT_FALSE(NejhorsiDen(nula, c, d, *u->k));
}

TEST(NejhorsiDen, NeverChoosesADayOutsideTheClassWindow) {
    // Class 1 is taught on days 2..5 only; a clash on its fixed lesson of
    // day 1 weighs on day 1, which no repair may touch.
    auto u = Trida();
    u->Skupina(2, 1, 5, 1, 6);
    u->d.Vstup.Skupina(1).ZacVyucDen = 2;
    u->Hotovo();
    TJedinec x;
    x.Konflikty[1][1] = 50;
    x.Konflikty[1][3] = 0;
    for (int i = 0; i < 50; ++i) {
        int c = 0, d = 0;
        EXPECT_FALSE(NejhorsiDen(x, c, d, *u->k));
        EXPECT_GE(d, 2);
    }
    x.Konflikty[1][3] = 1;
    int c = 0, d = 0;
    EXPECT_TRUE(NejhorsiDen(x, c, d, *u->k));
    EXPECT_EQ(d, 3);
}

TEST(NejhorsiVolnyDen, SkipsDaysWithFixedLessons) {
    auto u = Trida(5, false, true);  // fixed lesson on day 1
    u->Hotovo();
    TJedinec x;
    x.Konflikty[1][1] = 9;
    x.Konflikty[1][4] = 2;
    int c = 0, d = 0;
    ASSERT_TRUE(NejhorsiVolnyDen(x, c, d, *u->k));
    EXPECT_EQ(d, 4);
    x.Konflikty[1][4] = 0;
    EXPECT_FALSE(NejhorsiVolnyDen(x, c, d, *u->k));
}

// A constructed, evaluated individual of the problem.
TJedinec Postav(const TUloha& u) {
    TJedinec x;
    EXPECT_EQ(SestavJedince(x, *u.k).Zprava(), "");
    Ohodnot(x, *u.k);
    return x;
}

// Which days of class 1 differ between a and b.
std::set<int> ZmeneneDny(const TJedinec& a, const TJedinec& b, int hodin = 6) {
    std::set<int> dny;
    for (int c = 1; c <= kMaxPoli; ++c)
        if (a.Rozvrh[1][c] != b.Rozvrh[1][c]) dny.insert((c - 1) / hodin + 1);
    return dny;
}

TEST(PreskupDvaDny, MixesTheDayWithTheHeaviestOtherDayEarliestOnTies) {
    auto u = Trida();
    u->Hotovo(5);
    TJedinec x = Postav(*u);
    x.Konflikty[1] = {0, 1, 4, 0, 4, 2};
    std::set<int> zmeneno;
    for (int i = 0; i < 30; ++i) {
        TJedinec y = x;
        PreskupDvaDny(y, 1, 5, *u->k);
        EXPECT_EQ(Poruseni(y, *u->k), "");
        for (int d : ZmeneneDny(x, y)) zmeneno.insert(d);
    }
    EXPECT_EQ(zmeneno, (std::set<int>{2, 5}));
}

TEST(PreskupDen, ReordersOnlyThatDayAroundLunchAndFixedLessons) {
    for (bool prestavka : {false, true}) {
        for (bool pevny : {false, true}) {
            auto u = Trida(5, prestavka, pevny);
            u->Hotovo(7);
            TJedinec x = Postav(*u);
            ASSERT_EQ(Poruseni(x, *u->k), "");
            std::set<int> zmeneno;
            for (int i = 0; i < 30; ++i) {
                TJedinec y = x;
                PreskupDen(y, 1, 1, *u->k);
                ASSERT_EQ(Poruseni(y, *u->k), "");
                for (int d : ZmeneneDny(x, y)) zmeneno.insert(d);
            }
            EXPECT_EQ(zmeneno, (std::set<int>{1})) << prestavka << pevny;
        }
    }
}

TEST(Mutace, SingleDayWindowLeavesTwoDayRepairAndSwapWithoutEffect) {
    auto u = Trida(1);
    u->Hotovo();
    TJedinec x = Postav(*u);
    x.Konflikty[1][1] = 5;
    TJedinec y = x;
    PreskupDvaDny(y, 1, 1, *u->k);
    ProhodDny(y, 1, 1, *u->k);
    KlasickaMutace(y, *u->k);
    EXPECT_EQ(y.Rozvrh, x.Rozvrh);
}

TEST(Mutace, ZeroAttemptsStopEverythingButPromichejDen) {
    auto u = Trida(5, true, true);
    u->n.PocPokusuMut = 0;
    u->Hotovo();
    TJedinec x = Postav(*u);
    TJedinec y = x;
    for (int d = 1; d <= 5; ++d) {
        PreskupDvaDny(y, 1, d, *u->k);
        PreskupDen(y, 1, d, *u->k);  // the group has lunch: needs attempts
        KlasickaMutace(y, *u->k);
    }
    EXPECT_EQ(y.Rozvrh, x.Rozvrh);

    auto v = Trida();
    v->n.PocPokusuMut = 0;
    v->Hotovo();
    TJedinec a = Postav(*v);
    bool zmena = false;
    for (int i = 0; i < 10 && !zmena; ++i) {
        TJedinec b = a;
        PreskupDen(b, 1, 3, *v->k);  // free day, no lunch: PromichejDen
        zmena = b.Rozvrh != a.Rozvrh;
        EXPECT_EQ(Poruseni(b, *v->k), "");
    }
    EXPECT_TRUE(zmena);
}

TEST(ProhodDny, ExchangesWithTheHeaviestOtherFreeDay) {
    auto u = Trida(5, true, true);  // lunch at hour 4, fixed lesson on day 1
    u->Hotovo(3);
    TJedinec x = Postav(*u);
    x.Konflikty[1] = {0, 99, 1, 2, 6, 0};  // day 1 is not free
    TJedinec y = x;
    ProhodDny(y, 1, 2, *u->k);
    EXPECT_EQ(ZmeneneDny(x, y), (std::set<int>{2, 4}));
    for (int h = 1; h <= 6; ++h) {
        EXPECT_EQ(y.Rozvrh[1][6 + h], x.Rozvrh[1][18 + h]);
        EXPECT_EQ(y.Rozvrh[1][18 + h], x.Rozvrh[1][6 + h]);
    }
    // A day with a fixed lesson is never exchanged.
    TJedinec z = x;
    ProhodDny(z, 1, 1, *u->k);
    EXPECT_EQ(z.Rozvrh, x.Rozvrh);
}

// Mutace with controlled weights: the elite (position 1) holds Fit 0 so
// nothing is copied there.
struct TMaleDvojice {
    std::unique_ptr<TUloha> u;
    std::unique_ptr<TPopulace> p = std::make_unique<TPopulace>();
    TStavGenerace s;
};

TEST(Mutace, PrvdMutDefChoosesBetweenTheFixedDayAndTheWorstFreeDay) {
    for (int def : {100, 0}) {
        TMaleDvojice m;
        m.u = Trida(5, false, true);  // fixed lesson on day 1
        m.u->d.Vstup.PrvdMutDef = static_cast<std::uint8_t>(def);
        m.u->Hotovo(11);
        TJedinec x = Postav(*m.u);
        std::set<int> zmeneno;
        for (int i = 0; i < 30; ++i) {
            m.p->Populace[1].Fit = 0;
            m.p->Populace[2] = x;
            m.p->Populace[2].Konflikty[1] = {0, 9, 0, 3, 0, 0};
            m.s.PrvdOpravne = 100;
            Mutace(TDruhMutace::Den, *m.p, m.s, *m.u->k);
            for (int d : ZmeneneDny(x, m.p->Populace[2])) zmeneno.insert(d);
        }
        EXPECT_EQ(zmeneno, (std::set<int>{def == 100 ? 1 : 3})) << def;
    }
}

TEST(Mutace, ZeroWeightsMeanNoRepair) {
    TMaleDvojice m;
    m.u = Trida();
    m.u->Hotovo();
    TJedinec x = Postav(*m.u);  // no penalties: Fit 0, Konflikty all 0
    ASSERT_EQ(x.Fit, 0);
    m.p->Populace[2] = x;
    m.s.PrvdOpravne = 100;
    Mutace(TDruhMutace::DvaDny, *m.p, m.s, *m.u->k);
    Mutace(TDruhMutace::Den, *m.p, m.s, *m.u->k);
    EXPECT_EQ(m.p->Populace[2].Rozvrh, x.Rozvrh);
}

TEST(Mutace, AnImprovementIsCopiedAtOnceAndLaterOnesCompareWithIt) {
    // Penalty 1 with tolerance 0: Lehke = the number of lessons.
    auto u = std::make_unique<TUloha>();
    u->Ucitele(3);
    TSkupina& g = u->Skupina(1, 1, 1, 1, 8);
    g.Penal1 = 1;
    g.PripustMaxHod = 0;
    TUloha::Predmet(u->Trida(1, 1), 1, 1, 1, 8);
    TParametryGA{}.Jedincu(4).Elit(1).MutKlasik(0).Nastav(u->d.Vstup);
    u->Hotovo();
    auto p = std::make_unique<TPopulace>();
    auto lekci = [&](int pos, int n) {
        for (int h = 1; h <= 8; ++h) p->Populace[pos].Rozvrh[1][h] = h <= n ? 1 : 0;
    };
    lekci(1, 8);
    Ohodnot(p->Populace[1], *u->k);
    lekci(2, 5);
    lekci(3, 6);  // worse than 2: copied only if compared with the old first
    lekci(4, 7);
    for (int i = 2; i <= 4; ++i) Ohodnot(p->Populace[i], *u->k);
    TStavGenerace s;
    Mutace(TDruhMutace::Klasicka, *p, s, *u->k);
    EXPECT_TRUE(s.Zlepseno);
    EXPECT_EQ(p->Populace[1].Fit, 5);
    EXPECT_EQ(p->Populace[1].Rozvrh, p->Populace[2].Rozvrh);
    EXPECT_EQ(s.Soucet, 5 + 6 + 7);
}

TEST(PromichejDen, KeepsTheDayMultisetAndDoubles) {
    auto u = std::make_unique<TUloha>();
    u->Ucitele(3);
    u->Skupina(1, 1, 1, 1, 8);
    TTrida& tr = u->Trida(1, 1);
    TUloha::Predmet(tr, 1, 1, 2, 2);
    TUloha::Predmet(tr, 2, 2, 1, 3);
    u->Hotovo();
    TJedinec x = Postav(*u);
    std::set<std::vector<int>> poradi;
    for (int i = 0; i < 100; ++i) {
        PromichejDen(x, 1, 1, *u->k);
        ASSERT_EQ(Poruseni(x, *u->k), "");
        poradi.insert(std::vector<int>(x.Rozvrh[1].begin() + 1, x.Rozvrh[1].begin() + 9));
    }
    EXPECT_GT(poradi.size(), 10u);
}

TEST(Bloky, AdjacentLessonsOfOneSubjectAreSeparateBlocks) {
    auto u = std::make_unique<TUloha>();
    u->Ucitele(3);
    TSkupina& g = u->Skupina(1, 1, 1, 1, 8);
    g.Prestavka = 1;
    g.PrestavOd = 6;
    TTrida& tr = u->Trida(1, 1);
    TUloha::Predmet(tr, 1, 1, 2, 2);
    TUloha::Predmet(tr, 2, 2, 1, 2);
    u->Hotovo();
    TDny dny;
    dny.Hodin = 8;
    dny.Dnu = 1;
    const std::int8_t den[] = {1, 1, 1, 1, 0, -1, 2, 2};
    std::copy(std::begin(den), std::end(den), dny.Bunky.begin());
    TBloky b;
    PridejBloky(dny, 0, 1, *u->k, b);
    ASSERT_EQ(b.N, 5);
    const int cekamSlot[] = {0, 1, 1, 0, 2, 2};
    const int cekamDelka[] = {0, 2, 2, 1, 1, 1};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(b.B[i].Slot, cekamSlot[i]);
        EXPECT_EQ(b.B[i].Delka, cekamDelka[i]);
    }
    EXPECT_EQ(NejdelsiBlok(2, b, 5), 1);
    EXPECT_EQ(NejdelsiBlok(1, b, 5), 3);
    EXPECT_EQ(NejdelsiBlok(0, b, 5), 0);
}

}  // namespace
}  // namespace tabulon::testy

namespace tabulon::testy {
namespace {

TEST(OhodnotDny, GivesTheFullEvaluationAfterEveryKindOfChange) {
    // Many clashes (few teachers) and none (one class) alike.
    const TParametry druhy[] = {
        {.Skupin = 3, .Trid = 10, .Ucitelu = 6, .Dnu = 6, .Hodin = 9},
        {.Skupin = 1, .Trid = 1, .Ucitelu = 5, .Dnu = 5, .Hodin = 8},
    };
    for (const auto& par : druhy) {
        auto u = NahodnaUloha(par, 8);
        const TKontextGA& k = *u->k;
        for (int n = 0; n < 40; ++n) {
            TJedinec x = Postav(*u);
            for (int krok = 0; krok < 30; ++krok) {
                const int c = k.Nahoda.Mezi(1, k.PocTr);
                const int d = k.Nahoda.Mezi(1, k.PocDnu);
                std::uint32_t dny = 0;
                switch (krok % 4) {
                    case 0: dny = PreskupDvaDny(x, c, d, k); break;
                    case 1: dny = PreskupDen(x, c, d, k); break;
                    case 2: dny = ProhodDny(x, c, d, k); break;
                    case 3: dny = KlasickaMutace(x, k); break;
                }
                if (dny == 0) continue;
                OhodnotDny(x, dny, k);
                TJedinec znovu;
                znovu.Rozvrh = x.Rozvrh;
                Ohodnot(znovu, k);
                ASSERT_EQ(x.Fit, znovu.Fit);
                ASSERT_EQ(x.Tezke, znovu.Tezke);
                ASSERT_EQ(x.Lehke, znovu.Lehke);
                ASSERT_EQ(x.Konflikty, znovu.Konflikty);
            }
        }
    }
}

}  // namespace
}  // namespace tabulon::testy
