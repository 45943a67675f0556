#pragma once
// One timetable grid as the core holds it: rows x 15 columns of cells, each
// with a text (UTF-8, lines separated by CR LF), a background colour and a
// bold flag. Row 0 and column 0 are the fixed headers. The window's grid is a
// view of this model, so the files written from it hold what the user sees.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/nastaveni.h"

namespace tabulon {

// The platform's standard light grey of buttons and fixed grid cells.
inline constexpr TBarva kBarvaTlacitka = 0xF0F0F0;
inline constexpr TBarva kBarvaBila = 0xFFFFFF;

inline constexpr std::string_view kKonecRadku = "\r\n";

struct TBunka {
    std::string Text;
    TBarva Barva = kBarvaBila;
    bool Tucne = false;

    bool operator==(const TBunka&) const = default;
};

class TTabulka {
public:
    static constexpr int kSloupcu = 15;    // column 0 and hours 1..14
    static constexpr int kMinRadku = 35;
    // Far above any real content (50 teachers x 9 rows), low enough that a
    // hostile file cannot make the grid eat the memory.
    static constexpr int kMaxRadku = 10000;

    TTabulka();

    int Radku() const { return static_cast<int>(radky_.size()); }
    // Sets the row count, kept within 1..kMaxRadku. New rows look cleared:
    // column 0 in the button face, the rest white.
    void NastavRadku(int pocet);
    // Grows the grid (never shrinks it) so that row r exists, if allowed.
    void ZajistiRadek(int r);

    bool Uvnitr(int r, int c) const { return r >= 0 && r < Radku() && c >= 0 && c < kSloupcu; }

    // Reading outside the grid gives an empty cell: the row walkers of the
    // file writers rely on it at the grid's end.
    const TBunka& Bunka(int r, int c) const;
    const std::string& Text(int r, int c) const { return Bunka(r, c).Text; }

    // Writes outside the grid are ignored. Every text is cleaned on its way
    // in (CistyTextBunky), so no writer of the grid needs to care.
    void NastavText(int r, int c, std::string text);
    void NastavBarvu(int r, int c, TBarva barva);
    void NastavTucne(int r, int c, bool tucne);
    void Nastav(int r, int c, TBunka bunka);

    // The cleared look: column 0 and row 0 in the button face, column 0 not
    // bold, every body cell white; all texts empty.
    void Vycisti();

    bool operator==(const TTabulka&) const = default;

private:
    using TRadekBunek = std::array<TBunka, kSloupcu>;
    static TRadekBunek PrazdnyRadek();
    std::vector<TRadekBunek> radky_;
};

// A cell's text as the grid keeps it: a tab becomes a blank, a lone CR or
// LF a CR LF line break, and every other control character (C0, DEL, C1)
// is dropped. A typed tab or an escape code would otherwise end up in the
// timetable file and the web page, where a reader cannot tell it apart from
// the layout.
std::string CistyTextBunky(std::string text);

// The separator rule shared by the timetable file and the web page: an empty
// text or a lone CR LF gives ""; with CR LF as the separator the first "|"
// becomes CR LF; otherwise the first CR LF becomes the separator.
std::string ZamenOddelovac(std::string_view text, std::string_view oddelovac);

}  // namespace tabulon
