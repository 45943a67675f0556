// Start-up: the named file, else the sample problem, else a new problem.
#include <gtest/gtest.h>

#include "model/cesty.h"
#include "model/data.h"
#include "model/toky_vstupu.h"
#include "docasna_slozka.h"
#include "falesne_rozhrani.h"
#include "ukazka_dat.h"

namespace tabulon::testy {
namespace {


struct Start {
    TDocasnaSlozka slozka;  // the program's folder
    TFalesneZpravy zpravy;
    TFalesneOkno okno;
    TNastaveni n;
    Start() { n.SlozkaProgramu = slozka.Cesta(); }
    void Uloz(const std::string& jmeno, int pocTr) {
        TData d;
        NaplnUkazku(d);
        d.Vstup.PocTr = static_cast<std::uint8_t>(pocTr);
        std::filesystem::create_directories(std::filesystem::path(slozka / jmeno).parent_path());
        ASSERT_TRUE(d.UlozVstup(slozka / jmeno, TOddily::Vse()));
    }
    int PocTr(const std::string& jmenoVNastaveni) {
        n.JmSoubVstup = jmenoVNastaveni;
        TData d;
        d.VstupUlozen = d.VystupUlozen = false;
        NactiPriStartu(d, n, {&zpravy, nullptr, &okno});
        EXPECT_TRUE(zpravy.Zpravy.empty());
        EXPECT_TRUE(d.VstupUlozen);
        EXPECT_TRUE(d.VystupUlozen);
        return d.Vstup.PocTr;
    }
};

TEST(Start, TheNamedFileIsReadWhenItExists) {
    Start s;
    s.Uloz("moje.ini", 2);
    s.Uloz("data/vzor.dat", 1);
    EXPECT_EQ(s.PocTr(s.slozka / "moje.ini"), 2);
    EXPECT_EQ(s.n.JmSoubVstup, s.slozka / "moje.ini");
    EXPECT_EQ(s.okno.Titulek, "Tabulon 3.1 - moje.ini");
}

TEST(Start, AMissingFileFallsBackToTheSampleDatThenIni) {
    Start s;
    s.Uloz("data/vzor.ini", 2);
    EXPECT_EQ(s.PocTr(s.slozka / "chybi.dat"), 2);
    EXPECT_EQ(s.n.JmSoubVstup, (s.slozka.Cesta() / "data/vzor.ini").string());
    EXPECT_EQ(s.okno.Titulek, "Tabulon 3.1 - vzor.ini");

    s.Uloz("data/vzor.dat", 1);
    EXPECT_EQ(s.PocTr(s.slozka / "chybi.ini"), 1);
    EXPECT_EQ(s.n.JmSoubVstup, (s.slozka.Cesta() / "data/vzor.dat").string());
}

TEST(Start, NothingReadableGivesANewProblemNamedAfterTheExtension) {
    const std::tuple<const char*, bool, const char*> pripady[] = {
        // the name in the settings, whether it exists (as a broken file), the name used then
        {"chybi.ini", false, "novy_rozvrh.ini"},
        {"chybi.dat", false, "novy_rozvrh.dat"},
        {"chybi.INI", false, "novy_rozvrh.ini"},
        {"chybi", false, "novy_rozvrh.dat"},   // neither format: the program's own
        {"chybi.txt", false, "novy_rozvrh.dat"},
        {"zly.dat", true, "novy_rozvrh.dat"},  // exists but unreadable: no fallback to the sample
    };
    for (const auto& [jmeno, existuje, novy] : pripady) {
        Start s;
        if (existuje) {
            Zapis(s.slozka / jmeno, "kratky");
            s.Uloz("data/vzor.dat", 2);
        }
        EXPECT_EQ(s.PocTr(s.slozka / jmeno), 1) << jmeno;
        EXPECT_EQ(s.n.JmSoubVstup, (s.slozka.Cesta() / "data" / novy).string()) << jmeno;
        EXPECT_EQ(s.okno.Titulek, std::string("Tabulon 3.1 - ") + novy) << jmeno;
    }
}

TEST(Start, TheShippedSampleLoadsFromTheBuiltProgramsFolder) {
    TNastaveni n;
    n.SlozkaProgramu = std::filesystem::path(TABULON_CLI).parent_path();
    n.JmSoubVstup = "";
    TData d;
    NactiPriStartu(d, n, {});
    EXPECT_EQ(JmenoBezSlozky(n.JmSoubVstup), "vzor.dat");
    EXPECT_EQ(d.Vstup.PocTr, 10);
}

TEST(Start, TheProgramsFolderIsTheExecutablesFolder) {
    // core_tests is built next to tabulon-cli.
    EXPECT_TRUE(std::filesystem::equivalent(SlozkaSpustitelneho(), std::filesystem::path(TABULON_CLI).parent_path()));
}

// A whole problem under a name of neither format is not read as a .dat file
// any more: the status bar says why, and the new problem gets a name it can be
// saved under. The extension counts in any case.
TEST(Start, AFileOfNeitherFormatIsRefusedAndNamed) {
    const std::tuple<const char*, int> pripady[] = {
        // the name, the classes read (1: refused, a new problem)
        {"moje.txt", 1}, {"moje", 1}, {"moje.DAT", 2}, {"moje.Ini", 2},
    };
    for (const auto& [jmeno, tridy] : pripady) {
        Start s;
        TData d;
        NaplnUkazku(d);
        d.Vstup.PocTr = 2;
        const bool ini = std::string(jmeno).ends_with("Ini");
        ASSERT_TRUE(d.UlozVstup(s.slozka / (ini ? "zdroj.ini" : "zdroj.dat"), TOddily::Vse()));
        std::filesystem::copy_file(s.slozka / (ini ? "zdroj.ini" : "zdroj.dat"), s.slozka / jmeno);
        EXPECT_EQ(s.PocTr(s.slozka / jmeno), tridy) << jmeno;
        if (tridy == 2) {
            EXPECT_EQ(s.n.JmSoubVstup, s.slozka / jmeno);
            EXPECT_TRUE(s.n.NeotevrenyVstup.empty());
            continue;
        }
        EXPECT_EQ(s.n.JmSoubVstup, (s.slozka.Cesta() / "data/novy_rozvrh.dat").string()) << jmeno;
        EXPECT_EQ(s.n.NeotevrenyVstup, s.slozka / jmeno);
        EXPECT_EQ(s.okno.StavText, " Poslední vstupní data " + s.slozka / jmeno +
                                   " se nepodařilo otevřít: Neznámý typ souboru. Soubor: " + s.slozka / jmeno +
                                   " Vstupní data lze číst a ukládat jen v souborech s příponou .dat nebo .ini.");
    }
}

}  // namespace
}  // namespace tabulon::testy
