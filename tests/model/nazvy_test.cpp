// Names: UTF-8 in memory, cp1250 in the files, 25 characters whatever
// their bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/data.h"
#include "model/zaznam_dat.h"
#include "docasna_slozka.h"
#include "ukazka_dat.h"

namespace tabulon::testy {
namespace {

// cp1250 bytes written out by hand, so that no codec under test makes them;
// the .ini text below takes them in this order.
struct TJmeno {
    const char* kde;
    const char* utf8;
    const char* cp;
    std::function<const TNazev&(const TVstupniData&)> nazev;
    std::function<TRetezecDat<25>&(TZaznamDat&)> vZaznamu;
};

const TJmeno kJmena[] = {
    {"group", "Školní", "\x8A" "koln\xED", [](const TVstupniData& v) -> const TNazev& { return v.Skupina(1).Nazev; },
     [](TZaznamDat& z) -> TRetezecDat<25>& { return z.Skupiny[0].Nazev; }},
    {"teacher", "Žofie Říhová", "\x8E" "ofie \xD8\xED" "hov\xE1",
     [](const TVstupniData& v) -> const TNazev& { return v.Ucitel(1); },
     [](TZaznamDat& z) -> TRetezecDat<25>& { return z.Ucitele[0]; }},
    {"class", "Čtvrťáci", "\xC8" "tvr\x9D\xE1" "ci", [](const TVstupniData& v) -> const TNazev& { return v.Trida(1).Nazev; },
     [](TZaznamDat& z) -> TRetezecDat<25>& { return z.Tridy[0].Nazev; }},
    {"subject", "Dějepis", "D\xEC" "jepis",
     [](const TVstupniData& v) -> const TNazev& { return v.Trida(1).Predmet(1).Nazev; },
     [](TZaznamDat& z) -> TRetezecDat<25>& { return z.Tridy[0].Predmety[2].Nazev; }},
};

TEST(NazvyUtf8, CzechNamesReadFromDatAndIniAreUtf8InMemory) {
    TDocasnaSlozka tmp;
    TData zdroj;
    NaplnUkazku(zdroj);
    zdroj.Vstup.Verze.Nastav("3.1");
    TZaznamDat z = ZaznamDat(zdroj.Vstup);
    for (const auto& j : kJmena) j.vZaznamu(z).Nastav(j.cp);
    Zapis(tmp / "a.dat", ObrazZaznamu(z));

    // The same names in an .ini text; a subject value carries its numbers.
    Zapis(tmp / "a.ini", std::string("[POCTY]\r\nVerze=3.1\r\nPocSk=1\r\nPocUc=1\r\nPocTr=1\r\n") +
                             "[SKUPINA1]\r\nNazev=" + kJmena[0].cp + "\r\n[UCITELE]\r\nUc1=" + kJmena[1].cp +
                             "\r\n[TRIDA1]\r\nNazev=" + kJmena[2].cp + "\r\nPr1=" + kJmena[3].cp + "|1|1|2\r\n");

    TData dat;
    ASSERT_TRUE(dat.NactiDat(tmp / "a.dat"));
    TData ini_;
    ASSERT_TRUE(ini_.NactiIni(tmp / "a.ini"));
    for (const auto& j : kJmena) {
        SCOPED_TRACE(j.kde);
        EXPECT_EQ(j.nazev(dat.Vstup).Text(), j.utf8);
        EXPECT_EQ(j.nazev(ini_.Vstup).Text(), j.utf8);
    }
}

TEST(NazvyUtf8, ATwentyFiveCharacterCzechNameSurvivesDatIniDatByteForByte) {
    const std::string utf8 = "Příliš žluťoučký kůň úpěl";
    const std::string cp = "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl";
    ASSERT_EQ(cp.size(), 25u);
    // Where each name lies in the record: its length byte, then 25 bytes.
    const std::pair<const char*, std::size_t> mista[] = {
        {"group 2", 26 + 42}, {"teacher 2", 320 + 26}, {"class 1", 1620}, {"fixed subject 21", 1620 + 58 + 31 * 21},
    };

    TDocasnaSlozka tmp;
    TData a;
    NaplnUkazku(a);
    a.Vstup.Skupina(2).Nazev.Nastav(utf8);
    a.Vstup.Ucitel(2).Nastav(utf8);
    a.Vstup.Trida(1).Nazev.Nastav(utf8);
    a.Vstup.Trida(1).Predmet(21).Nazev.Nastav(utf8);
    ASSERT_TRUE(a.UlozVstup(tmp / "a.dat", TOddily::Vse()));
    const std::string prvni = Precti(tmp / "a.dat");
    for (const auto& [kde, od] : mista) EXPECT_EQ(prvni.substr(od, 26), "\x19" + cp) << kde;

    TData b;
    ASSERT_TRUE(b.NactiDat(tmp / "a.dat"));
    ASSERT_TRUE(b.UlozVstup(tmp / "b.ini", TOddily::Vse()));
    EXPECT_NE(Precti(tmp / "b.ini").find("\r\nUc2=" + cp + "\r\n"), std::string::npos);

    TData c;
    ASSERT_TRUE(c.NactiIni(tmp / "b.ini"));
    EXPECT_EQ(c.Vstup.Ucitel(2).Text(), utf8);
    ASSERT_TRUE(c.UlozVstup(tmp / "c.dat", TOddily::Vse()));
    const std::string druhy = Precti(tmp / "c.dat");
    ASSERT_EQ(druhy.size(), prvni.size());
    for (const auto& [kde, od] : mista) EXPECT_EQ(druhy.substr(od, 26), prvni.substr(od, 26)) << kde;
}

// Characters, not bytes, and only what the files can hold.
TEST(NazvyUtf8, ANameHoldsTwentyFiveCharactersOfTheFilesRepertoire) {
    std::string ctyricetC;
    for (int i = 0; i < 40; ++i) ctyricetC += "č";
    const std::pair<std::string, std::string> pripady[] = {
        {ctyricetC, ctyricetC.substr(0, 50)},
        {"Příliš žluťoučký kůň úpěl ďábelské ódy", "Příliš žluťoučký kůň úpěl"},
        {"a\xE2\x82\xBD" "b", "a?b"},            // rouble sign: no cp1250 byte
        {"\xF0\x9F\x98\x80 smajlík", "? smajlík"},  // emoji
        {"x\xC5", "x?"},                           // a cut sequence
        {"€–„", "€–„"},                            // three-byte characters cp1250 holds
    };
    for (const auto& [vstup, ulozeno] : pripady) {
        TNazev n;
        n.Nastav(vstup);
        EXPECT_EQ(n.Text(), ulozeno) << vstup;
    }
    // 25 three-byte characters fill the buffer exactly.
    std::string eura;
    for (int i = 0; i < 30; ++i) eura += "€";
    TNazev n;
    n.Nastav(eura);
    EXPECT_EQ(n.Text(), eura.substr(0, 75));
}

}  // namespace
}  // namespace tabulon::testy
