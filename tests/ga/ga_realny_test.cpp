// TGA with the real engine on small problems (run under ThreadSanitizer too:
// every suite here is named BehGA...).
#include <algorithm>
#include <chrono>
#include <cstdio>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ulohy.h"
#include "ga/ga.h"
#include "ga/hodnoceni.h"
#include "ga/stavove_texty.h"
#include "ga_skript.h"
#include "parametry_ga.h"

namespace tabulon::testy {
namespace {

using ::testing::ElementsAre;

struct TPrubehHledani {
    std::vector<std::string> zaznam;
    TJedinec nejlepsi;
};

TPrubehHledani Hledej(TUloha& u, std::uint64_t seminko) {
    TZapisovac o;
    TTest test;
    TPrubehHledani v;
    {
        TGA ga(u.d, u.n, u.p, o, &test, TVolbyHledani{seminko});
        ga.CekejNaKonec();
        v.nejlepsi = ga.Nejlepsi();
    }
    v.zaznam = o.Zaznam();
    return v;
}

TEST(BehGARealny, TheSameSeedGivesTheSameSearch) {
    TParametry par;
    par.Trid = 5;
    par.Ucitelu = 6;
    auto u = NahodnaUloha(par, 4);
    TParametryGA{}.Behu(2).Generaci(30).Jedincu(30).PrerusitPo(0).Nastav(u->d.Vstup);
    const auto a = Hledej(*u, 99);
    const auto b = Hledej(*u, 99);
    EXPECT_EQ(a.zaznam, b.zaznam);
    EXPECT_EQ(a.nejlepsi.Rozvrh, b.nejlepsi.Rozvrh);
    EXPECT_EQ(a.nejlepsi.Fit, b.nejlepsi.Fit);
    // What the end shows is what the timetable scores.
    TJedinec kontrola;
    kontrola.Rozvrh = a.nejlepsi.Rozvrh;
    Ohodnot(kontrola, *u->k);
    EXPECT_EQ(kontrola.Fit, a.nejlepsi.Fit);
    EXPECT_EQ(kontrola.Tezke, a.nejlepsi.Tezke);
    EXPECT_EQ(a.zaznam.back(), "Info");
}

// Both engines under the same driver: the progress bar climbs through all
// runs without falling back at a new one, and every generation of a run has
// its status text, in order, whether it improved or not.
TEST(BehGARealny, ProgressAndGenerationCounterMoveThroughEveryRunOfBothEngines) {
    TParametry par;
    par.Trid = 5;
    par.Ucitelu = 6;
    auto u = NahodnaUloha(par, 4);
    TParametryGA{}.Behu(3).Generaci(12).Jedincu(20).PrerusitPo(0).Nastav(u->d.Vstup);
    for (const bool lokalni : {false, true}) {
        TNastaveni n = u->n;
        n.LokalniHledani = lokalni;
        n.PrubehReseni = false;
        TZapisovac o;
        {
            TGA ga(u->d, n, u->p, o, nullptr, TVolbyHledani{5, false, std::chrono::milliseconds(0)});
            ga.CekejNaKonec();
        }
        std::vector<int> prubeh;
        std::vector<std::pair<int, int>> generace;  // (run, generation) of each status text
        for (const auto& z : o.Zaznam()) {
            int beh = 0;
            int g = 0;
            if (z.rfind("Prubeh ", 0) == 0) prubeh.push_back(std::stoi(z.substr(7)));
            if (std::sscanf(z.c_str(), "Stav  %d. běh   |   %d. generace", &beh, &g) == 2) generace.emplace_back(beh, g);
        }
        ASSERT_FALSE(prubeh.empty());
        EXPECT_EQ(prubeh.back(), 0) << lokalni;
        prubeh.pop_back();
        EXPECT_TRUE(std::is_sorted(prubeh.begin(), prubeh.end())) << lokalni << ::testing::PrintToString(prubeh);
        ASSERT_FALSE(generace.empty()) << lokalni;
        // A perfect timetable ends the search early; otherwise all runs are done.
        const auto [posledniBeh, posledniGen] = generace.back();
        if (posledniBeh == 3 && posledniGen == 12) {
            EXPECT_EQ(prubeh.back(), 100) << lokalni;
        }
        for (std::size_t i = 0; i < generace.size(); ++i) {
            const auto pred = i == 0 ? std::pair{1, 0} : generace[i - 1];
            const bool dalsi = generace[i] == std::pair{pred.first, pred.second + 1};
            const bool novyBeh = generace[i] == std::pair{pred.first + 1, 1} && pred.second == 12;
            EXPECT_TRUE(dalsi || novyBeh) << lokalni << ": " << generace[i].first << "/" << generace[i].second
                                          << " after " << pred.first << "/" << pred.second;
        }
    }
}

// The search reads a copy of its own: the caller may change its problem,
// settings and preparation the moment the search is made, and destroy them,
// and the search is the one it would have been (under ThreadSanitizer a
// read of the originals is a race, under AddressSanitizer a use after free).
TEST(BehGARealny, TheCallersObjectsMayChangeAndGoWhileTheSearchRuns) {
    TParametry par;
    par.Trid = 5;
    par.Ucitelu = 6;
    const auto uloha = [&] {
        auto u = NahodnaUloha(par, 4);
        TParametryGA{}.Behu(2).Generaci(30).Jedincu(30).PrerusitPo(0).Nastav(u->d.Vstup);
        return u;
    };
    auto vzor = uloha();
    const auto cekano = Hledej(*vzor, 7);

    auto u = uloha();
    TZapisovac o;
    TTest test;
    TGA ga(u->d, u->n, u->p, o, &test, TVolbyHledani{7});
    u->d.NovaData();
    TParametryGA{}.Behu(255).Generaci(10000).Nastav(u->d.Vstup);
    u->d.PocHod = 1;
    u->n.StartFit = 0;
    u->n.VahaPenal1 = 1;
    u->n.ZobrazitInfo = false;
    for (auto& radek : u->p.ObsazeniTridy) radek.fill(kPrestavkaSablona);
    u.reset();
    ga.CekejNaKonec();
    EXPECT_EQ(o.Zaznam(), cekano.zaznam);
    EXPECT_EQ(ga.Nejlepsi().Rozvrh, cekano.nejlepsi.Rozvrh);
    EXPECT_EQ(ga.Nejlepsi().Fit, cekano.nejlepsi.Fit);
}

TEST(BehGARealny, AProblemWithoutPossibleConflictsEndsAfterTheFirstGeneration) {
    TUloha u;
    u.Ucitele(2);
    u.Skupina(1, 1, 5, 1, 6);
    TUloha::Predmet(u.Trida(1, 1), 1, 1, 1, 10);
    TUloha::Predmet(u.Trida(2, 1), 1, 2, 2, 5);
    TParametryGA{}.Behu(5).Generaci(100).Jedincu(10).Nastav(u.d.Vstup);
    u.Hotovo();
    const auto v = Hledej(u, 1);
    // Generation 1 of the search's 500 is 0 % of it.
    EXPECT_THAT(v.zaznam, ElementsAre("Stav " + std::string(kStavVytvarimPopulaci), "Prubeh 0", "Klid",
                                      "Prubeh 0", "Nejlepsi 0",
                                      "Stav  Nejlepší nalezené řešení   >>   Těžkých konfliktů: 0   |   Lehkých konfliktů: 0",
                                      "Info"));
}

TEST(BehGARealny, AClassThatCannotBeBuiltEndsTheSearchWithItsMessage) {
    TUloha u;
    u.Ucitele(1);
    TSkupina& g = u.Skupina(1, 1, 1, 1, 3);
    g.Prestavka = 1;
    g.PrestavOd = 2;  // splits the day into single hours
    TUloha::Predmet(u.Trida(1, 1, "2.B"), 1, 1, 2, 1);
    u.Hotovo();
    const auto v = Hledej(u, 1);
    EXPECT_THAT(v.zaznam, ElementsAre("Stav " + std::string(kStavVytvarimPopulaci), "Klid",
                                      "Stav Rozvrh nelze sestavit!",
                                      "Chyba Chyba! Pro tř. 2.B se nepodařilo sestavit rozvrh!", "Stav "));
}

}  // namespace
}  // namespace tabulon::testy
