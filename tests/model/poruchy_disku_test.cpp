// Faults on disk: a full disk, an I/O error, a read-only or vanished folder,
// a name too long. Every save reports "Soubor se nepodařilo uložit." with the
// file, the reason and what to do, leaves the previous file byte for byte,
// and leaves nothing half-written next to it.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "docasna_slozka.h"
#include "falesne_rozhrani.h"
#include "checks/kontroly.h"
#include "ga/test_behu.h"
#include "model/soubory.h"
#include "ukazka_dat.h"
#include "ukladace.h"

namespace tabulon::testy {
namespace {

namespace fs = std::filesystem;

const std::string kStary = "předchozí obsah\r\n";

std::vector<std::string> Soubory(const fs::path& slozka) {
    std::vector<std::string> jmena;
    for (const auto& e : fs::directory_iterator(slozka)) jmena.push_back(e.path().filename().string());
    std::sort(jmena.begin(), jmena.end());
    return jmena;
}

class PoruchyDisku : public ::testing::Test {
protected:
    // Tries every writer on the file jmeno in slozka, which holds kStary
    // when predchozi is set; each says the reason pricina.
    void OverSelhani(const fs::path& slozka, const std::string& jmeno, const std::string& pricina,
                     bool predchozi = true) {
        for (const auto& z : Ukladace(d, n, rozvrhy, ui.Ui())) {
            SCOPED_TRACE(z.Popis);
            std::error_code ec;
            if (fs::is_directory(slozka, ec) && predchozi) Zapis(slozka / jmeno, kStary);
            const auto pred = fs::is_directory(slozka, ec) ? Soubory(slozka) : std::vector<std::string>();
            ui.Zpravy.Zpravy.clear();
            const bool ok = z.Uloz((slozka / jmeno).string());
            EXPECT_FALSE(ok);
            ASSERT_EQ(ui.Zpravy.Zpravy.size(), 1u);
            EXPECT_EQ(ui.Zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba);
            EXPECT_EQ(ui.Zpravy.Zpravy[0].Text.rfind("Soubor se nepodařilo uložit.\r\nSoubor: " +
                                                         (slozka / jmeno).string() + "\r\nPříčina: " + pricina + "\r\n",
                                                     0),
                      0u)
                << ui.Zpravy.Zpravy[0].Text;
            if (!fs::is_directory(slozka, ec)) continue;
            EXPECT_EQ(Soubory(slozka), pred) << "nothing half-written is left";
            if (predchozi) {
                EXPECT_EQ(Precti(slozka / jmeno), kStary);
            }
        }
    }

    TNastaveni n;
    TFalesneRozhrani ui;
    TData d;
    TRozvrhy rozvrhy = MaleRozvrhy();
    TDocasnaSlozka tmp;

