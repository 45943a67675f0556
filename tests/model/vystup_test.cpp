/*
 * Tests the timetable text output and the reader that parses it back. TextVystupu turns the two
 * drawn grids, Tab1 for classes and Tab2 for teachers, into CP1250 lines ended by CRLF with cells
 * split by ";". CtiVystup parses such text into a TNactenyVystup holding both grids and the status
 * line. Most tests round-trip: they draw with Prostredi or MalyRozvrh, write, read back and expect
 * RozdilTabulek to report no difference. The fixture tests drive UlozVystup, ZapisVystup,
 * OtevriVystup and UlozHTML through scripted dialogs, checking the chosen name, the banner and the
 * VystupUlozen flag, and that a failure leaves older files and grids as they were.
 */
#include "model/vystup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "docasna_slozka.h"
#include "maly_rozvrh.h"
#include "model/html_export.h"

namespace tabulon::testy {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the CRLF and CP1250 bytes as they are; a file that cannot be opened yields an
// empty string.
std::string Obsah(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Zapis(const fs::path& p, const std::string& obsah) {
    std::ofstream(p, std::ios::binary) << obsah;
}

// A failed parse is recorded as a test failure, but whatever was read is still returned.
TNactenyVystup Precti(const std::string& obsah, const TNastaveni& n) {
    TNactenyVystup v;
    EXPECT_TRUE(CtiVystup(obsah, n, v).Ok());
    return v;
}

TEST(TextVystupu, ExactLinesOfASmallTimetable) {
    MalyRozvrh m;
    // The expected text is the fixture's file converted to CP1250.
    EXPECT_EQ(TextVystupu(m.P.Rozvrhy, m.P.Okno.Stav()), SouborCp1250(MalyRozvrh::kSoubor));
}

TEST(TextVystupu, OneClassFiveDaysEightHoursTwoTeachers) {
    Prostredi p;
    p.Ucitel("A");
    p.Ucitel("B");
    p.Trida("1.A");
    p.Zobraz({});
    const std::string s = TextVystupu(p.Rozvrhy, "stav");
    std::vector<std::string> radky;
    // Splits on CRLF; every line, the last one too, must end with CRLF or the ASSERT stops the
    // test.
    for (std::size_t zac = 0; zac < s.size();) {
        const auto konec = s.find("\r\n", zac);
        ASSERT_NE(konec, std::string::npos);
        radky.push_back(s.substr(zac, konec - zac));
        zac = konec + 2;
    }
    // version, header, 6 + empty, teacher header, 2 x (6 + empty), status
    ASSERT_EQ(radky.size(), 1u + 1 + 7 + 1 + 14 + 1);
    // Index map: 0 version, 1 class header, 2 the class row, 3 to 7 the days, 8 blank, 9 teacher
    // header, 10 and 17 the teacher rows, 16 and 23 blanks, 24 status.
    EXPECT_EQ(radky[1], ";1. hod;2. hod;3. hod;4. hod;5. hod;6. hod;7. hod;8. hod;");
    // The label row puts "|" before each start time.
    EXPECT_EQ(radky[2], "1.A;|8:00;|9:00;|10:00;|11:00;|12:00;|13:00;|14:00;|15:00;");
    // The CP1250 bytes of the first day's name, followed by eight empty cells.
    EXPECT_EQ(radky[3], "Pond\xECl\xED;;;;;;;;;");
    EXPECT_EQ(radky[8], "");
    // The teacher table repeats the class table's header line.
    EXPECT_EQ(radky[9], radky[1]);
    EXPECT_EQ(radky[16], "");
    EXPECT_EQ(radky[17], "B;|8:00;|9:00;|10:00;|11:00;|12:00;|13:00;|14:00;|15:00;");
    EXPECT_EQ(radky[23], "");
    // The status line is the given text after a leading "|".
    EXPECT_EQ(radky[24], "|stav");
}

TEST(TextVystupu, EditedCellsAndTheLastBlockAtTheGridsEnd) {
    // 5 classes of 5 days fill rows 1..34 of 35: the last block ends with
    // the grid, and still gets its empty line.
    Prostredi p;
    for (int i = 1; i <= 5; ++i) p.Trida("T" + std::to_string(i));
    p.Zobraz({});
    ASSERT_EQ(p.Rozvrhy.Tab1.Radku(), 35);
    auto& t = p.Rozvrhy.Tab1;
    t.NastavText(2, 1, "jeden řádek");
    t.NastavText(2, 2, "a\r\nb\r\nc");       // three lines
    t.NastavText(2, 3, "x;y|z\r\nw");         // the user's own separators
    t.NastavText(2, 4, "\n");                 // a bare line feed: a line break in the grid
    const std::string s = TextVystupu(p.Rozvrhy, "");
    // Of the line breaks in a cell, the first is written as "|" and each later one as a space:
    // "a\r\nb\r\nc" gives "a|b c". The user's ";" and "|" go out unchanged, and the bare "\n" cell
    // is written empty.
    EXPECT_NE(s.find(Utf8NaCp1250("Pondělí;jeden řádek;a|b c;x;y|z|w;;;;;;\r\n")), std::string::npos);
    EXPECT_NE(s.find("T5;|8:00;|9:00;|10:00;|11:00;|12:00;|13:00;|14:00;|15:00;\r\n"), std::string::npos);
    // After the last day of the last block comes its blank line, then the teacher header.
    EXPECT_NE(s.find(Utf8NaCp1250("Pátek;;;;;;;;;\r\n\r\n;1. hod")), std::string::npos);

    // The multi-line cell must not shift the rows after it.
    const TNactenyVystup v = Precti(s, p.Nastaveni);
    // On reading, the first "|" in a cell becomes a line break, so "a|b c" returns as "a\r\nb c",
    // and the user's ";" splits "x;y|z|w" into two cells.
    EXPECT_EQ(v.Rozvrhy.Tab1.Text(2, 1), "jeden řádek");
    EXPECT_EQ(v.Rozvrhy.Tab1.Text(2, 2), "a\r\nb c");
    EXPECT_EQ(v.Rozvrhy.Tab1.Text(2, 3), "x");
    EXPECT_EQ(v.Rozvrhy.Tab1.Text(2, 4), "y\r\nz|w");
    // Label cells read back with a leading CRLF; row 29 is the label of the fifth class.
    EXPECT_EQ(v.Rozvrhy.Tab1.Text(3, 0), "\r\nÚterý");
    EXPECT_EQ(v.Rozvrhy.Tab1.Text(29, 0), "\r\nT5");
}

TEST(TextVystupu, EmptyLabelsAreWrittenAsABlankSoNoRowLooksLikeAHeader) {
    Prostredi p(2, 2);
    p.Nastaveni.NazvyDnu[2] = "";
    p.Ucitel("");
    const int a = p.Trida("");
    p.Predmet(a, 1, "Mat", 1);
    TChromozom r{};
    r[a][1] = 1;
    p.Zobraz(r);
    const std::string s = TextVystupu(p.Rozvrhy, "");
    // The empty day name and the empty labels are written as a single space, so no row starts with
    // ";" like a header; "Mat|" is a subject with an empty teacher, and the final "|" is the empty
    // status.
    EXPECT_EQ(s, Utf8NaCp1250(";[Verze 3.1]\r\n;1. hod;2. hod;\r\n"
                              " ;|8:00;|9:00;\r\nPondělí;Mat|;;\r\n ;;;\r\n\r\n"
                              ";1. hod;2. hod;\r\n"
                              " ;|8:00;|9:00;\r\nPondělí;Mat|;;\r\n ;;;\r\n\r\n|\r\n"));
    const TNactenyVystup v = Precti(s, p.Nastaveni);
    EXPECT_EQ(RozdilTabulek(v.Rozvrhy.Tab1, p.Rozvrhy.Tab1), "");
    EXPECT_EQ(RozdilTabulek(v.Rozvrhy.Tab2, p.Rozvrhy.Tab2), "");
    // The blank label reads back as a bare CRLF, without the space.
    EXPECT_EQ(v.Rozvrhy.Tab1.Text(3, 0), "\r\n");
}

// The reader rebuilds header cells with a leading CRLF, the BarvaZahl1 or BarvaZahl2 colour and a
// true flag; plain cells get BarvaTab1 and false.
TEST(CtiVystup, ReadsBackTheDrawnGrids) {
    MalyRozvrh m;
    const TNactenyVystup v = Precti(SouborCp1250(MalyRozvrh::kSoubor), m.P.Nastaveni);
    EXPECT_EQ(RozdilTabulek(v.Rozvrhy.Tab1, m.P.Rozvrhy.Tab1), "");
    EXPECT_EQ(RozdilTabulek(v.Rozvrhy.Tab2, m.P.Rozvrhy.Tab2), "");
    EXPECT_EQ(v.Stav, m.P.Okno.StavText);
    // Headers as the reader rebuilds them.
    EXPECT_EQ(v.Rozvrhy.Tab1.Text(0, 0), "\r\n");
    EXPECT_EQ(v.Rozvrhy.Tab1.Bunka(1, 0), (TBunka{"\r\n1.A", m.P.Nastaveni.BarvaZahl1, true}));
    EXPECT_EQ(v.Rozvrhy.Tab2.Bunka(5, 0), (TBunka{"\r\nDvořák", m.P.Nastaveni.BarvaZahl2, true}));
    EXPECT_EQ(v.Rozvrhy.Tab1.Bunka(3, 3), (TBunka{"", m.P.Nastaveni.BarvaTab1, false}));
}

TEST(CtiVystup, ManyClassesConflictsAndHighlightSettingsRoundTrip) {
    // Both settings of the two highlight options, flipped against each other, must survive the
    // round trip.
    for (const bool zvyraznit : {true, false}) {
        SCOPED_TRACE(zvyraznit);
        Prostredi p;
        p.Nastaveni.ZvyraznitKonf = zvyraznit;
        p.Nastaveni.ZvyraznitDef = !zvyraznit;
        for (int u = 1; u <= 6; ++u) p.Ucitel("Učitel " + std::to_string(u));
        TChromozom r{};
        TZnacky z{};
        for (int t = 1; t <= 10; ++t) {
            p.Trida(std::to_string(t) + ". třída");
            for (int s = 1; s <= 3; ++s) p.Predmet(t, s, "Př" + std::to_string(s), (t + s) % 6 + 1);
            p.Predmet(t, 21, "Pevný", 1);
            // Each field gets a value from -1 to 3: for t = 1, k = 1 it is 8 % 5 - 1 = 2; field 40
            // always holds slot 21.
            for (int k = 1; k <= 40; ++k) r[t][k] = static_cast<std::int8_t>((k * 7 + t) % 5 - 1);
            r[t][40] = 21;
            // One marked field per class, at k = 3t % 39 + 1 (t = 10 gives 31), marked only when
            // that field holds a positive value.
            const int k = (t * 3) % 39 + 1;
            z[t][k] = r[t][k] > 0;
        }
        p.Zobraz(r, z);
        // Ten classes make 70 rows, where five made 35.
        ASSERT_EQ(p.Rozvrhy.Tab1.Radku(), 70);
        const TNactenyVystup v = Precti(TextVystupu(p.Rozvrhy, "s"), p.Nastaveni);
        EXPECT_EQ(RozdilTabulek(v.Rozvrhy.Tab1, p.Rozvrhy.Tab1), "");
        EXPECT_EQ(RozdilTabulek(v.Rozvrhy.Tab2, p.Rozvrhy.Tab2), "");
    }
}

TEST(CtiVystup, VersionLine) {
    const TNastaveni n;
    struct Pripad {
        std::string obsah;
        TChyba vysledek;
    };
    // The first line must start with ";[Verze " in exactly that case and then a 3, even with the
    // rest cut off; any other first line, an empty text included, is reported as not a timetable
    // file.
    const Pripad pripady[] = {
        {";[Verze 3.1]\r\n", TChyba::Zadna},
        {";[Verze 3.0]\r\n|x\r\n", TChyba::Zadna},
        {";[Verze 3", TChyba::Zadna},
        {";[Verze 2.9]\r\n", TChyba::SpatnaVerze},
        // No version line at all: not a timetable file, whatever follows.
        {"[Verze 3.1]\r\n", TChyba::NeplatnaData},
        {";[verze 3.1]\r\n", TChyba::NeplatnaData},
        {"", TChyba::NeplatnaData},
        {"\r\n;[Verze 3.1]\r\n", TChyba::NeplatnaData},
        {"[POCTY]\r\nVerze=3.1\r\n", TChyba::NeplatnaData},
    };
    for (const auto& c : pripady) {
        TNactenyVystup v;
        const TVysledek r = CtiVystup(c.obsah, n, v);
        EXPECT_EQ(r.Druh(), c.vysledek) << c.obsah;
        if (c.vysledek == TChyba::SpatnaVerze) {
            EXPECT_EQ(r.Zprava(), kZpravaVerzeVystupu);
        }
        if (c.vysledek == TChyba::NeplatnaData) {
            EXPECT_EQ(r.Zprava(), kZpravaNeniVystup);
        }
    }
}

TEST(CtiVystup, HostileLinesStayInsideTheGrids) {
    TNastaveni n;
    std::string s = ";[Verze 3.1]\r\n";
    // 20 header fields, a row of 30 fields, a line without ";", a cell of
    // 300 characters, bytes that are no text, text after the last ";".
    for (int i = 0; i < 20; ++i) s += ";h" + std::to_string(i);
    s += ";\r\n";
    s += "Blok;";
    for (int i = 1; i <= 30; ++i) s += "p" + std::to_string(i) + ";";
    s += "\r\n";
    s += "bez stredniku\r\n";
    s += "dlouhy;" + std::string(300, 'x') + "|" + std::string(10, 'y') + ";zbytek\r\n";
    // The explicit length 14 keeps the embedded NUL bytes, which the C string constructor would
    // stop at.
    s += std::string("\x00\x81\xFF;\x00#\x90|\x01;\x02|\x03;", 14) + "\r\n";
    s += "\r\n";
    s += ";u1;\r\n";
    s += "Ucitel\r\n";
    s += "|stav|s|svislicemi\r\n";
    TNactenyVystup v;
    ASSERT_TRUE(CtiVystup(s, n, v).Ok());
    const TTabulka& t = v.Rozvrhy.Tab1;
    EXPECT_EQ(t.Text(0, 1), "\r\nh0");
    EXPECT_EQ(t.Text(0, 14), "\r\nh13");
    EXPECT_EQ(t.Text(1, 0), "\r\nBlok");
    EXPECT_EQ(t.Text(1, 14), "p14");
    EXPECT_EQ(t.Bunka(1, 14).Barva, n.BarvaZahl1);
    // A line without ";" becomes a label cell whose flag is false, unlike a real label's true.
    EXPECT_EQ(t.Bunka(2, 0), (TBunka{"\r\nbez stredniku", n.BarvaZahl1, false}));
    EXPECT_EQ(t.Text(2, 1), "");
    // The 300 characters are kept whole, the "|" becomes a line break and the text after the last
    // ";" is not stored in column 2.
    EXPECT_EQ(t.Text(3, 1), std::string(300, 'x') + "\r\n" + std::string(10, 'y'));
    EXPECT_EQ(t.Text(3, 2), "");
    // Control characters (NUL, U+0081, U+0090, U+0001) are dropped on their way into the grid.
    EXPECT_EQ(t.Text(4, 0), "\r\n\xCB\x99");
    EXPECT_EQ(t.Text(4, 1), "#\r\n");
    // The mark is judged on the kept text, as it will be once saved.
    EXPECT_EQ(t.Bunka(4, 1).Barva, n.BarvaKonf);
    // The grid still has its 35 rows despite the 30-field row and the odd lines.
    EXPECT_EQ(t.Radku(), 35);
    EXPECT_EQ(v.Rozvrhy.Tab2.Bunka(1, 0), (TBunka{"\r\nUcitel", n.BarvaZahl2, true}));
    // Only the leading "|" is removed; the rest of the status keeps its bars.
    EXPECT_EQ(v.Stav, "stav|s|svislicemi");

    // Whatever was kept reads back the same after a save: colours, and a cell
    // that the cleaning leaves as a lone line break.
    TNactenyVystup znovu;
    // The status read above is passed back in, so the saved text must parse to the same grids
    // again.
    ASSERT_TRUE(CtiVystup(TextVystupu(v.Rozvrhy, *v.Stav), n, znovu).Ok());
    EXPECT_EQ(RozdilTabulek(znovu.Rozvrhy.Tab1, v.Rozvrhy.Tab1), "");
    EXPECT_EQ(RozdilTabulek(znovu.Rozvrhy.Tab2, v.Rozvrhy.Tab2), "");
}

// Labels are one line without separators, as the program draws them: a label
// that only control characters kept from starting with "|" must not come
// back from a save as the status line, nor one with a lone CR as another text.
TEST(CtiVystup, LabelsAreKeptAsTheyWillReadBackAfterASave) {
    TNastaveni n;
    std::string s = ";[Verze 3.1]\r\n";
    // A control character at a label's end is dropped, and a "|" inside a label comes back as "/".
    s += ";1. hod\x01;\x02|x;\r\n";
    // The length 19 keeps the two leading NULs; once they are dropped the label would start with
    // "|", so it reads back as "/12:00".
    s += std::string("\x00\x00|12:00;M|Novak;\r\n", 19);
    // The spaces and the lone CR around the label are removed, leaving "7.B".
    s += " 7.B \r;F|Hajek;\r\n";
    s += "\r\n;1. hod;\r\nNovak;M|7.B;\r\n|stav\r\n";
    TNactenyVystup v;
    ASSERT_TRUE(CtiVystup(s, n, v).Ok());
    const TTabulka& t = v.Rozvrhy.Tab1;
    EXPECT_EQ(t.Text(0, 1), "\r\n1. hod");
    EXPECT_EQ(t.Text(0, 2), "\r\n/x");
    EXPECT_EQ(t.Text(1, 0), "\r\n/12:00");
    EXPECT_EQ(t.Text(2, 0), "\r\n7.B");
    EXPECT_EQ(t.Text(2, 1), "F\r\nHajek");

    TNactenyVystup znovu;
    ASSERT_TRUE(CtiVystup(TextVystupu(v.Rozvrhy, *v.Stav), n, znovu).Ok());
    EXPECT_EQ(RozdilTabulek(znovu.Rozvrhy.Tab1, v.Rozvrhy.Tab1), "");
    EXPECT_EQ(RozdilTabulek(znovu.Rozvrhy.Tab2, v.Rozvrhy.Tab2), "");
    EXPECT_EQ(znovu.Stav, v.Stav);
}

// 3000 rows all fit; at kMaxRadku + 500 the grid keeps kMaxRadku - 1 data rows plus its header,
// and the teacher table after them is still read.
TEST(CtiVystup, RowsGrowAsNeededUpToTheGridsLimit) {
    TNastaveni n;
    for (const int radku : {3000, TTabulka::kMaxRadku + 500}) {
        SCOPED_TRACE(radku);
        std::string s = ";[Verze 3.1]\r\n;1;\r\n";
        for (int i = 1; i <= radku; ++i) s += "r" + std::to_string(i) + ";b" + std::to_string(i) + ";\r\n";
        s += "\r\n;1;\r\n";
        for (int i = 1; i <= 3; ++i) s += "u" + std::to_string(i) + ";\r\n";  // no empty line at the end
        TNactenyVystup v;
        ASSERT_TRUE(CtiVystup(s, n, v).Ok());
        const TTabulka& t = v.Rozvrhy.Tab1;
        // The row count is the kept data rows plus the header: 3000 lines give 3001 rows.
        const int drzeno = std::min(radku, TTabulka::kMaxRadku - 1);
        EXPECT_EQ(t.Radku(), drzeno + 1);
        EXPECT_EQ(t.Text(drzeno, 1), "b" + std::to_string(drzeno));
        // Three teacher rows still leave the teacher grid at 35 rows.
        EXPECT_EQ(v.Rozvrhy.Tab2.Radku(), 35);
        EXPECT_EQ(v.Rozvrhy.Tab2.Text(3, 0), "\r\nu3");
    }
    // A teacher table running past 35 rows without a closing empty line
    // keeps its last row.
    std::string s = ";[Verze 3.1]\r\n;1;\r\n\r\n;1;\r\n";
    for (int i = 1; i <= 40; ++i) s += "u" + std::to_string(i) + ";\r\n";
    const TNactenyVystup v = Precti(s, n);
    // Forty teacher rows plus the header make 41, and the last one is kept without a closing blank
    // line.
    EXPECT_EQ(v.Rozvrhy.Tab2.Radku(), 41);
    EXPECT_EQ(v.Rozvrhy.Tab2.Text(40, 0), "\r\nu40");
}

TEST(CtiVystup, AThirdHeaderLineEndsTheTables) {
    TNastaveni n;
    // The third header line stops the tables: row "Z" is stored nowhere, yet the status after it
    // is still read.
    const TNactenyVystup v = Precti(";[Verze 3.1]\r\n;a;\r\nT;x;\r\n\r\n;b;\r\nU;y;\r\n\r\n;c;\r\nZ;z;\r\n|s\r\n", n);
    EXPECT_EQ(v.Rozvrhy.Tab1.Text(1, 1), "x");
    EXPECT_EQ(v.Rozvrhy.Tab2.Text(0, 1), "\r\nb");
    EXPECT_EQ(v.Rozvrhy.Tab2.Text(1, 1), "y");
    // The teacher grid's row 2 stays empty, since row "Z" was not taken into it.
    EXPECT_EQ(v.Rozvrhy.Tab2.Text(2, 0), "");
    EXPECT_EQ(v.Stav, "s");
}

// Members are set up in declaration order, so tmp comes before slozka, which reads its path, and m
// before d, which refers into it.
struct SouborRozvrhu : ::testing::Test {
    MalyRozvrh m;
    TDocasnaSlozka tmp;
    fs::path slozka = tmp.Cesta();
    TData& d = *m.P.Data;
    std::string Cesta(const char* jmeno) const { return (slozka / jmeno).string(); }
};

TEST_F(SouborRozvrhu, UlozVystupWritesTheChosenFileWithTheWindowsStatus) {
    std::string jmeno = "data/rozvrhy.txt";
    // The scripted dialog answers with nove.txt under filter 1.
    m.P.Vyber.Volba = TVybranySoubor{Cesta("nove.txt"), 1};
    d.VystupUlozen = false;
    ASSERT_TRUE(UlozVystup(m.P.Rozvrhy, jmeno, d, m.P.Ui()));
    EXPECT_EQ(m.P.Vyber.Posledni().Filtry, "Vygenerované rozvrhy (*.txt)|*.txt|Všechny soubory|*.*");
    // The save dialog starts from the current name as it is, extension and all.
    EXPECT_EQ(m.P.Vyber.Posledni().Jmeno, "data/rozvrhy.txt");
    EXPECT_EQ(jmeno, Cesta("nove.txt"));
    EXPECT_EQ(Obsah(jmeno), SouborCp1250(MalyRozvrh::kSoubor));
    // The banner shows only the file name, without its folder.
    EXPECT_EQ(m.P.Okno.Banner, "   |||  T a b u l o n   -   nove.txt");
    EXPECT_TRUE(d.VystupUlozen);
    EXPECT_TRUE(m.P.Zpravy.Zpravy.empty());
}

// A name with no extension gets .txt from the save flow and .html from the page flow; any name
// with an extension keeps it, so r.txt is also the page's name, and the dot in "v.1" is not taken
// as an extension.
TEST_F(SouborRozvrhu, TheSaveFlowsGiveANameWithoutExtensionTheirDialogsDefault) {
    fs::create_directory(slozka / "v.1");
    struct Pripad {
        const char* zvoleno;
        const char* txt;   // the timetable file written
        const char* html;  // the page written
    };
    const Pripad pripady[] = {
        {"r", "r.txt", "r.html"},
        {"v.1/r", "v.1/r.txt", "v.1/r.html"},
        {"r.txt", "r.txt", "r.txt"},
        {"r.htm", "r.htm", "r.htm"},
        {"r.TXT", "r.TXT", "r.TXT"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.zvoleno);
        m.P.Vyber.Volba = TVybranySoubor{Cesta(c.zvoleno), 1};
        std::string jmeno = "data/rozvrhy.txt";
        ASSERT_TRUE(UlozVystup(m.P.Rozvrhy, jmeno, d, m.P.Ui()));
        EXPECT_EQ(jmeno, Cesta(c.txt));
        EXPECT_EQ(Obsah(jmeno), SouborCp1250(MalyRozvrh::kSoubor));

        m.P.Vyber.Volba = TVybranySoubor{Cesta(c.zvoleno), 2};
        jmeno = "data/rozvrhy.html";
        ASSERT_TRUE(UlozHTML(m.P.Rozvrhy, jmeno, m.P.Nastaveni, m.P.Ui()));
        EXPECT_EQ(jmeno, Cesta(c.html));
        EXPECT_TRUE(Obsah(jmeno).starts_with("<!DOCTYPE HTML"));
    }
    // No file named bare "r" was ever written.
    EXPECT_FALSE(fs::exists(slozka / "r"));
}

TEST_F(SouborRozvrhu, UlozVystupRefusesEmptyGridsAndStopsOnCancel) {
    std::string jmeno = "x.txt";
    m.P.Rozvrhy.Prazdne = true;
    // Empty grids are refused with a warning before any dialog opens.
    EXPECT_FALSE(UlozVystup(m.P.Rozvrhy, jmeno, d, m.P.Ui()));
    ASSERT_EQ(m.P.Zpravy.Zpravy.size(), 1u);
    EXPECT_EQ(m.P.Zpravy.Zpravy[0].Druh, TDruhZpravy::Varovani);
    EXPECT_EQ(m.P.Zpravy.Zpravy[0].Text, "Nejprve musíte vygenerovat rozvrhy!");
    EXPECT_EQ(m.P.Vyber.Posledni().Filtry, "");  // no dialog

    m.P.Rozvrhy.Prazdne = false;
    d.VystupUlozen = false;
    // With no file chosen the dialog cancels, leaving the name and the flag as they were.
    EXPECT_FALSE(UlozVystup(m.P.Rozvrhy, jmeno, d, m.P.Ui()));
    EXPECT_EQ(jmeno, "x.txt");
    EXPECT_FALSE(d.VystupUlozen);
}

TEST_F(SouborRozvrhu, AFailedWriteKeepsTheOldFileAndSaysSo) {
    const std::string stary = Cesta("stary.txt");
    Zapis(stary, "puvodni");
    d.VystupUlozen = false;
    // A folder cannot be written as a file; a missing folder cannot take one.
    for (const std::string& jmeno : {slozka.string(), Cesta("chybi/r.txt")}) {
        // ZapisVystup writes to the given name without a dialog.
        EXPECT_FALSE(ZapisVystup(m.P.Rozvrhy, jmeno, d, m.P.Ui()));
        ASSERT_FALSE(m.P.Zpravy.Zpravy.empty());
        // rfind from position 0 tests for a prefix: only the start is fixed, since the cause
        // differs per case.
        EXPECT_EQ(m.P.Zpravy.Zpravy.back().Text.rfind("Soubor se nepodařilo uložit.\r\nSoubor: " + jmeno + "\r\nPříčina: ", 0),
                  0u)
            << m.P.Zpravy.Zpravy.back().Text;
    }
    EXPECT_FALSE(d.VystupUlozen);
    EXPECT_EQ(Obsah(stary), "puvodni");
    EXPECT_EQ(m.P.Okno.Banner, "");
    // After the failures the old file must take the new content.
    ASSERT_TRUE(ZapisVystup(m.P.Rozvrhy, stary, d, m.P.Ui()));
    EXPECT_EQ(Obsah(stary), SouborCp1250(MalyRozvrh::kSoubor));
    // Exactly one entry is left in the folder, stary.txt.
    EXPECT_EQ(std::distance(fs::directory_iterator(slozka), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(SouborRozvrhu, OtevriVystupReplacesTheDrawnGridsAndSetsStatusAndBanner) {
    // A bigger drawing first: its rows beyond the file's content must go.
    Prostredi velky;
    for (int i = 1; i <= 10; ++i) velky.Trida("T" + std::to_string(i));
    velky.Zobraz({});
    // The ten-class drawing is larger than the file's, so the test can check that the extra rows
    // are cleared.
    m.P.Rozvrhy = velky.Rozvrhy;
    const std::string soubor = Cesta("r.txt");
    Zapis(soubor, SouborCp1250(MalyRozvrh::kSoubor));
    m.P.Vyber.Volba = TVybranySoubor{soubor, 1};
    std::string jmeno = "data/rozvrhy.txt";
    d.VystupUlozen = false;
    ASSERT_TRUE(OtevriVystup(m.P.Rozvrhy, jmeno, d, m.P.Nastaveni, m.P.Ui()));
    EXPECT_EQ(m.P.Vyber.Posledni().Filtry, "Vygenerované rozvrhy (.txt)|*.txt|Všechny soubory|*.*");
    EXPECT_EQ(jmeno, soubor);
    EXPECT_EQ(m.P.Rozvrhy.Tab1.Radku(), 35);
    // Row 8 lies past the file's content: it is emptied and given kBarvaTlacitka.
    EXPECT_EQ(m.P.Rozvrhy.Tab1.Text(8, 0), "");
    EXPECT_EQ(m.P.Rozvrhy.Tab1.Bunka(8, 0).Barva, kBarvaTlacitka);
    EXPECT_EQ(m.P.Rozvrhy.Tab1.Text(2, 1), "#Mat\r\nNovák");
    // The window's status is taken from the file's status line.
    EXPECT_EQ(m.P.Okno.StavText, " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 1");
    EXPECT_EQ(m.P.Okno.Banner, "   |||  T a b u l o n   -   r.txt");
    EXPECT_FALSE(m.P.Rozvrhy.Prazdne);
    EXPECT_TRUE(d.VystupUlozen);
}

TEST_F(SouborRozvrhu, OtevriVystupFailuresLeaveEverythingAsItWas) {
    const TRozvrhy pred = m.P.Rozvrhy;
    Zapis(Cesta("stara.txt"), ";[Verze 2.9]\r\n;a;\r\n");
    Zapis(Cesta("cizi.txt"), "[POCTY]\r\nVerze=3.1\r\n");
    struct Pripad {
        std::string soubor;
        std::string zprava;
    };
    // A missing file, a folder, text of another format and an old version: each gives its own
    // message and must leave the grids, the name, the flag and the banner as they were.
    const Pripad pripady[] = {
        {Cesta("neni.txt"), "Soubor neexistuje.\r\nSoubor: " + Cesta("neni.txt") + "\r\nZkontrolujte jméno souboru a složku."},
        {slozka.string(), "Soubor se nepodařilo otevřít."},
        {Cesta("cizi.txt"), kZpravaNeniVystup},
        {Cesta("stara.txt"), "Špatná verze souboru! Výstupní soubor musí mít verzi 3.x."},
    };
    for (const auto& c : pripady) {
        m.P.Vyber.Volba = TVybranySoubor{c.soubor, 1};
        std::string jmeno = "puvodni.txt";
        d.VystupUlozen = false;
        EXPECT_FALSE(OtevriVystup(m.P.Rozvrhy, jmeno, d, m.P.Nastaveni, m.P.Ui()));
        ASSERT_FALSE(m.P.Zpravy.Zpravy.empty());
        EXPECT_EQ(m.P.Zpravy.Zpravy.back().Text, c.zprava);
        EXPECT_EQ(m.P.Zpravy.Zpravy.back().Druh, TDruhZpravy::Chyba);
        EXPECT_EQ(jmeno, "puvodni.txt");
        EXPECT_EQ(m.P.Rozvrhy, pred);
        EXPECT_FALSE(d.VystupUlozen);
        EXPECT_EQ(m.P.Okno.Banner, "");
    }
    // With no file chosen, the open dialog cancels and the grids stay as they were.
    m.P.Vyber.Volba.reset();
    std::string jmeno = "puvodni.txt";
    EXPECT_FALSE(OtevriVystup(m.P.Rozvrhy, jmeno, d, m.P.Nastaveni, m.P.Ui()));
    EXPECT_EQ(m.P.Rozvrhy, pred);
}

}  // namespace
}  // namespace tabulon::testy
