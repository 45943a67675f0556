/*
 * Builds the export page as one cp1250 string and writes it out. StrankaHTML emits a fixed head,
 * adds colour rules only for the formatted page, then lets TStranka render the class grid and the
 * teacher grid. TStranka must take its column header before it writes any section, because both
 * sections reuse that header and its column count. UlozHTML asks for the name and the filter, then
 * hands the page to ExportHTML, which writes it and reports through the interface.
 */
#include "model/html_export.h"

#include <array>
#include <cstdio>

#include "model/cp1250.h"
#include "model/vystup.h"
#include "model/cesty.h"
#include "model/soubory.h"

namespace tabulon {
namespace {

struct TPojmenovanaBarva {
    TBarva Hodnota;
    const char* Jmeno;
};

// Red in the low byte, as every colour of the program.
constexpr std::array<TPojmenovanaBarva, 16> kJmenaBarev = {{
    {0x000000, "Black"}, {0x000080, "Maroon"}, {0x008000, "Green"}, {0x008080, "Olive"},
    {0x800000, "Navy"},  {0x800080, "Purple"}, {0x808000, "Teal"},  {0x808080, "Gray"},
    {0xC0C0C0, "Silver"}, {0x0000FF, "Red"},   {0x00FF00, "Lime"},  {0x00FFFF, "Yellow"},
    {0xFF0000, "Blue"},  {0xFF00FF, "Fuchsia"}, {0xFFFF00, "Aqua"}, {0xFFFFFF, "White"},
}};

// The cut is made on cp1250 bytes before escaping, and a leading '#' or '$' marker counts toward
// the 25.
constexpr std::size_t kDelkaBunky = 25;

// The grid's UTF-8 text as the page's cp1250 with its first line break
// replaced; the page escapes it before the replacement so the inserted
// tag stays markup.
std::string TextStranky(std::string_view utf8, std::string_view oddelovac) {
    return ZamenOddelovac(EscapujHTML(Utf8NaCp1250(utf8)), oddelovac);
}

// A leading '#' gives the cell class "konf" and a leading '$' gives "def". The marker is dropped
// from the shown text, and the page's style rules colour those classes.
std::string Bunka(std::string_view utf8) {
    std::string text = Utf8NaCp1250(utf8).substr(0, kDelkaBunky);
    std::string out;
    if (!text.empty() && text.front() == '#') {
        out = "<td class=\"konf\">";
        text.erase(0, 1);
    } else if (!text.empty() && text.front() == '$') {
        out = "<td class=\"def\">";
        text.erase(0, 1);
    } else {
        out = "<td>";
    }
    // An empty cell is written "<br>&nbsp" without "</td>" on purpose: the
    // page format is pinned byte for byte, and HTML 4.01 lets the end tag of
    // a cell be left out (the next <td> or </tr> closes it), so every browser
    // shows it the same. Adding the tag would change every exported page.
    if (text.empty()) return out + "<br>&nbsp";
    return out + ZamenOddelovac(EscapujHTML(text), "<br>") + "</td>";
}

// Collects the page line by line, each line ended by kKonecRadku. zahlavi_ and sloupcu_ are set by
// ZahlaviSloupcu and read by every Oddil call.
class TStranka {
public:
    explicit TStranka(const TNastaveni& n) : n_(n) {}

    void Radek(std::string_view radek) {
        out_ += radek;
        out_ += kKonecRadku;
    }

    // The header comes only from row 1 of the grid passed in, and StrankaHTML passes the class
    // grid for both sections. Columns are counted from 1 up to the first empty header cell, and
    // the count stays below kSloupcu.
    void ZahlaviSloupcu(const TTabulka& tridy) {
        const std::string sirka = "<th width=\"" + std::to_string(n_.BunkaSirka) + "\">";
        zahlavi_ = "    <tr>" + sirka + "</th>";
        sloupcu_ = 0;
        while (sloupcu_ + 1 < TTabulka::kSloupcu && !tridy.Text(1, sloupcu_ + 1).empty()) {
            ++sloupcu_;
            zahlavi_ += sirka + TextStranky(tridy.Text(1, sloupcu_), "") + "</th>";
        }
        zahlavi_ += "</tr>";
    }

    // One table per block of rows with column 0 filled.
    void Oddil(const char* trida, const TTabulka& tab, bool formatovana) {
        Radek(std::string("  <div class=\"") + trida + "\">");
        // Row r of column 0 is a block's title. The rows that follow, up to an empty column-0
        // cell, are that block's lines. Example: titles at rows 1 and 5, with row 4 empty, give
        // two tables, and two empty rows in a row end the section.
        int r = 1;
        while (!tab.Text(r, 0).empty()) {
            Radek("  <h2>" + TextStranky(tab.Text(r, 0), "") + "</h2>");
            Radek(formatovana ? "  <table cellspacing=\"1\">" : "  <table cellspacing=\"1\" border=\"1\">");
            Radek(zahlavi_);
            for (++r; !tab.Text(r, 0).empty(); ++r) {
                std::string radek = "    <tr><th>" + TextStranky(tab.Text(r, 0), "") + "</th>";
                // Each row gets exactly sloupcu_ cells, so a row is cut or padded to the header's
                // width.
                for (int c = 1; c <= sloupcu_; ++c) radek += Bunka(tab.Text(r, c));
                Radek(radek + "</tr>");
            }
            Radek("  </table>");
            // Steps over the single empty row that separates blocks.
            ++r;
        }
        Radek("  </div>");
    }

