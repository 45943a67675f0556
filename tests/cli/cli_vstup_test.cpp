// tabulon-cli convert and show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docasna_slozka.h"
#include "spust_cli.h"

namespace tabulon::testy {
namespace {

// Unlike the solve tests, this is the sample folder itself; each test appends the file name.
const std::string kVzor = TABULON_SAMPLE_DATA;

// Both streams are joined into one string, so a message is found whichever stream printed it.
struct Vysledek {
    int kod;
    std::string vystup;
};

// Its exit code and everything it printed, stdout then stderr.
Vysledek Spust(const std::vector<std::string>& argumenty) {
    // The arguments go through unchanged, so each call names its subcommand first.
    const TBehCli b = SpustCli(argumenty);
    return {b.Kod, b.Out + b.Err};
}

// Converting .ini to .dat and back must reproduce both sample files byte for byte. That makes a
// full round trip with nothing lost.
TEST(CliVstup, ConvertWritesByTheOutputsExtension) {
    TDocasnaSlozka tmp;
    auto r = Spust({"convert", kVzor + "/vzor.ini", (tmp / "a.dat")});
    ASSERT_EQ(r.kod, 0) << r.vystup;
    EXPECT_EQ(Precti(tmp / "a.dat"), Precti(kVzor + "/vzor.dat"));
    r = Spust({"convert", (tmp / "a.dat"), (tmp / "b.ini")});
    ASSERT_EQ(r.kod, 0) << r.vystup;
    EXPECT_EQ(Precti(tmp / "b.ini"), Precti(kVzor + "/vzor.ini"));
    // The extension in any case.
    r = Spust({"convert", (tmp / "b.ini"), (tmp / "c.INI")});
    ASSERT_EQ(r.kod, 0) << r.vystup;
    EXPECT_EQ(Precti(tmp / "c.INI"), Precti(kVzor + "/vzor.ini"));
    r = Spust({"convert", (tmp / "c.INI"), (tmp / "d.Dat")});
    ASSERT_EQ(r.kod, 0) << r.vystup;
    EXPECT_EQ(Precti(tmp / "d.Dat"), Precti(kVzor + "/vzor.dat"));
}

// A name of neither format is refused, named, with the two extensions, and
// nothing is read or written; a .dat file under another name was once read.
TEST(CliVstup, ANameOfNeitherFormatIsRefused) {
    TDocasnaSlozka tmp;
    // The same valid .dat is copied under names whose last extension is neither .dat nor .ini. A
    // refusal therefore comes from the name, not from the contents.
    for (const char* jmeno : {"x.txt", "x", "x.dat.bak", "x.ini~"})
        std::filesystem::copy_file(kVzor + "/vzor.dat", tmp / jmeno);
    // The expected message includes the full path, so the test also checks that the file is named.
    const auto zprava = [&](const char* jmeno) {
        return "Neznámý typ souboru. Soubor: " + tmp / jmeno +
               " Vstupní data lze číst a ukládat jen v souborech s příponou .dat nebo .ini.";
    };
    for (const char* jmeno : {"x.txt", "x", "x.dat.bak", "x.ini~"}) {
        // Every command that reads a problem must refuse these names. convert needs an output
        // name, and solve gets one quiet generation so that a run that is not refused still ends
        // soon.
        for (const char* prikaz : {"convert", "show", "check", "solve"}) {
            std::vector<std::string> a = {prikaz, tmp / jmeno};
            if (std::string(prikaz) == "convert") a.push_back(tmp / "y.ini");
            if (std::string(prikaz) == "solve") a.insert(a.end(), {"--generations", "1", "--quiet"});
            const auto r = Spust(a);
            EXPECT_EQ(r.kod, 2) << prikaz << " " << jmeno;
            EXPECT_NE(r.vystup.find(zprava(jmeno)), std::string::npos) << prikaz << ": " << r.vystup;
        }
        // The same names are refused as convert output: exit 2, the message, and no file left
        // behind.
        const auto r = Spust({"convert", kVzor + "/vzor.dat", tmp / (std::string(jmeno) + "2")});
        EXPECT_EQ(r.kod, 2) << jmeno;
        EXPECT_NE(r.vystup.find(zprava((std::string(jmeno) + "2").c_str())), std::string::npos) << r.vystup;
        EXPECT_FALSE(std::filesystem::exists(tmp / (std::string(jmeno) + "2"))) << jmeno;
    }
    // y.ini was the output of every refused convert, so it must never appear.
    EXPECT_FALSE(std::filesystem::exists(tmp / "y.ini"));
}

TEST(CliVstup, ConvertAndShowExitWithTwoWhenAFileFails) {
    TDocasnaSlozka tmp;
    // A header claiming 40 classes and nothing else; the error must quote that count.
    Zapis(tmp / "zly.ini", "[POCTY]\r\nVerze=3.1\r\nPocTr=40\r\n");
    // A missing problem says so, whichever the reader, not that its version is wrong.
    for (const char* prikaz : {"convert", "show", "check"})
        for (const char* chybi : {"chybi.dat", "chybi.ini"}) {
            std::vector<std::string> a = {prikaz, tmp / chybi};
            if (std::string(prikaz) == "convert") a.push_back(tmp / "x.ini");
            const auto r = Spust(a);
            EXPECT_EQ(r.kod, 2) << prikaz;
            EXPECT_NE(r.vystup.find("Soubor neexistuje."), std::string::npos) << prikaz << ": " << r.vystup;
            EXPECT_EQ(r.vystup.find("verze"), std::string::npos) << prikaz << ": " << r.vystup;
        }
    // An existing folder whose name ends in .ini is given as the output; the save error must name
    // the path and say it is a folder.
    std::filesystem::create_directory(tmp / "slozka.ini");
    const auto s = Spust({"convert", kVzor + "/vzor.ini", (tmp / "slozka.ini")});
    EXPECT_EQ(s.kod, 2);
    EXPECT_NE(s.vystup.find("Soubor se nepodařilo uložit. Soubor: " + tmp / "slozka.ini" +
                            " Příčina: pod tímto jménem je složka, ne soubor. "),
              std::string::npos)
        << s.vystup;
    const auto r = Spust({"convert", (tmp / "zly.ini"), (tmp / "x.ini")});
    EXPECT_EQ(r.kod, 2);
    EXPECT_NE(r.vystup.find("Počet tříd je 40"), std::string::npos) << r.vystup;
    EXPECT_FALSE(std::filesystem::exists(tmp / "x.ini"));
    std::filesystem::create_directory(tmp / "slozka.dat");
    // The same holds for a folder with a .dat name. convert with no output name and show of the
    // broken .ini also exit 2.
    EXPECT_EQ(Spust({"convert", kVzor + "/vzor.dat", (tmp / "slozka.dat")}).kod, 2);
    EXPECT_EQ(Spust({"convert", kVzor + "/vzor.dat"}).kod, 2);
    EXPECT_EQ(Spust({"show", (tmp / "zly.ini")}).kod, 2);
}

TEST(CliVstup, ShowPrintsTheProblemInUtf8) {
    TDocasnaSlozka tmp;
    // The sample's output is searched for fragments. The multi-space fragment also fixes the
    // column widths of the lesson lines.
    const auto r = Spust({"show", kVzor + "/vzor.dat"});
    ASSERT_EQ(r.kod, 0) << r.vystup;
    for (const char* text : {"Skupin: 2, vyučujících: 15, tříd: 10", "polední přestávka: od 6. hodiny",
                             "Zdeněk Král", "6.A (skupina 1), hodin týdně: 26",
                             "Inf        Karel Hájek            délka 1, týdně 1, den 4, od 6. hodiny",
                             "opakování předmětu"})
        EXPECT_NE(r.vystup.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace tabulon::testy
