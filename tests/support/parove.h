/*
 * Evaluates a timetable individual the slow, literal way. ParoveTezke counts teacher clashes per
 * class and day by comparing every ordered pair of classes in every cell, ParoveLehke adds each
 * class's enabled soft penalties, ParoveOhodnot joins both into Fit, and ParoveOznac marks the
 * clashing cells of a chromosome. Konflikty is shared: ParoveTezke zeroes it and ParoveLehke adds
 * to it, so the soft pass must follow the hard one.
 */
#pragma once
// The evaluation written literally, pair by pair and penalty by penalty: the
// reference the engine's fast evaluation must match exactly (tests) and the
// baseline it is measured against (bench).
#include <algorithm>
#include <cstdint>

#include "ga/jedinec.h"
#include "model/data.h"
#include "model/nastaveni.h"

namespace tabulon::testy {

// Values outside -1..kPosledniSlot give teacher 0 instead of indexing the class's subjects.
inline std::uint8_t Ucitel(const TData& d, int t, std::int8_t v) {
    return (v >= -1 && v <= kPosledniSlot) ? d.Vstup.Trida(t).Predmet(v).Uc : 0;
}

// Cell a must hold a lesson (above 0) and share b's teacher; two slots both above kPosledniBezny
// never clash with each other.
inline bool Strety(const TData& d, int j, std::int8_t a, int i, std::int8_t b) {
    return a > 0 && Ucitel(d, j, a) == Ucitel(d, i, b) && !(a > kPosledniBezny && b > kPosledniBezny);
}

// Each clash is found from both classes (j against i and i against j), each adding w, so the total
// is halved: one clash between two classes adds 2w and gives Tezke = w.
inline bool ParoveTezke(TJedinec& x, const TData& d, const TNastaveni& n) {
    const int T = d.Vstup.PocTr;
    const TSkore w = n.VahaTezkych();
    for (int t = 1; t <= T; ++t)
        for (int e = 1; e <= d.PocDnu; ++e) x.Konflikty[t][e] = 0;
    int den = 1;
    for (int c = 1; c <= d.PocPoli; ++c) {
        for (int j = 1; j <= T; ++j)
            for (int i = 1; i <= T; ++i)
                if (i != j && Strety(d, j, x.Rozvrh[j][c], i, x.Rozvrh[i][c]))
                    x.Konflikty[j][den] += w;
        // The day advances after a day's last hour: with PocHod 3, cells 1..3 are day 1 and cell 4
        // starts day 2.
        if (c % d.PocHod == 0) ++den;
    }
    TSkore soucet = 0;
    for (int t = 1; t <= T; ++t)
        for (int e = 1; e <= d.PocDnu; ++e) soucet += x.Konflikty[t][e];
    x.Tezke = soucet / 2;
    return x.Tezke != 0;
}

inline void ParoveLehke(TJedinec& x, const TData& d, const TNastaveni& n) {
    TSkore lehke = 0;
    auto charge = [&](int t, int e, int c) {
        x.Konflikty[t][e] += static_cast<TSkore>(c);
        lehke += static_cast<TSkore>(c);
    };
    // Penalties run in order 1..5; each is charged only for classes whose group enables it.
    for (int pen = 1; pen <= 5; ++pen) {
        for (int t = 1; t <= d.Vstup.PocTr; ++t) {
            const TTrida& tr = d.Vstup.Trida(t);
            const TSkupina& g = d.Vstup.Skupina(tr.Sk);
            const std::uint8_t zap[6] = {0, g.Penal1, g.Penal2, g.Penal3, g.Penal4, g.Penal5};
            if (!zap[pen]) continue;
            for (int e = g.ZacVyucDen; e <= g.KonVyucDen; ++e) {
                // Cell of day e, hour h: with PocHod 3, day 2 hour 1 is cell 4.
                auto cell = [&](int h) { return x.Rozvrh[t][(e - 1) * d.PocHod + h]; };
                int lekci = 0;
                for (int h = g.ZacVyucHod; h <= g.KonVyucHod; ++h)
                    if (cell(h) > 0) ++lekci;
                // Example: 7 lessons against PripustMaxHod 5 charges 2.
                if (pen == 1 && lekci > g.PripustMaxHod) charge(t, e, lekci - g.PripustMaxHod);
                // Days without lessons are never charged for too few.
                if (pen == 2 && lekci > 0 && lekci < g.PripustMinHod) charge(t, e, g.PripustMinHod - lekci);
                if (pen == 3) {
                    bool zacal = false;
                    int dira = 0;
                    // Free hours count only after the first lesson, and a gap is charged only when
                    // a later lesson closes it. Gaps within the tolerance are not reset, so they
                    // add up: with tolerance 1, the hours lesson, free, lesson, free, lesson
                    // charge 1 at the last lesson. Free hours after the day's last lesson are
                    // never charged.
                    for (int h = g.ZacVyucHod; h <= g.KonVyucHod; ++h) {
                        const bool volna = cell(h) == 0;
                        if (!zacal) {
                            if (!volna) zacal = true;
                        } else if (volna) {
                            ++dira;
                        } else if (dira > g.PripustDira) {
                            charge(t, e, dira - g.PripustDira);
                            dira = 0;
                        }
                    }
                }
                if (pen == 4) {
                    int pocet = 0;
                    bool nalezeno = false;
                    // Counts free cells from the window's start up to PocHod, stopping at any
                    // non-zero cell, -1 included; a day with no such cell is not charged.
                    for (int h = g.ZacVyucHod; h <= d.PocHod; ++h) {
                        if (cell(h) != 0) { nalezeno = true; break; }
                        ++pocet;
                    }
                    if (nalezeno && pocet > g.PripustDiraZac) charge(t, e, pocet - g.PripustDiraZac);
                }
                if (pen == 5) {
                    // A slot's hours in the window, divided by its Delka (at least 1), give its
                    // lessons: 4 hours of a double subject are 2 lessons, which against tolerance
                    // 1 charge 1 × VahaPenal2.
                    for (int s = 1; s <= kPosledniBezny; ++s) {
                        int h = 0;
                        for (int hh = g.ZacVyucHod; hh <= g.KonVyucHod; ++hh)
                            if (cell(hh) == s) ++h;
                        const int lekce = h / std::max<int>(tr.Predmet(s).Delka, 1);
                        if (lekce > g.PripustOpakPrDen) charge(t, e, (lekce - g.PripustOpakPrDen) * n.VahaPenal2);
                    }
                }
            }
        }
    }
    x.Lehke = lehke;
}

// With any hard clash the soft pass is skipped and Lehke is set to StartKonfl, so Fit = Tezke +
// StartKonfl.
inline void ParoveOhodnot(TJedinec& x, const TData& d, const TNastaveni& n) {
    if (ParoveTezke(x, d, n)) x.Lehke = n.StartKonfl;
    else ParoveLehke(x, d, n);
    x.Fit = x.Tezke + x.Lehke;
}

// Clears every mark first, then marks a class's cell when it clashes with any other class in that
// cell.
inline void ParoveOznac(const TChromozom& r, TZnacky& z, const TData& d) {
    for (auto& radek : z) radek.fill(false);
    for (int c = 1; c <= d.PocPoli; ++c)
        for (int j = 1; j <= d.Vstup.PocTr; ++j)
            for (int i = 1; i <= d.Vstup.PocTr; ++i)
                if (i != j && Strety(d, j, r[j][c], i, r[i][c])) z[j][c] = true;
}

}  // namespace tabulon::testy
