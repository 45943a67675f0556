#include "ga/hodnoceni.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "parove.h"
#include "ulohy.h"
#include "ga/konstrukce.h"
#include "ga/stavove_texty.h"

namespace tabulon::testy {
namespace {


// Classes 1..n of one group, one day of 8 hours; slot 1 of every class is
// taught by teacher 1, slot 2 by the class's own teacher, fixed slot 21 by
// teacher 1.
std::unique_ptr<TUloha> Den(int trid, int dnu = 1, int hodin = 8) {
    auto u = std::make_unique<TUloha>();
    u->Ucitele(30);
    u->Skupina(1, 1, dnu, 1, hodin);
    for (int t = 1; t <= trid; ++t) {
        TTrida& tr = u->Trida(t, 1);
        TUloha::Predmet(tr, 1, 1, 1, 1);
        TUloha::Predmet(tr, 2, 10 + t, 1, 1);
        TUloha::Predmet(tr, 3, 10 + t, 2, 1);
        TUloha::Predmet(tr, 21, 1, 1, 1, 1, 1);
    }
    return u;
}

// "1.2.." -> slot values per hour of day 1; 'P' lunch, 'F' fixed slot 21.
void Radek(TJedinec& j, int t, const std::string& s, int den = 1, int hodin = 8) {
    for (std::size_t h = 0; h < s.size(); ++h) {
        const char c = s[h];
        const std::int8_t v = c == '.' ? 0 : c == 'P' ? -1 : c == 'F' ? 21 : static_cast<std::int8_t>(c - '0');
        j.Rozvrh[t][(den - 1) * hodin + static_cast<int>(h) + 1] = v;
    }
}

TEST(Ohodnot, TwoClassesShareATeacherAtOneHour) {
    auto u = Den(3);
    u->Hotovo();
    TJedinec j;
    Radek(j, 1, "1.......");
    Radek(j, 2, "1.......");
    Radek(j, 3, ".1......");
    Ohodnot(j, *u->k);
    EXPECT_EQ(j.Tezke, 10);
    EXPECT_EQ(j.Lehke, 1000);
    EXPECT_EQ(j.Fit, 1010);
    EXPECT_EQ(j.Tezke / u->n.VahaTezkych(), 1);
    EXPECT_EQ(j.Konflikty[1][1], 10);
    EXPECT_EQ(j.Konflikty[2][1], 10);
    EXPECT_EQ(j.Konflikty[3][1], 0);
}

TEST(Ohodnot, HardConflictTable) {
    struct Pripad {
        const char* nazev;
        const char* r1;
        const char* r2;
        const char* r3;
        int tezke;
        int k1, k2, k3;
    };
    const Pripad pripady[] = {
        {"three classes, one teacher, one cell", "1.......", "1.......", "1.......", 30, 20, 20, 20},
        {"two fixed lessons never clash", "F.......", "F.......", "........", 0, 0, 0, 0},
        {"fixed and ordinary do clash", "F.......", "1.......", "........", 10, 10, 10, 0},
        {"two fixed and one ordinary: two pairs", "F.......", "F.......", "1.......", 20, 10, 10, 20},
        {"different teachers", "2.......", "2.......", "3.......", 0, 0, 0, 0},
        {"lunch and free cells are nobody's", "PP......", "..1.....", "P.......", 0, 0, 0, 0},
        {"two clashing hours of one day add up", "11......", "11......", "........", 20, 20, 20, 0},
    };
    for (const auto& p : pripady) {
        auto u = Den(3);
        u->Hotovo();
        TJedinec j;
        Radek(j, 1, p.r1);
        Radek(j, 2, p.r2);
        Radek(j, 3, p.r3);
        Ohodnot(j, *u->k);
        EXPECT_EQ(j.Tezke, p.tezke) << p.nazev;
        EXPECT_EQ(j.Konflikty[1][1], p.k1) << p.nazev;
        EXPECT_EQ(j.Konflikty[2][1], p.k2) << p.nazev;
        EXPECT_EQ(j.Konflikty[3][1], p.k3) << p.nazev;
        EXPECT_EQ(j.Lehke, p.tezke ? 1000 : 0) << p.nazev;
        TZnacky z, zRef;
        OznacKonflikty(j.Rozvrh, z, u->d);
        ParoveOznac(j.Rozvrh, zRef, u->d);
        EXPECT_EQ(z, zRef) << p.nazev;
        EXPECT_EQ(z[1][1], p.k1 != 0) << p.nazev;
    }
}

TEST(Ohodnot, ClashFreeWithoutPenaltiesIsPerfect) {
    auto u = Den(2);
    u->Hotovo();
    TJedinec j;
    Radek(j, 1, "1.2.33..");
    Radek(j, 2, ".1.2.33.");
    Ohodnot(j, *u->k);
    EXPECT_EQ(j.Fit, 0);
    TZnacky z;
    z[1][1] = true;
    OznacKonflikty(j.Rozvrh, z, u->d);
    for (const auto& r : z)
        for (bool b : r) EXPECT_FALSE(b);
}

TEST(SpoctiLehke, PenaltyTable) {
    struct Pripad {
        const char* nazev;
        int penale;  // which penalty is on
        int tolerance;
        const char* den;  // hours 1..8 of day 1
        int lehke;
        int zacHod = 1;
    };
    const Pripad pripady[] = {
        {"too many: 5 lessons, tolerance 3", 1, 3, "12.1.2.1", 2},
        {"too many: fixed lessons count, lunch does not", 1, 2, "F1P2....", 1},
        {"too few: 2 lessons, tolerance 3", 2, 3, "1.2.....", 1},
        {"too few: empty day is not charged", 2, 3, "........", 0},
        {"too few: lunch alone is no lesson", 2, 3, "...P....", 0},
        {"gaps: L . L . L, tolerance 1", 3, 1, "1.2.1...", 1},
        {"gaps: L ... L, tolerance 2", 3, 2, "1...2...", 1},
        {"gaps: lesson then only free hours", 3, 0, "1.......", 0},
        {"gaps: before the first lesson nothing counts", 3, 0, "...1.2..", 1},
        {"gaps: lunch is not free", 3, 0, "1..P....", 2},
        {"gaps: each gap over tolerance resets", 3, 1, "1..2..1.", 2},
        {"late start: first lesson at hour 4, tolerance 2", 4, 2, "...1....", 1},
        {"late start: first lesson at hour 3", 4, 2, "..1.....", 0},
        {"late start: empty day", 4, 2, "........", 0},
        {"late start: lunch ends the count", 4, 0, "..P.....", 2},
        {"late start counts from the window's first hour", 4, 0, "....1...", 2, 3},
        {"repeat: double filling four cells, tolerance 1", 5, 1, "33.33...", 2},
        {"repeat: three cells of a double are one lesson", 5, 1, "333.....", 0},
        {"repeat: three singles, tolerance 1", 5, 1, "1.1.1...", 4},
        {"repeat: fixed lessons are not counted", 5, 0, "FF......", 0},
    };
    for (const auto& p : pripady) {
        auto u = Den(1);
        TSkupina& g = u->d.Vstup.Skupina(1);
        g.ZacVyucHod = static_cast<std::uint8_t>(p.zacHod);
        switch (p.penale) {
            case 1: g.Penal1 = 1; g.PripustMaxHod = static_cast<std::uint8_t>(p.tolerance); break;
            case 2: g.Penal2 = 1; g.PripustMinHod = static_cast<std::uint8_t>(p.tolerance); break;
            case 3: g.Penal3 = 1; g.PripustDira = static_cast<std::uint8_t>(p.tolerance); break;
            case 4: g.Penal4 = 1; g.PripustDiraZac = static_cast<std::uint8_t>(p.tolerance); break;
            case 5: g.Penal5 = 1; g.PripustOpakPrDen = static_cast<std::uint8_t>(p.tolerance); break;
        }
        u->Hotovo();
        TJedinec j;
        Radek(j, 1, p.den);
        Ohodnot(j, *u->k);
        EXPECT_EQ(j.Tezke, 0) << p.nazev;
        EXPECT_EQ(j.Lehke, p.lehke) << p.nazev;
        EXPECT_EQ(j.Fit, p.lehke) << p.nazev;
        EXPECT_EQ(j.Konflikty[1][1], p.lehke) << p.nazev;
        TJedinec ref;
        ref.Rozvrh = j.Rozvrh;
        ParoveOhodnot(ref, u->d, u->n);
        EXPECT_EQ(ref.Lehke, p.lehke) << p.nazev;
    }
}

TEST(SpoctiLehke, LateStartLooksPastTheWindowToTheEndOfTheDay) {
    // Window hours 1..4 of 8, a fixed lesson at hour 7 outside the window
    // ends the count at 6 free cells.
    auto u = Den(1);
    TSkupina& g = u->d.Vstup.Skupina(1);
    u->Skupina(2, 1, 1, 1, 8);  // keeps PocHod at 8
    g.KonVyucHod = 4;
    g.Penal4 = 1;
    g.PripustDiraZac = 1;
    u->Hotovo();
    TJedinec j;
    Radek(j, 1, "......F.");
    Ohodnot(j, *u->k);
    EXPECT_EQ(j.Lehke, 5);
}

TEST(Ohodnot, ZeroHardWeightCountsAsOne) {
    auto u = Den(2);
    u->n.VahaPenal1 = 0;
    u->Hotovo();
    TJedinec j;
    Radek(j, 1, "1.......");
    Radek(j, 2, "1.......");
    Ohodnot(j, *u->k);
    EXPECT_EQ(j.Tezke, 1);
    EXPECT_EQ(j.Fit, 1001);
}

// Figures past 16 bits. Every class holds slot 1 of teacher 1; in hour h of
// the one day the first trid[h] classes teach it, so that hour has
// trid[h] x (trid[h] - 1) / 2 clashing pairs. 16-bit figures would wrap:
// 65535 + 1000 to 999, and 512 pairs of weight 128 to exactly 0.
TEST(Ohodnot, FiguresPastSixteenBitsDoNotWrap) {
    struct Pripad {
        const char* nazev;
        int vaha;
        int startKonfl;
        std::vector<int> trid;  // per hour
        std::uint64_t tezke;
    };
    const std::vector<Pripad> pripady = {
        {"one pair", 10, 1000, {2}, 10},
        {"just below 2^16: 257 pairs of 255", 255, 1000, {23, 3, 2}, 65535},
        {"exactly 2^16: 512 pairs of 128", 128, 1000, {25, 20, 7, 2}, 65536},
        {"a class day of 24 x 14 x 255", 255, 1000, std::vector<int>(14, 25), 255ull * 300 * 14},
        {"StartKonfl alone takes the fitness past 2^16", 10, 65535, {2}, 10},
    };
    for (const auto& p : pripady) {
        const int hodin = static_cast<int>(p.trid.size());
        const int trid = *std::max_element(p.trid.begin(), p.trid.end());
        auto u = std::make_unique<TUloha>();
        u->Ucitele(1);
        u->Skupina(1, 1, 1, 1, hodin);
        for (int t = 1; t <= trid; ++t) TUloha::Predmet(u->Trida(t, 1), 1, 1, 1, 1);
        u->n.VahaPenal1 = static_cast<std::uint8_t>(p.vaha);
        u->n.StartKonfl = static_cast<std::uint16_t>(p.startKonfl);
        u->Hotovo();
        TJedinec j;
        std::vector<std::uint64_t> den(static_cast<std::size_t>(trid) + 1, 0);
        for (int h = 1; h <= hodin; ++h) {
            const int n = p.trid[static_cast<std::size_t>(h - 1)];
            for (int t = 1; t <= n; ++t) {
                j.Rozvrh[t][h] = 1;
                den[static_cast<std::size_t>(t)] += static_cast<std::uint64_t>(p.vaha) * static_cast<std::uint64_t>(n - 1);
            }
        }
        TJedinec ref;
        ref.Rozvrh = j.Rozvrh;
        Ohodnot(j, *u->k);
        ParoveOhodnot(ref, u->d, u->n);
        EXPECT_EQ(j.Tezke, p.tezke) << p.nazev;
        EXPECT_EQ(j.Lehke, static_cast<std::uint64_t>(p.startKonfl)) << p.nazev;
        EXPECT_EQ(j.Fit, p.tezke + static_cast<std::uint64_t>(p.startKonfl)) << p.nazev;
        for (int t = 1; t <= trid; ++t) EXPECT_EQ(j.Konflikty[t][1], den[static_cast<std::size_t>(t)]) << p.nazev << ", class " << t;
        EXPECT_EQ(ref.Tezke, j.Tezke) << p.nazev;
        EXPECT_EQ(ref.Fit, j.Fit) << p.nazev;
        EXPECT_EQ(ref.Konflikty, j.Konflikty) << p.nazev;
        // What the status bar and tabulon-cli show: the true count of pairs.
        EXPECT_THAT(TextVysledku(j, u->n.VahaTezkych()),
                    ::testing::EndsWith("Těžkých konfliktů: " + std::to_string(p.tezke / static_cast<std::uint64_t>(p.vaha))))
            << p.nazev;
        // A change of one day's cells recounted by days gives the same.
        TJedinec poDnech = j;
        poDnech.Rozvrh[1][1] = 0;
        TJedinec cely = poDnech;
        OhodnotDny(poDnech, 1u << 1, *u->k);
        Ohodnot(cely, *u->k);
        EXPECT_EQ(poDnech.Fit, cely.Fit) << p.nazev;
        EXPECT_EQ(poDnech.Konflikty, cely.Konflikty) << p.nazev;
    }
}

// The fast evaluation gives exactly the pairwise results.
void PorovnejSReferenci(TJedinec& j, const TUloha& u, const std::string& popis) {
    TJedinec ref;
    ref.Rozvrh = j.Rozvrh;
    Ohodnot(j, *u.k);
    ParoveOhodnot(ref, u.d, u.n);
    ASSERT_EQ(j.Tezke, ref.Tezke) << popis;
    ASSERT_EQ(j.Lehke, ref.Lehke) << popis;
    ASSERT_EQ(j.Fit, ref.Fit) << popis;
    ASSERT_EQ(j.Konflikty, ref.Konflikty) << popis;
    TZnacky z, zRef;
    OznacKonflikty(j.Rozvrh, z, u.d);
    ParoveOznac(j.Rozvrh, zRef, u.d);
    ASSERT_EQ(z, zRef) << popis;
    // SpoctiLehke alone, whatever the hard step found.
    TJedinec a, b;
    a.Rozvrh = b.Rozvrh = j.Rozvrh;
    SpoctiLehke(a, *u.k);
    ParoveLehke(b, u.d, u.n);
    ASSERT_EQ(a.Lehke, b.Lehke) << popis;
    ASSERT_EQ(a.Konflikty, b.Konflikty) << popis;
}

TEST(Ohodnot, MatchesThePairwiseDefinitionOnRandomCandidates) {
    const TParametry druhy[] = {
        {},
        {.Skupin = 7, .Trid = 25, .Ucitelu = 50, .Dnu = 7, .Hodin = 14},
        {.Skupin = 2, .Trid = 12, .Ucitelu = 5, .Dnu = 5, .Hodin = 8},  // many clashes
        {.Skupin = 1, .Trid = 3, .Ucitelu = 40, .Dnu = 5, .Hodin = 6},  // few clashes
    };
    for (std::size_t i = 0; i < std::size(druhy); ++i) {
        for (std::uint64_t seminko = 1; seminko <= 5; ++seminko) {
            auto u = NahodnaUloha(druhy[i], seminko);
            // Fixed lessons all taught by teacher 1 make fixed/fixed and
            // fixed/ordinary pairs common.
            for (int t = 1; t <= u->d.Vstup.PocTr; ++t)
                for (int s = kPrvniPevny; s <= kPosledniSlot; ++s)
                    if (u->d.Vstup.Trida(t).Predmet(s).Uc) u->d.Vstup.Trida(t).Predmet(s).Uc = 1;
            u->Hotovo(seminko);
            for (int n = 0; n < 30; ++n) {
                TJedinec j;
                ASSERT_EQ(SestavJedince(j, *u->k).Zprava(), "");
                PorovnejSReferenci(j, *u, "problem " + std::to_string(i) + " seed " + std::to_string(seminko));
                // Clash-free rows: keep only class 1 and blank the others'
                // lessons, so the soft path runs too.
                TJedinec jen1;
                jen1.Rozvrh = j.Rozvrh;
                for (int t = 2; t <= u->d.Vstup.PocTr; ++t)
                    for (int c = 1; c <= kMaxPoli; ++c)
                        if (jen1.Rozvrh[t][c] > 0) jen1.Rozvrh[t][c] = 0;
                PorovnejSReferenci(jen1, *u, "one class, problem " + std::to_string(i));
            }
        }
    }
}

TEST(Ohodnot, LessonWithoutTeacherFollowsThePairwiseRule) {
    // Not something the engine builds, but the fast count must still agree:
    // such a lesson has teacher 0, the teacher of every free and lunch cell.
    auto u = Den(3);
    u->Hotovo();
    TJedinec j;
    Radek(j, 1, "5...F...");
    Radek(j, 2, "P.......");
    Radek(j, 3, "1...1...");
    u->d.Vstup.Trida(1).Predmet(21).Uc = 0;
    TKontextGA k(u->d, u->n, u->p, u->r);
    TJedinec ref;
    ref.Rozvrh = j.Rozvrh;
    Ohodnot(j, k);
    ParoveOhodnot(ref, u->d, u->n);
    EXPECT_EQ(j.Tezke, ref.Tezke);
    EXPECT_EQ(j.Konflikty, ref.Konflikty);
    EXPECT_GT(j.Tezke, 0);
}

}  // namespace
}  // namespace tabulon::testy

