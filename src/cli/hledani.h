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
#include "model/rozhrani.h"

namespace tabulon::cli {

struct TVolbySolve {
    std::string Vstup;
    std::optional<std::string> Konfig;
    std::optional<std::uint64_t> Seminko;
    std::optional<int> Behu;      // PocOpak, 1..255
    std::optional<int> Generaci;  // PocCyklu, 1..10000
    std::optional<int> Jedincu;   // PocJed, 1..1000
    std::optional<double> LimitSekund;
    std::optional<bool> Lokalni;      // --method: the local search (true) or the GA (false)
    bool KonecBezKolizi = false;      // --until-clash-free
    bool Tichy = false;
    std::optional<std::string> Txt;   // timetable file of the best solution
    std::optional<std::string> Html;  // its web page
    bool Tisk = false;                // the page for printing (--plain)
};

// False, with the reason in `chyba`, on a missing IN, an unknown option, a
// missing value or a value out of range.
bool RozeberVolbySolve(const Argumenty& a, TVolbySolve& v, std::string& chyba);

// The settings from `konfig` when given, else the defaults (labels split
// either way). False, with a message on `err`, when the file cannot be read.
bool NactiNastaveniSolve(const std::optional<std::string>& konfig, TNastaveni& n, std::ostream& err);

// The options' GA parameters replace the problem's (in memory only).
void PouzijVolby(const TVolbySolve& v, TVstupniData& vstup);

// The checks' boxes for solve: every text on `err` (LF line breaks), every
// question answered Yes, so a warning does not stop the search.
class TVypisVarovani final : public IZpravy {
public:
    explicit TVypisVarovani(std::ostream& err) : err_(err) {}
    Odpoved Zobraz(DruhZpravy druh, const std::string& text) override;

private:
    std::ostream& err_;
};

// Exit codes of solve.
inline constexpr int kBezTezkych = 0;
inline constexpr int kSTezkymi = 1;
inline constexpr int kSpatnyVstup = 2;
inline constexpr int kTridyOdmitnuty = 3;
inline constexpr int kNelzeSestavit = 4;

// What a finished search leaves for whatever is written from it afterwards.
struct TVysledekHledani {
    int Kod = kNelzeSestavit;
    TJedinec Nejlepsi;  // meaningful unless Kod is kNelzeSestavit
};

// Runs the search as Start does, on a prepared and checked problem, printing
// the status texts to `out` (one updating line when `terminal`) and the
// construction failure to `err`; the final status text ends `out`.
TVysledekHledani Hledej(const TVolbySolve& v, const TData& d, const TNastaveni& n, const TPriprava& p,
                        std::ostream& out, std::ostream& err, bool terminal);

}  // namespace tabulon::cli
