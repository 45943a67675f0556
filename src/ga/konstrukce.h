#pragma once
// Random construction of a candidate: every class gets exactly its planned
// lessons, each whole inside one day of its teaching window, around the
// lunch cells and fixed lessons of the preparation's template.
#include <array>
#include <cstdint>
#include <string>

#include "ga/jedinec.h"
#include "ga/kontext.h"
#include "model/vysledek.h"

namespace tabulon {

// One entry of a class's construction list: a subject slot (0 = free hour).
struct TPolozka {
    std::uint8_t Slot = 0;
    std::uint8_t Delka = 1;
    std::uint8_t Zbyva = 1;     // lessons still to place this week
    std::uint8_t Povoleno = 1;  // lessons that may still be placed today
};

struct TPolozky {
    std::array<TPolozka, kMaxPoli + 1> P{};  // 1-based
    int N = 0;
};

// The item list of class t: its subjects in slot order, then its free hours.
void PripravPolozky(int t, const TKontextGA& k, TPolozky& l);

// Among items 1..zbyva with allowance left, the first of the greatest length
// not above limit; 0 if none.
int NejdelsiPolozka(const TPolozky& w, int zbyva, int limit);

// The construction gave up on the class named nazev (UTF-8).
inline TVysledek VysledekNelzeSestavit(const std::string& nazev) {
    return TVysledek::Selhani(TChyba::NelzeSestavit, "Chyba! Pro tř. " + nazev + " se nepodařilo sestavit rozvrh!");
}

// Random construction of Rozvrh; does not evaluate. A failure names the
// class that could not be built; Rozvrh then holds a partial timetable.
// Success allocates nothing.
TVysledek SestavJedince(TJedinec& j, const TKontextGA& k);

}  // namespace tabulon
