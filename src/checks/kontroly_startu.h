#pragma once
// What Start does before a run: the preparation, the class check, the checks
// of what the construction would refuse (kontrola_sestaveni.h) and, when
// UpozornitNaChyby is on, the warnings, each shown through the message
// interface (error box; Yes/No questions: names, teachers, fixed subjects).
// The window, tabulon-cli check and tabulon-cli solve all go through here.
#include "checks/kontroly.h"
#include "model/rozhrani.h"

namespace tabulon {

enum class TVysledekKontrol {
    VPoradku,    // nothing reported: start
    Varovani,    // warnings shown and every one answered Yes: start
    Odmitnuto,   // the class check refused: no run
    Zruseno,     // a warning was answered No: no run
};

inline bool MuzeZacit(TVysledekKontrol v) {
    return v == TVysledekKontrol::VPoradku || v == TVysledekKontrol::Varovani;
}

TVysledekKontrol KontrolyStartu(const TData& d, const TNastaveni& n, TPriprava& p, IZpravy& zpravy);

}  // namespace tabulon
