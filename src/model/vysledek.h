#pragma once
// How an operation of the core ends: success, or the kind of failure and the
// Czech text (UTF-8) that says it to the user. File operations, the checks of
// the input and the command-line tool all report this way. The operations
// never show it themselves; the flows that talk to the user do (see
// model/toky_vstupu.h, model/vystup.h, model/html_export.h,
// checks/kontroly_startu.h), and the command-line tool prints it.
#include <cstdint>
#include <string>
#include <utility>

#include "model/cesty.h"

namespace tabulon {

inline constexpr const char* kZpravaNelzeUlozit = "Soubor se nepodařilo uložit.";
inline constexpr const char* kZpravaNelzeOtevrit = "Soubor se nepodařilo otevřít.";

enum class TChyba : std::uint8_t {
    Zadna,
    NelzeOtevrit,  // missing, not a regular file, unreadable, too big
    SpatnaVerze,   // not a file of format version 3
    NeplatnaData,  // the file's own fault: not an INI text, values outside the record's limits
    NelzeUlozit,   // a write failed; the old file is untouched
    NeznamaPripona,  // an input file named neither .dat nor .ini: nothing read or written
    Odmitnuto,     // a check found what makes a run impossible
    Varovani,      // a check found what the user may accept: the text asks whether to go on
    SpatnyPrikaz,  // a command line the tool cannot follow
    NelzeSestavit,  // a class's timetable could not be built around its fixed cells
};

class [[nodiscard]] TVysledek {
public:
    TVysledek() = default;  // success
    static TVysledek Selhani(TChyba druh, std::string zprava) { return TVysledek(druh, std::move(zprava)); }

    bool Ok() const { return druh_ == TChyba::Zadna; }
    explicit operator bool() const { return Ok(); }
    TChyba Druh() const { return druh_; }
    // Empty on success.
    const std::string& Zprava() const { return zprava_; }

private:
    TVysledek(TChyba druh, std::string zprava) : druh_(druh), zprava_(std::move(zprava)) {}

    TChyba druh_ = TChyba::Zadna;
    std::string zprava_;
};

inline TVysledek VysledekNelzeOtevrit() { return TVysledek::Selhani(TChyba::NelzeOtevrit, kZpravaNelzeOtevrit); }
// A file that is not there: says so and names it, rather than blaming its version.
inline TVysledek VysledekSouborChybi(const std::string& jmeno) {
    return TVysledek::Selhani(TChyba::NelzeOtevrit,
                              "Soubor neexistuje.\r\nSoubor: " + CistaCesta(jmeno) + "\r\nZkontrolujte jméno souboru a složku.");
}

}  // namespace tabulon
