#pragma once
// Evaluation: hard conflicts (one teacher in two classes at one hour), the
// soft penalties of each class day, and the fitness the GA minimises. The
// figures are TSkore: no problem within the limits makes them wrap.
#include <cstdint>

#include "ga/jedinec.h"
#include "ga/kontext.h"

namespace tabulon {

// Konflikty := hard weights, Tezke; true when there is a hard conflict.
bool SpoctiTezke(TJedinec& j, const TKontextGA& k);
// Lehke := the soft charges, each also added to Konflikty of its class day.
void SpoctiLehke(TJedinec& j, const TKontextGA& k);
// Full evaluation: Konflikty, Tezke, Lehke, Fit.
void Ohodnot(TJedinec& j, const TKontextGA& k);
// Ohodnot after a change of the cells of days dny (bit d for day d) only,
// of a candidate that carried the evaluation of its chromosome before the
// change: the same result, with the hard weights of the other days reused.
void OhodnotDny(TJedinec& j, std::uint32_t dny, const TKontextGA& k);

}  // namespace tabulon
