/*
 * Keeps a loaded problem record within the limits that the fixed arrays and runs depend on.
 * UpravVstup first repairs values nothing relies on; OverVstup then asks Duvod for the first value
 * outside its limits and wraps that text as a TChyba::NeplatnaData failure. Duvod checks the
 * counts before any loop uses them as a bound, so its later loops over groups, classes and slots
 * stay inside the arrays. The ranges of the counts and the population come from the rows of
 * model/pole_vstupu.h, while the other limits are written here.
 */
#include "model/kontrola_vstupu.h"

#include <algorithm>

#include "model/pole_vstupu.h"

namespace tabulon {
namespace {

// std::clamp with inclusive ends, e.g. 0 in 1..14 gives 1 and 20 gives 14.
std::uint8_t DoRozsahu(std::uint8_t v, std::uint8_t od, std::uint8_t po) { return std::clamp(v, od, po); }

bool V(std::int64_t x, std::int64_t od, std::int64_t po) { return x >= od && x <= po; }

std::string Cislo(int x) { return std::to_string(x); }

std::string Trida(const TVstupniData& v, int t) {
    return "Třída " + Cislo(t) + " (" + v.Trida(t).Nazev.Str() + ")";
}

std::string Predmet(const TVstupniData& v, int t, int s) {
    return Trida(v, t) + ", předmět " + Cislo(s) + " (" + v.Trida(t).Predmet(s).Nazev.Str() + ")";
}

}  // namespace

void UpravVstup(TVstupniData& v) {
    // 0 lies below the elite row's least value of 1, so this repair keeps such a file from being
    // refused.
    if (v.PocElit == 0) v.PocElit = 1;
    // The count indexes the groups' array, so a count outside its limits skips the repair and is
    // left for OverVstup to refuse.
    if (V(v.PocSk, 1, kMaxSkupin))
        for (int g = 1; g <= v.PocSk; ++g) {
            auto& s = v.Skupina(g);
            if (!s.Prestavka) s.PrestavOd = DoRozsahu(s.PrestavOd, 1, kMaxHodin);
        }
    if (V(v.PocTr, 1, kMaxTrid))
        for (int t = 1; t <= v.PocTr; ++t)
            for (int s = 1; s <= kPosledniSlot; ++s) {
                auto& p = v.Trida(t).Predmet(s);
                // Only slots with no teacher (Uc 0) are repaired; a taught slot keeps its values
                // for the check.
                if (p.Uc != 0) continue;
                p.Delka = DoRozsahu(p.Delka, 1, kMaxHodin);
                p.Tydne = DoRozsahu(p.Tydne, 1, kMaxHodin);
            }
}

TVysledek OverElitu(int elit, int jedincu) {
    if (ElitaVPopulaci(elit, jedincu)) return {};
    return TVysledek::Selhani(TChyba::NeplatnaData, kZpravaElity);
}

namespace {

// Why the record breaks the limits (the first value outside them), or empty.
std::string Duvod(const TVstupniData& v) {
    // The counts and the population, as their rows give them.
    for (const TPoleVstupu* p : {&PolePocty("PocSk"), &PolePocty("PocUc"), &PolePocty("PocTr"),
                                 &PoleVolbyGa("PocJed")}) {
        const auto h = p->Cti(v);
        if (p->VRozsahu(h)) continue;
        // For PocSk 9 this gives "Počet skupin tříd je 9, smí být 1 až 7."; a row whose least
        // value is 0, as PocUc, says only "nejvýše".
        return std::string(p->Popis) + " je " + std::to_string(h) + ", smí být " +
               (p->Nejmene == 0 ? "nejvýše " + std::to_string(p->Nejvice)
                                : std::to_string(p->Nejmene) + " až " + std::to_string(p->Nejvice)) +
               ".";
    }
    const auto& elit = PoleVolbyGa("PocElit");
    // The elite row's range and the population bound share one message, and PocJed is already
    // known to be in range here.
    if (!V(v.PocElit, elit.Nejmene, elit.Nejvice) || !ElitaVPopulaci(v.PocElit, v.PocJed))
        return "Počet elitních jedinců je " + Cislo(v.PocElit) + ", smí být " + Cislo(elit.Nejmene) + " až " +
               Cislo(elit.Nejvice) + " a nesmí překročit počet jedinců.";

    for (int g = 1; g <= v.PocSk; ++g) {
        const auto& s = v.Skupina(g);
        const std::string kdo = "Skupina " + Cislo(g) + " (" + s.Nazev.Str() + ")";
        // The start must lie in 1..7 and the end between the start and 7, so days 4 to 2 are
        // refused.
        if (!V(s.ZacVyucDen, 1, kMaxDnu) || !V(s.KonVyucDen, s.ZacVyucDen, kMaxDnu))
            return kdo + ": vyučovací dny " + Cislo(s.ZacVyucDen) + " až " + Cislo(s.KonVyucDen) +
                   " musí ležet mezi 1 a 7 a začátek nesmí být po konci.";
        if (!V(s.ZacVyucHod, 1, kMaxHodin) || !V(s.KonVyucHod, s.ZacVyucHod, kMaxHodin))
            return kdo + ": vyučovací hodiny " + Cislo(s.ZacVyucHod) + " až " + Cislo(s.KonVyucHod) +
                   " musí ležet mezi 1 a 14 a začátek nesmí být po konci.";
        if (!V(s.PrestavOd, 1, kMaxHodin))
            return kdo + ": polední přestávka začíná " + Cislo(s.PrestavOd) +
                   ". hodinou, smí začínat 1. až 14. hodinou.";
    }

    for (int t = 1; t <= v.PocTr; ++t) {
        const auto& tr = v.Trida(t);
        if (!V(tr.Sk, 1, v.PocSk))
            return Trida(v, t) + " patří do skupiny " + Cislo(tr.Sk) + ", která neexistuje.";
        for (int s = 1; s <= kPosledniSlot; ++s) {
            const auto& p = tr.Predmet(s);
            // Uc 0 passes, and UpravVstup treats it as a slot without a teacher.
            if (p.Uc > v.PocUc)
                return Predmet(v, t, s) + ": vyučující " + Cislo(p.Uc) + " neexistuje.";
            if (!V(p.Delka, 1, kMaxHodin))
                return Predmet(v, t, s) + ": délka hodiny je " + Cislo(p.Delka) + ", smí být 1 až 14.";
            if (!V(p.Tydne, 1, kMaxHodin))
                return Predmet(v, t, s) + ": počet hodin týdně je " + Cislo(p.Tydne) + ", smí být 1 až 14.";
            // Only fixed slots carry a day and an hour; just the upper bound is checked, so 0
            // passes.
            if (s >= kPrvniPevny) {
                if (p.Den > kMaxDnu)
                    return Predmet(v, t, s) + ": den výuky je " + Cislo(p.Den) + ", smí být 1 až 7.";
                if (p.Hod > kMaxHodin)
                    return Predmet(v, t, s) + ": hodina výuky je " + Cislo(p.Hod) + ", smí být 1 až 14.";
            }
        }
    }
    // Empty means every check passed; OverVstup turns it into success.
    return {};
}

}  // namespace

TVysledek OverVstup(const TVstupniData& v) {
    const std::string duvod = Duvod(v);
    if (duvod.empty()) return {};
    return VysledekNeplatnaData(duvod);
}

std::string ZpravaNeplatnaData(const std::string& duvod) {
    return "Vstupní soubor obsahuje neplatná data:\r\n" + duvod;
}

TVysledek VysledekNeplatnaData(const std::string& duvod) {
    return TVysledek::Selhani(TChyba::NeplatnaData, ZpravaNeplatnaData(duvod));
}

TVysledek VysledekSpatnaVerze() { return TVysledek::Selhani(TChyba::SpatnaVerze, kZpravaVerzeVstupu); }

}  // namespace tabulon
