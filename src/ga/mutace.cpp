/*
 * Holds the mutations of one generation and the generation step itself. Generace sorts the elites
 * and runs tournament and crossover. It then sets the repair probability for the generation and
 * runs three mutation passes over the non-elite individuals: rebuilding two days, rebuilding one
 * day, and the classic swap of two free days. Each operator returns a bit mask of the days it
 * changed, so Mutace re-scores only those days and copies any individual better than Populace[1]
 * into it. Repairs aim at the highest per-day score in Konflikty and never touch a day outside the
 * class's window.
 */
#include "ga/mutace.h"

#include <algorithm>
#include <cmath>

#include "ga/bloky.h"
#include "ga/hodnoceni.h"

namespace tabulon {

namespace {

bool DenVOkne(const TOkno& o, int d) { return !o.Prazdne() && d >= o.ZacDen && d <= o.KonDen; }

// The per-day score the repairs compare; they aim at the highest.
TSkore Vaha(const TJedinec& x, int c, int d) {
    return x.Konflikty[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)];
}

// Worst day among the window days of every class that pass the filter; the
// start is the first such day in forward order, so the choice never leaves
// the windows (a clash on a fixed lesson outside a window weighs on a day
// the repairs must not touch).
template <typename Filtr>
bool Nejhorsi(const TJedinec& x, int& c, int& d, const TKontextGA& k, Filtr filtr) {
    // The first passing day, in class and then day order, seeds c and d. If no day passes, c and d
    // are left unchanged and false is returned.
    bool nalezeno = false;
    for (int t = 1; t <= k.PocTr && !nalezeno; ++t) {
        const TOkno& o = k.Okno[static_cast<std::size_t>(t)];
        if (o.Prazdne()) continue;
        for (int e = o.ZacDen; e <= o.KonDen && !nalezeno; ++e)
            if (filtr(t, e)) { c = t; d = e; nalezeno = true; }
    }
    if (!nalezeno) return false;
    auto navstiv = [&](int t, int e) {
        if (!filtr(t, e)) return;
        const TSkore v = Vaha(x, t, e);
        const TSkore nej = Vaha(x, c, d);
        // A tie replaces the current choice on a coin toss, and the scan runs forward or backward
        // at random, so equal days are not always settled in favour of one end. The result is also
        // false when the heaviest passing day scores 0.
        if (v > nej || (v == nej && k.Nahoda.Realne() > 0.5)) { c = t; d = e; }
    };
    if (k.Nahoda.Realne() > 0.5) {
        for (int t = 1; t <= k.PocTr; ++t) {
            const TOkno& o = k.Okno[static_cast<std::size_t>(t)];
            if (o.Prazdne()) continue;
            for (int e = o.ZacDen; e <= o.KonDen; ++e) navstiv(t, e);
        }
    } else {
        for (int t = k.PocTr; t >= 1; --t) {
            const TOkno& o = k.Okno[static_cast<std::size_t>(t)];
            if (o.Prazdne()) continue;
            for (int e = o.KonDen; e >= o.ZacDen; --e) navstiv(t, e);
        }
    }
    return Vaha(x, c, d) != 0;
}

// Laying out blocks over the prepared days, up to PocPokusuMut attempts.
bool Rozmisti(const TDny& puvodni, const TBloky& bloky, TDny& vysledek, const TKontextGA& k) {
    // Each attempt restarts from a fresh copy of the original days, so a failed layout leaves
    // nothing behind for the next attempt. Callers write their row only when this returns true.
    for (int pokus = 1; pokus <= k.PocPokusuMut; ++pokus) {
        vysledek = puvodni;
        if (RozmistiBloky(vysledek, bloky, k)) return true;
    }
    return false;
}

// Day d sets bit d, so day 3 gives 8. Masks of changed days are ORs of these bits and tell
// OhodnotDny which days to re-score.
std::uint32_t Bit(int den) { return std::uint32_t{1} << den; }

bool MaBlokovanou(const TDny& dny) {
    for (int i = 0; i < dny.Pocet(); ++i)
        if (Blokovana(dny.Bunky[static_cast<std::size_t>(i)])) return true;
    return false;
}

// Day d of class c into a one-day buffer; null when a repair may not touch
// that class or day.
const TOkno* NactiJedenDen(const TJedinec& x, int c, int d, TDny& den, const TKontextGA& k) {
    // Returns the window, or null for a class out of range or a day outside its window. The day's
    // window hours are loaded into position 0 of a one-day buffer.
    if (c < 1 || c > k.PocTr) return nullptr;
    const TOkno& o = k.Okno[static_cast<std::size_t>(c)];
    if (!DenVOkne(o, d)) return nullptr;
    den.Hodin = o.HodinDne();
    den.Dnu = 1;
    NactiDen(x.Rozvrh[static_cast<std::size_t>(c)].data(), c, d, 0, den, k);
    return &o;
}

}  // namespace