namespace tabulon::testy {
namespace {

TEST(Ohodnot, OutOfRangeRecordValuesStayInBounds) {
    // A record the loaders would refuse: a teacher number past the limit, a
    // class without a valid group, cell values no slot has. Nothing may be
    // read outside the tables; a clash of the odd teacher still counts.
    auto u = Den(3);
    u->d.Vstup.Trida(1).Predmet(1).Uc = 200;
    u->d.Vstup.Trida(2).Predmet(1).Uc = 200;
    u->d.Vstup.Trida(3).Sk = 9;
    u->Hotovo();
    TJedinec j;
    Radek(j, 1, "1.......");
    Radek(j, 2, "1.......");
    j.Rozvrh[3][2] = 100;
    j.Rozvrh[3][3] = -50;
    TJedinec ref;
    ref.Rozvrh = j.Rozvrh;
    Ohodnot(j, *u->k);
    ParoveTezke(ref, u->d, u->n);
    // Cell 1: the two lessons of teacher 200 (10 each side); cell 2: value
    // 100 counts as a lesson without a teacher against two free cells (20).
    EXPECT_EQ(j.Tezke, 20);
    EXPECT_EQ(j.Tezke, ref.Tezke);
    EXPECT_EQ(j.Konflikty, ref.Konflikty);
    TZnacky z;
    OznacKonflikty(j.Rozvrh, z, u->d);
    EXPECT_TRUE(z[1][1] && z[2][1]);
}

}  // namespace
}  // namespace tabulon::testy
