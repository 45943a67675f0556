// The .dat input file: byte-exact records, version check, broken files.
#include <gtest/gtest.h>

#include <random>

#include "model/data.h"
#include "model/toky_vstupu.h"
#include "model/zaznam_dat.h"
#include "docasna_slozka.h"
#include "falesne_rozhrani.h"
#include "ukazka_dat.h"

namespace tabulon::testy {
namespace {


// Fills everything the counts hide (and the pads, and name bytes past their
// length) with noise: the file must carry it unchanged.
void ZasumMimoPocty(TZaznamDat& z) {
    // The fixed seed 7 gives the same noise on every run, so a failure reproduces exactly.
    std::mt19937 r(7);
    auto sum = [&](void* p, std::size_t n) {
        auto* b = static_cast<unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(r());
    };
    sum(&z.Pad9, 1);
    sum(&z.Pad13, 1);
    sum(&z.Pad25, 1);
    // The slice starts just past the last used group and runs to the end of the array: with PocSk
    // == 2 it covers Skupiny[2] onward, kMaxSkupin - 2 entries.
    sum(&z.Skupiny[z.PocSk], sizeof(TSkupinaDat) * (kMaxSkupin - z.PocSk));
    sum(&z.Ucitele[z.PocUc], sizeof(TRetezecDat<25>) * (kMaxUcitelu - z.PocUc));
    sum(&z.Tridy[z.PocTr], sizeof(TTridaDat) * (kMaxTrid - z.PocTr));
    // Only the first teacher's name gets noise past its length, in the bytes from Delka up to 25.
    sum(z.Ucitele[0].Znaky.data() + z.Ucitele[0].Delka, 25 - z.Ucitele[0].Delka);
}

// The record must reach the file byte for byte, noise included, and reading that file and saving
// it again must give the same bytes.
TEST(VstupDat, WrittenFileIsTheRecordAndReadsBackToIdenticalBytes) {
    TDocasnaSlozka tmp;
    TData a;
    NaplnUkazku(a);
    a.Vstup.Verze.Nastav("3.1");
    TZaznamDat zasumeny = ZaznamDat(a.Vstup);
    ZasumMimoPocty(zasumeny);
    // The noise reaches the program the one way it can: in a .dat file.
    ASSERT_TRUE(a.CtiDat(ObrazZaznamu(zasumeny)));
    // All four section flags are false, yet the file below is still the whole record, so the flags
    // do not shorten a .dat save.
    ASSERT_TRUE(a.UlozVstup(tmp / "a.dat", TOddily{false, false, false, false}));
    EXPECT_EQ(a.Vstup.Verze.Str(), "3.1");
    const auto soubor = Precti(tmp / "a.dat");
    // The size check comes first so that a short or padded write fails here, before the content
    // comparisons.
    ASSERT_EQ(soubor.size(), 23220u);
    EXPECT_EQ(soubor, Bajty(a.Vstup));
    // Matching the noisy image shows the noise passed unchanged through CtiDat, the stored record
    // and UlozVstup.
    EXPECT_EQ(soubor, ObrazZaznamu(zasumeny));

    TData b;
    ASSERT_TRUE(b.NactiDat(tmp / "a.dat"));
    ASSERT_TRUE(b.UlozDat(tmp / "b.dat"));
    EXPECT_EQ(Precti(tmp / "b.dat"), soubor);
    // b never saw the sample, so these values can only have come from the file.
    EXPECT_EQ(b.PocDnu, 6);
    EXPECT_EQ(b.PocHod, 8);
    EXPECT_EQ(b.KapacitaSk[2], 42);
}

// Two whole records followed by three stray bytes: the second record wins and the tail is dropped.
TEST(VstupDat, TheLastWholeRecordCountsAndATailIsIgnored) {
    TDocasnaSlozka tmp;
    TData d;
    NaplnUkazku(d);
    d.Vstup.Verze.Nastav("3.1");
    const auto prvni = Bajty(d.Vstup);
    d.Vstup.PocTr = 1;
    d.Vstup.PocElit = 0;  // repaired on reading
    d.Vstup.Trida(1).Predmet(0).Uc = 3;  // sentinels are reset on reading
    const auto druhy = Bajty(d.Vstup);
    // Had the first record been used, PocTr would read back as the sample's 2, not 1.
    Zapis(tmp / "x.dat", prvni + druhy + "abc");

    TData e;
    ASSERT_TRUE(e.NactiDat(tmp / "x.dat"));
    EXPECT_EQ(e.Vstup.PocTr, 1);
    // PocElit was written as 0 and must come back raised to 1.
    EXPECT_EQ(e.Vstup.PocElit, 1);
    EXPECT_EQ(e.Vstup.Trida(1).Predmet(0).Uc, 0);
}

// Only the first character counts: "31" and "3x" pass, while "x3" and the empty version fail with
// SpatnaVerze.
TEST(VstupDat, VersionMustBeginWithThree) {
    TDocasnaSlozka tmp;
    const std::pair<const char*, bool> pripady[] = {
        {"3.1", true}, {"3.0", true}, {"3x", true}, {"3", true}, {"2.1", false}, {"", false}, {"31", true}, {"x3", false},
    };
    for (const auto& [verze, prijmout] : pripady) {
        TData zdroj;
        NaplnUkazku(zdroj);
        zdroj.Vstup.Verze.Nastav(verze);
        Zapis(tmp / "v.dat", Bajty(zdroj.Vstup));
        TData d;
        // A snapshot of the untouched default record, to prove a refused file changes nothing.
        const auto pred = Bajty(d.Vstup);
        const TVysledek v = d.NactiDat(tmp / "v.dat");
        EXPECT_EQ(v.Ok(), prijmout) << verze;
        if (!prijmout) {
            EXPECT_EQ(Bajty(d.Vstup), pred) << verze;
            EXPECT_EQ(v.Druh(), TChyba::SpatnaVerze) << verze;
        }
    }
}

TEST(VstupDat, MissingEmptyAndTruncatedFilesAreRefusedWithoutTouchingTheData) {
    TDocasnaSlozka tmp;
    TData zdroj;
    NaplnUkazku(zdroj);
    zdroj.Vstup.Verze.Nastav("3.1");
    const auto cely = Bajty(zdroj.Vstup);
    Zapis(tmp / "prazdny.dat", "");
    // 23219 bytes is one byte short of a whole record.
    Zapis(tmp / "kratky.dat", cely.substr(0, 23219));
    Zapis(tmp / "bajt.dat", "3");

    TData d;
    const auto pred = Bajty(d.Vstup);
    for (const char* jmeno : {"chybi.dat", "prazdny.dat", "kratky.dat", "bajt.dat", ""}) {
        EXPECT_FALSE(d.NactiDat(tmp / jmeno).Ok()) << jmeno;
        EXPECT_EQ(Bajty(d.Vstup), pred) << jmeno;
    }
    // Not regular files: a device without end, a folder.
    EXPECT_FALSE(d.NactiDat("/dev/zero").Ok());
    // The .ini reader must refuse the endless device as well.
    EXPECT_FALSE(d.NactiIni("/dev/zero").Ok());
    // The temporary folder's own path, a directory and not a file.
    EXPECT_FALSE(d.NactiDat(tmp.Cesta().string()).Ok());
    EXPECT_EQ(Bajty(d.Vstup), pred);
}

TEST(VstupDat, AFailedWriteReportsAndLeavesTheOldFile) {
    TDocasnaSlozka tmp;
    TFalesneZpravy zpravy;
    TData d;
    // A folder under the target name makes the write fail.
    std::filesystem::create_directory(tmp.Cesta() / "slozka.dat");
    d.VstupUlozen = false;
    // Only the first of the three interface slots is filled, with the fake message list; the other
    // two are null.
    EXPECT_FALSE(UlozVstup(d, tmp / "slozka.dat", TOddily::Vse(), {&zpravy, nullptr, nullptr}));
    EXPECT_FALSE(d.VstupUlozen);
    ASSERT_EQ(zpravy.Zpravy.size(), 1u);
    EXPECT_EQ(zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba);
    EXPECT_EQ(zpravy.Zpravy[0].Text, "Soubor se nepodařilo uložit.\r\nSoubor: " + tmp / "slozka.dat" +
                                         "\r\nPříčina: pod tímto jménem je složka, ne soubor.\r\nZvolte jiné jméno souboru.");
    // The folder is still there, so the failed save removed nothing at that name.
    EXPECT_TRUE(std::filesystem::is_directory(tmp.Cesta() / "slozka.dat"));
}

}  // namespace
}  // namespace tabulon::testy
