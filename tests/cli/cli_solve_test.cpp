// tabulon-cli solve as a script runs it: stdout and stderr to files.
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "docasna_slozka.h"
#include "spust_cli.h"
#include "ulohy.h"
#include "parametry_ga.h"

namespace tabulon::testy {
namespace {

using ::testing::HasSubstr;

// Path of the sample problem in .ini form. TABULON_SAMPLE_DATA must be defined as the sample
// folder when this file is compiled.
const std::string kVzor = std::string(TABULON_SAMPLE_DATA) + "/vzor.ini";

// Keeps the exit code and the two streams apart, so a test can require one stream to be empty
// while it checks the other.
struct TVysledek {
    int kod;
    std::string out;
    std::string err;

    // Splits stdout at '\n'. A trailing newline adds no empty last line, so back() is the last
    // printed line. Empty output gives an empty vector, which is why tests assert non-empty before
    // calling front() or back().
    std::vector<std::string> Radky() const {
        std::vector<std::string> r;
        std::istringstream s(out);
        for (std::string l; std::getline(s, l);) r.push_back(l);
        return r;
    }
};

// Takes the arguments by value so that "solve" can be put first without touching the caller's
// list. The streams from SpustCli are moved into the result.
TVysledek Spust(std::vector<std::string> argumenty) {
    argumenty.insert(argumenty.begin(), "solve");
    TBehCli b = SpustCli(argumenty);
    return {b.Kod, std::move(b.Out), std::move(b.Err)};
}

// A one-day problem of `trid` classes, each with `hodin` hours of teacher 1
// in a window of `okno` hours.
std::string Uloha(const TDocasnaSlozka& tmp, const std::string& jmeno, int trid, int hodin, int okno,
                  int delka = 1, bool prestavka = false) {
    // Builds, saves and returns the path of a one-teacher problem. The save is checked with EXPECT
    // because a gtest ASSERT cannot be used in a function that returns a value, so the path comes
    // back even if saving failed.
    TUloha u;
    u.Ucitele(1);
    TSkupina& g = u.Skupina(1, 1, 1, 1, okno);
    if (prestavka) {
        g.Prestavka = 1;
        g.PrestavOd = 2;
    }
    // Each class gets one subject of teacher 1, made of hodin / delka lessons of length delka.
    // With the default delka 1 and hodin 3, that is three one-hour lessons.
    for (int t = 1; t <= trid; ++t) TUloha::Predmet(u.Trida(t, 1, "T" + std::to_string(t)), 1, 1, delka, hodin / delka);
    u.d.Vstup.Verze.Nastav("3.1");
    TParametryGA{}.PrerusitPo(0).Behu(3).Generaci(20).Jedincu(10).Nastav(u.d.Vstup);
    u.d.Normalizuj();
    const std::string cesta = tmp / jmeno;
    EXPECT_TRUE(u.d.UlozDat(cesta).Ok());
    return cesta;
}

// The tests compare whole lines, so the leading space and the three-space separators must match
// exactly.
const std::string kKonec0 = " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 0   |   Lehkých konfliktů: 0";

TEST(CliSolve, TheSameSeedGivesTheSameSearch) {
    TDocasnaSlozka tmp;
    // Same file, seed and options twice: stdout must match byte for byte. The sample may or may
    // not be solved, so only an exit code of 0 or 1 is required.
    const auto a = Spust({kVzor, "--seed", "7", "--runs", "2", "--generations", "15"});
    const auto b = Spust({kVzor, "--seed", "7", "--runs", "2", "--generations", "15"});
    ASSERT_LE(a.kod, 1) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_GT(a.Radky().size(), 2u);
    EXPECT_THAT(a.Radky().back(), HasSubstr(" Nejlepší nalezené řešení   >>   Těžkých konfliktů: "));
}

TEST(CliSolve, ASolvedProblemEndsWithTheFinalStatusAloneAndExitZero) {
    TDocasnaSlozka tmp;
    // One class, 3 hours, a 4-hour window, a single teacher: no clash is possible, so the search
    // ends solved with exit 0.
    const auto r = Spust({Uloha(tmp, "a.dat", 1, 3, 4), "--seed", "1"});
    EXPECT_EQ(r.kod, 0) << r.err;
    ASSERT_FALSE(r.Radky().empty());
    EXPECT_EQ(r.Radky().front(), " Vytvářím počáteční populaci...");
    EXPECT_EQ(r.Radky().back(), kKonec0);

    // Rewrites the same file. With --quiet the only output is the final status line and its
    // newline, even without --seed.
    const auto tichy = Spust({Uloha(tmp, "a.dat", 1, 3, 4), "--quiet"});
    EXPECT_EQ(tichy.kod, 0);
    EXPECT_EQ(tichy.out, kKonec0 + "\n");
}

// Two classes, one teacher, both filling their only day: a clash in every hour.
TEST(CliSolve, RemainingHardConflictsExitOneAfterTheWarningsAndTheOptionsRule) {
    // Each of the 2 hours is needed by both classes with the same teacher, so the best result
    // keeps 2 hard conflicts and exits 1. The overload warning goes to stderr, not stdout.
    TDocasnaSlozka tmp;
    const auto r = Spust({Uloha(tmp, "b.dat", 2, 2, 2), "--runs", "2", "--generations", "4", "--population", "3", "--seed", "5"});
    EXPECT_EQ(r.kod, 1) << r.err;
    EXPECT_THAT(r.err, HasSubstr("Varování! Následující vyučující jsou přetíženi:\n"));
    const auto radky = r.Radky();
    EXPECT_EQ(std::count(radky.begin(), radky.end(), " Vytvářím počáteční populaci..."), 2);
    // Generation lines are numbered, and with --generations 4 no line may reach the fifth.
    for (const auto& l : radky) EXPECT_THAT(l, ::testing::Not(HasSubstr(" 5. generace")));
    EXPECT_EQ(radky.back(), " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 2");
}

// One teacher for all 24 classes, each class filling its window: 8 classes
// of 7 x 14 hours and 16 classes of 5 x 11 hours. Every timetable has
// 55 x 276 + 43 x 28 = 16384 clashing pairs, 163840 with the weight 10,
// which a 16-bit sum took for no clash at all.
TEST(CliSolve, OneTeacherForEveryClassReportsEveryClashAndExitsOne) {
    TDocasnaSlozka tmp;
    TUloha u;
    u.Ucitele(1);
    u.Skupina(1, 1, 7, 1, 14);
    u.Skupina(2, 1, 5, 1, 11);
    for (int t = 1; t <= 24; ++t) {
        TTrida& tr = u.Trida(t, t <= 8 ? 1 : 2);
        // 98 = 7 x 14 and 55 = 5 x 11, so each class fills every hour of its group's week.
        int hodin = t <= 8 ? 98 : 55;
        // Splits the hours into subjects of at most 14 lessons. For 98 that is seven subjects of
        // 14; for 55 it is 14, 14, 14 and 13.
        for (int s = 1; hodin > 0; ++s, hodin -= 14) TUloha::Predmet(tr, s, 1, 1, std::min(hodin, 14));
    }
    u.d.Vstup.Verze.Nastav("3.1");
    TParametryGA{}.Behu(2).Generaci(3).Jedincu(4).Nastav(u.d.Vstup);
    u.d.Normalizuj();
    const std::string cesta = tmp / "jeden_ucitel.dat";
    ASSERT_TRUE(u.d.UlozDat(cesta).Ok());
    const std::string txt = tmp / "rozvrhy.txt";
    // --txt writes the timetables to a file, while --quiet cuts stdout down to the status line.
    const auto r = Spust({cesta, "--seed", "3", "--quiet", "--txt", txt});
    EXPECT_EQ(r.kod, 1) << r.err;
    EXPECT_EQ(r.out, " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 16384\n");
    // The timetable file carries the same status line.
    EXPECT_TRUE(Precti(txt).ends_with(": 16384\r\n"));
}

TEST(CliSolve, ARefusedClassCheckExitsThree) {
    TDocasnaSlozka tmp;
    // Five one-hour lessons cannot fit a 4-hour day. The class check refuses the problem before
    // any search, so it exits 3 and prints nothing on stdout.
    const auto r = Spust({Uloha(tmp, "c.dat", 1, 5, 4)});
    EXPECT_EQ(r.kod, 3);
    EXPECT_THAT(r.err, HasSubstr("Chyba! Pro následující třídy je naplánováno \npříliš mnoho vyučovacích hodin:\n"));
    EXPECT_EQ(r.out, "");
}

TEST(CliSolve, APopulationThatCannotBeBuiltExitsFour) {
    TDocasnaSlozka tmp;
    // Two days of 4 hours filled by two lessons of 3 hours and one of 2:
    // every count of long lessons fits the days, the tiling never does, and
    // no check before the run sees that.
    TUloha u;
    u.Ucitele(1);
    u.Skupina(1, 1, 2, 1, 4);
    TTrida& tr = u.Trida(1, 1, "T1");
    TUloha::Predmet(tr, 1, 1, 3, 2);
    TUloha::Predmet(tr, 2, 1, 2, 1);
    u.d.Vstup.Verze.Nastav("3.1");
    // No search settings are stored here, so the run uses whatever defaults the program has.
    u.d.Normalizuj();
    ASSERT_TRUE(u.d.UlozDat(tmp / "d.dat").Ok());
    // The failure happens while the population is built: the class is named on stderr, the refusal
    // is the last stdout line, and the exit code is 4.
    const auto r = Spust({tmp / "d.dat"});
    EXPECT_EQ(r.kod, 4);
    EXPECT_THAT(r.err, HasSubstr("Chyba! Pro tř. T1 se nepodařilo sestavit rozvrh!\n"));
    ASSERT_FALSE(r.Radky().empty());
    EXPECT_EQ(r.Radky().back(), "Rozvrh nelze sestavit!");
}

TEST(CliSolve, ATimeLimitStopsTheSearchLikeStop) {
    TDocasnaSlozka tmp;
    // 255 runs and 10000 generations are accepted values. A zero time limit lets only the first
    // run start, yet its best result and exit code 1 are still reported.
    const auto r = Spust({Uloha(tmp, "e.dat", 2, 2, 2), "--runs", "255", "--generations", "10000", "--time-limit", "0"});
    EXPECT_EQ(r.kod, 1) << r.err;
    const auto radky = r.Radky();
    EXPECT_EQ(std::count(radky.begin(), radky.end(), " Vytvářím počáteční populaci..."), 1);
    EXPECT_EQ(radky.back(), " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 2");
}

TEST(CliSolve, BadOptionsAndUnreadableInputExitTwo) {
    TDocasnaSlozka tmp;
    const std::string ok = Uloha(tmp, "f.dat", 1, 3, 4);
    // The rejected values put the accepted ranges at runs 1 to 255, generations 1 to 10000 and
    // population at most 1000. The method name is case-sensitive: "ga" is accepted elsewhere, "GA"
    // is refused. {} lacks the input, and {ok, ok} has an extra positional argument.
    const std::vector<std::vector<std::string>> pripady = {
        {},
        {ok, "--runs", "0"},
        {ok, "--runs", "256"},
        {ok, "--generations", "0"},
        {ok, "--generations", "10001"},
        {ok, "--population", "1001"},
        {ok, "--population", "x"},
        {ok, "--seed", "-1"},
        {ok, "--time-limit", "-1"},
        {ok, "--time-limit", "abc"},
        {ok, "--runs"},
        {ok, "--bogus", "1"},
        {ok, ok},
        {tmp / "chybi.dat"},
        {ok, "--method"},
        {ok, "--method", "tabu"},
        {ok, "--method", "GA"},
        {ok, "--config", tmp / "chybi.ini"},
    };
    // Every case must fail during option or input handling: exit 2, nothing on stdout, some
    // message on stderr.
    for (const auto& argumenty : pripady) {
        const auto r = Spust(argumenty);
        // Labels a failing expectation with the case's arguments.
        const std::string a = ::testing::PrintToString(argumenty);
        EXPECT_EQ(r.kod, 2) << a;
        EXPECT_EQ(r.out, "") << a;
        EXPECT_NE(r.err, "") << a;
    }
}

TEST(CliSolve, SettingsComeFromTheConfigFile) {
    TDocasnaSlozka tmp;
    // No warnings asked for; a zero hard-conflict weight counts as 1.
    Zapis(tmp / "config.ini", "[CONFIG]\r\nVahaPenal1=0\r\n[VZHLED]\r\nUpozornitNaChyby=0\r\n");
    const auto r = Spust({Uloha(tmp, "g.dat", 2, 2, 2), "--runs", "1", "--generations", "2", "--config", (tmp / "config.ini")});
    EXPECT_EQ(r.kod, 1) << r.err;
    // With the warnings turned off, the overload warning from the two-class clash is not printed,
    // so stderr stays empty.
    EXPECT_EQ(r.err, "");
    ASSERT_FALSE(r.Radky().empty());
    EXPECT_EQ(r.Radky().back(), " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 2");
}

TEST(CliSolve, TheSearchMethodComesFromTheOptionOverTheConfigFile) {
    TDocasnaSlozka tmp;
    Zapis(tmp / "lokalni.ini", "[CONFIG]\r\nLokalniHledani=1\r\n");
    const std::vector<std::string> zaklad = {kVzor, "--seed", "4", "--generations", "30"};
    // Puts the shared sample, seed and generation count before each call's own options.
    const auto s = [&zaklad](std::vector<std::string> dalsi) {
        dalsi.insert(dalsi.begin(), zaklad.begin(), zaklad.end());
        return Spust(dalsi);
    };
    const auto lokalni = s({"--method", "local"});
    const auto zKonfigu = s({"--config", tmp / "lokalni.ini"});
    const auto ga = s({"--method", "ga", "--config", tmp / "lokalni.ini"});
    const auto vychozi = s({});
    ASSERT_EQ(lokalni.kod, 0) << lokalni.err;
    EXPECT_EQ(lokalni.Radky().back(), kKonec0);  // the sample is solved outright
    // The config file alone selects local search, giving the same output as --method local.
    // --method ga beats the same config file and matches the default run.
    EXPECT_EQ(zKonfigu.out, lokalni.out);
    EXPECT_EQ(ga.out, vychozi.out);
    EXPECT_NE(ga.out, lokalni.out);
}

// The search ends with the improvement that first has no clash.
TEST(CliSolve, UntilClashFreeEndsAtTheFirstClashFreeTimetableWithEitherMethod) {
    TDocasnaSlozka tmp;
    // Both methods must stop at the first clash-free improvement; with --runs 3 there is still
    // only one population.
    for (const std::string metoda : {"ga", "local"}) {
        const auto r = Spust({kVzor, "--seed", "2", "--runs", "3", "--until-clash-free", "--method", metoda});
        ASSERT_EQ(r.kod, 0) << metoda << r.err;
        const auto radky = r.Radky();
        ASSERT_GE(radky.size(), 3u);
        EXPECT_THAT(radky.back(), HasSubstr(" Nejlepší nalezené řešení   >>   Těžkých konfliktů: 0   |   Lehkých konfliktů: "));
        // The line before the final status reports the first zero. No earlier line may contain a
        // zero hard-conflict count.
        EXPECT_THAT(radky[radky.size() - 2], HasSubstr("Těžkých konfliktů: 0   |   Lehkých konfliktů: ")) << metoda;
        for (std::size_t i = 0; i + 2 < radky.size(); ++i)
            EXPECT_THAT(radky[i], ::testing::Not(HasSubstr("Těžkých konfliktů: 0 "))) << metoda;
        EXPECT_EQ(std::count(radky.begin(), radky.end(), " Vytvářím počáteční populaci..."), 1) << metoda;
    }
}

}  // namespace
}  // namespace tabulon::testy
