// A real TGA on its own thread, with a scripted engine, posting into a
// channel the test reads.
// Every suite of the run driver is named BehGA...: scripts/test runs exactly
// those again under ThreadSanitizer.
#include "ga/ga.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ga/stavove_texty.h"
#include "ga_skript.h"
#include "parametry_ga.h"

namespace tabulon::testy {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A std::string copy, so that the status text can be joined with "Stav " in expectations.
const std::string kVytvarim = kStavVytvarimPopulaci;

// By default each test has one run of three generations of four individuals, and PrerusitPo 0
// never stops a run early. The scripted engine is owned here until Spust hands it to TGA. The
// motor reference keeps working afterwards because only the pointer's ownership moves.
class BehGA : public ::testing::Test {
protected:
    // motor is bound through motorVlastni_, which works only because motorVlastni_ is declared,
    // and so initialized, before motor.
    BehGA() : motorVlastni_(std::make_unique<TSkriptMotor>()), motor(*motorVlastni_) {
        auto& v = d.Vstup;
        TParametryGA{}.Behu(1).Generaci(3).Jedincu(4).PrerusitPo(0).Nastav(v);
    }

    // Constructing TGA starts its worker at once. The engine can be handed over only once, so a
    // fixture can call Spust a single time.
    TGA& Spust(TKanalBehu& kanal) {
        ga = std::make_unique<TGA>(d, n, priprava, std::move(motorVlastni_), kanal, &test);
        return *ga;
    }
    TGA& Spust() { return Spust(o); }

    // Counts the generations of each run (a new run begins at generation 1).
    void PocitejGenerace(std::function<void(TPopulace&, TStavGenerace&, int beh, int g)> dalsi = {}) {
        // Runs on the worker. Generation 1 opens a new entry, so a restarted run counts as a new
        // one here. The beh passed on is the number of entries so far.
        motor.NaGeneraci = [this, dalsi](TPopulace& p, TStavGenerace& s, int g) {
            if (g == 1) generaciBehu.push_back(0);
            ++generaciBehu.back();
            if (dalsi) dalsi(p, s, static_cast<int>(generaciBehu.size()), g);
        };
    }

    TNastaveni n;
    TData d;
    TPriprava priprava;
    TTest test;
    TZapisovac o;
    std::unique_ptr<TSkriptMotor> motorVlastni_;
    TSkriptMotor& motor;
    std::vector<int> generaciBehu;  // written by the worker, read after it ended
    std::unique_ptr<TGA> ga;
};

// Six generations in all, so progress moves in sixths: 17, 33, 50, 67, 83, 100, then 0 at the end.
// Run 2 improves to 1234, which does not beat run 1's 30, so the best stays run 1, generation 2.
// Hard conflicts are shown divided by the weight: 120 shows as 12, and soft ones are left out
// while hard ones remain.
TEST_F(BehGA, CallsComeInTheRunsOrderAndTheBestOfAllRunsIsShownAtTheEnd) {
    d.Vstup.PocOpak = 2;
    PocitejGenerace([this](TPopulace& p, TStavGenerace& s, int beh, int g) {
        if (beh == 1 && g == 2) motor.Zlepsi(p, s, 30, 0);
        if (beh == 2 && g == 1) motor.Zlepsi(p, s, 1234, 120);
    });
    TGA& ga = Spust();
    ga.CekejNaKonec();
    EXPECT_THAT(o.Zaznam(),
                ElementsAre("Stav " + kVytvarim, "Prubeh 17", "Prubeh 33", "Prvni 30",
                            "Stav  1. běh   |   2. generace   |   Těžkých konfliktů: 0   |   Lehkých konfliktů: 30",
                            "Prubeh 50", "Stav " + kVytvarim, "Prubeh 67", "Prvni 1234",
                            "Stav  2. běh   |   1. generace   |   Těžkých konfliktů: 12", "Prubeh 83",
                            "Prubeh 100", "Klid", "Prubeh 0", "Nejlepsi 30",
                            "Stav  Nejlepší nalezené řešení   >>   Těžkých konfliktů: 0   |   Lehkých konfliktů: 30",
                            "Info"));
    EXPECT_TRUE(ga.Dokonceno());
    EXPECT_EQ(ga.Nejlepsi().Fit, 30);
    EXPECT_EQ(ga.NejBeh(), 1);
    EXPECT_EQ(ga.NejGen(), 2);
    EXPECT_THAT(generaciBehu, ElementsAre(3, 3));
}

// The progress bar covers the whole search, and asked for it, the status
// counts every generation, not only the improving ones.
TEST_F(BehGA, ProgressCoversAllRunsAndTheStatusCountsEveryGeneration) {
    // Eight generations make each one 12.5 percent. Halves round to even: 12.5 -> 12, 37.5 -> 38,
    // 62.5 -> 62, 87.5 -> 88. Run 1 reports 400 until its gain to 10 hard at generation 2. Run 2
    // never improves and shows its random start throughout.
    TParametryGA{}.Behu(2).Generaci(4).Nastav(d.Vstup);
    n.PrubehReseni = false;
    n.ZobrazitInfo = false;
    PocitejGenerace([this](TPopulace& p, TStavGenerace& s, int beh, int g) {
        if (beh == 1 && g == 2) motor.Zlepsi(p, s, 30, 10);
    });
    ga = std::make_unique<TGA>(d, n, priprava, std::move(motorVlastni_), o, &test, false,
                               std::chrono::milliseconds(0));
    ga->CekejNaKonec();
    std::vector<std::string> prubeh;
    for (const auto& z : o.Zaznam())
        if (z.rfind("Prubeh ", 0) == 0) prubeh.push_back(z.substr(7));
    EXPECT_THAT(prubeh, ElementsAre("12", "25", "38", "50", "62", "75", "88", "100", "0"));
    const std::string vytvarim = kVytvarim;
    const auto gen = [](int beh, int g, const char* konflikty) {
        return " " + std::to_string(beh) + ". běh   |   " + std::to_string(g) + ". generace   |   " + konflikty;
    };
    EXPECT_THAT(o.Stavy(), ElementsAre(vytvarim, gen(1, 1, "Těžkých konfliktů: 400"),
                                       gen(1, 2, "Těžkých konfliktů: 1"), gen(1, 3, "Těžkých konfliktů: 1"),
                                       gen(1, 4, "Těžkých konfliktů: 1"), vytvarim, gen(2, 1, "Těžkých konfliktů: 400"),
                                       gen(2, 2, "Těžkých konfliktů: 400"), gen(2, 3, "Těžkých konfliktů: 400"),
                                       gen(2, 4, "Těžkých konfliktů: 400"),
                                       " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 1"));
}

// Three generations improve to 99, 98 and 97. Only the final 97 is posted as Nejlepsi. The
// statuses are creating, one per generation, and the final one.
TEST_F(BehGA, WithoutDrawingOrInfoTheStatusStillReportsEveryImprovement) {
    n.PrubehReseni = false;
    n.ZobrazitInfo = false;
    PocitejGenerace([this](TPopulace& p, TStavGenerace& s, int, int g) { motor.Zlepsi(p, s, 100 - g, 0); });
    Spust().CekejNaKonec();
    const auto z = o.Zaznam();
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](auto& s) { return s.rfind("Prvni", 0) == 0; }), 0);
    EXPECT_EQ(std::count(z.begin(), z.end(), "Nejlepsi 97"), 1);
    EXPECT_EQ(std::count(z.begin(), z.end(), "Info"), 0);
    EXPECT_EQ(o.Stavy().size(), 1u + 3u + 1u);
}

