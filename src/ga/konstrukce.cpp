/*
 * Builds a random candidate: every class row starts as the preparation's template, and a class's
 * lessons are laid hour after hour into the free cells of its teaching window. PripravPolozky
 * lists a class's subjects and free hours, ZkusTridu draws from a working copy of that list until
 * it is used up, and SestavJedince restarts a failed class from the template up to PocPokusuTr
 * times.
 */
#include "ga/konstrukce.h"

#include <algorithm>
#include <string>


namespace tabulon {

void PripravPolozky(int t, const TKontextGA& k, TPolozky& l) {
    const TTrida& tr = k.Data.Vstup.Trida(t);
    const auto ti = static_cast<std::size_t>(t);
    // The whole array starts as free hours, so a list longer than the group's
    // capacity (input the class check refuses) still reads defined items.
    for (auto& p : l.P) p = TPolozka{};
    // Subjects with a teacher are packed from item 1 in slot order; the items after them, up to N,
    // keep the free-hour default.
    int dalsi = 1;
    std::uint8_t opak = 0;
    if (k.Sk[ti] != 0) opak = k.Data.Vstup.Skupina(k.Sk[ti]).PripustOpakPrDen;
    for (int s = 1; s <= kPosledniBezny; ++s) {
        const TPredmet& pr = tr.Predmet(s);
        if (pr.Uc == 0) continue;
        l.P[static_cast<std::size_t>(dalsi++)] = TPolozka{static_cast<std::uint8_t>(s),
                                                          std::max<std::uint8_t>(pr.Delka, 1),
                                                          pr.Tydne, opak};
    }
    // N counts subjects and free hours together; the clamp keeps it inside the 1-based array.
    const int n = k.Priprava.PocetPredmetu[ti] + k.Priprava.VolnoTridy[ti];
    l.N = std::clamp(n, 0, kMaxPoli);
}

int NejdelsiPolozka(const TPolozky& w, int zbyva, int limit) {
    int nej = 0;
    int nejDelka = 0;
    for (int i = 1; i <= zbyva; ++i) {
        const TPolozka& p = w.P[static_cast<std::size_t>(i)];
        // The strict > keeps the first item of the greatest length; when no allowed item is short
        // enough the result is 0.
        if (p.Povoleno > 0 && p.Delka <= limit && p.Delka > nejDelka) {
            nej = i;
            nejDelka = p.Delka;
        }
    }
    return nej;
}

namespace {

// One attempt at class t's row; false when no allowed item fits somewhere.
bool ZkusTridu(TRadek& radek, const TRadek& sablona, int t, const TPolozky& l, TPolozky& w,
               const TKontextGA& k) {
    const TOkno& o = k.Okno[static_cast<std::size_t>(t)];
    const std::uint8_t opak = k.Data.Vstup.Skupina(k.Sk[static_cast<std::size_t>(t)] == 0
                                                       ? 1
                                                       : k.Sk[static_cast<std::size_t>(t)])
                                  .PripustOpakPrDen;
    // Each attempt restarts from the template and a fresh copy of the list.
    radek = sablona;
    w.P = l.P;
    int zbyva = l.N;
    int den = o.ZacDen;
    int hod = o.ZacHod;
    auto bunka = [&] { return k.ZacatekDne(den) + hod; };
    auto posun = [&](int n) {
        for (; n > 0; --n) {
            if (++hod > o.KonHod) {
                ++den;
                hod = o.ZacHod;
                // Entering the next day restores the daily allowance of every item still to place.
                for (int i = 1; i <= zbyva; ++i) w.P[static_cast<std::size_t>(i)].Povoleno = opak;
            }
        }
    };

    while (zbyva > 0) {
        // Lessons left but the window is used up: only input whose counts
        // disagree with the window gets here, and nothing may be written
        // outside the window.
        if (o.Prazdne() || den > o.KonDen) return false;
        if (Blokovana(radek[static_cast<std::size_t>(bunka())])) {
            posun(1);
            continue;
        }
        int vyber = 0;
        // Up to five draws look for an item still allowed today; after five misses the last draw
        // stands.
        for (int tah = 1; tah <= 5; ++tah) {
            vyber = k.Nahoda.Mezi(1, zbyva);
            if (w.P[static_cast<std::size_t>(vyber)].Povoleno != 0) break;
        }
        // Example: with KonHod 6 at hour 6, a two-hour lesson gets delka 1. The check below finds
        // the item longer than that, and the longest allowed item of length 1 is taken instead.
        const int delka = std::min<int>(w.P[static_cast<std::size_t>(vyber)].Delka, o.KonHod - hod + 1);
        int volno = 0;
        const int zac = bunka();
        while (volno < delka && !Blokovana(radek[static_cast<std::size_t>(zac + volno)])) ++volno;
        // volno is at least 1, since the start cell was checked as free.
        if (volno < delka) {
            vyber = NejdelsiPolozka(w, zbyva, volno);
        } else if (w.P[static_cast<std::size_t>(vyber)].Delka > delka) {
            vyber = NejdelsiPolozka(w, zbyva, delka);
        }
        if (vyber == 0) return false;

        TPolozka& p = w.P[static_cast<std::size_t>(vyber)];
        const int n = p.Delka;
        for (int i = 0; i < n; ++i) radek[static_cast<std::size_t>(zac + i)] = static_cast<std::int8_t>(p.Slot);
        // On the item's last lesson, the last open item is copied over it and the list shrinks, so
        // items 1..zbyva stay the open ones.
        if (p.Zbyva <= 1) {
            p = w.P[static_cast<std::size_t>(zbyva)];
            --zbyva;
        } else {
            --p.Zbyva;
            if (p.Povoleno > 0) --p.Povoleno;
        }
        posun(n);
    }
    return true;
}

}  // namespace

TVysledek SestavJedince(TJedinec& j, const TKontextGA& k) {
    for (int t = 1; t <= kMaxTrid; ++t) {
        const auto& s = k.Priprava.ObsazeniTridy[static_cast<std::size_t>(t)];
        auto& r = j.Rozvrh[static_cast<std::size_t>(t)];
        for (int c = 0; c <= kMaxPoli; ++c)
            r[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(s[static_cast<std::size_t>(c)]);
    }

    TPolozky l;
    TPolozky w;
    for (int t = 1; t <= k.PocTr; ++t) {
        auto& radek = j.Rozvrh[static_cast<std::size_t>(t)];
        const TRadek sablona = radek;
        PripravPolozky(t, k, l);
        bool hotovo = false;
        for (int pokus = 1; pokus <= k.PocPokusuTr && !hotovo; ++pokus)
            hotovo = ZkusTridu(radek, sablona, t, l, w, k);
        // Rows of earlier classes stay built, and row t keeps the last attempt's partial state.
        if (!hotovo) return VysledekNelzeSestavit(k.Data.Vstup.Trida(t).Nazev.Str());
    }
    return {};
}

}  // namespace tabulon