    void SetUp() override { NaplnUkazku(d); }
};

ssize_t PlnyDisk(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}
// A few bytes go out, then the disk is full.
ssize_t PlnyPoChvili(int fd, const void* p, std::size_t n) {
    static thread_local int volani = 0;
    if (++volani % 2 == 1) return ::write(fd, p, std::min<std::size_t>(n, 7));
    errno = ENOSPC;
    return -1;
}
ssize_t ChybaVstupu(int, const void*, std::size_t) {
    errno = EIO;
    return -1;
}

ssize_t KvotaVycerpana(int, const void*, std::size_t) {
    errno = EDQUOT;
    return -1;
}
ssize_t NeznamaChyba(int, const void*, std::size_t) {
    errno = EINVAL;
    return -1;
}

constexpr const char* kPlnyDisk = "na disku není dost volného místa.";
const struct {
    TFunkceZapisu zapis;
    std::string pricina;
} kPoruchy[] = {
    {&PlnyDisk, kPlnyDisk},
    {&PlnyPoChvili, kPlnyDisk},
    {&KvotaVycerpana, kPlnyDisk},
    {&ChybaVstupu, "při zápisu na disk došlo k chybě."},
    {&NeznamaChyba, "systém ohlásil chybu " + std::to_string(EINVAL) + " (Invalid argument)."},
};

TEST_F(PoruchyDisku, AnInjectedFailingWriter) {
    for (const auto& p : kPoruchy) {
        ui.Zapis = p.zapis;
        OverSelhani(tmp.Cesta(), "soubor", p.pricina);
    }
    ui.Zapis = nullptr;
    for (const auto& z : Ukladace(d, n, rozvrhy, ui.Ui())) EXPECT_TRUE(z.Uloz(tmp / z.Popis)) << z.Popis;
}

// The run report's files have names of their own in the data folder.
TEST_F(PoruchyDisku, TheRunReport) {
    const auto data = tmp.Cesta() / "data";
    fs::create_directory(data);
    TPriprava p;
    SpoctiHodinyTrid(d, p);
    for (const auto& porucha : kPoruchy) {
        TTest test;
        test.Zapis = porucha.zapis;
        Zapis(data / "_test0.txt", kStary);
        Zapis(data / "_test2.txt", kStary);
        const auto pred = Soubory(data);
        EXPECT_FALSE(test.ZapisSouhrn(data, d, p));
        EXPECT_FALSE(test.ZapisBeh(data, 2, 7));
        EXPECT_EQ(Soubory(data), pred) << "nothing half-written is left";
        EXPECT_EQ(Precti(data / "_test0.txt"), kStary);
        EXPECT_EQ(Precti(data / "_test2.txt"), kStary);
    }
    TTest test;
    EXPECT_TRUE(test.ZapisSouhrn(data, d, p));
    EXPECT_TRUE(test.ZapisBeh(data, 2, 7));
    EXPECT_NE(Precti(data / "_test2.txt"), kStary);
}

TEST_F(PoruchyDisku, AFolderThatVanishedAndANameTooLong) {
    const auto slozka = tmp.Cesta() / "zmizela";
    fs::create_directory(slozka);
    fs::remove(slozka);
    OverSelhani(slozka, "soubor", "složka „" + slozka.string() + "“ neexistuje.", false);
    OverSelhani(tmp.Cesta(), std::string(256, 'n'), "jméno souboru nebo cesta k němu je příliš dlouhé.", false);
    // The longest name there is can be saved: the temporary name is short.
    for (const auto& z : Ukladace(d, n, rozvrhy, ui.Ui())) {
        const auto jmeno = tmp / std::string(255, 'd');
        fs::remove(jmeno);
        EXPECT_TRUE(z.Uloz(jmeno)) << z.Popis;
        EXPECT_TRUE(fs::is_regular_file(jmeno)) << z.Popis;
    }
}

// What is under the chosen name: a folder, a pipe, a read-only file, a loop of links.
TEST_F(PoruchyDisku, WhatIsUnderTheName) {
    const auto slozka = tmp.Cesta() / "cile";
    fs::create_directories(slozka / "slozka");
    ASSERT_EQ(::mkfifo((slozka / "roura").c_str(), 0600), 0);
    fs::create_symlink(slozka / "smycka2", slozka / "smycka1");
    fs::create_symlink(slozka / "smycka1", slozka / "smycka2");
    OverSelhani(slozka, "slozka", "pod tímto jménem je složka, ne soubor.", false);
    OverSelhani(slozka, "roura", "pod tímto jménem není obyčejný soubor (je to zařízení, roura nebo soket).", false);
    OverSelhani(slozka, "smycka1", "symbolické odkazy v cestě tvoří smyčku.", false);
    for (const auto& z : Ukladace(d, n, rozvrhy, ui.Ui())) {
        SCOPED_TRACE(z.Popis);
        Zapis(slozka / "jen_cteni", kStary);
        fs::permissions(slozka / "jen_cteni", fs::perms::owner_read);
        ui.Zpravy.Zpravy.clear();
        EXPECT_FALSE(z.Uloz((slozka / "jen_cteni").string()));
        ASSERT_EQ(ui.Zpravy.Zpravy.size(), 1u);
        EXPECT_EQ(ui.Zpravy.Zpravy[0].Text, "Soubor se nepodařilo uložit.\r\nSoubor: " + (slozka / "jen_cteni").string() +
                                                "\r\nPříčina: soubor je jen pro čtení.\r\n"
                                                "Povolte zápis do souboru, nebo jej uložte pod jiným jménem.");
        EXPECT_EQ(Precti(slozka / "jen_cteni"), kStary);
        fs::permissions(slozka / "jen_cteni", fs::perms::owner_all);
        fs::remove(slozka / "jen_cteni");
    }
}

// A real small file system, where the tests run as root and may mount one.
TEST_F(PoruchyDisku, AFullAndAReadOnlyFileSystem) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system";
    const auto bod = tmp.Cesta() / "maly";
    fs::create_directory(bod);
    if (::mount("tabulon-test", bod.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    struct Odpoj {
        fs::path bod;
        ~Odpoj() { ::umount2(bod.c_str(), MNT_DETACH); }
    } odpoj{bod};

    Zapis(bod / "soubor", kStary);
    {
        std::ofstream vypln(bod / "vypln", std::ios::binary);
        const std::string blok(4096, 'x');
        for (int i = 0; i < 64 && vypln.write(blok.data(), static_cast<std::streamsize>(blok.size())); ++i) {
        }
    }
    // Full to the last page.
    OverSelhani(bod, "soubor", kPlnyDisk);

    fs::remove(bod / "vypln");
    ASSERT_EQ(::mount(nullptr, bod.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    // An existing file and a new one: both are the read-only disk's fault.
    OverSelhani(bod, "soubor", "disk se složkou „" + bod.string() + "“ je připojen jen pro čtení.", false);
    OverSelhani(bod, "novy", "disk se složkou „" + bod.string() + "“ je připojen jen pro čtení.", false);
    EXPECT_EQ(Precti(bod / "soubor"), kStary);
}

}  // namespace
}  // namespace tabulon::testy
