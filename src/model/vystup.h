#pragma once
// The timetable file: the texts of both grids as the user sees them, plus
// the status line. Code page 1250, CR LF, ";" between fields, "|" between
// the two lines of a cell.
#include <optional>
#include <string>
#include <string_view>

#include "model/data.h"
#include "model/nastaveni.h"
#include "model/rozhrani.h"
#include "model/rozvrhy.h"
#include "model/vysledek.h"

namespace tabulon {

inline constexpr std::string_view kVerzeVystupu = ";[Verze 3.1]";
inline constexpr std::string_view kZnackaVerzeVystupu = ";[Verze 3";
inline constexpr std::string_view kZnackaVerze = ";[Verze ";
inline constexpr const char* kPriponaVystupu = ".txt";
inline constexpr const char* kFiltrVystupUlozit = "Vygenerované rozvrhy (*.txt)|*.txt|Všechny soubory|*.*";
inline constexpr const char* kFiltrVystupOtevrit = "Vygenerované rozvrhy (.txt)|*.txt|Všechny soubory|*.*";
inline constexpr const char* kZpravaNejprveVygenerovat = "Nejprve musíte vygenerovat rozvrhy!";
inline constexpr const char* kZpravaVerzeVystupu =
    "Špatná verze souboru! Výstupní soubor musí mít verzi 3.x.";
inline constexpr const char* kZpravaNeniVystup =
    "Soubor není soubor s rozvrhy.\r\nSoubor s rozvrhy začíná řádkem „;[Verze 3.1]“; otevřete soubor, který "
    "program uložil příkazem Uložit rozvrhy.";
inline constexpr const char* kBannerProgramu = "   |||  T a b u l o n";

// The banner after a timetable file was written or read.
std::string BannerSouboru(std::string_view jmeno);

// The whole file as cp1250 bytes; stav is the status text (UTF-8).
std::string TextVystupu(const TRozvrhy& rozvrhy, std::string_view stav);

struct TNactenyVystup {
    TRozvrhy Rozvrhy;
    std::optional<std::string> Stav;  // the last status line, UTF-8
};

// Fills fresh grids from the file's bytes; colours from the highlight
// settings. Never writes outside the grids, whatever the bytes. Fails with
// TChyba::SpatnaVerze (a timetable file of another version), NeplatnaData
// (no timetable file at all) or NelzeOtevrit (missing, unreadable) and the
// message for the user's box.
TVysledek CtiVystup(std::string_view obsah, const TNastaveni& n, TNactenyVystup& vysledek);
TVysledek NactiVystup(const std::string& jmeno, const TNastaveni& n, TNactenyVystup& vysledek);

// What the status bar says when timetables read from a file name other
// classes or teachers than the open problem (the block headers in order);
// empty when they match. A note, not a failure: the timetables are shown
// either way, and the empty text is what clears the note.
std::string NesouladSDaty(const TRozvrhy& rozvrhy, const TData& d);

// The flows below talk through ui for this one call and show their own
// failures; false when nothing was written or read.

// The start of saving the drawn timetables as a file or a page: refuses
// empty grids ("Nejprve musíte vygenerovat rozvrhy!"), then the save dialog
// (first filter, jmeno offered); the chosen name gets `pripona` when it has
// no extension. Nothing when refused or cancelled.
std::optional<TVybranySoubor> VyberSouborRozvrhu(const TRozvrhy& rozvrhy, const char* filtry,
                                                 const std::string& jmeno, std::string_view pripona,
                                                 const TRozhrani& ui);

// Writes the file with the window's status text (ui.O().Stav()). On
// success: banner, d.VystupUlozen := true.
bool ZapisVystup(const TRozvrhy& rozvrhy, const std::string& jmeno, TData& d, const TRozhrani& ui);
// The save-timetables command: refuses empty grids, asks for the name
// (jmeno in/out), writes.
bool UlozVystup(const TRozvrhy& rozvrhy, std::string& jmeno, TData& d, const TRozhrani& ui);
// The open-timetables command: asks for the name (jmeno in/out) and reads
// the file into the grids (colours from n); the grids are untouched on any
// failure. On success: status text, banner, rozvrhy.Prazdne false,
// d.VystupUlozen true, and a note in the status bar when the timetables are
// not those of the open problem.
bool OtevriVystup(TRozvrhy& rozvrhy, std::string& jmeno, TData& d, const TNastaveni& n, const TRozhrani& ui);

}  // namespace tabulon
