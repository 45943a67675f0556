#pragma once
// Breeding: the elite kept in front, parents chosen by tournament, and
// one-point crossover on class boundaries.
#include <array>

#include "ga/jedinec.h"
#include "ga/kontext.h"

namespace tabulon {

struct TPopulace {                                   // allocated once per search (heap, ~6 MB)
    std::array<TJedinec, kMaxJedincu + 1> Populace;  // 1-based
    std::array<TChromozom, kMaxJedincu + 1> Vyber;   // 1-based
};

// Moves the PocElit best individuals to positions 1..PocElit, best first.
void SetridElity(TPopulace& p, const TKontextGA& k);
// Fills Vyber[PocElit + 1..PocJed] with tournament winners.
void Turnaj(TPopulace& p, const TKontextGA& k);
// Pairs the selected parents, recombines each pair with its probability,
// writes the children into the non-elite positions and evaluates them.
void Krizeni(TPopulace& p, const TKontextGA& k);

}  // namespace tabulon