std::uint8_t SpoctiPrvdOpravne(int generace, const TVstupniData& v) {
    // cyklu is at least 1, so the division never fails. The probability falls linearly from
    // PrvdMutHorni by PrvdMutHorni - PrvdMutDolni over PocCyklu generations. With 80, 20 and 100
    // cycles, generation 51 gives krok 30 and so 50, while generation 201 gives -40, which is
    // clamped to 0.
    const int cyklu = std::max<int>(v.PocCyklu, 1);
    const double krok = static_cast<double>(generace - 1) / cyklu * (v.PrvdMutHorni - v.PrvdMutDolni);
    // nearbyint rounds halves to the even neighbour in the default mode.
    const double p = v.PrvdMutHorni - std::nearbyint(krok);
    return static_cast<std::uint8_t>(std::clamp(p, 0.0, 255.0));
}

bool NejhorsiDen(const TJedinec& x, int& c, int& d, const TKontextGA& k) {
    return Nejhorsi(x, c, d, k, [](int, int) { return true; });
}

bool NejhorsiVolnyDen(const TJedinec& x, int& c, int& d, const TKontextGA& k) {
    return Nejhorsi(x, c, d, k, [&k](int t, int e) { return k.VolnyDen(t, e); });
}

std::uint32_t PreskupDvaDny(TJedinec& x, int c, int d, const TKontextGA& k) {
    if (c < 1 || c > k.PocTr) return 0;
    const TOkno& o = k.Okno[static_cast<std::size_t>(c)];
    if (!DenVOkne(o, d)) return 0;
    // The partner is the heaviest window day other than d, starting from the first such day; a
    // one-day window has none and returns 0. Only a strictly heavier day replaces the current one,
    // so ties keep the earliest.
    int druhy = o.ZacDen == d ? d + 1 : o.ZacDen;
    if (druhy > o.KonDen) return 0;
    for (int e = druhy; e <= o.KonDen; ++e)
        if (e != d && Vaha(x, c, e) > Vaha(x, c, druhy)) druhy = e;

    auto* radek = x.Rozvrh[static_cast<std::size_t>(c)].data();
    TDny dny;
    dny.Hodin = o.HodinDne();
    dny.Dnu = 2;
    // The blocks of both days are pooled and laid out again over the two days, and the row is
    // written only after a layout succeeds.
    NactiDen(radek, c, d, 0, dny, k);
    NactiDen(radek, c, druhy, 1, dny, k);
    TBloky bloky;
    PridejBloky(dny, 0, c, k, bloky);
    PridejBloky(dny, 1, c, k, bloky);
    TDny nove;
    if (!Rozmisti(dny, bloky, nove, k)) return 0;
    ZapisDen(radek, c, d, 0, nove, k);
    ZapisDen(radek, c, druhy, 1, nove, k);
    return Bit(d) | Bit(druhy);
}

