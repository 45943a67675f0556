/*
 * Checks the HTML timetable page byte for byte against text built from three line tables. kZacatek
 * holds the head and kBarvy the colour rules. kTabulky holds the class table followed by one table
 * per teacher. Ocekavana joins these with CRLF and converts the result to cp1250. For the printing
 * variant it leaves out the colours and adds a border to each table. Further tests cover escaping,
 * cell text cut to 25 characters, colour names, write failures reported through the UI, and how
 * UlozHTML reads the chosen file filter.
 */
#include "model/html_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "docasna_slozka.h"
#include "maly_rozvrh.h"

namespace tabulon::testy {
namespace {

namespace fs = std::filesystem;

// The head shared by both page variants; the title carries only the file name, without its folder.
constexpr const char* kZacatek[] = {
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">",
    "<html>",
    "  <head>",
    "  <meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1250\">",
    "  <meta name=\"generator\" content=\"Tabulon 3.1, https://tabulon.example.org\">",
    "  <title>Tabulon: rozvrhy.html</title>",
    "  <style type=\"text/css\">",
    "   <!--",
    "   BODY, TD, TH { font-family: \"Arial CE\", \"Verdana CE\", Arial, Verdana, sans-serif; }",
    "   H2 { font-size: 14px; font-weight: bold }",
    "   TH { font-size: 12px; font-weight: bold; padding: 3px }",
    "   TD { font-size: 11px; padding: 3px }",
};

// Colour rules that appear only in the formatted page. The highlight rules match cells of class
// konf and def.
constexpr const char* kBarvy[] = {
    "   TABLE { background-color: #000000 }",
    "   .tridy TH { background-color: #FFFF99 }",
    "   .tridy TD { background-color: #FFFFCC }",
    "   .ucitele TH { background-color: #99CCFF }",
    "   .ucitele TD { background-color: #CCFFFF }",
    "   .tridy .konf, .ucitele .konf { background-color: #FF8080 }",
    "   .tridy .def, .ucitele .def { background-color: #DEDEDE }",
};

// Body for the small timetable: class 1.A, then teachers Novák and Dvořák. Empty lessons appear as
// "<td><br>&nbsp", and the expected text keeps that form exactly.
constexpr const char* kTabulky[] = {
    "   //-->",
    "   </style>",
    "  </head>",
    "  <body>",
    "  <div class=\"tridy\">",
    "  <h2>1.A</h2>",
    "  <table cellspacing=\"1\">",
    "    <tr><th width=\"64\"></th><th width=\"64\">8:00</th><th width=\"64\">9:00</th><th width=\"64\">10:00</th></tr>",
    "    <tr><th>Pondělí</th><td class=\"konf\">Mat<br>Novák</td><td>Čj<br>Dvořák</td><td><br>&nbsp</tr>",
    "    <tr><th>Úterý</th><td class=\"def\">Tv<br>Dvořák</td><td><br>&nbsp<td></td></tr>",
    "  </table>",
    "  </div>",
    "  <div class=\"ucitele\">",
    "  <h2>Novák</h2>",
    "  <table cellspacing=\"1\">",
    "    <tr><th width=\"64\"></th><th width=\"64\">8:00</th><th width=\"64\">9:00</th><th width=\"64\">10:00</th></tr>",
    "    <tr><th>Pondělí</th><td class=\"konf\">Mat<br>1.A</td><td><br>&nbsp<td><br>&nbsp</tr>",
    "    <tr><th>Úterý</th><td><br>&nbsp<td><br>&nbsp<td><br>&nbsp</tr>",
    "  </table>",
    "  <h2>Dvořák</h2>",
    "  <table cellspacing=\"1\">",
    "    <tr><th width=\"64\"></th><th width=\"64\">8:00</th><th width=\"64\">9:00</th><th width=\"64\">10:00</th></tr>",
    "    <tr><th>Pondělí</th><td><br>&nbsp<td>Čj<br>1.A</td><td><br>&nbsp</tr>",
    "    <tr><th>Úterý</th><td class=\"def\">Tv<br>1.A</td><td><br>&nbsp<td><br>&nbsp</tr>",
    "  </table>",
    "  </div>",
    "  </body>",
    "</html>",
};

// N is deduced from the array, so every table is turned whole into CRLF-ended lines.
template <std::size_t N>
std::string Radky(const char* const (&radky)[N]) {
    std::string s;
    for (const char* r : radky) s += std::string(r) + "\r\n";
    return s;
}

// The printing variant drops kBarvy and gives each table border="1". The search resumes one
// character past each match, and the replacement itself is not matched again.
std::string Ocekavana(bool formatovana) {
    std::string tabulky = Radky(kTabulky);
    if (!formatovana) {
        const std::string stara = "<table cellspacing=\"1\">";
        for (auto i = tabulky.find(stara); i != std::string::npos; i = tabulky.find(stara, i + 1))
            tabulky.replace(i, stara.size(), "<table cellspacing=\"1\" border=\"1\">");
    }
    return Utf8NaCp1250(Radky(kZacatek) + (formatovana ? Radky(kBarvy) : "") + tabulky);
}

// The same timetable is exported in both variants; only the file name part of "data/rozvrhy.html"
// reaches the title.
TEST(StrankaHTML, ExactPageFormattedAndForPrinting) {
    MalyRozvrh m;
    EXPECT_EQ(StrankaHTML(m.P.Rozvrhy, "data/rozvrhy.html", true, m.P.Nastaveni), Ocekavana(true));
    EXPECT_EQ(StrankaHTML(m.P.Rozvrhy, "data/rozvrhy.html", false, m.P.Nastaveni), Ocekavana(false));
}

// With highlighting off, the rules are renamed to xkonf and xdef so they match no cell, while
// cells keep class="konf". White (0xFFFFFF) is written by name. A cell width of 80 replaces 64 in
// every header cell.
TEST(StrankaHTML, HighlightingOffNamesClassesNoCellCarries) {
    MalyRozvrh m;
    m.P.Nastaveni.ZvyraznitKonf = false;
    m.P.Nastaveni.ZvyraznitDef = false;
    m.P.Nastaveni.BarvaTab1 = 0xFFFFFF;
    m.P.Nastaveni.BunkaSirka = 80;
    const std::string s = StrankaHTML(m.P.Rozvrhy, "r.html", true, m.P.Nastaveni);
    EXPECT_NE(s.find("\r\n   .tridy .xkonf, .ucitele .xkonf { background-color: #FF8080 }\r\n"), std::string::npos);
    EXPECT_NE(s.find("\r\n   .tridy .xdef, .ucitele .xdef { background-color: #DEDEDE }\r\n"), std::string::npos);
    EXPECT_NE(s.find("\r\n   .tridy TD { background-color: White }\r\n"), std::string::npos);
    EXPECT_NE(s.find("<td class=\"konf\">Mat<br>Nov"), std::string::npos);
    EXPECT_NE(s.find("\r\n    <tr><th width=\"80\"></th><th width=\"80\">8:00</th>"), std::string::npos);
}

// Text is placed in the Monday first-lesson cell of class 1.A. A leading "#" yields class konf and
// "$" yields def, and CRLF becomes <br>. The cut counts characters, not cp1250 bytes: "#" +
// "Matematika" (11) + CRLF (2) + 12 letters = 25.
TEST(StrankaHTML, LessonCells) {
    struct Pripad {
        const char* text;
        const char* bunka;
    };
    const Pripad pripady[] = {
        {"", "<td><br>&nbsp"},
        {"#", "<td class=\"konf\"><br>&nbsp"},
        {"$Tv\r\nDvořák", "<td class=\"def\">Tv<br>Dvořák</td>"},
        {"jeden řádek", "<td>jeden řádek</td>"},
        // cut at 25 characters, mark included: 24 remain
        {"#Matematika\r\nAbcdefghijKlmnopqrsT", "<td class=\"konf\">Matematika<br>AbcdefghijKl</td>"},
        {"Žluťoučký kůň úpěl ďábelské ódy", "<td>Žluťoučký kůň úpěl ďábels</td>"},
        // escaped after the cut, so 24 "&" give 24 entities
        {"$&&&&&&&&&&&&&&&&&&&&&&&&&&&&&", "<td class=\"def\">&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;"
                                            "&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;</td>"},
        {"<b>\"x\"</b>\r\nA&B", "<td>&lt;b&gt;&quot;x&quot;&lt;/b&gt;<br>A&amp;B</td>"},
    };
    // Each case starts from a fresh timetable. The search is anchored between the Monday row
    // header and the following Čj cell, and converted to cp1250 because the page is in cp1250. On
    // failure the page is printed back as UTF-8.
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.text);
        MalyRozvrh m;
        m.P.Rozvrhy.Tab1.NastavText(2, 1, c.text);
        const std::string s = StrankaHTML(m.P.Rozvrhy, "r.html", true, m.P.Nastaveni);
        EXPECT_NE(s.find(Utf8NaCp1250(std::string("<tr><th>Pondělí</th>") + c.bunka + "<td>Čj<br>")),
                  std::string::npos)
            << Cp1250NaUtf8(s);
    }
}

