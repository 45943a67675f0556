/*
 * Tests how TRozvrhy draws a chromosome, which holds a subject number per class and time slot,
 * into two grids: Tab1 with one block per class and Tab2 with one block per teacher. Each block is
 * days + 2 rows: a name row carrying the hour times, one row per day and an empty separator. So
 * with 5 days, class i's day d sits at row 1 + (i - 1) * 7 + d, and hour h sits at column h.
 * Clashes are marked "#", fixed subjects "$", and their colours depend on the highlight settings.
 * Further tests check the bounds of TTabulka, how control characters are cleaned out of cell text,
 * and ZamenOddelovac.
 */
#include "model/rozvrhy.h"

#include <gtest/gtest.h>

#include "rozvrhy_fixture.h"

namespace tabulon::testy {
namespace {


// Two classes, two teachers, 5 days x 8 hours:
// 1.A: Mat (Novák), Čj (Dvořák), fixed Tv (Dvořák); 2.B: Fyz (Novák), fixed Tv (Dvořák).
struct DveTridy : ::testing::Test {
    Prostredi p;
    int novak = 0, dvorak = 0, a = 0, b = 0;
    TChromozom r{};
    TZnacky z{};

    // Subject numbers 1 and 2 are ordinary lessons, and 21 is drawn as fixed ("$") in the tests
    // below. Both Tv subjects share Dvořák so the two classes can meet him in the same hour.
    void SetUp() override {
        novak = p.Ucitel("Novák");
        dvorak = p.Ucitel("Dvořák");
        a = p.Trida("1.A");
        b = p.Trida("2.B");
        p.Predmet(a, 1, "Mat", novak);
        p.Predmet(a, 2, "Čj", dvorak);
        p.Predmet(a, 21, "Tv", dvorak);
        p.Predmet(b, 1, "Fyz", novak);
        p.Predmet(b, 21, "Tv", dvorak);
    }
    // Stores a subject number, 0 for nothing or -1 for lunch, in the chromosome slot that p.Pole
    // gives for that day and hour.
    void Nastav(int trida, int den, int hod, int hodnota) {
        r[trida][p.Pole(den, hod)] = static_cast<std::int8_t>(hodnota);
    }
    // Sets the clash mark that Zobraz(r, z) turns into a "#" prefix.
    void Oznac(int trida, int den, int hod) { z[trida][p.Pole(den, hod)] = true; }
    const TTabulka& Tab1() const { return p.Rozvrhy.Tab1; }
    const TTabulka& Tab2() const { return p.Rozvrhy.Tab2; }
};

// Worked position: 2.B's block starts at row 8, so its Fyz on day 5, hour 8 lands at row 8 + 5 =
// 13, column 8. Column 9 stays white and empty.
TEST_F(DveTridy, LayoutTextsAndColoursOfBothTables) {
    Nastav(a, 1, 1, 1);
    Nastav(a, 2, 3, 2);
    Nastav(b, 5, 8, 1);
    // Set beforehand so the last check shows that drawing clears it.
    p.Data->VystupUlozen = true;
    p.Zobraz(r);
    const TNastaveni& n = p.Nastaveni;

    ASSERT_EQ(Tab1().Radku(), 35);
    ASSERT_EQ(Tab2().Radku(), 35);
    for (const TTabulka* t : {&Tab1(), &Tab2()}) {
        EXPECT_EQ(t->Text(0, 0), "");
        EXPECT_EQ(t->Text(0, 1), "\r\n1. hod");
        EXPECT_EQ(t->Text(0, 8), "\r\n8. hod");
        EXPECT_EQ(t->Text(0, 9), "");
        EXPECT_EQ(t->Bunka(0, 3).Barva, kBarvaTlacitka);
    }
    // Class 1.A at row 1, days at 2..6, separator 7; 2.B at row 8.
    EXPECT_EQ(Tab1().Bunka(1, 0), (TBunka{"\r\n1.A", n.BarvaZahl1, true}));
    EXPECT_EQ(Tab1().Bunka(1, 1), (TBunka{"\r\n8:00", n.BarvaZahl1, false}));
    EXPECT_EQ(Tab1().Bunka(1, 8), (TBunka{"\r\n15:00", n.BarvaZahl1, false}));
    EXPECT_EQ(Tab1().Bunka(1, 9), (TBunka{"", kBarvaBila, false}));
    EXPECT_EQ(Tab1().Bunka(2, 0), (TBunka{"\r\nPondělí", n.BarvaZahl1, false}));
    EXPECT_EQ(Tab1().Bunka(6, 0), (TBunka{"\r\nPátek", n.BarvaZahl1, false}));
    EXPECT_EQ(Tab1().Bunka(2, 1), (TBunka{"Mat\r\nNovák", n.BarvaTab1, false}));
    EXPECT_EQ(Tab1().Bunka(3, 3), (TBunka{"Čj\r\nDvořák", n.BarvaTab1, false}));
    EXPECT_EQ(Tab1().Bunka(2, 2), (TBunka{"", n.BarvaTab1, false}));
    EXPECT_EQ(Tab1().Bunka(7, 0), (TBunka{"", kBarvaTlacitka, false}));
    EXPECT_EQ(Tab1().Bunka(7, 1), (TBunka{"", kBarvaBila, false}));
    EXPECT_EQ(Tab1().Bunka(8, 0), (TBunka{"\r\n2.B", n.BarvaZahl1, true}));
    EXPECT_EQ(Tab1().Bunka(13, 8), (TBunka{"Fyz\r\nNovák", n.BarvaTab1, false}));
    EXPECT_EQ(Tab1().Text(15, 0), "");

    // Novák at row 1, Dvořák at row 8.
    EXPECT_EQ(Tab2().Bunka(1, 0), (TBunka{"\r\nNovák", n.BarvaZahl2, true}));
    EXPECT_EQ(Tab2().Bunka(1, 4), (TBunka{"\r\n11:00", n.BarvaZahl2, false}));
    EXPECT_EQ(Tab2().Bunka(3, 0), (TBunka{"\r\nÚterý", n.BarvaZahl2, false}));
    EXPECT_EQ(Tab2().Bunka(2, 1), (TBunka{"Mat\r\n1.A", n.BarvaTab2, false}));
    EXPECT_EQ(Tab2().Bunka(6, 8), (TBunka{"Fyz\r\n2.B", n.BarvaTab2, false}));
    EXPECT_EQ(Tab2().Bunka(2, 2), (TBunka{"", n.BarvaTab2, false}));
    EXPECT_EQ(Tab2().Bunka(8, 0), (TBunka{"\r\nDvořák", n.BarvaZahl2, true}));
    EXPECT_EQ(Tab2().Bunka(10, 3), (TBunka{"Čj\r\n1.A", n.BarvaTab2, false}));

    EXPECT_FALSE(p.Rozvrhy.Prazdne);
    EXPECT_FALSE(p.Data->VystupUlozen);
}

// Both classes have Novák in slot (1, 2). In Tab2, Novák's block starts at row 1, so day 1 is row
// 2, and that cell names only 1.A, the lower class.
TEST_F(DveTridy, ClashMarksBothClassesAndTheTeacherShowsTheLowerClass) {
    Nastav(a, 1, 2, 1);  // Mat, Novák
    Nastav(b, 1, 2, 1);  // Fyz, Novák
    Oznac(a, 1, 2);
    Oznac(b, 1, 2);
    p.Zobraz(r, z);
    const TNastaveni& n = p.Nastaveni;
    EXPECT_EQ(Tab1().Bunka(2, 2), (TBunka{"#Mat\r\nNovák", n.BarvaKonf, false}));
    EXPECT_EQ(Tab1().Bunka(9, 2), (TBunka{"#Fyz\r\nNovák", n.BarvaKonf, false}));
    EXPECT_EQ(Tab2().Bunka(2, 2), (TBunka{"#Mat\r\n1.A", n.BarvaKonf, false}));
}

// Both Tv lessons are fixed and share Dvořák at day 3, hour 5, so they get "$" and BarvaDef rather
// than "#". Dvořák's block starts at row 8, so the teacher cell is row 11, and it names 1.A.
TEST_F(DveTridy, FixedSubjectsOfOneTeacherAtOneHourAreMarkedFixedNotClashing) {
    Nastav(a, 3, 5, 21);
    Nastav(b, 3, 5, 21);
    p.Zobraz(r);
    const TNastaveni& n = p.Nastaveni;
    EXPECT_EQ(Tab1().Bunka(4, 5), (TBunka{"$Tv\r\nDvořák", n.BarvaDef, false}));
    EXPECT_EQ(Tab1().Bunka(11, 5), (TBunka{"$Tv\r\nDvořák", n.BarvaDef, false}));
    EXPECT_EQ(Tab2().Bunka(11, 5), (TBunka{"$Tv\r\n1.A", n.BarvaDef, false}));
}

// With both highlights off, the "#" and "$" prefixes stay in the text while the colours fall back
// to BarvaTab1 and BarvaTab2.
TEST_F(DveTridy, HighlightingOffKeepsTheMarksInTheNormalColours) {
    p.Nastaveni.ZvyraznitKonf = false;
    p.Nastaveni.ZvyraznitDef = false;
    Nastav(a, 1, 1, 1);
    Nastav(b, 1, 1, 1);
    Oznac(a, 1, 1);
    Oznac(b, 1, 1);
    Nastav(a, 2, 1, 21);
    p.Zobraz(r, z);
    const TNastaveni& n = p.Nastaveni;
    EXPECT_EQ(Tab1().Bunka(2, 1), (TBunka{"#Mat\r\nNovák", n.BarvaTab1, false}));
    EXPECT_EQ(Tab1().Bunka(3, 1), (TBunka{"$Tv\r\nDvořák", n.BarvaTab1, false}));
    EXPECT_EQ(Tab2().Bunka(2, 1), (TBunka{"#Mat\r\n1.A", n.BarvaTab2, false}));
    EXPECT_EQ(Tab2().Bunka(10, 1), (TBunka{"$Tv\r\n1.A", n.BarvaTab2, false}));
}

// A value of -1 draws a lone line break in the class cell and nothing at all in any teacher cell.
TEST_F(DveTridy, LunchCellIsALoneLineBreakInNoTeachersBlock) {
    Nastav(a, 1, 5, -1);
    p.Zobraz(r);
    EXPECT_EQ(Tab1().Bunka(2, 5), (TBunka{"\r\n", p.Nastaveni.BarvaTab1, false}));
    for (int t = 1; t <= 2; ++t)
        for (int den = 1; den <= 5; ++den)
            for (int h = 1; h <= 8; ++h) EXPECT_EQ(Tab2().Text(1 + (t - 1) * 7 + den, h), "");
}

// Volný is the third teacher, so the block starts at 1 + 2 * 7 = 15. Its name is drawn even though
// every lesson cell stays empty.
TEST_F(DveTridy, TeacherWithoutLessonsKeepsAnEmptyBlock) {
    const int prazdny = p.Ucitel("Volný");
    Nastav(a, 1, 1, 1);
    p.Zobraz(r);
    const int zac = 1 + (prazdny - 1) * 7;
    EXPECT_EQ(Tab2().Text(zac, 0), "\r\nVolný");
    for (int den = 1; den <= 5; ++den)
        for (int h = 1; h <= 8; ++h)
            EXPECT_EQ(Tab2().Bunka(zac + den, h), (TBunka{"", p.Nastaveni.BarvaTab2, false}));
}

// A second drawing rewrites only the lesson cells, leaving edited header texts in place. The cell
// cleared to 0 is emptied in both grids, and Čj moves to Dvořák's day-1 row, 8 + 1 = 9, column 2.
TEST_F(DveTridy, LaterDrawingsChangeLessonCellsOnlyEvenAfterEdits) {
    Nastav(a, 1, 1, 1);
    p.Zobraz(r);
    p.Rozvrhy.Tab1.NastavText(1, 0, "upraveno");
    p.Rozvrhy.Tab1.NastavText(2, 0, "den");
    p.Rozvrhy.Tab2.NastavText(0, 1, "hodina");
    Nastav(a, 1, 1, 0);
    Nastav(a, 1, 2, 2);
    p.Zobraz(r);
    EXPECT_EQ(Tab1().Text(1, 0), "upraveno");
    EXPECT_EQ(Tab1().Text(2, 0), "den");
    EXPECT_EQ(Tab2().Text(0, 1), "hodina");
    EXPECT_EQ(Tab1().Text(2, 1), "");
    EXPECT_EQ(Tab1().Text(2, 2), "Čj\r\nDvořák");
    EXPECT_EQ(Tab2().Text(2, 1), "");
    EXPECT_EQ(Tab2().Text(9, 2), "Čj\r\n1.A");
}

// SmazRozvrhy empties the lesson cells and the name row's hour times but keeps cell colours, the
// hour header and the day names. It leaves VystupUlozen as it was. The edited class name comes
// back on the next drawing.
TEST_F(DveTridy, SmazRozvrhyEmptiesLessonsAndTheNextDrawingWritesHeadersAgain) {
    Nastav(a, 1, 1, 21);
    p.Zobraz(r);
    p.Data->VystupUlozen = false;
    p.Rozvrhy.Tab1.NastavText(1, 0, "upraveno");
    p.Rozvrhy.SmazRozvrhy();
    EXPECT_TRUE(p.Rozvrhy.Prazdne);
    EXPECT_FALSE(p.Data->VystupUlozen);
    EXPECT_EQ(Tab1().Bunka(2, 1), (TBunka{"", p.Nastaveni.BarvaDef, false}));  // colour stays
    EXPECT_EQ(Tab1().Text(1, 1), "");
    EXPECT_EQ(Tab1().Text(0, 1), "\r\n1. hod");
    EXPECT_EQ(Tab1().Text(2, 0), "\r\nPondělí");
    p.Zobraz(r);
    EXPECT_EQ(Tab1().Bunka(1, 0), (TBunka{"\r\n1.A", p.Nastaveni.BarvaZahl1, true}));
    EXPECT_EQ(Tab1().Text(2, 1), "$Tv\r\nDvořák");
}

// SmazRozvrhyVse empties every cell, colours row 0 and column 0 like buttons and everything else
// white, and marks the output as saved. The result equals a default-constructed TRozvrhy.
TEST_F(DveTridy, SmazRozvrhyVseGivesTheClearedLook) {
    Nastav(a, 1, 1, 1);
    p.Zobraz(r);
    p.Rozvrhy.SmazRozvrhyVse(*p.Data);
    EXPECT_TRUE(p.Rozvrhy.Prazdne);
    EXPECT_TRUE(p.Data->VystupUlozen);
    for (const TTabulka* t : {&Tab1(), &Tab2()})
        for (int radek = 0; radek < t->Radku(); ++radek)
            for (int c = 0; c < TTabulka::kSloupcu; ++c) {
                const TBarva barva = (radek == 0 || c == 0) ? kBarvaTlacitka : kBarvaBila;
                EXPECT_EQ(t->Bunka(radek, c), (TBunka{"", barva, false})) << radek << "," << c;
            }
    EXPECT_EQ(TRozvrhy{}, p.Rozvrhy);  // as at start-up
}

// Rows are max(35, blocks * (days + 2)). Worked cases: 3 classes * 7 = 21 gives 35, 10 * 7 = 70,
// 25 * 8 = 200, and 50 teachers * 9 = 450.
TEST(ZobrazRozvrhy, RowCountsFollowClassesTeachersAndDays) {
    struct Pripad {
        int tridy, ucitele, dnu, radkuTrid, radkuUcitelu;
    };
    const Pripad pripady[] = {
        {3, 0, 5, 35, 35}, {10, 2, 5, 70, 35}, {1, 50, 7, 35, 450}, {25, 4, 6, 200, 35},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::to_string(c.tridy) + " classes, " + std::to_string(c.ucitele) + " teachers");
        Prostredi p(c.dnu, 3);
        for (int i = 0; i < c.ucitele; ++i) p.Ucitel("U" + std::to_string(i + 1));
        for (int i = 0; i < c.tridy; ++i) p.Trida("T" + std::to_string(i + 1));
        p.Zobraz({});
        EXPECT_EQ(p.Rozvrhy.Tab1.Radku(), c.radkuTrid);
        EXPECT_EQ(p.Rozvrhy.Tab2.Radku(), c.radkuUcitelu);
        // The last class block's day rows are used, nothing after them.
        const int posledni = c.tridy * (c.dnu + 2) - 1;
        EXPECT_EQ(p.Rozvrhy.Tab1.Text(posledni, 0), "\r\n" + p.Nastaveni.NazvyDnu[c.dnu]);
        EXPECT_EQ(p.Rozvrhy.Tab1.Text(posledni + 1, 0), "");
        if (c.ucitele == 0) {
            EXPECT_EQ(p.Rozvrhy.Tab2.Text(1, 0), "");
        }
    }
}

// Teacher 200 does not exist, so Mat is drawn with an empty teacher line. Subject numbers 90 and
// -7 are not in the record, so their cells stay empty; unlike -1, -7 is not drawn as lunch.
TEST(ZobrazRozvrhy, ValuesAndTeachersOutsideTheRecordDrawNothingOutsideIt) {
    Prostredi p;
    p.Ucitel("Novák");
    const int t = p.Trida("1.A");
    p.Predmet(t, 1, "Mat", 200);  // a hand-edited record
    TChromozom r{};
    r[t][1] = 1;
    r[t][2] = 90;
    r[t][3] = -7;
    p.Zobraz(r);
    EXPECT_EQ(p.Rozvrhy.Tab1.Text(2, 1), "Mat\r\n");
    EXPECT_EQ(p.Rozvrhy.Tab1.Text(2, 2), "");
    EXPECT_EQ(p.Rozvrhy.Tab1.Text(2, 3), "");
}

// A new table has 35 rows. Writes past the last row, past the columns or at a negative row are
// dropped. ZajistiRadek ignores rows beyond kMaxRadku; otherwise it grows the table to that row,
// colouring new cells like the rest: button colour in column 0, white elsewhere.
TEST(TTabulka, ReadsOutsideAreEmptyAndWritesOutsideAreIgnored) {
    TTabulka t;
    t.NastavText(35, 1, "x");
    t.NastavText(1, 15, "x");
    t.NastavText(-1, 0, "x");
    EXPECT_EQ(t.Radku(), 35);
    EXPECT_EQ(t.Text(35, 1), "");
    EXPECT_EQ(t.Text(1, 15), "");
    t.ZajistiRadek(TTabulka::kMaxRadku + 5);
    EXPECT_EQ(t.Radku(), 35);
    t.ZajistiRadek(99);
    EXPECT_EQ(t.Radku(), 100);
    EXPECT_EQ(t.Bunka(99, 0).Barva, kBarvaTlacitka);
    EXPECT_EQ(t.Bunka(99, 1).Barva, kBarvaBila);
}

// Every way into the grid cleans the text: an edit, a drawing, a file read.
TEST(TTabulka, ControlCharactersNeverReachACell) {
    // The cleaning rules shown: any lone CR or LF becomes CRLF and LF CR becomes two breaks, a tab
    // becomes a space, and other C0 controls, DEL and C1 controls are dropped. The "[31m" left
    // over from an escape sequence stays, as do a no-break space and a cut UTF-8 lead byte.
    struct Pripad {
        std::string text;
        std::string bunka;
    };
    const Pripad pripady[] = {
        {"Mat\r\nNovák", "Mat\r\nNovák"},
        {"Mat\tNovák", "Mat Novák"},
        {"\tMat\r\n\tNovák\t", " Mat\r\n Novák "},
        {"Mat\nNovák", "Mat\r\nNovák"},
        {"Mat\rNovák", "Mat\r\nNovák"},
        {"Mat\n\rNovák", "Mat\r\n\r\nNovák"},
        {"Mat\r", "Mat\r\n"},
        {std::string("M\0a\x01t\x1b[31m\x7f", 11), "Mat[31m"},
        {"Ma\xc2\x85t\xc2\x9f", "Mat"},                   // C1 controls (NEL, APC)
        {"Čj \xc2\xa0Ř", "Čj \xc2\xa0Ř"},              // a no-break space is no control
        {"\xc2", "\xc2"},                                    // a cut sequence is left to the encoder
        {"", ""},
    };
    // Each case goes through all three routes: the cleaning function itself, NastavText and
    // Nastav.
    for (const auto& c : pripady) {
        EXPECT_EQ(CistyTextBunky(c.text), c.bunka) << c.text;
        TTabulka t;
        t.NastavText(1, 1, c.text);
        EXPECT_EQ(t.Text(1, 1), c.bunka) << c.text;
        t.Nastav(2, 2, TBunka{c.text, kBarvaBila, false});
        EXPECT_EQ(t.Text(2, 2), c.bunka) << c.text;
    }
}

// From the table: with a separator other than CRLF, the first CRLF becomes that separator; with
// CRLF as the separator, the first "|" becomes CRLF. A text that is only a line break comes out
// empty, and a text with nothing to replace is returned as it is.
TEST(ZamenOddelovac, FirstOccurrenceOnly) {
    struct Pripad {
        const char* text;
        const char* oddelovac;
        const char* vysledek;
    };
    const Pripad pripady[] = {
        {"", "|", ""},
        {"\r\n", "|", ""},
        {"\r\n", "\r\n", ""},
        {"Mat\r\nNovák", "|", "Mat|Novák"},
        {"Mat\r\nNovák", "", "MatNovák"},
        {"Mat\r\nNovák", "<br>", "Mat<br>Novák"},
        {"a\r\nb\r\nc", "|", "a|b\r\nc"},
        {"Mat|Novák|x", "\r\n", "Mat\r\nNovák|x"},
        {"\r\n8:00", "", "8:00"},
        {"bez zlomu", "|", "bez zlomu"},
        {"bez svislice", "\r\n", "bez svislice"},
        {"|", "\r\n", "\r\n"},
    };
    for (const auto& c : pripady) EXPECT_EQ(ZamenOddelovac(c.text, c.oddelovac), c.vysledek) << c.text;
}

}  // namespace
}  // namespace tabulon::testy