// One case of early stopping.
struct TPripadZastaveni {
    int pocCyklu;
    int prerusitPo;
    std::vector<int> zlepseni;  // generations that improve Populace[1]
    int generaci;               // generations the run completes
};

class Zastaveni : public BehGA, public ::testing::WithParamInterface<TPripadZastaveni> {};

// Each improvement scores 3000 - g, so it beats every earlier one.
TEST_P(Zastaveni, ARunEndsAfterPrerusitPoGenerationsWithoutImprovement) {
    const auto& c = GetParam();
    TParametryGA{}.Generaci(c.pocCyklu).PrerusitPo(c.prerusitPo).Nastav(d.Vstup);
    PocitejGenerace([this, c](TPopulace& p, TStavGenerace& s, int, int g) {
        if (std::find(c.zlepseni.begin(), c.zlepseni.end(), g) != c.zlepseni.end())
            motor.Zlepsi(p, s, static_cast<std::uint16_t>(3000 - g), 2000);
    });
    Spust().CekejNaKonec();
    EXPECT_THAT(generaciBehu, ElementsAre(c.generaci));
}

// The count of generations without gain restarts at each improvement: 5 + 40 - 1 = 44, 69 + 39 =
// 108, 40 + 39 = 79. With 60 generations, 30 + 39 = 69 is cut to 60.
INSTANTIATE_TEST_SUITE_P(
    BehGA, Zastaveni,
    ::testing::Values(TPripadZastaveni{250, 40, {}, 40},            // never improved: generation PrerusitPo
                      TPripadZastaveni{250, 40, {5}, 44},           // g + PrerusitPo - 1
                      TPripadZastaveni{250, 40, {1, 30, 69}, 108},  // each improvement restarts the count
                      TPripadZastaveni{250, 40, {1, 40}, 79},
                      TPripadZastaveni{60, 40, {30}, 60},           // PocCyklu comes first
                      TPripadZastaveni{30, 0, {}, 30},              // 0 never stops early
                      TPripadZastaveni{30, 1, {}, 1},               // 1 stops after the first
                      TPripadZastaveni{30, 1, {1}, 1}));

// A Fit of 0 at generation 7 of run 1 ends the whole search: none of the other four runs starts.
TEST_F(BehGA, APerfectCandidateEndsTheSearchAfterItsGeneration) {
    TParametryGA{}.Behu(5).Generaci(100).Nastav(d.Vstup);
    PocitejGenerace([this](TPopulace& p, TStavGenerace& s, int, int g) {
        if (g == 7) motor.Zlepsi(p, s, 0, 0);
    });
    TGA& ga = Spust();
    ga.CekejNaKonec();
    EXPECT_THAT(generaciBehu, ElementsAre(7));
    EXPECT_EQ(o.Stavy().back(), " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 0   |   Lehkých konfliktů: 0");
    EXPECT_EQ(ga.Nejlepsi().Fit, 0);
    EXPECT_EQ(ga.NejGen(), 7);
}

// 255 runs, each of one generation and one individual.
TEST_F(BehGA, AllTwoHundredFiftyFiveRunsAreRun) {
    TParametryGA{}.Behu(255).Generaci(1).Jedincu(1).Nastav(d.Vstup);
    PocitejGenerace();
    Spust().CekejNaKonec();
    EXPECT_EQ(generaciBehu.size(), 255u);
    EXPECT_EQ(o.Stavy().front(), kVytvarim);
}

// Each generation reports round(100 * g / 300), then the end reports 0, giving 301 reports.
TEST_F(BehGA, ProgressIsTheRoundedShareOfGenerationsHalvesToEven) {
    d.Vstup.PocCyklu = 300;
    PocitejGenerace();
    Spust().CekejNaKonec();
    std::vector<std::string> prubeh;
    for (const auto& s : o.Zaznam())
        if (s.rfind("Prubeh ", 0) == 0) prubeh.push_back(s.substr(7));
    ASSERT_EQ(prubeh.size(), 301u);
    EXPECT_EQ(prubeh[0], "0");    // 1/300
    EXPECT_EQ(prubeh[1], "1");    // 2/300
    EXPECT_EQ(prubeh[4], "2");    // 5/300 = 1.67
    EXPECT_EQ(prubeh[149], "50");
    EXPECT_EQ(prubeh[299], "100");
    EXPECT_EQ(prubeh[300], "0");  // the end
}