// Each label is set after a leading line break, and only the text after it is shown. The class
// heading, a column header, a teacher row header and the title are all escaped. The title keeps
// only the part after the last slash.
TEST(StrankaHTML, NamesLabelsAndTheTitleAreEscapedToo) {
    MalyRozvrh m;
    m.P.Rozvrhy.Tab1.NastavText(1, 0, "\r\n<script>alert(1)</script>");
    m.P.Rozvrhy.Tab1.NastavText(1, 1, "\r\nR&D");
    m.P.Rozvrhy.Tab2.NastavText(3, 0, "\r\n\"Út\"");
    const std::string s = Cp1250NaUtf8(StrankaHTML(m.P.Rozvrhy, "/tmp/a<b>&c.html", false, m.P.Nastaveni));
    EXPECT_NE(s.find("  <title>Tabulon: a&lt;b&gt;&amp;c.html</title>\r\n"), std::string::npos);
    EXPECT_NE(s.find("  <h2>&lt;script&gt;alert(1)&lt;/script&gt;</h2>\r\n"), std::string::npos);
    EXPECT_NE(s.find("<th width=\"64\">R&amp;D</th>"), std::string::npos);
    EXPECT_NE(s.find("<tr><th>&quot;Út&quot;</th>"), std::string::npos);
    EXPECT_EQ(s.find("<script"), std::string::npos);
}

