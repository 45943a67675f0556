#pragma once
// tabulon-cli solve: its options, and the search itself on the console.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "checks/priprava.h"
#include "cli/prikazy.h"
#include "ga/jedinec.h"
#include "model/data.h"
#include "model/nastaveni.h"
#include "model/vysledek.h"

namespace tabulon::cli {

struct TVolbySolve {
    std::string Vstup;
    std::optional<std::string> Konfig;
    std::optional<std::uint64_t> Seminko;
    // Within the ranges of the problem file's rows (model/pole_vstupu.h).
    std::optional<int> Behu;      // PocOpak
    std::optional<int> Generaci;  // PocCyklu
    std::optional<int> Jedincu;   // PocJed
    std::optional<double> LimitSekund;
    std::optional<bool> Lokalni;      // --method: the local search (true) or the GA (false)
    bool KonecBezKolizi = false;      // --until-clash-free
    bool Tichy = false;
    std::optional<std::string> Txt;   // timetable file of the best solution
    std::optional<std::string> Html;  // its web page
    bool Tisk = false;                // the page for printing (--plain)
};

// Fails (TChyba::SpatnyPrikaz, with the reason) on a missing IN, an unknown
// option, a missing value or a value out of range.
TVysledek RozeberVolbySolve(const TArgumenty& a, TVolbySolve& v);

// The options' GA parameters replace the problem's (in memory only).
void PouzijVolby(const TVolbySolve& v, TVstupniData& vstup);

// What a finished search leaves for whatever is written from it afterwards.
struct TVysledekHledani {
    int Kod = kNelzeSestavit;
    TJedinec Nejlepsi;  // meaningful unless Kod is kNelzeSestavit
};

// Runs the search as Start does, on a prepared and checked problem, printing
// the status texts to `out` (one updating line when `terminal`) and the
// construction failure to `err`; the final status text ends `out`. A search
// the system gives no thread for prints only its message, on `err`.
TVysledekHledani Hledej(const TVolbySolve& v, const TData& d, const TNastaveni& n, const TPriprava& p,
                        std::ostream& out, std::ostream& err, bool terminal);

}  // namespace tabulon::cli