std::uint32_t PreskupDen(TJedinec& x, int c, int d, const TKontextGA& k) {
    TDny den;
    const TOkno* okno = NactiJedenDen(x, c, d, den, k);
    if (!okno) return 0;
    const TOkno& o = *okno;
    auto* radek = x.Rozvrh[static_cast<std::size_t>(c)].data();
    // A free day of a group without lunch has nothing blocked; the check on
    // the cells themselves keeps a lunch cell of odd input in its place.
    if (k.VolnyDen(c, d) && !o.Prestavka && !MaBlokovanou(den)) {
        return PromichejDen(x, c, d, k);
    }
    // Any other day has its blocks laid out again by Rozmisti, and is written back only on
    // success.
    TBloky bloky;
    PridejBloky(den, 0, c, k, bloky);
    TDny novy;
    if (!Rozmisti(den, bloky, novy, k)) return 0;
    ZapisDen(radek, c, d, 0, novy, k);
    return Bit(d);
}

std::uint32_t PromichejDen(TJedinec& x, int c, int d, const TKontextGA& k) {
    TDny den;
    if (!NactiJedenDen(x, c, d, den, k)) return 0;
    auto* radek = x.Rozvrh[static_cast<std::size_t>(c)].data();
    if (MaBlokovanou(den)) return 0;  // a blocked cell would be overwritten
    TBloky b;
    PridejBloky(den, 0, c, k, b);
    TDny novy = den;
    int p = 0;
    // Blocks are numbered from 1. Each step draws one of the zbyva remaining blocks, places it at
    // p and moves the last remaining block into its place, giving a random order that uses each
    // block exactly once.
    for (int zbyva = b.N; zbyva > 0; --zbyva) {
        const int i = k.Nahoda.Mezi(1, zbyva);
        const TBlok blok = b.B[static_cast<std::size_t>(i)];
        if (p + blok.Delka > den.Hodin) return 0;  // lessons cut already: leave the day
        for (int j = 0; j < blok.Delka; ++j) novy.Bunky[static_cast<std::size_t>(p + j)] = blok.Slot;
        p += blok.Delka;
        b.B[static_cast<std::size_t>(i)] = b.B[static_cast<std::size_t>(zbyva)];
    }
    // The row is written only when the blocks fill the day exactly: blocks of lengths 2, 1 and 1
    // in a 4-hour day end with p = 4.
    if (p != den.Hodin) return 0;
    ZapisDen(radek, c, d, 0, novy, k);
    return Bit(d);
}

std::uint32_t ProhodDny(TJedinec& x, int c, int d, const TKontextGA& k) {
    if (c < 1 || c > k.PocTr) return 0;
    const TOkno& o = k.Okno[static_cast<std::size_t>(c)];
    if (!DenVOkne(o, d)) return 0;
    int druhy = 0;
    // The partner is a free window day other than d: the first one found, then any strictly
    // heavier one.
    for (int e = o.ZacDen; e <= o.KonDen && druhy == 0; ++e)
        if (e != d && k.VolnyDen(c, e)) druhy = e;
    if (druhy == 0) return 0;
    for (int e = druhy; e <= o.KonDen; ++e)
        if (e != d && k.VolnyDen(c, e) && Vaha(x, c, e) > Vaha(x, c, druhy)) druhy = e;

    auto& radek = x.Rozvrh[static_cast<std::size_t>(c)];
    // a and b are the cells of the first window hour on the two days, and HodinDne cells are
    // exchanged from each.
    const int a = k.ZacatekDne(d) + o.ZacHod;
    const int b = k.ZacatekDne(druhy) + o.ZacHod;
    const int n = o.HodinDne();
    // Only days whose blocked cells line up are exchanged: a fixed lesson or
    // a lunch cell never moves.
    for (int h = 0; h < n; ++h)
        if (Blokovana(radek[static_cast<std::size_t>(a + h)]) != Blokovana(radek[static_cast<std::size_t>(b + h)]) ||
            (Blokovana(radek[static_cast<std::size_t>(a + h)]) &&
             radek[static_cast<std::size_t>(a + h)] != radek[static_cast<std::size_t>(b + h)]))
            return 0;
    std::swap_ranges(radek.begin() + a, radek.begin() + a + n, radek.begin() + b);
    return Bit(d) | Bit(druhy);
}