// TBarva keeps red in the low byte, so 0x123456 is written as #563412 and 0x0000FF as Red. Sixteen
// basic colours are written by name and the rest as #RRGGBB.
TEST(BarvaHTML, NamedOrRedGreenBlue) {
    struct Pripad {
        TBarva barva;
        const char* text;
    };
    const Pripad pripady[] = {
        {0x99FFFF, "#FFFF99"}, {0x8080FF, "#FF8080"}, {0xDEDEDE, "#DEDEDE"}, {0x123456, "#563412"},
        {0xFFFFFF, "White"},   {0x000000, "Black"},   {0x0000FF, "Red"},     {0xFF0000, "Blue"},
        {0x000080, "Maroon"},  {0x800000, "Navy"},    {0xFF00FF, "Fuchsia"}, {0xFFFF00, "Aqua"},
        {0xC0C0C0, "Silver"},  {0x808080, "Gray"},    {0x808000, "Teal"},    {0x00FFFF, "Yellow"},
        {kBarvaTlacitka, "#F0F0F0"},
    };
    for (const auto& c : pripady) EXPECT_EQ(BarvaHTML(c.barva), c.text) << std::hex << c.barva;
}

// A successful export writes exactly the expected page, leaves VystupUlozen false and shows no
// banner. A missing folder makes it return false with one message. rfind(…, 0) == 0 checks that
// the message starts with the given text.
TEST(ExportHTML, WritesTheFileOrSaysItCannot) {
    MalyRozvrh m;
    const TDocasnaSlozka tmp;
    const fs::path slozka = tmp.Cesta();
    const std::string jmeno = (slozka / "rozvrhy.html").string();
    m.P.Data->VystupUlozen = false;
    ASSERT_TRUE(ExportHTML(m.P.Rozvrhy, jmeno, true, m.P.Nastaveni, m.P.Ui()));
    std::ifstream f(jmeno, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), Ocekavana(true));
    EXPECT_FALSE(m.P.Data->VystupUlozen);
    EXPECT_EQ(m.P.Okno.Banner, "");

    EXPECT_FALSE(ExportHTML(m.P.Rozvrhy, (slozka / "chybi" / "r.html").string(), true, m.P.Nastaveni,
                            m.P.Ui()));
    ASSERT_EQ(m.P.Zpravy.Zpravy.size(), 1u);
    EXPECT_EQ(m.P.Zpravy.Zpravy[0].Text.rfind("Soubor se nepodařilo uložit.\r\nSoubor: " +
                                                  (slozka / "chybi" / "r.html").string() + "\r\nPříčina: složka „" +
                                                  (slozka / "chybi").string() + "“ neexistuje.",
                                              0),
              0u)
        << m.P.Zpravy.Zpravy[0].Text;
}

// With no timetables, UlozHTML refuses and shows one message. Otherwise the dialog answer set in
// Vyber decides the result: filter 1 gives the formatted page and filter 2 the page with borders.
// The chosen path is written back into jmeno.
TEST(UlozHTML, TheSecondFilterMeansThePageForPrinting) {
    MalyRozvrh m;
    const TDocasnaSlozka tmp;
    const fs::path slozka = tmp.Cesta();
    std::string jmeno = "data/rozvrhy.html";
    m.P.Rozvrhy.Prazdne = true;
    EXPECT_FALSE(UlozHTML(m.P.Rozvrhy, jmeno, m.P.Nastaveni, m.P.Ui()));
    ASSERT_EQ(m.P.Zpravy.Zpravy.size(), 1u);
    EXPECT_EQ(m.P.Zpravy.Zpravy[0].Text, "Nejprve musíte vygenerovat rozvrhy!");
    m.P.Rozvrhy.Prazdne = false;

    for (const int filtr : {1, 2}) {
        const std::string cil = (slozka / ("r" + std::to_string(filtr) + ".html")).string();
        m.P.Vyber.Volba = TVybranySoubor{cil, filtr};
        ASSERT_TRUE(UlozHTML(m.P.Rozvrhy, jmeno, m.P.Nastaveni, m.P.Ui()));
        EXPECT_EQ(jmeno, cil);
        std::ifstream f(cil, std::ios::binary);
        const std::string s(std::istreambuf_iterator<char>(f), {});
        EXPECT_EQ(s.find("border=\"1\"") != std::string::npos, filtr == 2);
    }
    // The dialog is offered exactly these two filters, in this order.
    EXPECT_EQ(m.P.Vyber.Posledni().Filtry,
              "Webová stránka - formátovaná (*.html)|*.html; *.htm|Webová stránka - neformátovaná (tisk)|*.html; *.htm");
}

}  // namespace
}  // namespace tabulon::testy
