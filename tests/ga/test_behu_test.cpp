#include "ga/test_behu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "checks/kontroly.h"
#include "model/cp1250.h"

namespace tabulon::testy {
namespace {

namespace fs = std::filesystem;

// A fresh program folder with its data/ subfolder, removed afterwards.
class SlozkaProgramu : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        slozka = fs::temp_directory_path() /
                 ("tabulon_test_behu_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(slozka);
        fs::create_directories(slozka / "data");
    }
    void TearDown() override { fs::remove_all(slozka); }

    std::string Precti(int cislo) const {
        std::ifstream f(SouborTestu(slozka / "data", cislo), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // The expected UTF-8 lines as the cp1250 CR LF file holds them.
    static std::string Soubor(std::initializer_list<const char*> radky) {
        std::string s;
        for (const char* r : radky) s += Utf8NaCp1250(r) + "\r\n";
        return s;
    }

    fs::path slozka;
};

TEST(ZaokrouhliPodil, HalvesToEvenAndZeroDivisor) {
    struct Pripad {
        std::int64_t a, b, vysledek;
    };
    const Pripad pripady[] = {
        {5, 2, 2},  {7, 2, 4},   {1, 2, 0},    {3, 2, 2},   {11, 4, 3},  {10, 4, 2}, {1100, 40, 28},
        {900, 40, 22}, {100, 3, 33}, {200, 3, 67}, {0, 7, 0}, {7, 0, 0}, {-5, 2, -2}, {-7, 2, -4},
        {-1, 3, 0},  {5, -2, -2},
    };
    for (const auto& c : pripady) EXPECT_EQ(ZaokrouhliPodil(c.a, c.b), c.vysledek) << c.a << "/" << c.b;
}

TEST_F(SlozkaProgramu, SummaryFile) {
    TNastaveni n;
    TData d;
    auto& v = d.Vstup;
    v.Skupina(1).Prestavka = 1;
    v.Skupina(1).PrestavOd = 5;
    v.PocUc = 2;
    v.Ucitel(1).Nastav("Nováková");
    v.Ucitel(2).Nastav("Černý");
    v.PocTr = 2;
    v.Trida(2) = v.Trida(1);
    v.Trida(2).Nazev.Nastav("2.b žáci");
    auto nastav = [&](int t, int s, int uc, int delka, int tydne, int den, int hod) {
        auto& p = v.Trida(t).Predmet(s);
        p.Uc = static_cast<std::uint8_t>(uc);
        p.Delka = static_cast<std::uint8_t>(delka);
        p.Tydne = static_cast<std::uint8_t>(tydne);
        p.Den = static_cast<std::uint8_t>(den);
        p.Hod = static_cast<std::uint8_t>(hod);
    };
    nastav(1, 1, 1, 2, 3, 0, 0);
    nastav(1, 21, 2, 1, 1, 1, 5);  // over Monday's lunch
    nastav(2, 1, 2, 1, 4, 0, 0);
    TPriprava p;
    SpoctiHodinyTrid(d, p);

    TTest test;
    ASSERT_TRUE(test.ZapisSouhrn(slozka / "data", d, p));
    EXPECT_EQ(test.HodinCelkem, 11);
    EXPECT_EQ(test.HodinPevnych, 1);
    EXPECT_EQ(test.HodinyUcitele[2], 5);
    EXPECT_EQ(Precti(0), Soubor({
                             "SOUHRNNÉ INFORMACE",
                             "------------------",
                             "Počet tříd: 2",
                             "Počet vyučujících: 2",
                             "Celkem odučeno týdně: 11 hod",
                             "Z toho pevně def. př.: 1 hod (9 %)",
                             "Zaplnění rozvrhů tříd: 14 %",
                             "Zaplnění rozvrhů vyučujících: 14 %",
                             "Počet jedinců: 100",
                             "Počet elitních: 1",
                             "Pravděpodobnost křížení: 50 %",
                             "Horní pravděp. \"opravné\" mutace: 100 %",
                             "Dolní pravděp. \"opravné\" mutace: 25 %",
                             "Pravděp. \"klasické\" mutace: 5 %",
                             "",
                             "INFORMACE O TŘÍDÁCH",
                             "-------------------",
                             "TŘÍDA 1",
                             "Dnů v týdnu: 5",
                             "Hodin denně: 8",
                             "Hodin týdně: 40 hod",
                             "Odučeno týdně: 7 + 4 hod",
                             "Zaplnění rozvrhu: 28 %",  // 27.5 rounds to the even 28
                             "",
                             "2.B ŽÁCI",
                             "Dnů v týdnu: 5",
                             "Hodin denně: 8",
                             "Hodin týdně: 40 hod",
                             "Odučeno týdně: 4 + 5 hod",
                             "Zaplnění rozvrhu: 22 %",  // 22.5 rounds to the even 22
                             "",
                             "INFORMACE O VYUČUJÍCÍCH",
                             "-----------------------",
                             "NOVÁKOVÁ",
                             "Odučeno týdně: 6 + 5 hod",
                             "Zaplnění rozvrhu: 28 %",
                             "",
                             "ČERNÝ",
                             "Odučeno týdně: 5 + 5 hod",
                             "Zaplnění rozvrhu: 25 %",
                             "",
                         }));
}

TEST_F(SlozkaProgramu, SummaryPercentagesWithZeroDivisorsAreZero) {
    TNastaveni n;
    TData d;  // no teachers, no hours
    d.Vstup.Trida(1).Sk = 5;      // a group that does not exist: capacity 0
    TPriprava p;
    SpoctiHodinyTrid(d, p);
    TTest test;
    ASSERT_TRUE(test.ZapisSouhrn(slozka / "data", d, p));
    const std::string text = Precti(0);
    for (const char* radek : {"Z toho pevně def. př.: 0 hod (0 %)\r\n", "Zaplnění rozvrhů vyučujících: 0 %\r\n",
                              "Hodin týdně: 0 hod\r\nOdučeno týdně: 0 + 0 hod\r\nZaplnění rozvrhu: 0 %\r\n"})
        EXPECT_NE(text.find(Utf8NaCp1250(radek)), std::string::npos) << radek;
}

// Prumery holds 1001 generations; a run of 10000 must not write past it.
TEST_F(SlozkaProgramu, RunFileKeepsAtMostTheRecordedGenerations) {
    TTest test;
    test.ZacniBeh();
    for (int g = 1; g <= 10000; ++g) test.ZapisPrumer(g, 250 * g + 50, 100);  // x.5 halves
    EXPECT_EQ(test.Prumery[0], kMaxPrumeru);
    EXPECT_EQ(test.Prumery[1], 3);     // 3.0
    EXPECT_EQ(test.Prumery[2], 6);     // 5.5 -> 6
    EXPECT_EQ(test.Prumery[3], 8);     // 8.0
    EXPECT_EQ(test.Prumery[4], 10);    // 10.5 -> 10
    ASSERT_TRUE(test.ZapisBeh(slozka / "data", 3, 42));
    const std::string text = Precti(3);
    EXPECT_EQ(text.substr(0, 13), "3\r\n6\r\n8\r\n10\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kMaxPrumeru + 2);
    EXPECT_TRUE(text.ends_with("\r\n----\r\n42\r\n"));

    // A shorter next run writes only its own generations, and replaces the file.
    test.ZacniBeh();
    test.ZapisPrumer(1, 1000, 10);
    test.ZapisPrumer(0, 5, 1);  // outside the table: ignored
    ASSERT_TRUE(test.ZapisBeh(slozka / "data", 3, 7));
    EXPECT_EQ(Precti(3), "100\r\n----\r\n7\r\n");
}

// The report's figures are 16-bit: a larger fitness (a school full of
// clashes), or a generation's sum past 32 bits, is written as 65535, never
// wrapped round to a small, good-looking figure.
TEST_F(SlozkaProgramu, FiguresPastSixteenBitsAreWrittenAs65535) {
    TTest test;
    test.ZacniBeh();
    // 1000 individuals of fitness 7 497 000 each: past the 32-bit sum.
    test.ZapisPrumer(1, std::int64_t{7'497'000} * 999, 1000);
    test.ZapisPrumer(2, 65535 * 4, 4);
    ASSERT_TRUE(test.ZapisBeh(slozka / "data", 1, 65536 + 999));
    EXPECT_EQ(Precti(1), "65535\r\n65535\r\n----\r\n65535\r\n");
    ASSERT_TRUE(test.ZapisBeh(slozka / "data", 2, 65535));
    EXPECT_TRUE(Precti(2).ends_with("----\r\n65535\r\n"));
}

// Installed for a normal user, the reports go to a folder of the user's
// documents that does not exist before the first report.
TEST_F(SlozkaProgramu, AMissingFolderIsCreatedAndOneThatCannotBeIsSkippedQuietly) {
    TTest test;
    TData d;
    TPriprava p;
    const auto nova = slozka / "Dokumenty" / "Tabulon";
    EXPECT_TRUE(test.ZapisSouhrn(nova, d, p));
    EXPECT_TRUE(test.ZapisBeh(nova, 1, 0));
    EXPECT_TRUE(fs::exists(SouborTestu(nova, 0)));
    EXPECT_TRUE(fs::exists(SouborTestu(nova, 1)));

    // A file where the folder should be: nothing can be written, nothing fails loudly.
    std::ofstream(slozka / "soubor") << "x";
    EXPECT_FALSE(test.ZapisBeh(slozka / "soubor" / "Tabulon", 1, 0));
    EXPECT_FALSE(test.ZapisSouhrn(slozka / "soubor" / "Tabulon", d, p));
}

// The report wrote the fixed temporary name "_test0.txt.tmp" and followed a
// link placed there, overwriting the link's target.
TEST_F(SlozkaProgramu, ALinkPlacedAtTheOldTemporaryNameIsLeftAlone) {
    const auto obet = slozka / "obet.txt";
    std::ofstream(obet) << "cizí soubor";
    fs::create_symlink(obet, slozka / "data" / "_test0.txt.tmp");
    fs::create_symlink(obet, slozka / "data" / "_test1.txt.tmp");
    TTest test;
    TData d;
    TPriprava p;
    ASSERT_TRUE(test.ZapisSouhrn(slozka / "data", d, p));
    test.ZacniBeh();
    ASSERT_TRUE(test.ZapisBeh(slozka / "data", 1, 5));
    std::ifstream f(obet);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "cizí soubor");
    EXPECT_TRUE(fs::is_symlink(slozka / "data" / "_test0.txt.tmp"));
    int souboru = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(slozka / "data")) ++souboru;
    EXPECT_EQ(souboru, 4) << "the two reports and the two links, no temporary file";
}

}  // namespace
}  // namespace tabulon::testy
