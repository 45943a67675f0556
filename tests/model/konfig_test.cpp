/*
 * Checks how NactiKonfig and UlozKonfig handle config.ini in the program's folder. It covers the
 * defaults when the file is missing, the rules for reading odd values and paths, and saving that
 * updates keys in place and keeps foreign lines. It also checks that LokalniHledani survives a
 * round trip and how RozdelZahlavi splits the day and hour labels.
 */
#include "model/konfig.h"

#include <gtest/gtest.h>

#include "model/cp1250.h"
#include "model/ini_soubor.h"
#include "docasna_slozka.h"
#include "falesne_rozhrani.h"

namespace tabulon::testy {
namespace {


// Without config.ini the default relative file names are resolved against SlozkaProgramu.
TEST(Konfig, WithoutAFileTheDefaultsHoldAndTheFileNamesLiveInTheProgramsFolder) {
    TDocasnaSlozka tmp;
    TNastaveni n;
    n.SlozkaProgramu = tmp.Cesta();
    NactiKonfig(n);

    EXPECT_EQ(n.JmSoubVstup, (tmp.Cesta() / "data/vzor.dat").string());
    EXPECT_EQ(n.JmSoubVystup, (tmp.Cesta() / "data/rozvrhy.txt").string());
    EXPECT_EQ(n.JmSoubHTML, (tmp.Cesta() / "data/rozvrhy.html").string());
    const TNastaveni vychozi;
    EXPECT_EQ(n.StartFit, 10000);
    EXPECT_EQ(n.VahaPenal1, 10);
    EXPECT_EQ(n.OknoPozX, 75);
    EXPECT_EQ(n.BarvaKonf, 0x8080FFu);
    EXPECT_EQ(n.ZahlDny, vychozi.ZahlDny);
    EXPECT_EQ(n.NazvyDnu[1], "Pondělí");
    EXPECT_EQ(n.NazvyDnu[7], "Neděle");
    EXPECT_EQ(n.NazvyHod[14], "21:00");
    EXPECT_TRUE(n.DotazUlozitVystup);
    EXPECT_FALSE(n.LokalniHledani);  // the genetic algorithm searches unless asked otherwise

    // At the end every key is written, in CONFIG and VZHLED, in this order.
    (void)UlozKonfig(n);
    // The saved text is prefixed with "\n" so that the first line also matches "\n" + key. Each
    // key must be found at or after the position just past the previous one, which proves the
    // order.
    const auto text = Precti(tmp / "config.ini");
    TIniSoubor ini;
    ASSERT_EQ(ini.NactiText(text), TIniSoubor::Stav::Ok);
    const std::string radky = "\n" + text;
    std::size_t od = 0;
    for (const char* radek :
         {"[CONFIG]", "JmSoubVstup=", "JmSoubVystup=", "JmSoubHTML=", "StartFit=", "StartKonfl=", "VahaPenal1=",
          "VahaPenal2=", "PocPokusuTr=", "PocPokusuMut=", "Testovat=", "LokalniHledani=", "[VZHLED]", "OknoMax=", "OknoPozX=",
          "OknoPozY=", "OknoSirka=", "OknoVyska=", "BunkaSirka=", "BunkaVyska=", "BarvaZahl1=", "BarvaTab1=",
          "BarvaZahl2=", "BarvaTab2=", "BarvaKonf=", "BarvaDef=", "ZvyraznitKonf=", "ZvyraznitDef=", "ZahlDny=",
          "ZahlHod=", "Prodleva=", "PrubehReseni=", "PanelNastroju=", "PrubehGA=", "ZobrazitInfo=",
          "UpozornitNaChyby=", "DotazUlozitVstup=", "DotazUlozitVystup="}) {
        const auto p = radky.find(std::string("\n") + radek);
        ASSERT_NE(p, std::string::npos) << radek;
        EXPECT_GE(p, od) << radek;
        od = p + 1;
    }
    EXPECT_EQ(ini.Cti("CONFIG", "JmSoubVstup", ""), (tmp.Cesta() / "data/vzor.dat").string());
    EXPECT_EQ(ini.Cti("CONFIG", "LokalniHledani", ""), "0");
    EXPECT_EQ(ini.Cti("VZHLED", "BarvaZahl1", ""), "10092543");  // $99FFFF
    // Labels are stored in cp1250, so the default day labels are compared after conversion.
    EXPECT_EQ(ini.Cti("VZHLED", "ZahlDny", ""), Utf8NaCp1250(vychozi.ZahlDny));
}

// The section name matches regardless of case, and backslashes in paths become slashes. Only the
// default input name is resolved against the folder. StartFit 70000 wraps to 4464 (70000 mod
// 65536) and VahaPenal1 258 to 2. Testovat=5 counts as true and OknoPozX −20 is raised to 0, while
// Prodleva keeps −5. Day labels are cut to 10 characters and absent days are empty. An empty
// ZahlHod falls back to the default.
TEST(Konfig, ReadingRules) {
    TDocasnaSlozka tmp;
    Zapis(tmp / "config.ini",
          "[config]\r\n"
          "JmSoubVstup=data\\vzor.dat\r\n"
          "JmSoubVystup=moje\\rozvrhy.txt\r\n"
          "JmSoubHTML=/abs/web.html\r\n"
          "StartFit=70000\r\n"
          "VahaPenal1=258\r\n"
          "VahaPenal2=x\r\n"
          "Testovat=5\r\n"
          "[VZHLED]\r\n"
          "OknoMax=0\r\n"
          "OknoPozX=-20\r\n"
          "OknoPozY=33\r\n"
          "BarvaDef=255\r\n"
          "ZahlDny=Po|\xDAt|St|\xC8t|P\xE1tek dlouh\xFD n\xE1zev\r\n"
          "ZahlHod=\r\n"
          "Prodleva=-5\r\n");
    TNastaveni n;
    n.SlozkaProgramu = tmp.Cesta();
    NactiKonfig(n);
    EXPECT_EQ(n.JmSoubVstup, (tmp.Cesta() / "data/vzor.dat").string());
    EXPECT_EQ(n.JmSoubVystup, "moje/rozvrhy.txt");  // relative, not the default: stays relative
    EXPECT_EQ(n.JmSoubHTML, "/abs/web.html");
    EXPECT_EQ(n.StartFit, 70000 % 65536);
    EXPECT_EQ(n.VahaPenal1, 2);
    EXPECT_EQ(n.VahaPenal2, 2);
    EXPECT_TRUE(n.Testovat);
    EXPECT_FALSE(n.OknoMax);
    EXPECT_EQ(n.OknoPozX, 0);
    EXPECT_EQ(n.OknoPozY, 33);
    EXPECT_EQ(n.BarvaDef, 255u);
    EXPECT_EQ(n.Prodleva, -5);
    EXPECT_EQ(n.NazvyDnu[2], "Út");
    EXPECT_EQ(n.NazvyDnu[4], "Čt");
    EXPECT_EQ(n.NazvyDnu[5], "Pátek dlou");  // 10 characters
    EXPECT_EQ(n.NazvyDnu[6], "");
    EXPECT_EQ(n.NazvyDnu[7], "");
    EXPECT_EQ(n.ZahlHod, TNastaveni().ZahlHod);
    EXPECT_EQ(n.NazvyHod[1], "8:00");
}

// Saving rewrites StartFit in place and keeps the comment, the unknown key Jiny and the foreign
// section CIZI. When the folder is missing, saving creates nothing and throws nothing.
TEST(Konfig, SavingUpdatesKeysInPlaceAndIgnoresWriteErrors) {
    TDocasnaSlozka tmp;
    Zapis(tmp / "config.ini", "; moje\r\n[CONFIG]\r\nStartFit=5\r\nJiny=1\r\n[CIZI]\r\na=b\r\n");
    TNastaveni n;
    n.SlozkaProgramu = tmp.Cesta();
    NactiKonfig(n);
    n.NazvyDnu[1] = "x";
    n.StartFit = 6;
    (void)UlozKonfig(n);
    const auto text = Precti(tmp / "config.ini");
    EXPECT_EQ(text.rfind("; moje\r\n[CONFIG]\r\nStartFit=6\r\nJiny=1\r\n", 0), 0u);
    EXPECT_NE(text.find("[CIZI]\r\na=b\r\n"), std::string::npos);

    n.SlozkaProgramu = tmp.Cesta() / "neni";
    (void)UlozKonfig(n);  // no folder: nothing happens, nothing thrown
    EXPECT_FALSE(std::filesystem::exists(tmp.Cesta() / "neni"));
}

// LokalniHledani=1 is read as true, written back, read again, and then saved as "0" once cleared.
TEST(Konfig, TheSearchMethodIsReadWrittenAndKept) {
    TDocasnaSlozka tmp;
    Zapis(tmp / "config.ini", "[CONFIG]\r\nLokalniHledani=1\r\n");
    TNastaveni n;
    n.SlozkaProgramu = tmp.Cesta();
    NactiKonfig(n);
    EXPECT_TRUE(n.LokalniHledani);
    (void)UlozKonfig(n);  // written back as it was read
    TNastaveni znovu;
    znovu.SlozkaProgramu = tmp.Cesta();
    NactiKonfig(znovu);
    EXPECT_TRUE(znovu.LokalniHledani);
    znovu.LokalniHledani = false;
    (void)UlozKonfig(znovu);
    TIniSoubor ini;
    ASSERT_EQ(ini.NactiText(Precti(tmp / "config.ini")), TIniSoubor::Stav::Ok);
    EXPECT_EQ(ini.Cti("CONFIG", "LokalniHledani", ""), "0");
}

// Labels are split at "|" into 1-based slots, so the fourteenth hour label is "14". Days past the
// fifth given label are cleared. "Středa a čtvrtek" is cut to its first 10 characters, and empty
// pieces give empty labels.
TEST(Konfig, SplittingLabels) {
    TNastaveni n;
    n.ZahlDny = "A|B|C|D|E";
    n.ZahlHod = "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16";
    RozdelZahlavi(n);
    EXPECT_EQ(n.NazvyDnu[5], "E");
    EXPECT_EQ(n.NazvyDnu[6], "");
    EXPECT_EQ(n.NazvyHod[14], "14");
    n.ZahlDny = "Středa a čtvrtek||";
    RozdelZahlavi(n);
    EXPECT_EQ(n.NazvyDnu[1], "Středa a č");
    EXPECT_EQ(n.NazvyDnu[2], "");
    EXPECT_EQ(n.NazvyDnu[3], "");
}

}  // namespace
}  // namespace tabulon::testy
