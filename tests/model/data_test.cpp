/*
 * Checks that a new TData describes one group with one empty class on a five-day, eight-hour grid.
 * It also checks that Normalizuj widens the shared grid to cover every group's teaching window and
 * works out each group's capacity. The last two tests cover the record image, whose 16-bit fields
 * are written low byte first, and the bounded length of TRetezecDat.
 */
#include "model/data.h"
#include "model/zaznam_dat.h"

#include <gtest/gtest.h>

namespace tabulon::testy {
namespace {

TEST(TData, NewProblemIsOneGroupOneEmptyClassFiveByEight) {
    TData d;
    EXPECT_EQ(d.Vstup.PocSk, 1);
    EXPECT_EQ(d.Vstup.PocUc, 0);
    EXPECT_EQ(d.Vstup.PocTr, 1);
    EXPECT_EQ(d.PocDnu, 5);
    EXPECT_EQ(d.PocHod, 8);
    EXPECT_EQ(d.PocPoli, 40);
    EXPECT_EQ(d.KapacitaSk[1], 40);
    EXPECT_EQ(d.Vstup.Trida(1).Nazev.Str(), "Třída 1");
    for (int s = -1; s <= 25; ++s) {
        EXPECT_EQ(d.Vstup.Trida(1).Predmet(s).Uc, 0);
        EXPECT_EQ(d.Vstup.Trida(1).Predmet(s).Delka, 1);
    }
    EXPECT_EQ(d.Vstup.PocJed, 100);
    EXPECT_EQ(d.Vstup.PrvdMutKlasik, 5);
}

// Group 1 spans days 1–5 and hours 1–6, giving 5 × 6 = 30 slots. Group 2 spans days 1–6 and hours
// 2–8, giving 6 × 7 = 42. The shared grid takes the largest day and hour, 6 × 8 = 48. PocElit 0 is
// raised to 1, and the teacher index 7 is cleared because the problem has no teachers.
TEST(TData, GroupsWithDifferentWindowsShareOneGrid) {
    TData d;
    d.Vstup.PocSk = 2;
    auto& g1 = d.Vstup.Skupina(1);
    g1.ZacVyucDen = 1; g1.KonVyucDen = 5; g1.ZacVyucHod = 1; g1.KonVyucHod = 6;
    auto& g2 = d.Vstup.Skupina(2);
    g2.ZacVyucDen = 1; g2.KonVyucDen = 6; g2.ZacVyucHod = 2; g2.KonVyucHod = 8;
    d.Vstup.PocElit = 0;
    d.Vstup.Trida(1).Predmet(0).Uc = 7;
    d.Normalizuj();
    EXPECT_EQ(d.PocDnu, 6);
    EXPECT_EQ(d.PocHod, 8);
    EXPECT_EQ(d.PocPoli, 48);
    EXPECT_EQ(d.KapacitaSk[1], 30);
    EXPECT_EQ(d.KapacitaSk[2], 42);
    EXPECT_EQ(d.Vstup.PocElit, 1);
    EXPECT_EQ(d.Vstup.Trida(1).Predmet(0).Uc, 0);
}

// PocCyklu sits at bytes 14 and 15 of the image, so 0x1234 appears as 0x34 then 0x12. Making the
// image leaves the structure's own value unchanged.
TEST(TVstupniData, SixteenBitFieldsAreLittleEndian) {
    TVstupniData v{};
    v.PocCyklu = 0x1234;
    const std::string b = ObrazDat(v);
    EXPECT_EQ(static_cast<unsigned char>(b[14]), 0x34);
    EXPECT_EQ(static_cast<unsigned char>(b[15]), 0x12);
    EXPECT_EQ(v.PocCyklu, 0x1234);
}

// A length byte of 200 in a 25-byte string still yields only 25 characters, and Nastav cuts 40
// characters down to 25.
TEST(TRetezecDat, OverlongLengthByteNeverReadsPastTheCapacity) {
    TRetezecDat<25> s{};
    s.Delka = 200;
    EXPECT_EQ(s.Text().size(), 25u);
    s.Nastav(std::string(40, 'x'));
    EXPECT_EQ(s.Delka, 25);
}

}  // namespace
}  // namespace tabulon::testy
