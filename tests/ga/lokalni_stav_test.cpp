// The local search's state: its moves keep every candidate valid, and its
// incremental clash and soft figures are what a full evaluation gives.
#include "ga/lokalni_stav.h"

#include <set>

#include <gtest/gtest.h>

#include "invarianty.h"
#include "ulohy.h"
#include "ga/hodnoceni.h"
#include "ga/konstrukce.h"

namespace tabulon::testy {
namespace {


// The full evaluation's figures of r: clashing pairs, the soft penalty of
// every class day and in total (the soft step computed even with clashes).
struct TPlneHodnoceni {
    int kolize = 0;
    int lehke = 0;
    std::array<std::array<int, kMaxDnu + 1>, kMaxTrid + 1> dny{};
};

TPlneHodnoceni Plne(const TChromozom& r, const TKontextGA& k) {
    TJedinec j;
    j.Rozvrh = r;
    TPlneHodnoceni h;
    SpoctiTezke(j, k);
    h.kolize = j.Tezke / k.VahaPenal1;
    for (auto& radek : j.Konflikty) radek.fill(0);
    SpoctiLehke(j, k);
    h.lehke = j.Lehke;
    for (int t = 1; t <= k.PocTr; ++t)
        for (int d = 1; d <= k.PocDnu; ++d) h.dny[t][d] = j.Konflikty[t][d];
    return h;
}

// Everything the state keeps equals a state loaded afresh from its chromosome
// and the full evaluation.
void PorovnejSCerstvym(const TStavLokalni& s, const TKontextGA& k) {
    const TPlneHodnoceni h = Plne(s.Rozvrh(), k);
    ASSERT_EQ(s.Kolize(), h.kolize);
    ASSERT_EQ(s.Lehke(), h.lehke);
    for (int t = 1; t <= k.PocTr; ++t)
        for (int d = 1; d <= k.PocDnu; ++d) ASSERT_EQ(s.LehkeDne(t, d), h.dny[t][d]) << "class " << t << " day " << d;

    TStavLokalni cerstvy(k);
    cerstvy.Nacti(s.Rozvrh());
    for (int t = 1; t <= k.PocTr; ++t)
        for (int c = 1; c <= k.PocPoli; ++c) ASSERT_EQ(s.Posun(t, c), cerstvy.Posun(t, c)) << "class " << t << " cell " << c;
    auto pary = [](const TStavLokalni& x) {
        std::set<int> m;
        for (int i = 0; i < x.PocetKolizi(); ++i) m.insert(x.Kolize(i));
        return m;
    };
    auto nabite = [](const TStavLokalni& x) {
        std::set<int> m;
        for (int i = 0; i < x.PocetNabitych(); ++i) m.insert(x.Nabity(i));
        return m;
    };
    ASSERT_EQ(pary(s), pary(cerstvy));
    ASSERT_EQ(nabite(s), nabite(cerstvy));
    ASSERT_EQ(s.PocetKolizi() == 0, s.Kolize() == 0);
    int nabitych = 0;
    for (int t = 1; t <= k.PocTr; ++t)
        for (int d = 1; d <= k.PocDnu; ++d) nabitych += h.dny[t][d] > 0;
    ASSERT_EQ(s.PocetNabitych(), nabitych);
}

enum DruhTahu { JinyDen, TentyzDen, RotaceVpravo, RotaceVlevo, BehBloku, Rozsireny, DruhuTahu };

DruhTahu Druh(const TTah& m, const TKontextGA& k) {
    if (k.DenPole[m.A] != k.DenPole[m.B]) return JinyDen;
    if (std::abs(m.B - m.A) >= m.Delka) return TentyzDen;
    return m.B > m.A ? RotaceVpravo : RotaceVlevo;
}

struct TPripadUlohy {
    const char* nazev;
    TParametry par;
    bool vsechnyPenale = false;  // all five soft rules on, tight tolerances
};

class TahyStavu : public ::testing::TestWithParam<TPripadUlohy> {};

// Random moves of random blocks, each checked against a full evaluation and
// the candidate's invariants; every kind of move is exercised.
TEST_P(TahyStavu, RandomMovesKeepTheCandidateValidAndTheFiguresExact) {
    const TParametry par = GetParam().par;
    std::array<int, DruhuTahu> druhy{};
    for (std::uint64_t seminko = 1; seminko <= 4; ++seminko) {
        auto u = NahodnaUloha(par, seminko);
        if (GetParam().vsechnyPenale) {
            for (int g = 1; g <= u->d.Vstup.PocSk; ++g) {
                TSkupina& sk = u->d.Vstup.Skupina(g);
                sk.Penal1 = sk.Penal2 = sk.Penal3 = sk.Penal4 = sk.Penal5 = 1;
                sk.PripustMaxHod = 4;
                sk.PripustMinHod = 5;
                sk.PripustDira = 0;
                sk.PripustDiraZac = 0;
                sk.PripustOpakPrDen = 1;
            }
            u->Hotovo(seminko);
        }
        const TKontextGA& k = *u->k;
        TJedinec j;
        const TVysledek sestaveno = SestavJedince(j, k);
        ASSERT_TRUE(sestaveno.Ok()) << sestaveno.Zprava();
        TStavLokalni s(k);
        s.Nacti(j.Rozvrh);
        PorovnejSCerstvym(s, k);

        TNahoda r(seminko);
        TZmeny z{};
        int provedeno = 0;
        for (int pokus = 0; pokus < 20000 && provedeno < 400; ++pokus) {
            const int t = r.Mezi(1, k.PocTr);
            const TOkno& o = k.Okno[t];
            if (o.Prazdne()) continue;
            const int c = k.ZacatekDne(r.Mezi(o.ZacDen, o.KonDen)) + r.Mezi(o.ZacHod, o.KonHod);
            if (!s.Pohyblivy(t, c)) continue;
            TTah m{t, s.ZacatekBloku(t, c), 0, s.DelkaBloku(t, c)};
            // Mostly targets near the block, so that rotations come up often.
            m.B = r.Mezi(0, 1) ? m.A + r.Mezi(-m.Delka - 2, m.Delka + 2)
                               : k.ZacatekDne(r.Mezi(o.ZacDen, o.KonDen)) + r.Mezi(o.ZacHod, o.KonHod);
            // Sometimes a run of two blocks, or a target that takes the
            // source's neighbours along.
            const int dalsi = m.A + m.Delka;
            if (r.Mezi(0, 3) == 0 && dalsi <= k.PocPoli && k.DenPole[dalsi] == k.DenPole[m.A] && s.Pohyblivy(t, dalsi) &&
                s.Posun(t, dalsi) == 0)
                m.Delka += s.DelkaBloku(t, dalsi);
            if (m.B < 1 || m.B > k.PocPoli) continue;
            const int delka = m.Delka;
            if (!(r.Mezi(0, 2) == 0 ? s.PlatnyNeboRozsireny(m) : s.Platny(m))) continue;
            if (m.Delka != s.DelkaBloku(t, m.A)) ++druhy[BehBloku];
            if (m.Delka != delka) ++druhy[Rozsireny];
            const int n = s.Zmeny(m, z);
            if (n == 0) continue;
            const int dK = s.DeltaKolizi(t, z, n);
            const int dL = s.DeltaLehke(t, z, n);
            const int kolize = s.Kolize();
            const int lehke = s.Lehke();
            s.Proved(t, z, n);
            ++druhy[Druh(m, k)];
            ++provedeno;
            ASSERT_EQ(s.Kolize(), kolize + dK);
            ASSERT_EQ(s.Lehke(), lehke + dL);
            TJedinec x;
            x.Rozvrh = s.Rozvrh();
            ASSERT_EQ(PoruseniTridy(x, t, k), "") << "after a move of kind " << Druh(m, k);
            if (provedeno % 20 == 0) PorovnejSCerstvym(s, k);
        }
        EXPECT_GE(provedeno, 100);
        PorovnejSCerstvym(s, k);
        TJedinec x;
        x.Rozvrh = s.Rozvrh();
        EXPECT_EQ(Poruseni(x, k), "");
    }
    for (int d = 0; d < DruhuTahu; ++d) EXPECT_GT(druhy[d], 0) << "kind " << d << " never came up";
}

TParametry Parametry(bool prestavky, bool pevne, bool dvojhodiny, bool ruzneOkna, int volna, int trid, int ucitelu) {
    TParametry p;
    p.Prestavky = prestavky;
    p.Pevne = pevne;
    p.Dvojhodiny = dvojhodiny;
    p.RuzneOkna = ruzneOkna;
    p.VolnaProcenta = volna;
    p.Trid = trid;
    p.Ucitelu = ucitelu;
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Lokalni, TahyStavu,
    ::testing::Values(TPripadUlohy{"everything", Parametry(true, true, true, true, 15, 8, 12)},
                      TPripadUlohy{"full_windows", Parametry(true, true, true, false, 0, 10, 6)},
                      TPripadUlohy{"doubles_only_loose", Parametry(false, false, true, false, 40, 6, 5)},
                      TPripadUlohy{"few_teachers", Parametry(true, true, true, true, 10, 12, 3)},
                      TPripadUlohy{"all_soft_rules_tight", Parametry(true, true, true, true, 25, 8, 10), true}),
    [](const auto& i) { return std::string(i.param.nazev); });

// A hand-made class day: hours 1..6, lunch at 4, a fixed lesson at day 2 hour
// 2, a double of slot 2 at hours 1..2 of day 1.
class PlatnostTahu : public ::testing::Test {
protected:
    PlatnostTahu() {
        TSkupina& g = u.Skupina(1, 1, 2, 1, 6);
        g.Prestavka = 1;
        g.PrestavOd = 4;
        u.Ucitele(3);
        u.d.SpoctiRozmery();
        TTrida& tr = u.Trida(1, 1);
        TUloha::Predmet(tr, 1, 1, 1, 2);
        TUloha::Predmet(tr, 2, 2, 2, 2);
        TUloha::Predmet(tr, 21, 3, 1, 1, 2, 2);
        u.Hotovo();
        // Day 1: 2 2 1 L 1 0; day 2: 0 F 0 L 2 2 (L lunch, F the fixed lesson).
        const TKontextGA& k = *u.k;
        r[1] = {};
        const int den2 = k.ZacatekDne(2);
        const std::int8_t radek1[] = {2, 2, 1, -1, 1, 0};
        const std::int8_t radek2[] = {0, 21, 0, -1, 2, 2};
        for (int h = 1; h <= 6; ++h) {
            r[1][h] = radek1[h - 1];
            r[1][den2 + h] = radek2[h - 1];
        }
        s = std::make_unique<TStavLokalni>(k);
        s->Nacti(r);
    }
    TUloha u;
    TChromozom r{};
    std::unique_ptr<TStavLokalni> s;
};

TEST_F(PlatnostTahu, OnlyWholeBlocksInsideTheWindowAndAroundBlockedCellsMove) {
    ASSERT_EQ(u.d.PocHod, 6);
    const int d2 = 6;
    struct TPripad {
        const char* co;
        TTah m;
        bool platny;
    };
    const TPripad pripady[] = {
        {"double onto the other day's double", {1, 1, d2 + 5, 2}, true},
        {"double onto a free hour and the fixed lesson", {1, 1, d2 + 1, 2}, false},
        {"double onto a free hour and the lunch cell", {1, 1, 3, 2}, false},
        {"double rotated right past the single", {1, 1, 2, 2}, true},
        {"double across the day's end", {1, 1, 6, 2}, false},
        {"double onto hours 5..6 of day 1 (1 and free)", {1, 1, 5, 2}, true},
        {"single onto the second cell of the double", {1, 3, d2 + 6, 1}, false},
        {"single onto the first cell of a double", {1, 3, d2 + 5, 1}, false},
        {"single onto a free hour of day 2", {1, 3, d2 + 3, 1}, true},
        {"single rotated left over the whole double", {1, 3, 1, 1}, false},
        {"single onto the lunch cell", {1, 5, 4, 1}, false},
        {"single onto the fixed lesson", {1, 5, d2 + 2, 1}, false},
        {"free hour onto a single", {1, 6, 3, 1}, true},
        {"a block onto itself", {1, 3, 3, 1}, false},
        {"a single and a free hour onto the other day's double", {1, 5, d2 + 5, 2}, true},
        {"a run starting inside the double", {1, 2, d2 + 5, 2}, false},
        {"a run across the lunch cell", {1, 3, d2 + 5, 2}, false},
    };
    for (const auto& p : pripady) EXPECT_EQ(s->Platny(p.m), p.platny) << p.co;
}

TEST_F(PlatnostTahu, ATargetEndingInsideADoubleTakesTheSourcesNeighbourAlong) {
    // The single at hour 5 of day 1 onto the first hour of day 2's double:
    // the single and the free hour after it swap with the whole double.
    TTah m{1, 5, 6 + 5, 1};
    EXPECT_FALSE(s->Platny(m));
    ASSERT_TRUE(s->PlatnyNeboRozsireny(m));
    EXPECT_EQ(m.Delka, 2);
    // The double of day 1 has nothing after it to take along onto a single.
    TTah jiny{1, 3, 6 + 5, 1};
    EXPECT_FALSE(s->PlatnyNeboRozsireny(jiny));
    EXPECT_EQ(jiny.Delka, 1);
}

TEST_F(PlatnostTahu, RotationsAndSwapsWriteTheExpectedCells) {
    struct TPripad {
        const char* co;
        TTah m;
        std::array<std::int8_t, 6> den1;
    };
    const TPripad pripady[] = {
        {"double rotated right by one", {1, 1, 2, 2}, {1, 2, 2, -1, 1, 0}},
        {"double swapped with a single and a free hour", {1, 1, 5, 2}, {1, 0, 1, -1, 2, 2}},
        {"free hour swapped with a single", {1, 6, 5, 1}, {2, 2, 1, -1, 0, 1}},
    };
    for (const auto& p : pripady) {
        TStavLokalni x(*u.k);
        x.Nacti(r);
        ASSERT_TRUE(x.Platny(p.m)) << p.co;
        TZmeny z{};
        x.Proved(1, z, x.Zmeny(p.m, z));
        for (int h = 1; h <= 6; ++h) EXPECT_EQ(x.Bunka(1, h), p.den1[h - 1]) << p.co << ", hour " << h;
        TJedinec j;
        j.Rozvrh = x.Rozvrh();
        EXPECT_EQ(Poruseni(j, *u.k), "") << p.co;
    }
}

TEST_F(PlatnostTahu, AdjacentLessonsOfOneSlotStayTwoLessons) {
    // Two singles of slot 1 side by side at hours 5..6 of day 1: a rotation of the
    // first to the right must not glue them into one block.
    TChromozom q = r;
    const std::int8_t radek1[] = {2, 2, 0, -1, 1, 1};
    for (int h = 1; h <= 6; ++h) q[1][h] = radek1[h - 1];
    TStavLokalni x(*u.k);
    x.Nacti(q);
    EXPECT_EQ(x.Posun(1, 5), 0);
    EXPECT_EQ(x.Posun(1, 6), 0);
    // The double moves between them and the free hour: 0 1 ... is not
    // possible, but the double onto hours 5..6 takes both singles along.
    TTah m{1, 1, 5, 2};
    ASSERT_TRUE(x.Platny(m));
    TZmeny z{};
    const int n = x.Zmeny(m, z);
    EXPECT_EQ(x.DeltaKolizi(1, z, n), 0);
    x.Proved(1, z, n);
    EXPECT_EQ(x.Posun(1, 1), 0);
    EXPECT_EQ(x.Posun(1, 2), 0);
    EXPECT_EQ(x.Posun(1, 6), 1);
}

}  // namespace
}  // namespace tabulon::testy
