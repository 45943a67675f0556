#pragma once
// Lookups shared by the preparation and the checks. The loaders validate the
// record, but these few clamps cost nothing and keep every index in range
// whatever the record holds (the grid's own clamps are TData::Rozmery).
#include <algorithm>

#include "model/data.h"

namespace tabulon::detail {

// The group of class t, or an empty group (no days, no lunch) when the class
// names a group that does not exist.
inline const TSkupina& SkupinaTridy(const TData& d, int t) {
    static const TSkupina kZadna{};
    const int sk = d.Vstup.Trida(t).Sk;
    if (sk < 1 || sk > std::min<int>(d.Vstup.PocSk, kMaxSkupin)) return kZadna;
    return d.Vstup.Skupina(sk);
}

inline int KapacitaTridy(const TData& d, int t) {
    const int sk = d.Vstup.Trida(t).Sk;
    if (sk < 1 || sk > std::min<int>(d.Vstup.PocSk, kMaxSkupin)) return 0;
    return d.KapacitaSk[static_cast<std::size_t>(sk)];
}

// The group really has a lunch break: switched on and its hour inside the
// group's teaching hours. Lunch cells are laid only then.
inline bool PrestavkaPlatna(const TSkupina& g) {
    return g.Prestavka != 0 && g.PrestavOd >= g.ZacVyucHod && g.PrestavOd <= g.KonVyucHod;
}

inline bool Pouzitelny(const TPredmet& p) {
    return p.Uc != 0 && p.Den != 0 && p.Hod != 0 && p.Tydne >= 1;
}

}  // namespace tabulon::detail
