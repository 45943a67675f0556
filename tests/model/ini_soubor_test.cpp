#include "model/ini_soubor.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/stat.h>

#include "docasna_slozka.h"
#include "falesne_rozhrani.h"

namespace tabulon::testy {
namespace {


TEST(TIniSoubor, SettingKeysKeepsEveryOtherLineAndMatchesNamesWithoutCase) {
    TIniSoubor ini;
    ASSERT_EQ(ini.NactiText("; comment\n"
                            "[Pocty]\n"
                            "verze = 3.0\n"
                            "PocSk=2\n"
                            "\n"
                            "[UCITELE]\r\n"
                            "Uc1=Nov\xE1k\r\n"
                            "# note\r\n"
                            "Uc2=Dvo\xF8\xE1k\r\n"
                            "\r\n"
                            "[Jine]\n"
                            "x=1\n"),
              TIniSoubor::Stav::Ok);
    EXPECT_EQ(ini.Cti("POCTY", "VERZE", ""), "3.0");
    EXPECT_EQ(ini.CtiText("ucitele", "uc2", ""), "Dvořák");

    ini.Zapis("POCTY", "Verze", "3.1");    // in place, own spelling of the key kept
    ini.ZapisCislo("pocty", "PocTr", 4);    // new key: after the last key of the section
    ini.ZapisText("UCITELE", "Uc3", "Černá");
    ini.ZapisCislo("VOLBY_GA", "PocJed", 100);  // new section: at the end
    EXPECT_EQ(ini.Obsah(),
              "; comment\r\n"
              "[Pocty]\r\n"
              "verze =3.1\r\n"
              "PocSk=2\r\n"
              "PocTr=4\r\n"
              "\r\n"
              "[UCITELE]\r\n"
              "Uc1=Nov\xE1k\r\n"
              "# note\r\n"
              "Uc2=Dvo\xF8\xE1k\r\n"
              "Uc3=\xC8" "ern\xE1\r\n"
              "\r\n"
              "[Jine]\r\n"
              "x=1\r\n"
              "\r\n"
              "[VOLBY_GA]\r\n"
              "PocJed=100\r\n");
}

TEST(TIniSoubor, FirstSectionAndFirstKeyWinAndLineBreaksInValuesAreBlanked) {
    TIniSoubor ini;
    ASSERT_EQ(ini.NactiText("[A]\nk=1\nK=2\n[a]\nk=3\n"), TIniSoubor::Stav::Ok);
    EXPECT_EQ(ini.CtiCislo("A", "k", 0), 1);
    ini.Zapis("A", "k", "x\r\ny");
    EXPECT_EQ(ini.Cti("a", "K", ""), "x  y");
    EXPECT_EQ(ini.Obsah(), "[A]\r\nk=x  y\r\nK=2\r\n[a]\r\nk=3\r\n");
}

TEST(TIniSoubor, IntegersAreDecimalOrTheDefault) {
    const std::pair<const char*, std::int64_t> pripady[] = {
        {"12", 12}, {"-3", -3}, {"+4", 4}, {"  7  ", 7}, {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL}, {"2147483648", -1}, {"0x10", -1}, {"$10", -1},
        {"1.5", -1}, {"", -1}, {"12a", -1}, {"-", -1}, {"1 2", -1},
    };
    for (const auto& [text, ocekavano] : pripady) {
        TIniSoubor ini;
        ASSERT_EQ(ini.NactiText(std::string("[S]\nk=") + text + "\n"), TIniSoubor::Stav::Ok);
        EXPECT_EQ(ini.CtiCislo("S", "k", -1), ocekavano) << '"' << text << '"';
    }
    TIniSoubor ini;
    EXPECT_EQ(ini.CtiCislo("S", "chybi", 42), 42);
    EXPECT_TRUE(ini.CtiBool("S", "chybi", true));
}

TEST(TIniSoubor, FilesThatAreNotIniTextsAreRefusedAndLeaveNoContent) {
    TDocasnaSlozka tmp;
    Zapis(tmp / "bin.ini", std::string("[POCTY]\nVerze=3.1\n\0\x01\x02", 21));
    Zapis(tmp / "radek.ini", "[POCTY]\nVerze=" + std::string(TIniSoubor::kMaxRadek, 'x') + "\n");
    Zapis(tmp / "10mb.ini", "[POCTY]\nVerze=3" + std::string(10 * 1024 * 1024, '1') + "\n");

    TIniSoubor ini;
    EXPECT_EQ(ini.Nacti(tmp / "bin.ini"), TIniSoubor::Stav::NeniText);
    EXPECT_FALSE(ini.MaSekci("POCTY"));
    EXPECT_EQ(ini.Nacti(tmp / "radek.ini"), TIniSoubor::Stav::PrilisDlouhyRadek);
    EXPECT_FALSE(ini.MaSekci("POCTY"));
    const auto s = ini.Nacti(tmp / "10mb.ini");
    EXPECT_TRUE(s == TIniSoubor::Stav::PrilisVelky || s == TIniSoubor::Stav::PrilisDlouhyRadek);
    EXPECT_EQ(ini.Nacti(tmp / "chybi.ini"), TIniSoubor::Stav::Chybi);
    EXPECT_EQ(ini.Nacti(tmp.Cesta()), TIniSoubor::Stav::NelzeCist);
    ASSERT_EQ(::mkfifo((tmp / "roura.ini").c_str(), 0600), 0);
    EXPECT_EQ(ini.Nacti(tmp.Cesta() / "roura.ini"), TIniSoubor::Stav::NelzeCist);  // no writer: never opened
    EXPECT_EQ(ini.Obsah(), "");
}

TEST(TIniSoubor, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    TDocasnaSlozka tmp;
    TIniSoubor ini;
    ini.Zapis("S", "k", "v");

    // The target is a folder: the final rename fails.
    std::filesystem::create_directory(tmp.Cesta() / "slozka.ini");
    EXPECT_FALSE(ini.Uloz(tmp.Cesta() / "slozka.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(tmp.Cesta() / "slozka.ini"));
    EXPECT_FALSE(ini.Uloz(tmp.Cesta() / "chybi" / "x.ini"));
    int souboru = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.Cesta())) ++souboru;
    EXPECT_EQ(souboru, 1);  // no temporary file left behind

    // Not a regular file: never replaced.
    ASSERT_EQ(::mkfifo((tmp / "roura.ini").c_str(), 0600), 0);
    EXPECT_FALSE(ini.Uloz(tmp.Cesta() / "roura.ini"));
    EXPECT_TRUE(std::filesystem::is_fifo(tmp.Cesta() / "roura.ini"));

    // A new file gets the permissions the process's mask allows.
    const auto maska = ::umask(077);
    ASSERT_TRUE(ini.Uloz(tmp.Cesta() / "novy.ini"));
    ::umask(maska);
    EXPECT_EQ(std::filesystem::status(tmp.Cesta() / "novy.ini").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Read-only: left as it is, as writing into it would fail.
    Zapis(tmp / "a.ini", "[S]\nk=stare\n");
    std::filesystem::permissions(tmp.Cesta() / "a.ini", std::filesystem::perms::owner_read);
    EXPECT_FALSE(ini.Uloz(tmp.Cesta() / "a.ini"));
    EXPECT_EQ(Precti(tmp / "a.ini"), "[S]\nk=stare\n");
    std::filesystem::permissions(tmp.Cesta() / "a.ini", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_write);
    ASSERT_TRUE(ini.Uloz(tmp.Cesta() / "a.ini"));
    EXPECT_EQ(Precti(tmp / "a.ini"), "[S]\r\nk=v\r\n");

    // Through a link: the file it names is replaced, the link stays.
    std::filesystem::create_symlink(tmp.Cesta() / "a.ini", tmp.Cesta() / "odkaz.ini");
    ini.Zapis("S", "k", "w");
    ASSERT_TRUE(ini.Uloz(tmp.Cesta() / "odkaz.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(tmp.Cesta() / "odkaz.ini"));
    EXPECT_EQ(Precti(tmp / "a.ini"), "[S]\r\nk=w\r\n");
}

// An 8 MB file of empty lines took 606 MB to read, one of a million
// headings 234 MB: lines that are no key are kept as runs of text, and files
// with more sections and keys than any real one are refused.
TEST(TIniSoubor, MemoryFollowsTheKeysNotTheLines) {
    const std::string prazdne = "[POCTY]\r\nVerze=3.1\r\n" + std::string(4'000'000, '\n') + "[X]\nk=1\n";
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    const auto pred = ::mallinfo2().uordblks;
#endif
    auto ini = std::make_unique<TIniSoubor>();
    ASSERT_EQ(ini->NactiText(prazdne), TIniSoubor::Stav::Ok);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_LT(::mallinfo2().uordblks - pred, 3 * prazdne.size());
#endif
    EXPECT_EQ(ini->Cti("POCTY", "Verze", ""), "3.1");
    EXPECT_EQ(ini->Cti("X", "k", ""), "1");
    ini.reset();

    std::string nadpisy, klice;
    for (std::size_t i = 0; i <= TIniSoubor::kMaxPolozek; ++i) {
        nadpisy += "[s" + std::to_string(i) + "]\n";
        klice += "k" + std::to_string(i) + "=\n";
    }
    TIniSoubor i2;
    EXPECT_EQ(i2.NactiText(nadpisy), TIniSoubor::Stav::PrilisMnohoKlicu);
    EXPECT_EQ(i2.NactiText("[S]\n" + klice), TIniSoubor::Stav::PrilisMnohoKlicu);
    EXPECT_EQ(i2.Obsah(), "");
    EXPECT_NE(TIniSoubor::PopisStavu(TIniSoubor::Stav::PrilisMnohoKlicu).find("příliš mnoho"), std::string::npos);
    // Repeats cost nothing: two million copies of one key read fine.
    std::string stejne = "[S]\n";
    for (int i = 0; i < 2'000'000; ++i) stejne += i == 0 ? "k=1\n" : "k=2\n";
    ASSERT_EQ(i2.NactiText(stejne), TIniSoubor::Stav::Ok);
    EXPECT_EQ(i2.Cti("S", "k", ""), "1");
}

// Blank lines, comments, repeated keys and repeated sections are kept byte
// for byte when a key is set, and only the first of each is read or set.
TEST(TIniSoubor, RepeatedKeysAndSectionsStayAsTheyWere) {
    TIniSoubor ini;
    ASSERT_EQ(ini.NactiText("; c\n\n[A]\nk=1\n\n; x\nk=2\n[a]\nk=3\nj=4\n\n[B]\n"), TIniSoubor::Stav::Ok);
    EXPECT_EQ(ini.Cti("A", "k", ""), "1");
    EXPECT_EQ(ini.Cti("A", "j", "-"), "-");
    ini.Zapis("A", "k", "5");
    ini.Zapis("A", "n", "6");
    ini.Zapis("B", "m", "7");
    ini.Zapis("C", "o", "8");
    EXPECT_EQ(ini.Obsah(),
              "; c\r\n\r\n[A]\r\nk=5\r\nn=6\r\n\r\n; x\r\nk=2\r\n[a]\r\nk=3\r\nj=4\r\n\r\n[B]\r\nm=7\r\n\r\n"
              "[C]\r\no=8\r\n");
}

}  // namespace
}  // namespace tabulon::testy