    // Callable only on an rvalue, so the text is moved out once, at the end.
    std::string Vysledek() && { return std::move(out_); }

private:
    const TNastaveni& n_;
    std::string out_;
    std::string zahlavi_;
    int sloupcu_ = 0;
};

std::string Pravidlo(std::string_view selektor, TBarva barva) {
    return "   " + std::string(selektor) + " { background-color: " + BarvaHTML(barva) + " }";
}

}  // namespace

// An exact match with a named colour wins. Otherwise, for example, 0x00336699 prints as
// "$00336699", and its pairs from offsets 7, 5 and 3 give "#996633".
std::string BarvaHTML(TBarva barva) {
    for (const auto& b : kJmenaBarev)
        if (b.Hodnota == barva) return b.Jmeno;
    char forma[16];
    std::snprintf(forma, sizeof forma, "$%08X", static_cast<unsigned>(barva));
    const std::string f(forma);
    // "$00BBGGRR" -> "#RRGGBB"
    return "#" + f.substr(7, 2) + f.substr(5, 2) + f.substr(3, 2);
}

std::string EscapujHTML(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// The order of the Radek calls is the page's byte layout. ZahlaviSloupcu must run before either
// Oddil call.
std::string StrankaHTML(const TRozvrhy& rozvrhy, std::string_view jmeno, bool formatovana, const TNastaveni& n) {
    TStranka s(n);
    s.Radek("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    s.Radek("<html>");
    s.Radek("  <head>");
    s.Radek("  <meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1250\">");
    s.Radek(std::string("  <meta name=\"generator\" content=\"") + kTitulProgramu + ", " + kWebProgramu + "\">");
    s.Radek("  <title>Tabulon: " + TextStranky(JmenoBezSlozky(jmeno), "") + "</title>");
    s.Radek("  <style type=\"text/css\">");
    s.Radek("   <!--");
    s.Radek("   BODY, TD, TH { font-family: \"Arial CE\", \"Verdana CE\", Arial, Verdana, sans-serif; }");
    s.Radek("   H2 { font-size: 14px; font-weight: bold }");
    s.Radek("   TH { font-size: 12px; font-weight: bold; padding: 3px }");
    s.Radek("   TD { font-size: 11px; padding: 3px }");
    if (formatovana) {
        s.Radek("   TABLE { background-color: #000000 }");
        s.Radek(Pravidlo(".tridy TH", n.BarvaZahl1));
        s.Radek(Pravidlo(".tridy TD", n.BarvaTab1));
        s.Radek(Pravidlo(".ucitele TH", n.BarvaZahl2));
        s.Radek(Pravidlo(".ucitele TD", n.BarvaTab2));
        // A switched-off highlight names a class no cell carries.
        s.Radek(Pravidlo(n.ZvyraznitKonf ? ".tridy .konf, .ucitele .konf" : ".tridy .xkonf, .ucitele .xkonf",
                         n.BarvaKonf));
        s.Radek(Pravidlo(n.ZvyraznitDef ? ".tridy .def, .ucitele .def" : ".tridy .xdef, .ucitele .xdef",
                         n.BarvaDef));
    }
    s.Radek("   //-->");
    s.Radek("   </style>");
    s.Radek("  </head>");
    s.Radek("  <body>");
    s.ZahlaviSloupcu(rozvrhy.Tab1);
    s.Oddil("tridy", rozvrhy.Tab1, formatovana);
    s.Oddil("ucitele", rozvrhy.Tab2, formatovana);
    s.Radek("  </body>");
    s.Radek("</html>");
    return std::move(s).Vysledek();
}

bool ExportHTML(const TRozvrhy& rozvrhy, const std::string& jmeno, bool formatovana, const TNastaveni& n,
                const TRozhrani& ui) {
    // Slashes are unified before the UTF-8 name becomes a path, and ui.Ohlas reports any failure
    // of the write.
    return ui.Ohlas(
        ZapisSouboru(CestaZUtf8(SJednotnymiLomitky(jmeno)), StrankaHTML(rozvrhy, jmeno, formatovana, n), ui.Zapis));
}

bool UlozHTML(const TRozvrhy& rozvrhy, std::string& jmeno, const TNastaveni& n, const TRozhrani& ui) {
    const auto volba = VyberSouborRozvrhu(rozvrhy, kFiltrHTML, jmeno, kPriponaHTML, ui);
    if (!volba) return false;
    // The chosen name is stored in jmeno even when the export then fails. The second filter (Filtr
    // 2) picks the plain page.
    jmeno = volba->Jmeno;
    return ExportHTML(rozvrhy, jmeno, volba->Filtr != 2, n, ui);
}

}  // namespace tabulon
