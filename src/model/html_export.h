#pragma once
// The timetables as one HTML 4.01 page in code page 1250: formatted
// (coloured like the grids) for viewing, or plain bordered tables for printing.
#include <string>
#include <string_view>

#include "model/nastaveni.h"
#include "model/rozhrani.h"
#include "model/rozvrhy.h"

namespace tabulon {

inline constexpr const char* kWebProgramu = "https://tabulon.example.org";
inline constexpr const char* kPriponaHTML = ".html";
inline constexpr const char* kFiltrHTML =
    "Webová stránka - formátovaná (*.html)|*.html; *.htm|Webová stránka - neformátovaná (tisk)|*.html; *.htm";

// A colour as a page and the display dialog write it: one of the sixteen
// standard names (White, Navy, ...) or "#RRGGBB".
std::string BarvaHTML(TBarva barva);

// &, <, >, " as entities; the text is otherwise unchanged.
std::string EscapujHTML(std::string_view text);

// The whole page as cp1250 bytes; jmeno is the export file's name (UTF-8).
std::string StrankaHTML(const TRozvrhy& rozvrhy, std::string_view jmeno, bool formatovana, const TNastaveni& n);

// Writes the page; shows its own failure through ui. Flags and banner stay.
bool ExportHTML(const TRozvrhy& rozvrhy, const std::string& jmeno, bool formatovana, const TNastaveni& n,
                const TRozhrani& ui);

// The export command's flow: refuses empty grids, asks for the name
// (jmeno in/out; the second filter means the page for printing), exports.
bool UlozHTML(const TRozvrhy& rozvrhy, std::string& jmeno, const TNastaveni& n, const TRozhrani& ui);

}  // namespace tabulon
