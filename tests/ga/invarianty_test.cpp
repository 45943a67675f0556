// Every operator keeps every candidate valid: each class keeps exactly its
// planned lessons, each lesson whole inside one day of its window, blocked
// cells in place and nothing outside the window written.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "invarianty.h"
#include "ulohy.h"
#include "ga/hodnoceni.h"
#include "ga/konstrukce.h"
#include "ga/mutace.h"
#include "ga/populace.h"
#include "parametry_ga.h"

namespace tabulon::testy {
namespace {


// Checks individuals 1 to PocJed. Each must pass Poruseni with an empty message. Its stored Fit,
// Tezke, Lehke and Konflikty must also equal a fresh evaluation of its timetable, so an operator
// that edits Rozvrh without rescoring fails here. An ASSERT here returns only from this helper, so
// callers test HasFatalFailure.
void Zkontroluj(const TPopulace& p, const TKontextGA& k, const std::string& kde) {
    for (int i = 1; i <= k.PocJed; ++i) {
        ASSERT_EQ(Poruseni(p.Populace[i], k), "") << kde << ", individual " << i;
        // A fresh individual carrying only the timetable, so the new evaluation cannot reuse any
        // stored figure.
        TJedinec znovu;
        znovu.Rozvrh = p.Populace[i].Rozvrh;
        Ohodnot(znovu, k);
        ASSERT_TRUE(znovu.Fit == p.Populace[i].Fit && znovu.Tezke == p.Populace[i].Tezke &&
                    znovu.Lehke == p.Populace[i].Lehke && znovu.Konflikty == p.Populace[i].Konflikty)
            << kde << ", individual " << i << " carries a stale evaluation";
    }
}

// Runs generations step by step, checking after every operator.
void ProverGenerace(TUloha& u, int generaci, const std::string& nazev) {
    const TKontextGA& k = *u.k;
    auto p = std::make_unique<TPopulace>();
    // Every individual of the starting population is built and scored before the first check,
    // since Zkontroluj compares stored scores.
    for (int i = 1; i <= k.PocJed; ++i) {
        ASSERT_EQ(SestavJedince(p->Populace[i], k).Zprava(), "") << nazev;
        Ohodnot(p->Populace[i], k);
    }
    Zkontroluj(*p, k, nazev + " construction");
    TStavGenerace s;
    // Starts at the largest uint16_t, so generation 1 always passes; after that, individual 1's
    // fitness may only stay or fall from generation to generation.
    std::uint16_t nejlepsi = 65535;
    for (int g = 1; g <= generaci; ++g) {
        const std::string kde = nazev + " generation " + std::to_string(g);
        // The operators run in generation order, with a check after each one that changes
        // timetables, so a failure message names the operator that broke the invariant.
        SetridElity(*p, k);
        Turnaj(*p, k);
        Krizeni(*p, k);
        Zkontroluj(*p, k, kde + " crossover");
        // Recomputed each generation from g and the input, because the mutations take it through
        // s.
        s.PrvdOpravne = SpoctiPrvdOpravne(g, u.d.Vstup);
        Mutace(TDruhMutace::DvaDny, *p, s, k);
        Zkontroluj(*p, k, kde + " two-day repair");
        Mutace(TDruhMutace::Den, *p, s, k);
        Zkontroluj(*p, k, kde + " one-day repair");
        Mutace(TDruhMutace::Klasicka, *p, s, k);
        Zkontroluj(*p, k, kde + " classic");
        ASSERT_LE(p->Populace[1].Fit, nejlepsi) << kde << ": the best got worse";
        nejlepsi = p->Populace[1].Fit;
    }
    // Generace as one call keeps them too.
    for (int g = 1; g <= 3; ++g) Generace(*p, s, g, k);
    Zkontroluj(*p, k, nazev + " Generace");
}

TEST(Invarianty, HoldAfterEveryOperatorOnRandomProblems) {
    const TParametry druhy[] = {
        {},
        {.Skupin = 7, .Trid = 25, .Ucitelu = 50, .Dnu = 7, .Hodin = 14},
        {.Skupin = 2, .Trid = 6, .Ucitelu = 8, .Dnu = 5, .Hodin = 8, .VolnaProcenta = 0},
        {.Skupin = 3, .Trid = 10, .Ucitelu = 10, .Dnu = 6, .Hodin = 10, .Prestavky = false, .Pevne = false},
        {.Skupin = 1, .Trid = 5, .Ucitelu = 5, .Dnu = 1, .Hodin = 8},  // single-day windows
    };
    // Five parameter sets times seeds 1 to 3 give fifteen random problems.
    for (std::size_t i = 0; i < std::size(druhy); ++i) {
        for (std::uint64_t seminko = 1; seminko <= 3; ++seminko) {
            auto u = NahodnaUloha(druhy[i], seminko);
            // Elit(1 + seminko % 3) gives 2, 3 and 1 elites for seeds 1, 2 and 3.
            TParametryGA{}.Jedincu(24).Elit(1 + seminko % 3).MutKlasik(60).MutDef(50).Nastav(u->d.Vstup);
            u->Hotovo(seminko);
            ProverGenerace(*u, 8, "problem " + std::to_string(i) + " seed " + std::to_string(seminko));
            // Stops at the first broken problem, since ASSERTs in the helpers do not end the test
            // by themselves.
            if (HasFatalFailure()) return;
        }
    }
}

// Class 1 is taught on days 2..5, hours 2..7 with lunch at 5; its fixed
// lessons lie outside that window (day 1, and hour 8 of day 3) and clash
// with class 2, whose only teacher fills its days.
std::unique_ptr<TUloha> PevneMimoOkno() {
    auto u = std::make_unique<TUloha>();
    u->Ucitele(4);
    // The returned group is changed in place, so the lunch and repeat settings belong to group 1.
    TSkupina& g1 = u->Skupina(1, 2, 5, 2, 7);
    g1.Prestavka = 1;
    g1.PrestavOd = 5;
    g1.PripustOpakPrDen = 3;
    u->Skupina(2, 1, 5, 1, 8).PripustOpakPrDen = 4;
    TTrida& a = u->Trida(1, 1);
    TUloha::Predmet(a, 1, 3, 1, 8);
    TUloha::Predmet(a, 2, 4, 2, 4);
    TUloha::Predmet(a, 21, 1, 1, 1, 1, 3);
    TUloha::Predmet(a, 22, 1, 1, 1, 3, 8);
    TTrida& b = u->Trida(2, 2);
    TUloha::Predmet(b, 1, 1, 1, 40);
    TParametryGA{}.Jedincu(20).Elit(1).MutDef(30).MutKlasik(50).Generaci(10).MutHorni(100).MutDolni(100)
        .Nastav(u->d.Vstup);
    // Hotovo with seed 9 finishes the preparation, so u->p and u->k exist for the checks below.
    u->Hotovo(9);
    return u;
}

TEST(Invarianty, AClashOnAFixedLessonOutsideTheWindowNeverSendsARepairThere) {
    auto u = PevneMimoOkno();
    // Cells are counted as (day - 1) * 8 + hour, so 3 is day 1, hour 3 and 2 * 8 + 8 = 24 is day
    // 3, hour 8. Both cells hold fixed lessons outside class 1's window.
    ASSERT_EQ(u->p.ObsazeniTridy[1][3], 21);
    ASSERT_EQ(u->p.ObsazeniTridy[1][2 * 8 + 8], 22);
    TJedinec x;
    ASSERT_EQ(SestavJedince(x, *u->k).Zprava(), "");
    Ohodnot(x, *u->k);
    // Without a clash on day 1, the repairs would never be aimed at that day, and the test would
    // prove nothing.
    ASSERT_GT(x.Konflikty[1][1], 0) << "the fixture must clash on day 1";
    ProverGenerace(*u, 30, "fixed outside the window");
}

TEST(Invarianty, HoldWithALunchHourOutsideTheGroupsHours) {
    // Hours 2..7 with lunch at hour 1: the preparation may put the lunch cells
    // outside the window; the engine must neither need nor touch them.
    auto u = std::make_unique<TUloha>();
    u->Ucitele(6);
    TSkupina& g = u->Skupina(1, 1, 5, 2, 7);
    g.Prestavka = 1;
    g.PrestavOd = 1;
    g.Penal3 = 1;
    // Three classes of group 1, each given subjects 1, 2 and 3 with values that depend on t.
    for (int t = 1; t <= 3; ++t) {
        TTrida& tr = u->Trida(t, 1);
        TUloha::Predmet(tr, 1, t, 2, 4);
        TUloha::Predmet(tr, 2, t + 3, 1, 12);
        TUloha::Predmet(tr, 3, (t % 3) + 1, 1, 6);
    }
    // Hotovo with seed 4 prepares the problem after the GA settings are written into the input.
    TParametryGA{}.Jedincu(16).Elit(2).MutKlasik(50).Generaci(10).Nastav(u->d.Vstup);
    u->Hotovo(4);
    ProverGenerace(*u, 10, "lunch outside the hours");
}

TEST(Invarianty, MutationsCalledOnAnyDayNeverWriteOutsideTheWindow) {
    for (std::uint64_t seminko = 1; seminko <= 3; ++seminko) {
        auto u = NahodnaUloha({.Skupin = 4, .Trid = 10, .Ucitelu = 12, .Dnu = 7, .Hodin = 10}, seminko);
        const TKontextGA& k = *u->k;
        for (int n = 0; n < 10; ++n) {
            TJedinec x;
            ASSERT_EQ(SestavJedince(x, k).Zprava(), "");
            Ohodnot(x, k);
            for (int c = 1; c <= k.PocTr; ++c) {
                // Days 0 to kMaxDnu + 1 include days outside every window and outside the day
                // range. Each day-level mutation must leave the class valid for all of them.
                for (int d = 0; d <= kMaxDnu + 1; ++d) {
                    PreskupDvaDny(x, c, d, k);
                    PreskupDen(x, c, d, k);
                    PromichejDen(x, c, d, k);
                    ProhodDny(x, c, d, k);
                    ASSERT_EQ(Poruseni(x, k), "") << "class " << c << " day " << d;
                }
                // One classic mutation per class, after its day loop, so the later classes start
                // from an already mutated timetable.
                KlasickaMutace(x, k);
            }
            ASSERT_EQ(Poruseni(x, k), "");
        }
    }
}

}  // namespace
}  // namespace tabulon::testy
