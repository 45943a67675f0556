// tabulon-cli convert and show.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "pomocne_soubory.h"

namespace tabulon {
namespace {

// Path of the built binary, set at compile time by TABULON_CLI.
const std::string kCli = TABULON_CLI;
// The sample folder, set at compile time by TABULON_SAMPLE_DATA.
const std::string kVzor = TABULON_SAMPLE_DATA;

struct Vysledek {
    int kod;
    std::string vystup;
};

// Runs through the shell with unquoted arguments and returns stdout followed by stderr as one
// string. A death by signal gives -1.
Vysledek Spust(const std::string& argumenty, const test::DocasnaSlozka& tmp) {
    const auto out = tmp / "stdout.txt";
    const auto err = tmp / "stderr.txt";
    const int r = std::system((kCli + " " + argumenty + " >" + out + " 2>" + err).c_str());
    return {WIFEXITED(r) ? WEXITSTATUS(r) : -1, test::Precti(out) + test::Precti(err)};
}

TEST(CliVstup, ConvertWritesByTheOutputsExtension) {
    test::DocasnaSlozka tmp;
    // .ini to .dat must equal the sample .dat byte for byte, and the way back the sample .ini.
    auto r = Spust("convert " + kVzor + "/vzor.ini " + (tmp / "a.dat"), tmp);
    ASSERT_EQ(r.kod, 0) << r.vystup;
    EXPECT_EQ(test::Precti(tmp / "a.dat"), test::Precti(kVzor + "/vzor.dat"));
    r = Spust("convert " + (tmp / "a.dat") + " " + (tmp / "b.ini"), tmp);
    ASSERT_EQ(r.kod, 0) << r.vystup;
    EXPECT_EQ(test::Precti(tmp / "b.ini"), test::Precti(kVzor + "/vzor.ini"));
    // Not exactly ".ini": a .dat is written.
    r = Spust("convert " + (tmp / "b.ini") + " " + (tmp / "c.INI"), tmp);
    ASSERT_EQ(r.kod, 0) << r.vystup;
    // Only the size of the result is checked, not its bytes.
    EXPECT_EQ(test::Precti(tmp / "c.INI").size(), 23220u);
}

TEST(CliVstup, ConvertAndShowExitWithTwoWhenAFileFails) {
    test::DocasnaSlozka tmp;
    test::Zapis(tmp / "zly.ini", "[POCTY]\r\nVerze=3.1\r\nPocTr=40\r\n");
    // A missing input file exits 2.
    EXPECT_EQ(Spust("convert " + (tmp / "chybi.dat") + " " + (tmp / "x.ini"), tmp).kod, 2);
    const auto r = Spust("convert " + (tmp / "zly.ini") + " " + (tmp / "x.ini"), tmp);
    EXPECT_EQ(r.kod, 2);
    // The error must quote the class count from the file, and no output may be written.
    EXPECT_NE(r.vystup.find("Počet tříd je 40"), std::string::npos) << r.vystup;
    EXPECT_FALSE(std::filesystem::exists(tmp / "x.ini"));
    std::filesystem::create_directory(tmp / "slozka.dat");
    EXPECT_EQ(Spust("convert " + kVzor + "/vzor.dat " + (tmp / "slozka.dat"), tmp).kod, 2);
    // convert without an output name exits 2, as does show of the broken .ini.
    EXPECT_EQ(Spust("convert " + kVzor + "/vzor.dat", tmp).kod, 2);
    EXPECT_EQ(Spust("show " + (tmp / "zly.ini"), tmp).kod, 2);
}

TEST(CliVstup, ShowPrintsTheProblemInUtf8) {
    test::DocasnaSlozka tmp;
    // Checks fixed UTF-8 fragments of the printed sample problem.
    const auto r = Spust("show " + kVzor + "/vzor.dat", tmp);
    ASSERT_EQ(r.kod, 0) << r.vystup;
    for (const char* text : {"Skupin: 2, vyučujících: 15, tříd: 10", "polední přestávka: od 6. hodiny",
                             "Zdeněk Král", "6.A (skupina 1), hodin týdně: 26",
                             "Inf        Karel Hájek            délka 1, týdně 1, den 4, od 6. hodiny",
                             "opakování předmětu"})
        EXPECT_NE(r.vystup.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace tabulon
