#pragma once
// What an .ini file holds of a problem: the counts, the GA keys, and the
// groups, teachers and classes within the counts. Two records that agree on
// these describe the same problem; the bytes beyond them are the .dat
// file's own.
#include <algorithm>
#include <string>

#include "model/vstupni_data.h"

namespace tabulon::fuzz {

// Empty when equal, else the first field that differs.
inline std::string RozdilProblemu(const TVstupniData& a, const TVstupniData& b) {
    auto jine = [](auto x, auto y) { return x != y; };
    if (a.Verze.Text() != b.Verze.Text()) return "Verze";
    if (jine(a.PocSk, b.PocSk) || jine(a.PocUc, b.PocUc) || jine(a.PocTr, b.PocTr)) return "counts";
    if (jine(+a.PrerusitPo, +b.PrerusitPo) || jine(a.PocOpak, b.PocOpak) || jine(+a.PocCyklu, +b.PocCyklu) ||
        jine(+a.PocJed, +b.PocJed) || jine(+a.PocElit, +b.PocElit) || jine(a.PrvdKriz, b.PrvdKriz) ||
        jine(a.PrvdMutHorni, b.PrvdMutHorni) || jine(a.PrvdMutDolni, b.PrvdMutDolni) ||
        jine(a.PrvdMutDef, b.PrvdMutDef) || jine(a.PrvdMutKlasik, b.PrvdMutKlasik))
        return "GA keys";
    for (int g = 1; g <= std::min<int>(a.PocSk, kMaxSkupin); ++g) {
        const auto& x = a.Skupina(g);
        const auto& y = b.Skupina(g);
        const std::string kde = "group " + std::to_string(g);
        if (x.Nazev.Text() != y.Nazev.Text()) return kde + " name";
        if (jine(x.ZacVyucDen, y.ZacVyucDen) || jine(x.ZacVyucHod, y.ZacVyucHod) ||
            jine(x.KonVyucDen, y.KonVyucDen) || jine(x.KonVyucHod, y.KonVyucHod) ||
            jine(x.PrestavOd, y.PrestavOd) || jine(x.PripustMaxHod, y.PripustMaxHod) ||
            jine(x.PripustMinHod, y.PripustMinHod) || jine(x.PripustDira, y.PripustDira) ||
            jine(x.PripustDiraZac, y.PripustDiraZac) || jine(x.PripustOpakPrDen, y.PripustOpakPrDen))
            return kde + " numbers";
        // Switches mean on or off, whatever byte a .dat file holds.
        if (jine(x.Prestavka != 0, y.Prestavka != 0) || jine(x.Penal1 != 0, y.Penal1 != 0) ||
            jine(x.Penal2 != 0, y.Penal2 != 0) || jine(x.Penal3 != 0, y.Penal3 != 0) ||
            jine(x.Penal4 != 0, y.Penal4 != 0) || jine(x.Penal5 != 0, y.Penal5 != 0))
            return kde + " switches";
    }
    for (int u = 1; u <= std::min<int>(a.PocUc, kMaxUcitelu); ++u)
        if (a.Ucitel(u).Text() != b.Ucitel(u).Text()) return "teacher " + std::to_string(u);
    for (int t = 1; t <= std::min<int>(a.PocTr, kMaxTrid); ++t) {
        const auto& x = a.Trida(t);
        const auto& y = b.Trida(t);
        const std::string kde = "class " + std::to_string(t);
        if (x.Nazev.Text() != y.Nazev.Text()) return kde + " name";
        if (x.Sk != y.Sk) return kde + " group";
        for (int s = 1; s <= kPosledniSlot; ++s) {
            const auto& p = x.Predmet(s);
            const auto& q = y.Predmet(s);
            const std::string slot = kde + " slot " + std::to_string(s);
            if (p.Nazev.Text() != q.Nazev.Text()) return slot + " name";
            if (p.Uc != q.Uc || p.Delka != q.Delka || p.Tydne != q.Tydne) return slot + " numbers";
            if (s >= kPrvniPevny && (p.Den != q.Den || p.Hod != q.Hod)) return slot + " day/hour";
        }
    }
    return {};
}

}  // namespace tabulon::fuzz
