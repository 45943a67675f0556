#pragma once
// What every candidate must keep, whatever the operators did to it.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "checks/priprava.h"
#include "ga/jedinec.h"
#include "ga/kontext.h"

namespace tabulon::testy {

// Empty when row t of x keeps: the template outside the window and in its
// blocked cells, no blocked value in the template's open cells (so the rest
// are free hours), exactly the planned lessons, each whole inside one day.
inline std::string PoruseniTridy(const TJedinec& x, int t, const TKontextGA& k) {
    std::ostringstream chyba;
    const auto& radek = x.Rozvrh[t];
    const auto& sablona = k.Priprava.ObsazeniTridy[t];
    const TOkno& o = k.Okno[t];
    std::array<int, kPosledniBezny + 1> pocet{};
    for (int c = 1; c <= kMaxPoli; ++c) {
        const int den = (c - 1) / k.PocHod + 1;
        const int hod = (c - 1) % k.PocHod + 1;
        const bool vOkne = den >= o.ZacDen && den <= o.KonDen && hod >= o.ZacHod && hod <= o.KonHod;
        const auto s = static_cast<std::int8_t>(sablona[c]);
        if (!vOkne || Blokovana(s)) {
            if (radek[c] != s)
                chyba << "class " << t << " cell " << c << " holds " << int(radek[c]) << " instead of " << int(s)
                      << (vOkne ? " (blocked)" : " (outside the window)") << "; ";
            continue;
        }
        if (radek[c] < 0 || radek[c] > kPosledniBezny) {
            chyba << "class " << t << " cell " << c << " holds " << int(radek[c]) << "; ";
            continue;
        }
        ++pocet[radek[c]];
    }
    const TTrida& tr = k.Data.Vstup.Trida(t);
    for (int s = 1; s <= kPosledniBezny; ++s) {
        const int ma = tr.Predmet(s).Uc ? tr.Predmet(s).Delka * tr.Predmet(s).Tydne : 0;
        if (pocet[s] != ma) chyba << "class " << t << " slot " << s << ": " << pocet[s] << " cells, planned " << ma << "; ";
    }
    // Runs of one slot inside a day are whole lessons.
    for (int den = o.ZacDen; den <= o.KonDen; ++den) {
        int h = o.ZacHod;
        while (h <= o.KonHod) {
            const std::int8_t v = radek[(den - 1) * k.PocHod + h];
            int delka = 1;
            while (h + delka <= o.KonHod && radek[(den - 1) * k.PocHod + h + delka] == v) ++delka;
            if (v >= 1 && v <= kPosledniBezny && delka % tr.Predmet(v).Delka != 0)
                chyba << "class " << t << " day " << den << " hour " << h << ": run of " << delka << " of slot "
                      << int(v) << " (length " << int(tr.Predmet(v).Delka) << "); ";
            h += delka;
        }
    }
    return chyba.str();
}

inline std::string Poruseni(const TJedinec& x, const TKontextGA& k) {
    std::string vse;
    for (int t = 1; t <= k.PocTr; ++t) vse += PoruseniTridy(x, t, k);
    return vse;
}

}  // namespace tabulon::testy
