// Faults on disk: a full disk, an I/O error, a read-only or vanished folder,
// a name too long. Every save reports "Soubor se nepodařilo uložit." (config.ini
// is saved silently), leaves the previous file byte for byte, and leaves
// nothing half-written next to it.
#include <gtest/gtest.h>
#include <sys/mount.h>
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
    // when predchozi is set.
    void OverSelhani(const fs::path& slozka, const std::string& jmeno, bool predchozi = true) {
        for (const auto& z : Ukladace(d, n, rozvrhy, ui.Ui())) {
            SCOPED_TRACE(z.Popis);
            std::error_code ec;
            if (fs::is_directory(slozka, ec) && predchozi) Zapis(slozka / jmeno, kStary);
            const auto pred = fs::is_directory(slozka, ec) ? Soubory(slozka) : std::vector<std::string>();
            ui.Zpravy.Zpravy.clear();
            const bool ok = z.Uloz((slozka / jmeno).string());
            if (std::string(z.Popis) != "config.ini") {
                EXPECT_FALSE(ok);
                ASSERT_EQ(ui.Zpravy.Zpravy.size(), 1u);
                EXPECT_EQ(ui.Zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba);
                EXPECT_EQ(ui.Zpravy.Zpravy[0].Text, "Soubor se nepodařilo uložit.");
            }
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

constexpr TFunkceZapisu kPoruchy[] = {&PlnyDisk, &PlnyPoChvili, &ChybaVstupu};

TEST_F(PoruchyDisku, AnInjectedFailingWriter) {
    for (TFunkceZapisu z : kPoruchy) {
        ui.Zapis = z;
        OverSelhani(tmp.Cesta(), "soubor");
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
    for (TFunkceZapisu z : kPoruchy) {
        TTest test;
        test.Zapis = z;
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
    OverSelhani(slozka, "soubor", false);
    OverSelhani(tmp.Cesta(), std::string(256, 'n'), false);
    // The longest name there is can be saved: the temporary name is short.
    for (const auto& z : Ukladace(d, n, rozvrhy, ui.Ui())) {
        const auto jmeno = tmp / std::string(255, 'd');
        fs::remove(jmeno);
        EXPECT_TRUE(z.Uloz(jmeno)) << z.Popis;
        EXPECT_TRUE(fs::is_regular_file(jmeno)) << z.Popis;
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
    OverSelhani(bod, "soubor");

    fs::remove(bod / "vypln");
    ASSERT_EQ(::mount(nullptr, bod.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    OverSelhani(bod, "soubor", false);
    OverSelhani(bod, "novy", false);
    EXPECT_EQ(Precti(bod / "soubor"), kStary);
}

}  // namespace
}  // namespace tabulon::testy
