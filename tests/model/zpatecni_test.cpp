// Whatever a reader accepts, the program writes and reads back the same:
// names keep out of the separators, and hand-edited files read as what the
// writer can reproduce. The cases are the inputs the fuzz targets found.
#include <gtest/gtest.h>

#include "docasna_slozka.h"
#include "model/cp1250.h"
#include "model/data.h"
#include "model/ini_soubor.h"
#include "model/konfig.h"
#include "model/nazvy.h"
#include "model/vystup.h"
#include "ukazka_dat.h"

namespace tabulon::testy {
namespace {

TEST(CistyNazev, SeparatorsAndControlCharactersLeaveNames) {
    struct Pripad {
        std::string nazev, cisty;
    };
    const Pripad pripady[] = {
        {"Fy|zika", "Fy/zika"}, {"a;b", "a,b"},      {"|M", "/M"},     {";", ","},
        {" \tA\r\nB ", "A  B"},  {"  ", ""},          {"", ""},         {std::string("x\0y", 3), "x y"},
        {"\x7F" "Z", "Z"},       {"\xC8j", "\xC8j"},  {"#Tv", "#Tv"},   {"\xC2\x81", "\xC2\x81"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(CistyNazev(p.nazev), p.cisty) << p.nazev;
        EXPECT_EQ(CistyNazev(p.cisty), p.cisty) << "the rule keeps what it made";
    }
}

// The reproduction: a .dat whose subject and class names hold "|" and ";"
// converted to .ini was refused ("nelze přečíst předmět"), and its timetable
// file read back cut short.
TEST(ZpatecniCesta, DatWithSeparatorsInNamesConvertsToIniAndBack) {
    TDocasnaSlozka tmp;
    TData d;
    NaplnUkazku(d);
    d.Vstup.Verze.Nastav("3.1");
    d.Vstup.Trida(1).Predmet(1).Nazev.Nastav("Fy|zika");
    d.Vstup.Trida(1).Predmet(21).Nazev.Nastav(" |;\r\n");
    d.Vstup.Trida(2).Nazev.Nastav(";9.B");
    d.Vstup.Ucitel(1).Nastav("|Jana\r|4");
    d.Vstup.Skupina(1).Nazev.Nastav("  mezery  ");
    Zapis(tmp / "a.dat", Bajty(d.Vstup));

    TData z;
    ASSERT_TRUE(z.NactiDat(tmp / "a.dat"));
    EXPECT_EQ(z.Vstup.Trida(1).Predmet(1).Nazev.Text(), "Fy/zika");
    EXPECT_EQ(z.Vstup.Trida(1).Predmet(21).Nazev.Text(), "/,");
    EXPECT_EQ(z.Vstup.Trida(2).Nazev.Text(), ",9.B");
    EXPECT_EQ(z.Vstup.Ucitel(1).Text(), "/Jana /4");
    EXPECT_EQ(z.Vstup.Skupina(1).Nazev.Text(), "mezery");

    ASSERT_TRUE(z.UlozVstup(tmp / "b.ini", TOddily::Vse()));
    TData i;
    const TVysledek ini = i.NactiIni(tmp / "b.ini");
    ASSERT_TRUE(ini) << ini.Zprava();
    EXPECT_EQ(i.Vstup.Trida(1).Predmet(1).Nazev.Text(), "Fy/zika");
    EXPECT_EQ(i.Vstup.Ucitel(1).Text(), "/Jana /4");
    ASSERT_TRUE(i.UlozVstup(tmp / "c.dat", TOddily::Vse()));
    TData c;
    ASSERT_TRUE(c.NactiDat(tmp / "c.dat"));
    for (int t = 1; t <= 2; ++t)
        for (int s = 1; s <= kPosledniSlot; ++s)
            EXPECT_EQ(c.Vstup.Trida(t).Predmet(s).Nazev.Text(), z.Vstup.Trida(t).Predmet(s).Nazev.Text());
}

// A hand-edited .ini keeps to the same rule; "|" cannot be in a subject's
// name there, but ";" and "|" can be in every other name.
TEST(ZpatecniCesta, IniNamesKeepTheRuleToo) {
    TDocasnaSlozka tmp;
    Zapis(tmp / "a.ini",
          "[POCTY]\r\nVerze=3.1\r\nPocSk=1\r\nPocUc=1\r\nPocTr=1\r\n[UCITELE]\r\nUc1=A\r|4\r\n"
          "[SKUPINA1]\r\nNazev=;x|y\r\n[TRIDA1]\r\nNazev=|1.A\r\nSk=1\r\nPr1=M;a|1|1|2\r\n");
    TData d;
    const TVysledek v = d.NactiIni(tmp / "a.ini");
    ASSERT_TRUE(v) << v.Zprava();
    EXPECT_EQ(d.Vstup.Ucitel(1).Text(), "A /4");
    EXPECT_EQ(d.Vstup.Skupina(1).Nazev.Text(), ",x/y");
    EXPECT_EQ(d.Vstup.Trida(1).Nazev.Text(), "/1.A");
    EXPECT_EQ(d.Vstup.Trida(1).Predmet(1).Nazev.Text(), "M,a");
}

TEST(ZpatecniCesta, ACarriageReturnInsideAnIniLineReadsAsTheBlankItIsWrittenAs) {
    TIniSoubor ini;
    ASSERT_EQ(ini.NactiText("[s]\r\nk=a\rb\r\r\n[t\r]\nx=1\n"), TIniSoubor::Stav::Ok);
    EXPECT_EQ(ini.Cti("s", "k", ""), "a b");
    EXPECT_EQ(ini.Cti("t", "x", ""), "1");
    TIniSoubor znovu;
    ASSERT_EQ(znovu.NactiText(ini.Obsah()), TIniSoubor::Stav::Ok);
    EXPECT_EQ(znovu.Obsah(), ini.Obsah());
}

// Labels with an undefined cp1250 byte, ";" and a CR came back different.
TEST(ZpatecniCesta, ConfigLabelsReadBackTheSame) {
    TDocasnaSlozka tmp;
    Zapis(tmp / "config.ini", "[VZHLED]\r\nZahlDny=Po\x98|\xDAt;x| St\r |\r\nZahlHod=a|b\r\n");
    auto nacti = [&](const std::string& soubor) {
        TNastaveni n;
        n.SlozkaProgramu = tmp.Cesta();
        NactiKonfig(n, soubor);
        return n;
    };
    const TNastaveni prvni = nacti(tmp / "config.ini");
    EXPECT_EQ(prvni.NazvyDnu[1], "Po\xC2\x98");
    EXPECT_EQ(prvni.NazvyDnu[2], "Út,x");
    EXPECT_EQ(prvni.NazvyDnu[3], "St");
    EXPECT_EQ(prvni.NazvyDnu[4], "");
    (void)UlozKonfig(prvni, tmp / "novy.ini");
    const TNastaveni druhy = nacti(tmp / "novy.ini");
    EXPECT_EQ(druhy.ZahlDny, prvni.ZahlDny);
    EXPECT_EQ(druhy.NazvyDnu, prvni.NazvyDnu);
    EXPECT_EQ(druhy.NazvyHod, prvni.NazvyHod);
}

// Hand-edited timetable files: what is read is written and read back alike.
TEST(ZpatecniCesta, TimetableFilesReadBackAsTheyWereRead) {
    const std::string v = ";[Verze 3.1]\r\n";
    const std::string soubory[] = {
        // found by the fuzz target: a row with fewer fields than the header
        ";[Verze 3.1]\n;a;\nX;y;z\nY\n|s\n;b;c;\n;d;\n",
        v + ";a;b;\r\n1.A;|x;|y;\r\nPo;|;#|;\r\n\r\n",        // a lone "|" is an empty cell
        v + ";a;\r\n1.A;\r\nPo;x\ry;\r\n|st\rav\r\n",           // a CR inside a line
        v + "1.A;x;\r\nPo;y;\r\n",                              // no header line at all
        v + ";a;\r\nA;1;\r\n\r\n\r\n\r\nB;2;\r\n\r\n",          // a wider gap between blocks
        v + ";a;\r\nA;1;\r\n\r\n\r\n\r\n\r\n",                  // empty lines at the end
        v + "\r\n;a;\r\nU;1;\r\n",                              // the first header after an empty line
        v + ";a;b;c;\r\nA;1;2;3;4;5;\r\n;u;\r\nU;1;\r\n",       // headers and rows of other widths
        v + ";a;\r\nA;1;\r\n;u;\r\nU;1;\r\n",                   // no empty line before the teacher header
        v + ";" + std::string(20, ';') + "\r\n" + "A" + std::string(30, ';') + "\r\n",
    };
    const TNastaveni n;
    for (const auto& s : soubory) {
        SCOPED_TRACE(s);
        TNactenyVystup prvni;
        ASSERT_TRUE(CtiVystup(s, n, prvni).Ok());
        const std::string zapsany = TextVystupu(prvni.Rozvrhy, prvni.Stav.value_or(""));
        TNactenyVystup druhy;
        ASSERT_TRUE(CtiVystup(zapsany, n, druhy).Ok());
        EXPECT_TRUE(druhy.Rozvrhy == prvni.Rozvrhy) << zapsany;
        EXPECT_EQ(druhy.Stav.value_or(""), prvni.Stav.value_or(""));
        EXPECT_EQ(TextVystupu(druhy.Rozvrhy, druhy.Stav.value_or("")), zapsany);
    }
}

TEST(ZpatecniCesta, TimetableLinesTakeTheClassHeadersWidth) {
    const TNastaveni n;
    TNactenyVystup v;
    ASSERT_TRUE(CtiVystup(";[Verze 3.1]\r\n;a;b;\r\nA;1;2;3;\r\nPo;x\r\n\r\n;u;\r\n", n, v).Ok());
    const TTabulka& t = v.Rozvrhy.Tab1;
    EXPECT_EQ(t.Text(1, 2), "2");
    EXPECT_EQ(t.Text(1, 3), "") << "past the header's columns";
    EXPECT_EQ(t.Bunka(2, 1), (TBunka{"", n.BarvaTab1, false})) << "a missing field is an empty cell";
    EXPECT_EQ(t.Bunka(2, 2), (TBunka{"", n.BarvaTab1, false}));
    EXPECT_EQ(v.Rozvrhy.Tab2.Text(0, 1), "\r\nu");
    EXPECT_EQ(v.Rozvrhy.Tab2.Text(0, 2), "\r\n") << "the teacher header is as wide as the class header";
    EXPECT_EQ(v.Rozvrhy.Tab2.Text(0, 3), "");
}

}  // namespace
}  // namespace tabulon::testy
