// Files whose values lie outside the limits of the problem record: refused
// with a reason, the live data untouched, in both formats.
#include <gtest/gtest.h>

#include <functional>

#include "model/data.h"
#include "model/kontrola_vstupu.h"
#include "docasna_slozka.h"
#include "falesne_rozhrani.h"
#include "ukazka_dat.h"

namespace tabulon::testy {
namespace {


// One corruption of the sample record, checked against both readers.
struct Pripad {
    const char* popis;
    // Edits the in-memory record after NaplnUkazku, so indexes such as Predmet(23) or Skupina(2)
    // refer to the sample's own classes, subjects and groups.
    std::function<void(TVstupniData&)> zmena;
    // A false row expects the .ini read of the change to succeed, while the .dat read of the same
    // change must still fail.
    bool iniOdmitne;  // the .ini reader turns Delka / Tydne 0 into 1
};

// Each change is written twice, as raw record bytes to x.dat and through UlozIni to x.ini, then
// read into a TData that already holds the sample. A refused read must leave that record byte for
// byte as it was, so a failing read never leaves half-loaded data.
TEST(ChybnyVstup, ValuesOutsideTheRecordsLimitsAreRefusedInBothFormats) {
    const Pripad pripady[] = {
        {"PocSk 0", [](TVstupniData& v) { v.PocSk = 0; }, true},
        {"PocSk 8", [](TVstupniData& v) { v.PocSk = 8; }, true},
        {"PocUc 51", [](TVstupniData& v) { v.PocUc = 51; }, true},
        {"PocTr 0", [](TVstupniData& v) { v.PocTr = 0; }, true},
        {"PocTr 26", [](TVstupniData& v) { v.PocTr = 26; }, true},
        {"PocJed 0", [](TVstupniData& v) { v.PocJed = 0; }, true},
        {"PocJed 1001", [](TVstupniData& v) { v.PocJed = 1001; }, true},
        {"PocElit above PocJed", [](TVstupniData& v) { v.PocElit = 121; }, true},
        {"ZacVyucDen 0", [](TVstupniData& v) { v.Skupina(2).ZacVyucDen = 0; }, true},
        {"KonVyucDen 8", [](TVstupniData& v) { v.Skupina(2).KonVyucDen = 8; }, true},
        {"days reversed", [](TVstupniData& v) { v.Skupina(2).ZacVyucDen = 4; v.Skupina(2).KonVyucDen = 3; }, true},
        {"ZacVyucHod 0", [](TVstupniData& v) { v.Skupina(1).ZacVyucHod = 0; }, true},
        {"KonVyucHod 15", [](TVstupniData& v) { v.Skupina(1).KonVyucHod = 15; }, true},
        {"hours reversed", [](TVstupniData& v) { v.Skupina(1).ZacVyucHod = 9; }, true},
        {"PrestavOd 0 with a break", [](TVstupniData& v) { v.Skupina(2).PrestavOd = 0; }, true},
        {"PrestavOd 15 with a break", [](TVstupniData& v) { v.Skupina(2).PrestavOd = 15; }, true},
        {"Sk 0", [](TVstupniData& v) { v.Trida(1).Sk = 0; }, true},
        {"Sk above PocSk", [](TVstupniData& v) { v.Trida(2).Sk = 3; }, true},
        {"Uc above PocUc", [](TVstupniData& v) { v.Trida(1).Predmet(2).Uc = 4; }, true},
        {"fixed Uc above PocUc", [](TVstupniData& v) { v.Trida(2).Predmet(23).Uc = 200; }, true},
        {"Delka 0 in use", [](TVstupniData& v) { v.Trida(1).Predmet(1).Delka = 0; }, false},
        {"Delka 15", [](TVstupniData& v) { v.Trida(1).Predmet(1).Delka = 15; }, true},
        {"Tydne 0 in use", [](TVstupniData& v) { v.Trida(2).Predmet(25).Tydne = 0; }, false},
        {"Tydne 200", [](TVstupniData& v) { v.Trida(1).Predmet(20).Tydne = 200; }, true},
        {"Den 8", [](TVstupniData& v) { v.Trida(1).Predmet(21).Den = 8; }, true},
        {"Hod 15", [](TVstupniData& v) { v.Trida(2).Predmet(25).Hod = 15; }, true},
        {"Den 9 in an unused fixed slot", [](TVstupniData& v) { v.Trida(2).Predmet(22).Den = 9; }, true},
    };
    TDocasnaSlozka tmp;
    for (const auto& c : pripady) {
        TData zdroj;
        NaplnUkazku(zdroj);
        // The version is set before the change, so each file differs from the sample only by the
        // change under test.
        zdroj.Vstup.Verze.Nastav("3.1");
        c.zmena(zdroj.Vstup);
        // Bajty dumps the record as it sits in memory, so x.dat carries the out-of-range value
        // exactly, without passing through a save routine that might check it.
        Zapis(tmp / "x.dat", Bajty(zdroj.Vstup));
        ASSERT_TRUE(zdroj.UlozIni(tmp / "x.ini", TOddily::Vse())) << c.popis;

        TData d;
        NaplnUkazku(d);
        // The snapshot is taken of the sample now in d; comparing against it afterwards shows that
        // a refused read changed nothing.
        const auto pred = Bajty(d.Vstup);
        const TVysledek dat = d.NactiDat(tmp / "x.dat");
        EXPECT_FALSE(dat.Ok()) << c.popis;
        EXPECT_EQ(Bajty(d.Vstup), pred) << c.popis;
        // rfind with position 0 is a prefix test: the message must begin with this heading and its
        // CR LF, with the reasons after it.
        EXPECT_EQ(dat.Zprava().rfind("Vstupní soubor obsahuje neplatná data:\r\n", 0), 0u) << c.popis;

        const TVysledek ini = d.NactiIni(tmp / "x.ini");
        EXPECT_EQ(ini.Ok(), !c.iniOdmitne) << c.popis;
        if (c.iniOdmitne) {
            EXPECT_EQ(Bajty(d.Vstup), pred) << c.popis;
            EXPECT_FALSE(ini.Zprava().empty()) << c.popis;
        }
        // Removes x.ini so the next case's file is written afresh.
        std::filesystem::remove(tmp / "x.ini");
    }
}

// Each row swaps one key=value in a saved .ini text for a number wider than its field. For
// example, PocTr=258 cut to a byte is 258 − 256 = 2, the sample's own value, and PocJed=65656 cut
// to 16 bits is 65656 − 65536 = 120, also unchanged, so narrowing would pass unnoticed; the reader
// must refuse instead.
TEST(ChybnyVstup, IniNumbersThatDoNotFitTheirFieldAreRefused) {
    TDocasnaSlozka tmp;
    TData zdroj;
    NaplnUkazku(zdroj);
    ASSERT_TRUE(zdroj.UlozVstup(tmp / "a.ini", TOddily::Vse()));
    const auto text = Precti(tmp / "a.ini");
    const std::pair<const char*, const char*> pripady[] = {
        {"PocTr=2", "PocTr=258"},  // would read as 2 if cut to a byte
        {"PocSk=2", "PocSk=-1"},
        {"PocJed=120", "PocJed=65656"},
        {"Sk=1", "Sk=257"},
        {"PripustDira=0", "PripustDira=256"},
        {"Pr1=\xC8j|1|1|4", "Pr1=\xC8j|257|1|4"},
    };
    for (const auto& [co, cim] : pripady) {
        auto t = text;
        // Only the first match is replaced, and the ASSERT stops the case if the saved text no
        // longer holds the searched pair.
        const auto p = t.find(co);
        ASSERT_NE(p, std::string::npos) << cim;
        t.replace(p, std::string(co).size(), cim);
        Zapis(tmp / "b.ini", t);
        TData d;
        // d is default-constructed here, so the snapshot is of the new problem's record, not of
        // the sample.
        const auto pred = Bajty(d.Vstup);
        const TVysledek v = d.NactiIni(tmp / "b.ini");
        EXPECT_FALSE(v.Ok()) << cim;
        EXPECT_EQ(Bajty(d.Vstup), pred) << cim;
        EXPECT_FALSE(v.Zprava().empty()) << cim;
    }
}

// These .dat values are out of place but harmless: the read succeeds and replaces them. For
// example, Tydne 99 comes back as 14, and PrestavOd, Delka and PocElit at 0 come back as 1.
TEST(ChybnyVstup, HarmlessValuesAreRepairedOnReading) {
    TDocasnaSlozka tmp;
    TData zdroj;
    NaplnUkazku(zdroj);
    zdroj.Vstup.Verze.Nastav("3.1");
    zdroj.Vstup.Skupina(1).PrestavOd = 0;       // no lunch break in group 1
    zdroj.Vstup.Trida(1).Predmet(5).Delka = 0;  // slot without a teacher
    zdroj.Vstup.Trida(1).Predmet(6).Tydne = 99;
    zdroj.Vstup.PocElit = 0;
    Zapis(tmp / "x.dat", Bajty(zdroj.Vstup));
    TData d;
    const TVysledek v = d.NactiDat(tmp / "x.dat");
    ASSERT_TRUE(v.Ok()) << v.Zprava();
    EXPECT_EQ(d.Vstup.Skupina(1).PrestavOd, 1);
    EXPECT_EQ(d.Vstup.Trida(1).Predmet(5).Delka, 1);
    EXPECT_EQ(d.Vstup.Trida(1).Predmet(6).Tydne, 14);
    EXPECT_EQ(d.Vstup.PocElit, 1);
}

TEST(ChybnyVstup, BinaryAndHugeFilesGivenToTheIniReaderAreRefused) {
    TDocasnaSlozka tmp;
    TData zdroj;
    NaplnUkazku(zdroj);
    zdroj.Vstup.Verze.Nastav("3.1");
    Zapis(tmp / "dat.ini", Bajty(zdroj.Vstup));  // a .dat under an .ini name
    Zapis(tmp / "radek.ini", "[POCTY]\r\nVerze=3.1\r\n[UCITELE]\r\nUc1=" + std::string(10 * 1024 * 1024, 'x'));
    Zapis(tmp / "kratky.ini", "[POCTY]\r\nVerze=3.1\r\nPocUc=1\r\n[UCITELE]\r\nUc1=" + std::string(100000, 'x'));

    for (const char* jmeno : {"dat.ini", "radek.ini", "kratky.ini"}) {
        TData d;
        const auto pred = Bajty(d.Vstup);
        const TVysledek v = d.NactiIni(tmp / jmeno);
        EXPECT_FALSE(v.Ok()) << jmeno;
        EXPECT_EQ(Bajty(d.Vstup), pred) << jmeno;
        EXPECT_FALSE(v.Zprava().empty()) << jmeno;
    }
}

// A default record with only the version set passes OverVstup, so a new problem already meets the
// rules the readers apply.
TEST(ChybnyVstup, FirstPieceOfTheRulesHoldsForTheNewProblem) {
    TData d;
    d.Vstup.Verze.Nastav("3.1");
    EXPECT_TRUE(OverVstup(d.Vstup).Ok()) << OverVstup(d.Vstup).Zprava();
}

}  // namespace
}  // namespace tabulon::testy
