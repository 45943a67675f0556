// The local search on its own and behind the run driver.
#include "ga/lokalni_hledani.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "invarianty.h"
#include "skoly.h"
#include "ga/ga.h"
#include "ga/hodnoceni.h"
#include "ga/konstrukce.h"
#include "ga/stavove_texty.h"
#include "model/pole_vstupu.h"
#include "pozorovatele.h"
#include "parametry_ga.h"

namespace tabulon::testy {
namespace {


TTvarSkoly MalaTesna() {
    TTvarSkoly t;
    t.Trid = 8;
    t.Ucitelu = 9;
    t.Dnu = 5;
    t.Hodin = 7;
    t.Zaplneni = 100;
    t.MaxZatizeni = 100;
    t.Dvojhodiny = 15;
    t.Pevnych = 1;
    t.Prestavky = true;
    t.Zasadit = true;
    return t;
}

TEST(GenerovaneSkoly, ThePlantedTimetableIsValidClashFreeAndWithoutSoftPenalty) {
    for (std::uint64_t seminko = 1; seminko <= 3; ++seminko) {
        auto s = GenerujSkolu(MalaTesna(), seminko);
        const TKontextGA& k = *s.Uloha->k;
        TJedinec j;
        j.Rozvrh = s.Zasazeny;
        EXPECT_EQ(Poruseni(j, k), "");
        Ohodnot(j, k);
        EXPECT_EQ(j.Tezke, 0);
        EXPECT_EQ(j.Lehke, 0);
        EXPECT_GT(s.Hodin, 200);
    }
}

// What the search reports is what its best timetable scores, and the timetable is valid.
void OverNejlepsi(const TLokalniHledani& h, const TKontextGA& k) {
    TJedinec j;
    j.Rozvrh = h.Nejlepsi();
    EXPECT_EQ(Poruseni(j, k), "");
    Ohodnot(j, k);
    EXPECT_EQ(j.Tezke, h.NejKolize() * k.VahaPenal1);
    if (h.NejKolize() == 0) {
        EXPECT_EQ(j.Lehke, h.NejLehke());
    }
}

TEST(LokalniHledani, ClearsTheClashesOfATightSchoolThenLowersTheSoftPenalty) {
    for (std::uint64_t seminko = 1; seminko <= 3; ++seminko) {
        auto s = GenerujSkolu(MalaTesna(), seminko);
        const TKontextGA& k = *s.Uloha->k;
        TNahoda r(seminko);
        TLokalniHledani h(k, r);
        TJedinec j;
        ASSERT_TRUE(SestavJedince(j, k).Ok());
        h.Zacni(j.Rozvrh, 200000);
        ASSERT_GT(h.Stav().Kolize(), 0);
        h.Hledej(200000);
        // It stops at the first clash-free timetable and says so.
        ASSERT_EQ(h.NejKolize(), 0) << "seed " << seminko;
        EXPECT_EQ(h.Faze(), FazeLokalni::Lehke);
        EXPECT_EQ(h.TahuDoBezKolizi(), h.Tahu());
        OverNejlepsi(h, k);
        const int lehkePrvni = h.NejLehke();
        h.Hledej(200000);
        EXPECT_EQ(h.Faze(), FazeLokalni::Hotovo);
        EXPECT_LE(h.NejLehke(), lehkePrvni);
        EXPECT_LT(h.NejLehke(), 10) << "seed " << seminko;
        OverNejlepsi(h, k);
        // The state it ends in carries exact figures too.
        TJedinec x;
        x.Rozvrh = h.Stav().Rozvrh();
        EXPECT_EQ(Poruseni(x, k), "");
        SpoctiTezke(x, k);
        EXPECT_EQ(x.Tezke, h.Stav().Kolize() * k.VahaPenal1);
    }
}

TEST(LokalniHledani, AnAnnealingThatEndsAmongClashesIsTakenBackToNoClash) {
    // An annealing that stays hot to its end leaves clashes behind.
    TParametryLokalni par;
    par.TeplotaZac = 40;
    par.TeplotaKon = 20;
    for (std::uint64_t seminko = 1; seminko <= 3; ++seminko) {
        auto s = GenerujSkolu(MalaTesna(), seminko);
        const TKontextGA& k = *s.Uloha->k;
        TNahoda r(seminko);
        TLokalniHledani h(k, r, par);
        TJedinec j;
        ASSERT_EQ(SestavJedince(j, k).Zprava(), "");
        h.Zacni(j.Rozvrh, 20000);
        while (h.Faze() == FazeLokalni::Kolize) h.Hledej(20000);
        ASSERT_EQ(h.NejKolize(), 0);
        while (h.Faze() != FazeLokalni::Hotovo) h.Hledej(1000);
        // The moves past the budget are the repair's.
        EXPECT_GT(h.Tahu(), 20000) << "the hot annealing ended without a clash";
        EXPECT_EQ(h.Stav().Kolize(), 0) << "seed " << seminko;
        EXPECT_LE(h.NejLehke(), h.Stav().Lehke());
        OverNejlepsi(h, k);
    }
}

TEST(LokalniHledani, TheSameSeedRepeatsTheRunMoveForMove) {
    auto s = GenerujSkolu(MalaTesna(), 5);
    const TKontextGA& k = *s.Uloha->k;
    TJedinec j;
    ASSERT_EQ(SestavJedince(j, k).Zprava(), "");
    auto beh = [&](std::uint64_t seminko) {
        TNahoda r(seminko);
        TLokalniHledani h(k, r);
        h.Zacni(j.Rozvrh, 30000);
        h.Hledej(30000);
        h.Hledej(30000);
        return std::make_tuple(h.Tahu(), h.Hodnocenych(), h.TahuDoBezKolizi(), h.NejLehke(), h.Nejlepsi());
    };
    EXPECT_EQ(beh(11), beh(11));
    EXPECT_NE(std::get<4>(beh(11)), std::get<4>(beh(12)));
}

// ------------------------------------------------------ behind the driver

// Six classes and six teachers, each class taught one hour a week by every
// teacher on each of five days: every teacher teaches all 30 hours, so a
// clash-free timetable is a Latin square on every day.
std::unique_ptr<TUloha> Ctverec() {
    auto u = std::make_unique<TUloha>();
    u->Ucitele(6);
    u->Skupina(1, 1, 5, 1, 6);
    u->d.SpoctiRozmery();
    for (int t = 1; t <= 6; ++t) {
        TTrida& tr = u->Trida(t, 1);
        for (int x = 1; x <= 6; ++x) TUloha::Predmet(tr, x, x, 1, 5);
    }
    auto& v = u->d.Vstup;
    TParametryGA{}.Behu(1).Generaci(250).Jedincu(100).Elit(1).PrerusitPo(40).Krizeni(50).MutHorni(100).MutDolni(25)
        .MutDef(50).MutKlasik(5).Nastav(v);
    u->Hotovo();
    return u;
}

TJedinec Vyres(TUloha& u, bool lokalni, std::uint64_t seminko, TZapisovac& o, bool konecBezKolizi = false) {
    TNastaveni n = u.n;
    n.LokalniHledani = lokalni;
    TGA ga(u.d, n, u.p, o, nullptr, TVolbyHledani{seminko, konecBezKolizi});
    ga.CekejNaKonec();
    return ga.Nejlepsi();
}

TEST(BehGALokalni, ATightSquareThatTheGeneticAlgorithmLeavesWithClashesIsSolved) {
    auto u = Ctverec();
    for (std::uint64_t seminko : {1, 2}) {
        TZapisovac ga;
        const TJedinec g = Vyres(*u, false, seminko, ga);
        EXPECT_GT(g.Tezke, 0) << "the genetic algorithm solved seed " << seminko;
        TZapisovac lok;
        const TJedinec l = Vyres(*u, true, seminko, lok);
        EXPECT_EQ(l.Tezke, 0) << "seed " << seminko;
        EXPECT_EQ(l.Fit, 0);
        EXPECT_EQ(Poruseni(l, *u->k), "");
        EXPECT_EQ(lok.Zaznam().back(), "Info");
        EXPECT_EQ(lok.Stavy().back(),
                  " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 0   |   Lehkých konfliktů: 0");
    }
}

TEST(BehGALokalni, TheSameSeedGivesTheSameSearchAndTheShownFiguresAreTheTimetables) {
    auto s = GenerujSkolu(MalaTesna(), 2);
    TUloha& u = *s.Uloha;
    u.d.Vstup.PocCyklu = 20;
    TZapisovac a, b;
    const TJedinec x = Vyres(u, true, 7, a);
    const TJedinec y = Vyres(u, true, 7, b);
    EXPECT_EQ(a.Zaznam(), b.Zaznam());
    EXPECT_EQ(x.Rozvrh, y.Rozvrh);
    TJedinec kontrola;
    kontrola.Rozvrh = x.Rozvrh;
    Ohodnot(kontrola, *u.k);
    EXPECT_EQ(kontrola.Fit, x.Fit);
    EXPECT_EQ(kontrola.Tezke, 0);
    EXPECT_EQ(kontrola.Konflikty, x.Konflikty);
}

TEST(BehGALokalni, UntilClashFreeEndsEitherMethodAtItsFirstClashFreeTimetable) {
    // Loose enough for the genetic algorithm too; soft rules that are never all met.
    auto s = GenerujSkolu(
        TTvarSkoly{.Trid = 5, .Ucitelu = 10, .Dnu = 5, .Hodin = 6, .Zaplneni = 70, .MaxZatizeni = 60}, 3);
    TUloha& u = *s.Uloha;
    for (int g = 1; g <= u.d.Vstup.PocSk; ++g) u.d.Vstup.Skupina(g).PripustMinHod = 14;
    u.Hotovo();
    for (bool lokalni : {false, true}) {
        TZapisovac o;
        const TJedinec j = Vyres(u, lokalni, 3, o, true);
        EXPECT_EQ(j.Tezke, 0) << lokalni;
        EXPECT_GT(j.Lehke, 0) << lokalni;
        // One improvement reached no clash, and the search ended there.
        const auto stavy = o.Stavy();
        ASSERT_GE(stavy.size(), 2u);
        EXPECT_THAT(stavy[stavy.size() - 2], ::testing::HasSubstr("Těžkých konfliktů: 0   |   Lehkých konfliktů: "));
        for (std::size_t i = 0; i + 2 < stavy.size(); ++i)
            EXPECT_THAT(stavy[i], ::testing::Not(::testing::HasSubstr("Těžkých konfliktů: 0 "))) << lokalni;
    }
}

// A search that runs for seconds: the soft rules cannot all be met.
std::unique_ptr<TUloha> DlouheHledani() {
    auto s = GenerujSkolu(TTvarSkoly{.Trid = 10, .Ucitelu = 12, .Dnu = 5, .Hodin = 8, .Zaplneni = 80}, 4);
    auto u = std::move(s.Uloha);
    for (int g = 1; g <= u->d.Vstup.PocSk; ++g) u->d.Vstup.Skupina(g).PripustMinHod = 14;
    TParametryGA{}.Generaci(10000).Behu(3).Nastav(u->d.Vstup);
    u->Hotovo();
    return u;
}

TEST(BehGALokalni, PauseParksTheSearchWithAValidBestAndStartResumesIt) {
    auto u = DlouheHledani();
    TNastaveni n = u->n;
    n.LokalniHledani = true;
    TZapisovac o;
    TGA ga(u->d, n, u->p, o, nullptr, TVolbyHledani{1});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(ga.Pauza());
    EXPECT_TRUE(ga.Zaparkovano());
    const std::size_t volani = o.Zaznam().size();
    TJedinec prvni = ga.Prvni();
    EXPECT_EQ(Poruseni(prvni, *u->k), "");
    const TSkore fit = prvni.Fit;
    Ohodnot(prvni, *u->k);
    EXPECT_EQ(prvni.Fit, fit);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(o.Zaznam().size(), volani);  // parked: no call at all
    ga.Pokracuj();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(ga.Skonceno());
    ga.Stop();
    EXPECT_TRUE(ga.Dokonceno());
    // A stop of a running search ends it as every search ends.
    EXPECT_THAT(o.Stavy().back(), ::testing::StartsWith(" Nejlepší nalezené řešení   >>   Těžkých konfliktů: 0"));
    EXPECT_EQ(ga.Nejlepsi().Tezke, 0);
    EXPECT_EQ(Poruseni(ga.Nejlepsi(), *u->k), "");
}

TEST(BehGALokalni, RestartRunsTheRunAgainUnderItsNumber) {
    auto u = DlouheHledani();
    TNastaveni n = u->n;
    n.LokalniHledani = true;
    n.ZobrazitInfo = false;
    TZapisovac o;
    TGA ga(u->d, n, u->p, o, nullptr, TVolbyHledani{2});
    // Waits for what the search reports, not for a time: a slow build
    // (sanitizers, a loaded machine) must not change what is checked.
    const auto pocetStavu = [&o](const auto& podminka) {
        const auto stavy = o.Stavy();
        return std::count_if(stavy.begin(), stavy.end(), podminka);
    };
    const auto behJedna = [](const std::string& st) { return st.starts_with(" 1. běh"); };
    const auto vytvarim = [](const std::string& st) { return st == kStavVytvarimPopulaci; };
    while (pocetStavu(behJedna) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ga.Restart.store(true);
    while (pocetStavu(vytvarim) < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ga.Stop();
    const auto stavy = o.Stavy();
    EXPECT_EQ(std::count(stavy.begin(), stavy.end(), kStavVytvarimPopulaci), 2);
    for (const auto& st : stavy)
        if (st.find(". běh") != std::string::npos) {
            EXPECT_THAT(st, ::testing::StartsWith(" 1. běh")) << st;
        }
}

// The problem file's GA settings, as a planner has them: 5 runs of 250
// generations, a run stopped after 40 generations without improvement.
void VychoziVolbyGa(TUloha& u) {
    NastavVychozi(std::span<const TPoleVstupu>(kPoleVolbyGa), u.d.Vstup);
    u.Hotovo();
}

// The annealing improves nothing for long stretches while it is hot; a run
// cut off after 40 such generations ended far from the optimum that the
// planted timetable shows to exist.
TEST(BehGALokalni, WithTheDefaultSettingsPlantedSchoolsReachNoPenalty) {
    const TTvarSkoly zasazena{.Trid = 16, .Ucitelu = 16, .Dnu = 5, .Hodin = 8, .Zaplneni = 90, .MaxZatizeni = 100,
                              .Dvojhodiny = 15, .Pevnych = 1, .Prestavky = true, .Zasadit = true};
    for (std::uint64_t seminko : {1, 2, 3}) {
        auto s = GenerujSkolu(zasazena, seminko);
        VychoziVolbyGa(*s.Uloha);
        ASSERT_EQ(s.Uloha->d.Vstup.PrerusitPo, 40);
        TZapisovac o;
        const TJedinec j = Vyres(*s.Uloha, true, seminko, o);
        EXPECT_EQ(j.Fit, 0u) << "seed " << seminko;
    }
}

// Whatever the stagnation limit, a run of the local search takes its whole
// budget of moves when the optimum is out of reach.
TEST(BehGALokalni, ARunEndsWithItsBudgetNotWithTheStagnationLimit) {
    auto u = DlouheHledani();
    TParametryGA{}.Generaci(60).Behu(1).PrerusitPo(2).Nastav(u->d.Vstup);
    u->Hotovo();
    TZapisovac o;
    const TJedinec j = Vyres(*u, true, 5, o);
    EXPECT_GT(j.Lehke, 0u);
    const auto z = o.Zaznam();
    EXPECT_NE(std::find(z.begin(), z.end(), "Prubeh 100"), z.end());
}

}  // namespace
}  // namespace tabulon::testy
