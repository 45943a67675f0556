#pragma once
// What Start does before a run: the preparation, the class check and, when
// UpozornitNaChyby is on, the two warnings, each shown through the message
// interface (error box; Yes/No questions, teachers before fixed subjects).
// The window, tabulon-cli check and tabulon-cli solve all go through here.
#include "checks/kontroly.h"
#include "model/rozhrani.h"

namespace tabulon {

enum class VysledekKontrol {
    VPoradku,    // nothing reported: start
    Varovani,    // warnings shown and every one answered Yes: start
    Odmitnuto,   // the class check refused: no run
    Zruseno,     // a warning was answered No: no run
};

inline bool MuzeZacit(VysledekKontrol v) {
    return v == VysledekKontrol::VPoradku || v == VysledekKontrol::Varovani;
}

VysledekKontrol KontrolyStartu(const TData& d, const TNastaveni& n, TPriprava& p, IZpravy& zpravy);

}  // namespace tabulon
