// The open and save-as flows of the input file, driven by scripted dialogs.
#include <gtest/gtest.h>

#include "docasna_slozka.h"
#include "falesne_rozhrani.h"
#include "model/data.h"
#include "model/toky_vstupu.h"
#include "ukazka_dat.h"

namespace tabulon::testy {
namespace {

// Pairs of description|pattern; the tests use 1-based filter numbers in this order: 1 is .dat, 2
// is .ini, 3 is all files.
constexpr const char* kFiltry = "Vstupní data (*.dat)|*.dat|Vstupní data (*.ini)|*.ini|Všechny soubory|*.*";
// The text expected when an opened input file has a version not starting with 3.
constexpr const char* kSpatnaVerze = "Špatná verze souboru! Vstupní soubor musí mít verzi 3.x.";

TEST(VstupDialogy, PreselectedFilterAndInitialName) {
    // A .txt name still gets the .dat filter but loses its extension; "/a.x/b" is kept whole
    // because its only dot is in a folder name.
    const std::tuple<const char*, int, int, const char*> pripady[] = {
        // current name, open filter, save-as filter, initial name: the .ini
        // filter for an .ini name in any case, else the .dat one
        {"/a/b.dat", 1, 1, "/a/b"},
        {"/a/b.ini", 2, 2, "/a/b"},
        {"/a/b.DAT", 1, 1, "/a/b"},
        {"/a/b.INI", 2, 2, "/a/b"},
        {"/a/b.txt", 1, 1, "/a/b"},
        {"/a.x/b", 1, 1, "/a.x/b"},
    };
    for (const auto& [jmeno, otevrit, ulozit, pocatek] : pripady) {
        TFalesneRozhrani r;
        TData d;
        std::string j = jmeno;
        // No file is chosen in the fake dialog, so both flows cancel, return false and must leave
        // the name j as it was.
        EXPECT_FALSE(OtevriVstup(d, j, r.Ui()));
        EXPECT_FALSE(UlozVstupJako(d, j, r.Ui()));
        EXPECT_EQ(j, jmeno);
        // Exactly two dialog calls are recorded, the open one first, then save-as.
        ASSERT_EQ(r.Vyber.Volani.size(), 2u);
        EXPECT_TRUE(r.Vyber.Volani[0].Otevrit);
        EXPECT_EQ(r.Vyber.Volani[0].Filtry, kFiltry);
        EXPECT_EQ(r.Vyber.Volani[0].Filtr, otevrit) << jmeno;
        EXPECT_EQ(r.Vyber.Volani[0].Jmeno, pocatek) << jmeno;
        EXPECT_FALSE(r.Vyber.Volani[1].Otevrit);
        EXPECT_EQ(r.Vyber.Volani[1].Filtry, kFiltry);
        EXPECT_EQ(r.Vyber.Volani[1].Filtr, ulozit) << jmeno;
        EXPECT_EQ(r.Vyber.Volani[1].Jmeno, pocatek) << jmeno;
        EXPECT_TRUE(r.Zpravy.Zpravy.empty());  // cancelling says nothing
    }
}

// The chosen file's extension decides the reader, in any case, whichever
// filter showed it; a name of neither format is refused and read as nothing.
TEST(VstupDialogy, TheNameDecidesTheReader) {
    // Both formats are built from the sample, then copied under names whose case, extension or
    // content differ from the real format.
    TDocasnaSlozka tmp;
    TData zdroj;
    NaplnUkazku(zdroj);
    ASSERT_TRUE(zdroj.UlozVstup(tmp / "dat.dat", TOddily::Vse()));
    ASSERT_TRUE(zdroj.UlozVstup(tmp / "ini.ini", TOddily::Vse()));
    std::filesystem::copy_file(tmp / "dat.dat", tmp / "dat.DAT");
    std::filesystem::copy_file(tmp / "ini.ini", tmp / "ini.INI");
    // ini.dat holds .ini text under a .dat name, so the .dat reader must reject it; dat.ini is the
    // reverse case.
    std::filesystem::copy_file(tmp / "ini.ini", tmp / "ini.dat");
    std::filesystem::copy_file(tmp / "dat.dat", tmp / "dat.ini");
    std::filesystem::copy_file(tmp / "dat.dat", tmp / "dat.txt");
    std::filesystem::copy_file(tmp / "ini.ini", tmp / "ini.txt");
    // A name with no extension at all, which neither reader takes.
    std::filesystem::copy_file(tmp / "dat.dat", tmp / "dat");

    // Each row gives the file, the filter number picked in the dialog and whether opening must
    // succeed.
    const std::tuple<const char*, int, bool> pripady[] = {
        {"dat.dat", 1, true},  {"ini.ini", 2, true},  {"dat.dat", 2, true},  {"ini.ini", 1, true},
        {"dat.dat", 3, true},  {"ini.ini", 3, true},  {"dat.DAT", 3, true},  {"ini.INI", 1, true},
        {"ini.dat", 2, false}, {"dat.ini", 1, false},  // the content of the other format
        {"dat.txt", 1, false}, {"ini.txt", 2, false}, {"dat", 1, false}, {"dat.txt", 3, false},
    };
    for (const auto& [soubor, filtr, ok] : pripady) {
        SCOPED_TRACE(::testing::Message() << soubor << " " << filtr);
        TFalesneRozhrani r;
        TData d;
        // The flag is cleared first so the success branch proves that opening sets it.
        d.VstupUlozen = false;
        r.Vyber.Volba = TVybranySoubor{tmp / soubor, filtr};
        // The current name; every failing case must leave it unchanged.
        std::string jmeno = tmp / "puvodni.dat";
        EXPECT_EQ(OtevriVstup(d, jmeno, r.Ui()), ok);
        if (ok) {
            // The sample has two classes, while a fresh TData keeps one, which the failure branch
            // checks.
            EXPECT_EQ(d.Vstup.PocTr, 2);
            EXPECT_TRUE(d.VstupUlozen);
            EXPECT_EQ(jmeno, tmp / soubor);
            // The title holds only the file name, without its folder.
            EXPECT_EQ(r.Okno.Titulek, std::string("Tabulon 3.1 - ") + soubor);
            EXPECT_TRUE(r.Zpravy.Zpravy.empty());
        } else {
            EXPECT_EQ(d.Vstup.PocTr, 1);
            EXPECT_FALSE(d.VstupUlozen);
            EXPECT_EQ(jmeno, tmp / "puvodni.dat");
            EXPECT_EQ(r.Okno.Titulek, "");
            ASSERT_EQ(r.Zpravy.Zpravy.size(), 1u);
            EXPECT_EQ(r.Zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba);
            // Only the unknown-extension cases have their text checked; files with the wrong
            // content get their own reader's message.
            if (!std::string(soubor).ends_with(".ini") && !std::string(soubor).ends_with(".dat")) {
                EXPECT_EQ(r.Zpravy.Zpravy[0].Text,
                          "Neznámý typ souboru.\r\nSoubor: " + tmp / soubor +
                              "\r\nVstupní data lze číst a ukládat jen v souborech s příponou .dat nebo .ini.");
            }
        }
    }
}

TEST(VstupDialogy, OpeningABrokenFileSaysWhy) {
    TDocasnaSlozka tmp;
    // stara.ini has a version below 3; zla.ini passes the version but has PocSk out of range.
    Zapis(tmp / "stara.ini", "[POCTY]\r\nVerze=2.1\r\n");
    Zapis(tmp / "zla.ini", "[POCTY]\r\nVerze=3.1\r\nPocSk=9\r\n");
    const std::pair<const char*, std::string> pripady[] = {
        {"chybi.ini", "Soubor neexistuje.\r\nSoubor: " + tmp / "chybi.ini" + "\r\nZkontrolujte jméno souboru a složku."},
        {"stara.ini", kSpatnaVerze},
        {"zla.ini", "Vstupní soubor obsahuje neplatná data:\r\nPočet skupin tříd je 9, smí být 1 až 7."},
    };
    for (const auto& [soubor, zprava] : pripady) {
        TFalesneRozhrani r;
        TData d;
        // Filter 2 is picked, but the .ini name alone decides the reader.
        r.Vyber.Volba = TVybranySoubor{tmp / soubor, 2};
        std::string jmeno = "x.ini";
        EXPECT_FALSE(OtevriVstup(d, jmeno, r.Ui()));
        ASSERT_EQ(r.Zpravy.Zpravy.size(), 1u);
        EXPECT_EQ(r.Zpravy.Zpravy[0].Text, zprava);
    }
}

// Filter 2 gives .ini, filters 1 and 3 give .dat; any existing last extension is replaced, so
// "e.x.dat" becomes "e.x.ini" and "d.INI" under filter 3 becomes "d.dat".
TEST(VstupDialogy, SaveAsTakesTheExtensionFromTheFilter) {
    TDocasnaSlozka tmp;
    const std::tuple<const char*, int, const char*> pripady[] = {
        {"a.txt", 2, "a.ini"}, {"b.ini", 1, "b.dat"}, {"c", 3, "c.dat"}, {"d.INI", 3, "d.dat"}, {"e.x.dat", 2, "e.x.ini"},
    };
    for (const auto& [zvoleno, filtr, vysledek] : pripady) {
        TFalesneRozhrani r;
        TData d;
        NaplnUkazku(d);
        d.VstupUlozen = false;
        r.Vyber.Volba = TVybranySoubor{tmp / zvoleno, filtr};
        std::string jmeno = "stare.dat";
        ASSERT_TRUE(UlozVstupJako(d, jmeno, r.Ui())) << zvoleno;
        EXPECT_EQ(jmeno, tmp / vysledek);
        EXPECT_TRUE(d.VstupUlozen);
        EXPECT_EQ(r.Okno.Titulek, std::string("Tabulon 3.1 - ") + vysledek);
        TData e;
        // NactiVstup picks its reader by the new name; the sample has three teachers.
        EXPECT_TRUE(e.NactiVstup(jmeno).Ok()) << vysledek;
        EXPECT_EQ(e.Vstup.PocUc, 3);
    }
}

// Saving into a folder that does not exist must fail with a message naming that folder.
TEST(VstupDialogy, AFailedSaveAsKeepsTheNewNameAndTheUnsavedFlag) {
    TDocasnaSlozka tmp;
    TFalesneRozhrani r;
    TData d;
    d.VstupUlozen = false;
    r.Vyber.Volba = TVybranySoubor{tmp / "neni/a.ini", 2};
    std::string jmeno = "stare.dat";
    EXPECT_FALSE(UlozVstupJako(d, jmeno, r.Ui()));
    // The chosen name is kept even though the save failed, while the flag stays false.
    EXPECT_EQ(jmeno, tmp / "neni/a.ini");
    EXPECT_FALSE(d.VstupUlozen);
    ASSERT_EQ(r.Zpravy.Zpravy.size(), 1u);
    // The message names the missing parent folder as well as the file.
    EXPECT_EQ(r.Zpravy.Zpravy[0].Text, "Soubor se nepodařilo uložit.\r\nSoubor: " + tmp / "neni/a.ini" +
                                           "\r\nPříčina: složka „" + tmp / "neni" +
                                           "“ neexistuje.\r\nSložku nejprve vytvořte, nebo soubor uložte do jiné složky.");
}

}  // namespace
}  // namespace tabulon::testy
