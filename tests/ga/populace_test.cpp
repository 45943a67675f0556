#include "ga/populace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "invarianty.h"
#include "ulohy.h"
#include "ga/hodnoceni.h"
#include "ga/konstrukce.h"
#include "parametry_ga.h"

namespace tabulon::testy {
namespace {


// A tag in a cell no rule reads (beyond PocPoli) tells where a row came from.
constexpr int kZnacka = kMaxPoli;

std::unique_ptr<TUloha> Uloha(int trid, int jed, int elit, int kriz) {
    auto u = std::make_unique<TUloha>();
    u->Ucitele(5);
    u->Skupina(1, 1, 2, 1, 4);
    for (int t = 1; t <= trid; ++t) TUloha::Predmet(u->Trida(t, 1), 1, t, 1, 2);
    TParametryGA{}.Jedincu(jed).Elit(elit).Krizeni(kriz).Nastav(u->d.Vstup);
    u->Hotovo();
    return u;
}

void Oznac(TChromozom& r, int znacka) {
    for (auto& radek : r) radek[kZnacka] = static_cast<std::int8_t>(znacka);
}

// Tags 2..jed in Vyber[elit+1..jed] (the tag is the position).
void NaplnVyber(TPopulace& p, int elit, int jed) {
    for (int i = elit + 1; i <= jed; ++i) Oznac(p.Vyber[i], i);
}

TEST(Krizeni, WithPrvdKriz100EveryChildIsOneParentAndEachParentIsUsedOnce) {
    for (int elit : {1, 2}) {
        auto u = Uloha(3, 100, elit, 100);
        auto p = std::make_unique<TPopulace>();
        NaplnVyber(*p, elit, 100);
        Oznac(p->Populace[1].Rozvrh, -1);
        Krizeni(*p, *u->k);
        std::vector<int> znacky;
        for (int i = elit + 1; i <= 100; ++i) {
            const int z = p->Populace[i].Rozvrh[1][kZnacka];
            for (int t = 2; t <= 3; ++t) EXPECT_EQ(p->Populace[i].Rozvrh[t][kZnacka], z) << i;
            znacky.push_back(z);
        }
        std::sort(znacky.begin(), znacky.end());
        for (int i = elit + 1; i <= 100; ++i) EXPECT_EQ(znacky[static_cast<std::size_t>(i - elit - 1)], i);
        EXPECT_EQ(p->Populace[1].Rozvrh[1][kZnacka], -1) << "the elite is never written";
    }
}

TEST(Krizeni, OddLeftoverParentGoesUnchangedToTheLastPosition) {
    // PocJed 100, PocElit 1: 49 pairs fill 2..99; the parent left over at
    // Vyber[2] after the draws lands in position 100.
    auto u = Uloha(3, 100, 1, 0);
    auto p = std::make_unique<TPopulace>();
    NaplnVyber(*p, 1, 100);
    Krizeni(*p, *u->k);
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(p->Populace[100].Rozvrh[t][kZnacka], p->Vyber[2][t][kZnacka]);
    std::map<int, int> kolikrat;
    for (int i = 2; i <= 100; ++i) ++kolikrat[p->Populace[i].Rozvrh[3][kZnacka]];
    EXPECT_EQ(kolikrat.size(), 99u);
}

TEST(Krizeni, PrvdKriz0RecombinesAtOneCutAndTheFirstChildStartsWithB) {
    auto u = Uloha(4, 41, 1, 0);
    auto p = std::make_unique<TPopulace>();
    NaplnVyber(*p, 1, 41);
    Krizeni(*p, *u->k);
    std::map<int, int> rezy;
    for (int par = 1; par <= 20; ++par) {
        const auto& a = p->Populace[1 + 2 * par - 1].Rozvrh;
        const auto& b = p->Populace[1 + 2 * par].Rozvrh;
        // Child 1 = B's rows 1..cut + A's rest; child 2 the reverse.
        const int zB = a[1][kZnacka];
        const int zA = b[1][kZnacka];
        ASSERT_NE(zA, zB);
        int rez = 0;
        while (rez < 4 && a[rez + 1][kZnacka] == zB) ++rez;
        ASSERT_GE(rez, 1);
        ASSERT_LE(rez, 3);
        for (int t = 1; t <= 4; ++t) {
            EXPECT_EQ(a[t][kZnacka], t <= rez ? zB : zA);
            EXPECT_EQ(b[t][kZnacka], t <= rez ? zA : zB);
        }
        ++rezy[rez];
    }
    EXPECT_GE(rezy.size(), 2u) << "the cut is drawn";
}

TEST(Krizeni, RecombinationHappensWhenTheDrawExceedsPrvdKriz) {
    // PrvdKriz 30: about 70 % of the pairs are recombined.
    auto u = Uloha(2, kMaxJedincu, 1, 30);
    auto p = std::make_unique<TPopulace>();
    NaplnVyber(*p, 1, kMaxJedincu);
    Krizeni(*p, *u->k);
    int krizenych = 0;
    for (int i = 2; i <= kMaxJedincu - 1; i += 2)
        if (p->Populace[i].Rozvrh[1][kZnacka] != p->Populace[i].Rozvrh[2][kZnacka]) ++krizenych;
    EXPECT_GT(krizenych, 300);
    EXPECT_LT(krizenych, 400);
}

TEST(Krizeni, OneClassExchangesItsOnlyRow) {
    auto u = Uloha(1, 3, 1, 0);
    auto p = std::make_unique<TPopulace>();
    Oznac(p->Vyber[2], 2);
    Oznac(p->Vyber[3], 3);
    TNahoda kopie = u->r;
    Krizeni(*p, *u->k);
    // Parents drawn as A then B; the single row exchanged: child 1 is B.
    const int r = 1 + kopie.Mezi(1, 2);
    const int a = r;
    const int b = r == 2 ? 3 : 2;
    EXPECT_EQ(p->Populace[2].Rozvrh[1][kZnacka], b);
    EXPECT_EQ(p->Populace[3].Rozvrh[1][kZnacka], a);
}

TEST(Krizeni, ChildrenAreEvaluated) {
    auto u = NahodnaUloha({}, 4);
    auto p = std::make_unique<TPopulace>();
    for (int i = 1; i <= u->k->PocJed; ++i) {
        ASSERT_EQ(SestavJedince(p->Populace[i], *u->k).Zprava(), "");
        p->Vyber[i] = p->Populace[i].Rozvrh;
    }
    Krizeni(*p, *u->k);
    for (int i = u->k->PocElit + 1; i <= u->k->PocJed; ++i) {
        TJedinec kopie;
        kopie.Rozvrh = p->Populace[i].Rozvrh;
        Ohodnot(kopie, *u->k);
        EXPECT_EQ(p->Populace[i].Fit, kopie.Fit);
        EXPECT_EQ(p->Populace[i].Konflikty, kopie.Konflikty);
        EXPECT_EQ(Poruseni(p->Populace[i], *u->k), "");
    }
}

TEST(Krizeni, AllEliteMeansNothingIsWritten) {
    auto u = Uloha(3, 5, 5, 0);
    auto p = std::make_unique<TPopulace>();
    for (int i = 1; i <= 5; ++i) Oznac(p->Populace[i].Rozvrh, i);
    TNahoda pred = u->r;
    Turnaj(*p, *u->k);
    Krizeni(*p, *u->k);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(p->Populace[i].Rozvrh[2][kZnacka], i);
    EXPECT_EQ(pred.Dalsi(), u->r.Dalsi()) << "no random draw";
}

TEST(Turnaj, LowerFitWinsAndATieGoesToTheSecondDrawn) {
    auto u = Uloha(2, 50, 2, 50);
    auto p = std::make_unique<TPopulace>();
    for (int i = 1; i <= 50; ++i) {
        Oznac(p->Populace[i].Rozvrh, i);
        p->Populace[i].Fit = static_cast<std::uint16_t>(i % 5);  // many ties
    }
    TNahoda kopie = u->r;
    Turnaj(*p, *u->k);
    for (int i = 3; i <= 50; ++i) {
        const int a = kopie.Mezi(1, 50);
        const int b = kopie.Mezi(1, 50);
        const int vitez = p->Populace[a].Fit < p->Populace[b].Fit ? a : b;
        EXPECT_EQ(p->Vyber[i][1][kZnacka], vitez) << i;
    }
}

TEST(SetridElity, BestFirstTiesKeepTheLowerPosition) {
    auto u = Uloha(1, 6, 3, 50);
    auto p = std::make_unique<TPopulace>();
    const std::uint16_t fit[] = {0, 7, 3, 3, 1, 9, 3};
    for (int i = 1; i <= 6; ++i) {
        Oznac(p->Populace[i].Rozvrh, i);
        p->Populace[i].Fit = fit[i];
    }
    SetridElity(*p, *u->k);
    // i=1: position 4 (fit 1) swaps with 1; i=2: of the fits 3 at 2, 3
    // and 6 position 2 stays; i=3: position 3 stays ahead of 6.
    const int cekam[] = {0, 4, 2, 3, 1, 5, 6};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p->Populace[i].Rozvrh[1][kZnacka], cekam[i]) << i;
    EXPECT_EQ(p->Populace[1].Fit, 1);
    EXPECT_EQ(p->Populace[4].Fit, 7);
}

}  // namespace
}  // namespace tabulon::testy