// A search whose runs never get below StartFit used to report the untouched,
// never evaluated holder of the best as having no conflict at all.
struct TPripadNejlepsiho {
    // The hard-conflict weight, and the final status expected with it.
    std::uint8_t vahaPenal1;
    std::string text;
};

class NejlepsiBezZlepseni : public BehGA, public ::testing::WithParamInterface<TPripadNejlepsiho> {};

// No run ever scores below StartFit, so the best stays the random first candidate. It is scored
// with Tezke 4000, shown as 400 with weight 10 and as 4000 with weight 0. NejBeh 0 means no run
// supplied the best.
TEST_P(NejlepsiBezZlepseni, ShowsTheTrueFiguresOfTheRandomTimetable) {
    n.StartFit = 100;  // every candidate of the script scores 5000
    n.VahaPenal1 = GetParam().vahaPenal1;
    d.Vstup.PocOpak = 2;
    TGA& ga = Spust();
    ga.CekejNaKonec();
    EXPECT_EQ(o.Stavy().back(), GetParam().text);
    EXPECT_EQ(ga.Nejlepsi().Tezke, 4000);
    EXPECT_EQ(ga.Nejlepsi().Fit, 5000);
    EXPECT_EQ(ga.NejBeh(), 0);
    const auto z = o.Zaznam();
    EXPECT_EQ(std::count(z.begin(), z.end(), "Nejlepsi 5000"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    BehGA, NejlepsiBezZlepseni,
    ::testing::Values(TPripadNejlepsiho{10, " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 400"},
                      TPripadNejlepsiho{0, " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 4000"}));

// A weight of 0 divides by 1, so 3 hard conflicts show as 3.
TEST_F(BehGA, AZeroHardWeightCountsAsOneInTheRunsStatus) {
    n.VahaPenal1 = 0;
    PocitejGenerace([this](TPopulace& p, TStavGenerace& s, int, int g) {
        if (g == 1) motor.Zlepsi(p, s, 1003, 3);
    });
    Spust().CekejNaKonec();
    EXPECT_EQ(o.Stavy()[1], " 1. běh   |   1. generace   |   Těžkých konfliktů: 3");
}

// The runs reach 500, 200 and 300. Only run 2's 200 replaces the best. Run 3's 300 does not.
TEST_F(BehGA, ARunOnlyReplacesTheBestWhenItIsBetter) {
    d.Vstup.PocOpak = 3;
    PocitejGenerace([this](TPopulace& p, TStavGenerace& s, int beh, int g) {
        const std::uint16_t fit[] = {0, 500, 200, 300};
        if (g == 2) motor.Zlepsi(p, s, fit[beh], 100);
    });
    TGA& ga = Spust();
    ga.CekejNaKonec();
    EXPECT_EQ(ga.Nejlepsi().Fit, 200);
    EXPECT_EQ(ga.NejBeh(), 2);
    EXPECT_EQ(o.Stavy().back(), " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 10");
}

// Selze receives the number of each construction. The first individual of run 1 fails, so the
// error and an empty status are posted. No generation runs, no later run starts, and only two
// constructions happen.
TEST_F(BehGA, APopulationOfRunOneThatCannotBeBuiltIsReportedAndNothingIsDrawn) {
    d.Vstup.PocOpak = 3;
    motor.Selze = [](int k) { return k == 2; };  // 1 is the holder of the best
    PocitejGenerace();
    TGA& ga = Spust();
    ga.CekejNaKonec();
    EXPECT_THAT(o.Zaznam(), ElementsAre("Stav " + kVytvarim, "Klid", "Stav Rozvrh nelze sestavit!",
                                        "Chyba Chyba! Pro tř. 2.B se nepodařilo sestavit rozvrh!", "Stav "));
    EXPECT_TRUE(ga.Dokonceno());
    EXPECT_TRUE(generaciBehu.empty());
    EXPECT_EQ(motor.Sestaveni.load(), 2);
}

// Construction 1 is the best's holder and constructions 2 to 6 are individuals 1 to 5, so
// individuals 3 to 5 fail. Each failed one is a copy of the one before, with the scripted 5000.
TEST_F(BehGA, FailedCandidatesAfterTheFirstAreCopiesOfTheirPredecessor) {
    d.Vstup.PocJed = 5;
    motor.Selze = [](int k) { return k >= 4; };  // Nejlepsi, individuals 1 and 2 succeed
    motor.NaGeneraci = [](TPopulace& p, TStavGenerace&, int g) {
        if (g != 1) return;
        for (int i = 4; i <= 5; ++i) {
            EXPECT_EQ(p.Populace[i].Rozvrh, p.Populace[2].Rozvrh);
            EXPECT_EQ(p.Populace[i].Fit, 5000);
        }
    };
    Spust().CekejNaKonec();
    EXPECT_EQ(o.Stavy().back().rfind(" Nejlepší", 0), 0u);
}

// In a later run, individual 1 used to be rebuilt until it succeeded: an
// endless loop when it never does. It now falls back to the previous best.
TEST_F(BehGA, ALaterRunWhoseFirstCandidateNeverBuildsDoesNotHang) {
    TParametryGA{}.Behu(2).Jedincu(3).Nastav(d.Vstup);
    constexpr int poBehu1 = 1 + 3;  // Nejlepsi + run 1's population
    motor.Selze = [](int k) { return k > poBehu1; };
    PocitejGenerace([this](TPopulace& p, TStavGenerace& s, int beh, int g) {
        if (beh == 1 && g == 3) motor.Zlepsi(p, s, 77, 0);
        if (beh == 2 && g == 1) {
            EXPECT_EQ(p.Populace[1].Fit, 77);  // the previous run's best
            EXPECT_EQ(p.Populace[3].Rozvrh, p.Populace[1].Rozvrh);
        }
    });
    TGA& ga = Spust();
    ga.CekejNaKonec();
    EXPECT_EQ(generaciBehu.size(), 2u);
    EXPECT_EQ(motor.Sestaveni.load(), poBehu1 + kPokusuPrvnihoJedince + 2);
    EXPECT_EQ(ga.Nejlepsi().Fit, 77);
}

// Constructions 1 to 3 are run 1. Run 2's first individual fails as constructions 4 to 9 and
// succeeds as 10, and its second individual is construction 11.
TEST_F(BehGA, ALaterRunRetriesItsFirstCandidateUntilOneBuilds) {
    TParametryGA{}.Behu(2).Jedincu(2).Nastav(d.Vstup);
    motor.Selze = [](int k) { return k >= 4 && k < 10; };  // run 2: 6 failures, then success
    PocitejGenerace([](TPopulace& p, TStavGenerace&, int beh, int g) {
        if (beh == 2 && g == 1) {
            EXPECT_EQ(p.Populace[1].Rozvrh[2][1], 10);
        }
    });
    Spust().CekejNaKonec();
    EXPECT_EQ(motor.Sestaveni.load(), 11);
}

// Prumery holds 1001 generations; a run may have 10000.
TEST_F(BehGA, TheAveragesOfALongRunStopAtTheEndOfTheTable) {
    // Each average is Soucet / PocJed rounded half to even. Prumery[0] holds how many there are,
    // capped at kMaxPrumeru. Generations past the table are dropped.
    TParametryGA{}.Generaci(1500).Jedincu(4).Nastav(d.Vstup);
    // 4g + 2 over four individuals is g + 0.5, a tie every time.
    PocitejGenerace([](TPopulace&, TStavGenerace& s, int, int g) { s.Soucet = 4 * g + 2; });
    Spust().CekejNaKonec();
    EXPECT_EQ(test.Prumery[0], kMaxPrumeru);
    EXPECT_EQ(test.Prumery[1], 2);  // 6 / 4 = 1.5 -> 2
    EXPECT_EQ(test.Prumery[2], 2);  // 10 / 4 = 2.5 -> 2
    EXPECT_EQ(test.Prumery[kMaxPrumeru], 1002);  // 4006 / 4 = 1001.5 -> 1002
}

// With Testovat, file 0 and one file per run are written into the data folder, and no file for a
// run that did not happen. Run 2's file holds each generation's average, 400 / 4 = 100, a dashed
// line, then the run's best, 321, each line ending in CRLF.
TEST_F(BehGA, WithTestovatTheSummaryAndEveryRunsReportAreWritten) {
    const auto slozka = std::filesystem::path(::testing::TempDir()) / "tabulon_ga_testovat";
    std::filesystem::remove_all(slozka);
    std::filesystem::create_directories(slozka / "data");
    n.SlozkaProgramu = slozka;
    n.Testovat = true;
    d.Vstup.PocOpak = 2;
    PocitejGenerace([this](TPopulace& p, TStavGenerace& s, int beh, int g) {
        s.Soucet = 400;
        if (beh == 2 && g == 2) motor.Zlepsi(p, s, 321, 0);
    });
    Spust().CekejNaKonec();
    EXPECT_TRUE(std::filesystem::exists(SouborTestu(slozka / "data", 0)));
    std::ifstream f(SouborTestu(slozka / "data", 2), std::ios::binary);
    const std::string obsah((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(obsah, "100\r\n100\r\n100\r\n----\r\n321\r\n");
    EXPECT_TRUE(std::filesystem::exists(SouborTestu(slozka / "data", 1)));
    EXPECT_FALSE(std::filesystem::exists(SouborTestu(slozka / "data", 3)));
    std::filesystem::remove_all(slozka);
}

// ---------------------------------------------------------------- controls

TEST_F(BehGA, PauseParksBetweenGenerationsAndStartResumes) {
    d.Vstup.PocCyklu = 50;
    TZnameni gen5, pokracuj;
    PocitejGenerace([&](TPopulace&, TStavGenerace&, int, int g) {
        if (g == 5) {
            gen5.Dej();
            pokracuj.Cekej();
        }
    });
    TGA& ga = Spust();
    gen5.Cekej();
    ga.PozadejPauzu();
    pokracuj.Dej();
    ASSERT_TRUE(ga.Pauza());
    EXPECT_EQ(motor.Generaci.load(), 5);
    EXPECT_TRUE(ga.Zaparkovano());
    const int zaparkovano = motor.Generaci.load();
    const std::size_t volani = o.Pocet();
    EXPECT_EQ(ga.Prvni().Fit, 5000);  // readable while parked
    EXPECT_EQ(motor.Generaci.load(), zaparkovano);
    EXPECT_EQ(o.Pocet(), volani);
    ga.Pokracuj();
    ga.CekejNaKonec();
    EXPECT_THAT(generaciBehu, ElementsAre(50));
    EXPECT_EQ(o.Zaznam().back(), "Info");
}

// Construction 10 builds individual 9, since construction 1 is the best's holder. The pause parks
// before individual 10. A Stop while parked discards the search: no end is posted and it is not
// Dokonceno.
TEST_F(BehGA, PauseParksBetweenTheIndividualsOfANewPopulation) {
    d.Vstup.PocJed = 40;
    TZnameni desaty, pokracuj;
    motor.Selze = [&](int k) {
        if (k == 10) {
            desaty.Dej();
            pokracuj.Cekej();
        }
        return false;
    };
    PocitejGenerace();
    TGA& ga = Spust();
    desaty.Cekej();
    ga.PozadejPauzu();
    pokracuj.Dej();
    ASSERT_TRUE(ga.Pauza());  // after individual 9 (construction 10)
    EXPECT_EQ(motor.Sestaveni.load(), 10);
    EXPECT_EQ(ga.Prvni().Fit, 5000);
    ga.Stop();  // discarded: nothing more happens
    EXPECT_THAT(o.Zaznam(), ElementsAre("Stav " + kVytvarim));
    EXPECT_FALSE(ga.Dokonceno());
    EXPECT_TRUE(generaciBehu.empty());
}

// A Stop while parked runs no further generation, posts nothing more, and the end report,
// beginning with Klid, never comes.
TEST_F(BehGA, StopOfAPausedSearchEndsItWithoutAnotherStepOrCall) {
    d.Vstup.PocCyklu = 1000;
    TZnameni gen3, pokracuj;
    PocitejGenerace([&](TPopulace&, TStavGenerace&, int, int g) {
        if (g == 3) {
            gen3.Dej();
            pokracuj.Cekej();
        }
    });
    TGA& ga = Spust();
    gen3.Cekej();
    ga.PozadejPauzu();
    pokracuj.Dej();
    ASSERT_TRUE(ga.Pauza());
    const int generaci = motor.Generaci.load();
    const std::size_t volani = o.Pocet();
    ga.Stop();
    EXPECT_TRUE(ga.Skonceno());
    EXPECT_FALSE(ga.Dokonceno());
    EXPECT_EQ(motor.Generaci.load(), generaci);
    EXPECT_EQ(o.Pocet(), volani);
    EXPECT_NE(o.Zaznam().back(), "Klid");
}

// The stop request arrives during generation 3, and Stop then waits. That generation completes and
// the end of the run is posted in full. The other four runs never start.
TEST_F(BehGA, StopOfARunningSearchFinishesTheGenerationAndTheEndOfRun) {
    TParametryGA{}.Behu(5).Generaci(10000).Nastav(d.Vstup);
    TZnameni gen3, pokracuj;
    PocitejGenerace([&](TPopulace& p, TStavGenerace& s, int beh, int g) {
        if (g == 2) motor.Zlepsi(p, s, 40, 0);
        if (beh == 1 && g == 3) {
            gen3.Dej();
            pokracuj.Cekej();
        }
    });
    TGA& ga = Spust();
    gen3.Cekej();
    ga.PozadejStop();  // arrives during generation 3
    pokracuj.Dej();
    ga.Stop();
    EXPECT_THAT(generaciBehu, ElementsAre(3));
    EXPECT_TRUE(ga.Dokonceno());
    const auto z = o.Zaznam();
    ASSERT_GE(z.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(z.end() - 5, z.end()),
                ElementsAre("Klid", "Prubeh 0", "Nejlepsi 40",
                            "Stav  Nejlepší nalezené řešení   >>   Těžkých konfliktů: 0   |   Lehkých konfliktů: 40",
                            "Info"));
    EXPECT_EQ(ga.NejBeh(), 1);
}

// Once the search has ended, pause, resume, restart and repeated stops post nothing and change
// nothing.
TEST_F(BehGA, PauseAndStopOfAFinishedSearchChangeNothing) {
    PocitejGenerace();
    TGA& ga = Spust();
    ASSERT_TRUE(ga.CekejNaKonec(std::chrono::hours(1)));
    const auto z = o.Zaznam();
    EXPECT_FALSE(ga.Pauza());
    ga.Pokracuj();
    ga.Restart = true;
    ga.Stop();
    ga.Stop();
    EXPECT_EQ(o.Zaznam(), z);
    EXPECT_TRUE(ga.Dokonceno());
}

// Restart is set during run 3, generation 2. After that generation, run 3 starts again under its
// own number. The fixture sees a fourth run, with 20, 20, 2 and 20 generations, and four creating
// statuses. The repeated run's 10 is the best, reported as run 3.
TEST_F(BehGA, RestartRepeatsTheRunUnderItsNumber) {
    TParametryGA{}.Behu(3).Generaci(20).Nastav(d.Vstup);
    TGA* gaUk = nullptr;
    TZnameni beh3gen2;
    TZnameni pokracuj;
    PocitejGenerace([&](TPopulace& p, TStavGenerace& s, int beh, int g) {
        if (beh == 3 && g == 2) {
            beh3gen2.Dej();
            pokracuj.Cekej();
        }
        if (beh == 4 && g == 1) motor.Zlepsi(p, s, 10, 0);
    });
    TGA& ga = Spust();
    gaUk = &ga;
    beh3gen2.Cekej();
    gaUk->Restart = true;  // seen after this generation
    pokracuj.Dej();
    ga.CekejNaKonec();
    EXPECT_THAT(generaciBehu, ElementsAre(20, 20, 2, 20));
    const auto stavy = o.Stavy();
    EXPECT_EQ(std::count(stavy.begin(), stavy.end(), kVytvarim), 4);
    EXPECT_NE(std::find(stavy.begin(), stavy.end(), " 3. běh   |   1. generace   |   Těžkých konfliktů: 0   |   Lehkých konfliktů: 10"),
              stavy.end());
    EXPECT_EQ(ga.NejBeh(), 3);
}

// The worker parks at the start of generation 5. That generation still runs after resuming, and
// only then does the run restart, for 5 and then 30 generations.
TEST_F(BehGA, RestartWhilePausedHappensAfterResuming) {
    TParametryGA{}.Behu(1).Generaci(30).Nastav(d.Vstup);
    TZnameni gen4, pokracuj;
    PocitejGenerace([&](TPopulace&, TStavGenerace&, int beh, int g) {
        if (beh == 1 && g == 4) {
            gen4.Dej();
            pokracuj.Cekej();
        }
    });
    TGA& ga = Spust();
    gen4.Cekej();
    ga.PozadejPauzu();
    pokracuj.Dej();
    ASSERT_TRUE(ga.Pauza());  // at the start of generation 5
    ga.Restart = true;
    ga.Pokracuj();
    ga.CekejNaKonec();
    EXPECT_THAT(generaciBehu, ElementsAre(5, 30));
}

// Run 1 gains at generation 1 and stops after 2 because PrerusitPo is 2. Run 2 reaches 20 at
// generation 1 but is parked before it ends. PrevezmiPrvniho takes that better current best, with
// its own run, generation and figures, once. A second call finds nothing better.
TEST_F(BehGA, StopOfAPausedSearchMayTakeTheBetterCurrentBest) {
    TParametryGA{}.Behu(2).Generaci(1000).Nastav(d.Vstup);
    TZnameni beh2, pokracuj;
    PocitejGenerace([&](TPopulace& p, TStavGenerace& s, int beh, int g) {
        if (beh == 1 && g == 1) motor.Zlepsi(p, s, 300, 100);
        if (beh == 2 && g == 1) {
            motor.Zlepsi(p, s, 20, 0);
            beh2.Dej();
            pokracuj.Cekej();
        }
    });
    d.Vstup.PrerusitPo = 2;
    TGA& ga = Spust();
    beh2.Cekej();
    ga.PozadejPauzu();
    pokracuj.Dej();
    ASSERT_TRUE(ga.Pauza());
    EXPECT_EQ(ga.Nejlepsi().Fit, 300);
    EXPECT_TRUE(ga.PrevezmiPrvniho());
    EXPECT_EQ(ga.Nejlepsi().Fit, 20);
    EXPECT_EQ(ga.Nejlepsi().Lehke, 20);
    // The figures describe the solution taken, not the one found before.
    EXPECT_EQ(ga.NejBeh(), 2);
    EXPECT_EQ(ga.NejGen(), 1);
    EXPECT_GE(ga.DobaReseni().count(), 0);
    EXPECT_FALSE(ga.PrevezmiPrvniho());
    ga.Stop();
}

// --------------------------------------------------------- the display delay

class BehGAProdleva : public BehGA {
protected:
    // Five generations, so each adds 20 percent, and generation 2 posts "Prubeh 40".
    BehGAProdleva() {
        n.Prodleva = 3'600'000;  // an hour: the test would hang if a stop did not end it
        n.PrubehReseni = true;
        d.Vstup.PocCyklu = 5;
        // Gen 1 draws at once; gen 2's drawing must wait for the deadline.
        PocitejGenerace([this](TPopulace& p, TStavGenerace& s, int, int g) {
            if (g <= 2) motor.Zlepsi(p, s, static_cast<std::uint16_t>(100 - g), 0);
        });
    }
    // Generation 2 has reported its progress: it is about to wait.
    void CekejNaCekani() { ASSERT_TRUE(o.CekejNa("Prubeh 40")); }
};

// Generation 1 draws at once. Generation 2 waits out the hour for its drawing. Stop ends the wait:
// the drawing of 98 is still posted, the search ends after generation 2, and its end follows.
TEST_F(BehGAProdleva, TheSearchsFirstDrawingComesAtOnceAndStopEndsTheWait) {
    TGA& ga = Spust();
    CekejNaCekani();
    ga.Stop();
    EXPECT_THAT(o.Zaznam(),
                ElementsAre("Stav " + kVytvarim, "Prubeh 20", "Prvni 99",
                            "Stav  1. běh   |   1. generace   |   Těžkých konfliktů: 0   |   Lehkých konfliktů: 99",
                            "Prubeh 40", "Prvni 98",
                            "Stav  1. běh   |   2. generace   |   Těžkých konfliktů: 0   |   Lehkých konfliktů: 98",
                            "Klid", "Prubeh 0", "Nejlepsi 98",
                            "Stav  Nejlepší nalezené řešení   >>   Těžkých konfliktů: 0   |   Lehkých konfliktů: 98",
                            "Info"));
}

// Pauza on its own parks the worker inside the wait. Resuming and pausing again finds it still
// waiting. Stop then discards it without the drawing or an end.
TEST_F(BehGAProdleva, ALaterDrawingWaitsAndPauseParksInTheWait) {
    TGA& ga = Spust();
    CekejNaCekani();
    ASSERT_TRUE(ga.Pauza());
    ga.Pokracuj();
    ASSERT_TRUE(ga.Pauza());
    EXPECT_EQ(o.Zaznam().back(), "Prubeh 40");  // still waiting to draw
    ga.Stop();                                  // parked: discarded in the wait
    EXPECT_EQ(o.Zaznam().back(), "Prubeh 40");
    EXPECT_FALSE(ga.Dokonceno());
}

// The worker is held in generation 1 until the drawing is switched off. After that nothing is
// drawn and no wait happens, but the final status still comes.
TEST_F(BehGAProdleva, TurningTheDrawingOffDuringTheSearchSkipsTheWait) {
    TZnameni vypnuto;
    PocitejGenerace([&](TPopulace& p, TStavGenerace& s, int, int g) {
        if (g == 1) vypnuto.Cekej();
        if (g <= 2) motor.Zlepsi(p, s, static_cast<std::uint16_t>(100 - g), 0);
    });
    TGA& ga = Spust();
    ga.NastavZobrazeni(false, 3'600'000, false);
    vypnuto.Dej();
    ga.CekejNaKonec();
    const auto z = o.Zaznam();
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](auto& s) { return s.rfind("Prvni", 0) == 0; }), 0);
    EXPECT_EQ(z.back(), "Stav  Nejlepší nalezené řešení   >>   Těžkých konfliktů: 0   |   Lehkých konfliktů: 98");
}

// ------------------------------------- a reader that does not keep up

// Runs a scenario on a thread of its own, which is then the search's
// controlling thread. One still running after a minute is deadlocked: its
// threads cannot be freed, so the test program ends at once, saying so.
void BezUvazneuti(const std::string& co, std::function<void()> scenar) {
    // Running the scenario on its own thread lets the test time it.
    auto konec = std::async(std::launch::async, std::move(scenar));
    if (konec.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        std::fprintf(stderr, "DEADLOCK: %s did not end within a minute\n", co.c_str());
        std::fflush(stderr);
        // _Exit is used because the destructor of a std::async future blocks until its task ends,
        // which a deadlocked scenario never does.
        std::_Exit(3);
    }
    konec.get();
}

// The running reports a channel of the window's kind holds at most (the
// latest progress, drawing and status), and the end of a search.
constexpr std::size_t kBeziciHlaseni = 3;
// Klid, progress 0, best, status and Info.
constexpr std::size_t kHlaseniKonce = 5;

// Each way the controlling thread waits for the worker while nobody reads
// the channel: the worker goes on regardless, and what it leaves waiting is
// bounded, its end complete.
struct TPripadCekani {
    const char* nazev;
    int pocCyklu;
    std::function<void(std::unique_ptr<TGA>&)> cekej;
    // Whether the scenario ends with an end report, or leaves the search discarded without one.
    bool konec;  // the search's end was posted
};

// Names each case in gtest's output.
void PrintTo(const TPripadCekani& c, std::ostream* os) { *os << c.nazev; }

class CekaniBezCteni : public BehGA, public ::testing::WithParamInterface<TPripadCekani> {};

// Each even generation improves slightly, so running reports keep coming. A Posledni channel keeps
// only the latest of each kind. At most three reports may come before Klid. After it, either the
// five end reports come, ending in Info, or, for a discarded search, no Klid at all.
TEST_P(CekaniBezCteni, TheWorkerIsNeverHeldByAReaderThatDoesNotRead) {
    const auto& c = GetParam();
    // A long search outlasts its scenario by far: nothing holds its worker.
    TParametryGA{}.Behu(c.pocCyklu > 100 ? 255 : 3).Generaci(c.pocCyklu).Nastav(d.Vstup);
    PocitejGenerace([this](TPopulace& p, TStavGenerace& s, int beh, int g) {
        if (g % 2 == 0) motor.Zlepsi(p, s, static_cast<std::uint16_t>(40000 - 100 * (beh % 100) - g / 2), 0);
    });
    TZapisovac okno(TRezimKanalu::Posledni);
    BezUvazneuti(c.nazev, [&] {
        Spust(okno);
        c.cekej(ga);
        // Destroying the search inside the scenario puts the teardown under the minute's guard
        // too.
        ga.reset();
    });
    const auto z = okno.Zaznam();  // the first look, after the search has gone
    const auto klid = std::find(z.begin(), z.end(), "Klid");
    // With no Klid, the distance counts every report.
    EXPECT_LE(static_cast<std::size_t>(klid - z.begin()), kBeziciHlaseni) << ::testing::PrintToString(z);
    if (c.konec) {
        ASSERT_EQ(z.end() - klid, static_cast<std::ptrdiff_t>(kHlaseniKonce)) << ::testing::PrintToString(z);
        EXPECT_EQ(z.back(), "Info");
    } else {
        EXPECT_EQ(klid, z.end());
    }
}

INSTANTIATE_TEST_SUITE_P(
    BehGA, CekaniBezCteni,
    ::testing::Values(
        TPripadCekani{"destroying a running search", 10000, [](auto&) {}, true},
        TPripadCekani{"Stop", 10000, [](auto& ga) { ga->Stop(); }, true},
        TPripadCekani{"Pauza", 10000, [](auto& ga) { EXPECT_TRUE(ga->Pauza()); }, false},
        TPripadCekani{"Pause and resume", 10000,
                      [](auto& ga) {
                          for (int i = 0; i < 5; ++i) {
                              EXPECT_TRUE(ga->Pauza());
                              ga->Pokracuj();
                          }
                          ga->Stop();
                      },
                      true},
        TPripadCekani{"CekejNaKonec", 5, [](auto& ga) { ga->CekejNaKonec(); }, true},
        TPripadCekani{"CekejNaKonec for a time", 5,
                      [](auto& ga) { EXPECT_TRUE(ga->CekejNaKonec(std::chrono::hours(1))); }, true}),
    [](const auto& i) {
        // gtest names allow only letters, digits and underscores.
        std::string s = i.param.nazev;
        for (char& z : s)
            if (z == ' ') z = '_';
        return s;
    });

// The window looks at the channel ten times a second at most: whatever the
// search posts meanwhile, the end arrives whole and in order after the
// latest running reports, and nothing is posted after the close.
TEST_F(BehGA, ALateReaderGetsTheLatestRunningReportsThenTheWholeEndInOrder) {
    // The worker is held at run 1, generation 2, while the window reads once. The second read,
    // after the end, must give only the latest progress, drawing and status of run 2, generation
    // 5, and then the whole end in order.
    TParametryGA{}.Behu(2).Generaci(20).Nastav(d.Vstup);
    TZnameni gen2, pokracuj;
    PocitejGenerace([&](TPopulace& p, TStavGenerace& s, int beh, int g) {
        if (beh == 1 && g == 2) {
            gen2.Dej();
            pokracuj.Cekej();
        }
        if (beh == 2 && g == 5) motor.Zlepsi(p, s, 60, 0);
    });
    TZapisovac okno(TRezimKanalu::Posledni);
    TGA& ga = Spust(okno);
    gen2.Cekej();
    const auto predtim = okno.Zaznam();  // read once while running
    pokracuj.Dej();
    ga.CekejNaKonec();
    EXPECT_TRUE(okno.Uzavren());
    EXPECT_THAT(generaciBehu, ElementsAre(20, 20));
    EXPECT_EQ(ga.Nejlepsi().Fit, 60);
    auto z = okno.Zaznam();
    z.erase(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(predtim.size()));
    EXPECT_THAT(z, ElementsAre("Prubeh 100", "Prvni 60",
                               "Stav  2. běh   |   5. generace   |   Těžkých konfliktů: 0   |   Lehkých konfliktů: 60",
                               "Klid", "Prubeh 0", "Nejlepsi 60",
                               "Stav  Nejlepší nalezené řešení   >>   Těžkých konfliktů: 0   |   Lehkých konfliktů: 60",
                               "Info"));
}

// The window going away while a search is parked or has left its end unread:
// the search ends, the channel goes with its reports, nothing is read.
TEST_F(BehGA, TeardownWithReportsStillQueuedEndsCleanly) {
    // Both a running and a parked search are destroyed with reports unread. A running one is asked
    // to end and leaves its end queued. A parked one is discarded without it. The channel is
    // closed either way before the window goes.
    for (const bool pauza : {false, true}) {
        SCOPED_TRACE(pauza);
        // Each pass needs a new engine, because TGA takes ownership of it.
        auto motor2 = std::make_unique<TSkriptMotor>();
        TSkriptMotor& m = *motor2;
        TZnameni bezi, pokracuj;
        m.NaGeneraci = [&](TPopulace& p, TStavGenerace& s, int g) {
            m.Zlepsi(p, s, static_cast<std::uint16_t>(4000 + g % 7), 0);
            if (g == 3) {
                bezi.Dej();
                pokracuj.Cekej();
            }
        };
        d.Vstup.PocCyklu = 10000;
        auto okno = std::make_unique<TZapisovac>(TRezimKanalu::Posledni);
        auto g = std::make_unique<TGA>(d, n, priprava, std::move(motor2), *okno);
        bezi.Cekej();
        if (pauza) g->PozadejPauzu();
        pokracuj.Dej();
        if (pauza) {
            ASSERT_TRUE(g->Pauza());
        }
        EXPECT_TRUE(okno->Ceka());
        g.reset();  // parked: discarded; running: asked to end
        EXPECT_TRUE(okno->Uzavren());
        EXPECT_EQ(okno->CekaKonec(), !pauza);
        okno.reset();
    }
}

// ------------------------------------------------- a fault on the worker

struct TPripadVyjimky {
    const char* nazev;
    std::function<void(TSkriptMotor&)> motor;  // makes the engine throw
    std::vector<std::string> zaznam;
    std::string chyba;
};

void PrintTo(const TPripadVyjimky& c, std::ostream* os) { *os << c.nazev; }

class VyjimkaVeVlakne : public BehGA, public ::testing::WithParamInterface<TPripadVyjimky> {};

// The engine's exception on the worker ends the search as done, with the message posted and kept
// in Chyba. Running out of memory gets its own message.
TEST_P(VyjimkaVeVlakne, EndsTheSearchReportedAndDone) {
    const auto& c = GetParam();
    PocitejGenerace();
    c.motor(motor);
    BezUvazneuti(c.nazev, [&] {
        TGA& g = Spust(o);
        g.CekejNaKonec();
        EXPECT_TRUE(g.Skonceno());
        EXPECT_TRUE(g.Dokonceno());
        EXPECT_EQ(g.Chyba(), c.chyba);
    });
    EXPECT_EQ(o.Zaznam(), c.zaznam);
}

INSTANTIATE_TEST_SUITE_P(
    BehGA, VyjimkaVeVlakne,
    ::testing::Values(
        TPripadVyjimky{"engine_in_a_generation",
                       [](TSkriptMotor& m) {
                           // Only generation 1's progress, 33, is posted before the throw.
                           m.NaGeneraci = [](TPopulace&, TStavGenerace&, int g) {
                               if (g == 2) throw std::runtime_error("generace");
                           };
                       },
                       {"Stav " + kVytvarim, "Prubeh 33", "Klid", "Chyba " + std::string(kChybaHledani), "Stav "},
                       kChybaHledani},
        TPripadVyjimky{"engine_out_of_memory",
                       [](TSkriptMotor& m) {
                           m.Selze = [](int k) -> bool {
                               // Construction 3 builds individual 2.
                               if (k == 3) throw std::bad_alloc();
                               return false;
                           };
                       },
                       {"Stav " + kVytvarim, "Klid", "Chyba " + std::string(kChybaPametiHledani), "Stav "},
                       kChybaPametiHledani}),
    [](const auto& i) { return std::string(i.param.nazev); });

// The running search, when destroyed, is asked to end and posts its end, finishing with Info. The
// parked one, when destroyed, is discarded and posts nothing more.
TEST_F(BehGA, DestroyingARunningOrPausedSearchEndsItsWorker) {
    TParametryGA{}.Generaci(10000).Behu(255).Nastav(d.Vstup);
    TZnameni bezi;
    PocitejGenerace([&](TPopulace&, TStavGenerace&, int, int g) {
        if (g == 2) bezi.Dej();
    });
    Spust();
    bezi.Cekej();
    ga.reset();  // running: asked to end
    EXPECT_EQ(o.Zaznam().back(), "Info");

    TSkriptMotor* m2 = new TSkriptMotor;
    TZnameni bezi2, pokracuj;
    m2->NaGeneraci = [&](TPopulace&, TStavGenerace&, int g) {
        if (g == 2) {
            bezi2.Dej();
            pokracuj.Cekej();
        }
    };
    TZapisovac o2;
    auto ga2 = std::make_unique<TGA>(d, n, priprava, std::unique_ptr<IMotorGA>(m2), o2);
    bezi2.Cekej();
    ga2->PozadejPauzu();
    pokracuj.Dej();
    ASSERT_TRUE(ga2->Pauza());
    const std::size_t volani = o2.Pocet();
    ga2.reset();  // paused: discarded
    EXPECT_EQ(o2.Pocet(), volani);
}

}  // namespace
}  // namespace tabulon::testy