std::uint32_t KlasickaMutace(TJedinec& x, const TKontextGA& k) {
    if (k.PocTr < 1) return 0;
    // Up to PocPokusuMut random draws of a class and a window day are made. The first draw that
    // lands on a free day ends the attempts with ProhodDny's result, even when that swap is
    // refused.
    for (int tah = 1; tah <= k.PocPokusuMut; ++tah) {
        const int c = k.Nahoda.Mezi(1, k.PocTr);
        const TOkno& o = k.Okno[static_cast<std::size_t>(c)];
        if (o.Prazdne()) continue;
        const int d = k.Nahoda.Mezi(o.ZacDen, o.KonDen);
        if (k.VolnyDen(c, d)) return ProhodDny(x, c, d, k);
    }
    return 0;
}

void Mutace(TDruhMutace druh, TPopulace& p, TStavGenerace& s, const TKontextGA& k) {
    // Soucet sums the Fit of every non-elite individual; it is reset in the classic pass, the last
    // of a generation's three passes.
    if (druh == TDruhMutace::Klasicka) s.Soucet = 0;
    TJedinec& prvni = p.Populace[1];
    // Positions 1..PocElit hold the elites and are never mutated.
    for (int pos = k.PocElit + 1; pos <= k.PocJed; ++pos) {
        TJedinec& x = p.Populace[static_cast<std::size_t>(pos)];
        int c = 0;
        int d = 0;
        std::uint32_t zmena = 0;  // changed days
        switch (druh) {
            case TDruhMutace::DvaDny:
                if (k.Nahoda.Procent(s.PrvdOpravne) && NejhorsiDen(x, c, d, k)) zmena = PreskupDvaDny(x, c, d, k);
                break;
            case TDruhMutace::Den:
                if (k.Nahoda.Procent(s.PrvdOpravne) && NejhorsiDen(x, c, d, k)) {
                    // PrvdMutDef: how likely a worst day holding a fixed
                    // lesson is reshuffled around it rather than replaced.
                    if (!k.VolnyDen(c, d) && k.Nahoda.Realne() > k.Data.Vstup.PrvdMutDef * 0.01) {
                        int c2 = 0;
                        int d2 = 0;
                        if (NejhorsiVolnyDen(x, c2, d2, k)) {
                            c = c2;
                            d = d2;
                        } else {
                            // No free day was found with a nonzero score, so the worst day is
                            // chosen again; ties are redrawn at random and may give another
                            // equally heavy day.
                            NejhorsiDen(x, c, d, k);
                        }
                    }
                    zmena = PreskupDen(x, c, d, k);
                }
                break;
            case TDruhMutace::Klasicka:
                if (k.Nahoda.Procent(k.Data.Vstup.PrvdMutKlasik)) zmena = KlasickaMutace(x, k);
                break;
        }
        if (zmena != 0) {
            // Only the changed days are re-scored, counting one evaluation per individual.
            OhodnotDny(x, zmena, k);
            ++s.Hodnoceni;
        }
        if (druh == TDruhMutace::Klasicka) s.Soucet += x.Fit;
        // Lower Fit is better: any individual beating Populace[1] is copied into it, and the
        // generation counts as improved.
        if (x.Fit < prvni.Fit) {
            PrevezmiReseni(prvni, x);
            s.Zlepseno = true;
        }
    }
}

void Generace(TPopulace& p, TStavGenerace& s, int g, const TKontextGA& k) {
    s.Zlepseno = false;
    // The crossover children are counted up front, and the mutation passes add one for each
    // re-scored individual.
    s.Hodnoceni = k.PocJed - k.PocElit;  // the children of the crossover
    SetridElity(p, k);
    Turnaj(p, k);
    Krizeni(p, k);
    // The repair probability depends on g and must be set before the two repair passes that use
    // it.
    s.PrvdOpravne = SpoctiPrvdOpravne(g, k.Data.Vstup);
    Mutace(TDruhMutace::DvaDny, p, s, k);
    Mutace(TDruhMutace::Den, p, s, k);
    Mutace(TDruhMutace::Klasicka, p, s, k);
}

}  // namespace tabulon
