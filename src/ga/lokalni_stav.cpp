/*
 * Keeps the running figures of one local-search candidate. LehkeDne prices one class day. Nacti
 * builds, from a chromosome, the offsets, the per-cell teacher counts, the clash count, the day
 * charges and the sets of clashing pairs and charged days. A move is checked by Platny or
 * PlatnyNeboRozsireny, turned into its list of changed cells by Zmeny, and priced by DeltaKolizi
 * and DeltaLehke without touching the state. Only then is it written by Proved, which updates
 * every figure. Nacti must run before any move, and a change list must be applied to the same
 * state it was computed from.
 */
#include "ga/lokalni_stav.h"

#include <algorithm>

namespace tabulon {

// Returns 0 for a class with no group, or for a group with every penalty off. Lessons are cells
// above zero inside the window hours. Penal1 charges each hour over PripustMaxHod, and Penal2
// charges the shortfall below PripustMinHod, but an empty day pays no shortfall.
int LehkeDne(int t, const std::int8_t* den, const TKontextGA& k) {
    const auto ti = static_cast<std::size_t>(t);
    if (k.Sk[ti] == 0) return 0;
    const TSkupina& g = k.Data.Vstup.Skupina(k.Sk[ti]);
    if (!(g.Penal1 || g.Penal2 || g.Penal3 || g.Penal4 || g.Penal5)) return 0;
    const TOkno& o = k.Okno[ti];
    int lekci = 0;
    for (int h = o.ZacHod; h <= o.KonHod; ++h) lekci += den[h] > 0;

    int c = 0;
    if (g.Penal1 && lekci > g.PripustMaxHod) c += lekci - g.PripustMaxHod;
    if (g.Penal2 && lekci > 0 && lekci < g.PripustMinHod) c += g.PripustMinHod - lekci;
    if (g.Penal3) {
        bool zacal = false;
        int dira = 0;
        // Free cells after the first lesson add up in dira across gaps. Only when a lesson follows
        // and the sum exceeds PripustDira is the excess charged and the sum restarted, so free
        // hours after the last lesson are never charged. With PripustDira 1 and two single gaps,
        // the first gap leaves dira at 1 uncharged and the second makes it 2, charging 1.
        for (int h = o.ZacHod; h <= o.KonHod; ++h) {
            if (den[h] == 0) {
                if (zacal) ++dira;
                continue;
            }
            if (zacal && dira > g.PripustDira) {
                c += dira - g.PripustDira;
                dira = 0;
            }
            zacal = true;
        }
    }
    if (g.Penal4) {
        // The late start looks past the window to the end of the day.
        int volnych = 0;
        int h = o.ZacHod;
        while (h <= k.PocHod && den[h] == 0) {
            ++volnych;
            ++h;
        }
        // A day with no non-zero cell from ZacHod up to PocHod is not charged for a late start.
        if (h <= k.PocHod && volnych > g.PripustDiraZac) c += volnych - g.PripustDiraZac;
    }
    if (g.Penal5) {
        std::array<std::uint8_t, kPosledniBezny + 1> pocet{};
        for (int h = o.ZacHod; h <= o.KonHod; ++h)
            if (den[h] > 0 && den[h] <= kPosledniBezny) ++pocet[static_cast<std::size_t>(den[h])];
        for (int s = 1; s <= kPosledniBezny; ++s) {
            if (pocet[static_cast<std::size_t>(s)] == 0) continue;
            // A slot's cells divided by its cell length give its lessons, and each one over
            // PripustOpakPrDen costs VahaPenal2. A slot of length 2 filling 4 cells is 2 lessons,
            // so with one allowed it costs 1 × VahaPenal2.
            const int lekce = pocet[static_cast<std::size_t>(s)] / k.DelkaBunky(t, static_cast<std::int8_t>(s));
            if (lekce > g.PripustOpakPrDen) c += (lekce - g.PripustOpakPrDen) * k.VahaPenal2;
        }
    }
    return c;
}

TStavLokalni::TStavLokalni(const TKontextGA& k) : k_(k) {
    // Cell c is hour (c - 1) % PocHod + 1 of its day: with 8 hours a day, cell 10 is hour 2.
    for (int c = 1; c <= k.PocPoli; ++c) hodina_[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((c - 1) % k.PocHod + 1);
    for (int t = 1; t <= k.PocTr; ++t) {
        const TOkno& o = k.Okno[static_cast<std::size_t>(t)];
        for (int c = 1; c <= k.PocPoli; ++c) {
            const int d = Den(c);
            const int h = hodina_[static_cast<std::size_t>(c)];
            // vOkne_ marks, for each class, the cells inside both its window days and its window
            // hours; only these cells can be part of a move.
            vOkne_[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)] =
                d >= o.ZacDen && d <= o.KonDen && h >= o.ZacHod && h <= o.KonHod;
        }
    }
}

void TStavLokalni::Nacti(const TChromozom& r) {
    // Every count, set and charge is cleared first, so a reload keeps nothing of the previous
    // candidate.
    r_ = r;
    for (auto& radek : off_) radek.fill(0);
    for (auto& b : bezne_) b.fill(0);
    for (auto& p : pevne_) p.fill(0);
    poziceParu_.fill(-1);
    pocetPar_ = 0;
    poziceDne_.fill(-1);
    pocetNabitych_ = 0;
    kolize_ = 0;
    lehke_ = 0;
    for (auto& d : lehkeDne_) d.fill(0);

    for (int t = 1; t <= k_.PocTr; ++t) {
        const auto ti = static_cast<std::size_t>(t);
        const TOkno& o = k_.Okno[ti];
        // Offsets as a day's blocks are cut: a cell continues the block of
        // its slot until the block holds the slot's length.
        for (int d = o.ZacDen; d <= o.KonDen; ++d) {
            // slot -2 starts each day and follows each blocked cell, so the next cell always opens
            // a new block.
            int slot = -2;
            int delka = 0;
            for (int h = o.ZacHod; h <= o.KonHod; ++h) {
                const int c = k_.ZacatekDne(d) + h;
                const std::int8_t v = r_[ti][static_cast<std::size_t>(c)];
                if (Blokovana(v)) {
                    slot = -2;
                    continue;
                }
                // A cell continues the block while it holds the same slot and the block is still
                // shorter than the slot's length. Otherwise it opens a new block and keeps offset
                // 0 from the reset. Four cells of a slot of length 2 get offsets 0, 1, 0, 1: two
                // lessons.
                if (v == slot && delka < k_.DelkaBunky(t, v)) {
                    off_[ti][static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(delka++);
                } else {
                    slot = v;
                    delka = 1;
                }
            }
        }
        for (int c = 1; c <= k_.PocPoli; ++c) {
            const std::int8_t v = r_[ti][static_cast<std::size_t>(c)];
            // Values above kPosledniBezny are counted as fixed lessons, and the other values above
            // zero as ordinary ones.
            if (v > 0) PridejUcitele(c, k_.UcitelBunky(t, v), v > kPosledniBezny, +1);
        }
        if (k_.Sk[ti] == 0 || o.Prazdne()) continue;
        // Only window days of classes with a group get a soft charge; all other days stay at 0.
        for (int d = o.ZacDen; d <= o.KonDen; ++d)
            NastavDen(t, d, tabulon::LehkeDne(t, r_[ti].data() + k_.ZacatekDne(d), k_));
    }
}

// Counts one lesson of teacher u in cell c in (krok +1) or out (-1), keeping
// the pair count and the set of clashing pairs.
void TStavLokalni::PridejUcitele(int c, int u, bool pevny, int krok) {
    auto& o = bezne_[static_cast<std::size_t>(c)][static_cast<std::size_t>(u)];
    auto& f = pevne_[static_cast<std::size_t>(c)][static_cast<std::size_t>(u)];
    // A new ordinary lesson pairs with every lesson already in the cell (o + f), a new fixed one
    // only with the ordinary ones (o). Counting before the increment, and after the decrement on
    // removal, keeps a lesson from pairing with itself. With o = 1 and f = 1, adding an ordinary
    // lesson adds 2 clashes and makes o = 2.
    if (krok > 0) {
        kolize_ += pevny ? o : o + f;
        ++(pevny ? f : o);
    } else {
        --(pevny ? f : o);
        kolize_ -= pevny ? o : o + f;
    }
    AktualizujPar(c, u);
}

void TStavLokalni::AktualizujPar(int c, int u) {
    // Teacher 0 never clashes. A pair entering the set is appended. A leaving pair has the last
    // element moved into its place, with that element's position updated. Insertion and removal
    // thus take constant time, and pary_[0, pocetPar_) stays dense for random choice.
    const int kod = c * kKodu + u;
    const auto o = bezne_[static_cast<std::size_t>(c)][static_cast<std::size_t>(u)];
    const auto f = pevne_[static_cast<std::size_t>(c)][static_cast<std::size_t>(u)];
    const bool koliduje = u != 0 && (o >= 2 || (o >= 1 && f >= 1));
    auto& poz = poziceParu_[static_cast<std::size_t>(kod)];
    if (koliduje && poz < 0) {
        poz = static_cast<std::int16_t>(pocetPar_);
        pary_[static_cast<std::size_t>(pocetPar_++)] = static_cast<std::uint16_t>(kod);
    } else if (!koliduje && poz >= 0) {
        const std::uint16_t posledni = pary_[static_cast<std::size_t>(--pocetPar_)];
        pary_[static_cast<std::size_t>(poz)] = posledni;
        poziceParu_[posledni] = poz;
        poz = -1;
    }
}

void TStavLokalni::NastavDen(int t, int den, int hodnota) {
    auto& h = lehkeDne_[static_cast<std::size_t>(t)][static_cast<std::size_t>(den)];
    // lehke_ takes the difference from the stored charge, so the total always equals the sum of
    // the day charges. Charged days use the same swap-with-last removal as the clashing pairs.
    lehke_ += hodnota - h;
    h = hodnota;
    const int kod = t * 8 + den;
    auto& poz = poziceDne_[static_cast<std::size_t>(kod)];
    if (hodnota > 0 && poz < 0) {
        poz = static_cast<std::int16_t>(pocetNabitych_);
        nabite_[static_cast<std::size_t>(pocetNabitych_++)] = static_cast<std::uint8_t>(kod);
    } else if (hodnota == 0 && poz >= 0) {
        const std::uint8_t posledni = nabite_[static_cast<std::size_t>(--pocetNabitych_)];
        nabite_[static_cast<std::size_t>(poz)] = posledni;
        poziceDne_[posledni] = poz;
        poz = -1;
    }
}

bool TStavLokalni::Platny(const TTah& m) const {
    // A move with B equal to A changes nothing and is refused, as is a target that runs past the
    // last cell.
    if (m.B == m.A || m.B < 1 || m.B + m.Delka - 1 > k_.PocPoli) return false;
    const auto ti = static_cast<std::size_t>(m.T);
    // The whole target range lies in the window on one day, free of blocked cells.
    const int posledni = m.B + m.Delka - 1;
    if (Den(m.B) != Den(posledni)) return false;
    for (int c = m.B; c <= posledni; ++c)
        if (!vOkne_[ti][static_cast<std::size_t>(c)] || Blokovana(r_[ti][static_cast<std::size_t>(c)])) return false;
    // The source is a run of whole blocks too (a lesson, or a lesson and its neighbours).
    const int konecZdroje = m.A + m.Delka - 1;
    // The source must begin a block (offset 0) and end one, so it never cuts a lesson.
    if (m.A < 1 || konecZdroje > k_.PocPoli || Den(m.A) != Den(konecZdroje) || Posun(m.T, m.A) != 0 ||
        !KonecBloku(m.T, konecZdroje))
        return false;
    for (int c = m.A; c <= konecZdroje; ++c)
        if (!vOkne_[ti][static_cast<std::size_t>(c)] || Blokovana(r_[ti][static_cast<std::size_t>(c)])) return false;
    // Overlapping ranges on one day are rotated rather than swapped. Moving right, the target's
    // end must close a block; moving left, its start must open one. Otherwise the target is
    // swapped whole and must begin and end on block boundaries.
    const bool prekryv = Den(m.A) == Den(m.B) && std::abs(m.B - m.A) < m.Delka;
    if (prekryv) {
        // Rotation: the blocks between the two starts must be whole.
        return m.B > m.A ? KonecBloku(m.T, posledni) : Posun(m.T, m.B) == 0;
    }
    return Posun(m.T, m.B) == 0 && KonecBloku(m.T, posledni);
}

bool TStavLokalni::PlatnyNeboRozsireny(TTah& m) const {
    if (Platny(m)) return true;
    // A target range that ends inside a block: take the run up to that block's
    // end, with as long a run from the source.
    const int konec = m.B + m.Delka - 1;
    if (m.B < 1 || konec > k_.PocPoli || Blokovana(Bunka(m.T, konec))) return false;
    // navic is what is left of the block after the target's last cell. A target that ends on
    // offset 0 of a double lesson gets navic 1, and Delka grows by one. navic 0 means the range
    // already ends a block, so the move stays refused. A target that starts inside a block is not
    // extended here.
    const int navic = DelkaBloku(m.T, konec) - 1 - Posun(m.T, konec);
    if (navic <= 0) return false;
    TTah delsi = m;
    delsi.Delka += navic;
    if (!Platny(delsi)) return false;
    m = delsi;
    return true;
}

int TStavLokalni::Zmeny(const TTah& m, TZmeny& z) const {
    const auto& radek = r_[static_cast<std::size_t>(m.T)];
    const auto& off = off_[static_cast<std::size_t>(m.T)];
    const int L = m.Delka;
    // New contents of the range [od, od + delka) in buffers, then the cells that differ.
    std::array<std::int8_t, kMaxZmen> v{};
    std::array<std::uint8_t, kMaxZmen> p{};
    int n = 0;
    auto zapis = [&](int od, int delka) {
        for (int i = 0; i < delka; ++i) {
            const int c = od + i;
            if (v[static_cast<std::size_t>(i)] != radek[static_cast<std::size_t>(c)] ||
                p[static_cast<std::size_t>(i)] != off[static_cast<std::size_t>(c)])
                z[static_cast<std::size_t>(n++)] =
                    TZmena{static_cast<std::uint8_t>(c), v[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(i)]};
        }
    };
    auto kopiruj = [&](int kam, int odkud, int delka) {
        for (int i = 0; i < delka; ++i) {
            v[static_cast<std::size_t>(kam + i)] = radek[static_cast<std::size_t>(odkud + i)];
            p[static_cast<std::size_t>(kam + i)] = off[static_cast<std::size_t>(odkud + i)];
        }
    };
    const bool prekryv = Den(m.A) == Den(m.B) && std::abs(m.B - m.A) < L;
    if (!prekryv) {
        // The buffer is reused: A's range takes B's cells, then B's range takes A's cells. Each
        // zapis must consume the buffer before the next kopiruj overwrites it.
        kopiruj(0, m.B, L);
        zapis(m.A, L);
        kopiruj(0, m.A, L);
        zapis(m.B, L);
    } else if (m.B > m.A) {
        // [A, B + L) := the blocks after the lesson, then the lesson.
        const int mezi = m.B - m.A;
        // With A = 2, L = 2 and B = 3, mezi is 1, and cells 2..4 become the old cell 4 followed by
        // the old cells 2 and 3.
        kopiruj(0, m.A + L, mezi);
        kopiruj(mezi, m.A, L);
        zapis(m.A, mezi + L);
    } else {
        // [B, A + L) := the lesson, then the blocks before it.
        const int mezi = m.A - m.B;
        // With A = 4, L = 2 and B = 3, cells 3..5 become the old cells 4 and 5 followed by the old
        // cell 3.
        kopiruj(0, m.A, L);
        kopiruj(L, m.B, mezi);
        zapis(m.B, mezi + L);
    }
    return n;
}

int TStavLokalni::DeltaKolizi(int t, const TZmeny& z, int n) const {
    const auto& radek = r_[static_cast<std::size_t>(t)];
    // The cells in z are distinct, and the counts of different cells do not affect each other, so
    // summing cell by cell is exact. Removing an old lesson drops its pairs with the others there,
    // (o - 1) + f, and adding a new one gains o + f. A teacher with two ordinary lessons in a
    // cell, one of which moves out, gives -1.
    int delta = 0;
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<std::size_t>(z[static_cast<std::size_t>(i)].Bunka);
        const int uStary = k_.UcitelBunky(t, radek[c]);
        const int uNovy = k_.UcitelBunky(t, z[static_cast<std::size_t>(i)].Hodnota);
        if (uStary == uNovy) continue;
        // Only ordinary lessons and free hours move.
        if (uStary != 0) delta -= bezne_[c][static_cast<std::size_t>(uStary)] - 1 + pevne_[c][static_cast<std::size_t>(uStary)];
        if (uNovy != 0) delta += bezne_[c][static_cast<std::size_t>(uNovy)] + pevne_[c][static_cast<std::size_t>(uNovy)];
    }
    return delta;
}

int TStavLokalni::DeltaLehke(int t, const TZmeny& z, int n) const {
    // With no changed cells, or a class without a group, no soft charge can change.
    if (n == 0 || k_.Sk[static_cast<std::size_t>(t)] == 0) return 0;
    const auto& radek = r_[static_cast<std::size_t>(t)];
    std::array<int, 2> dny{};
    const int pocet = DnyZmen(z, n, dny);
    int delta = 0;
    for (int i = 0; i < pocet; ++i) {
        const int den = dny[static_cast<std::size_t>(i)];
        // The whole day, hours 1..PocHod, is copied before the new values are laid over it,
        // because Penal4 reads past the window.
        std::array<std::int8_t, kMaxHodin + 1> bunky{};
        const int zac = k_.ZacatekDne(den);
        for (int h = 1; h <= k_.PocHod; ++h) bunky[static_cast<std::size_t>(h)] = radek[static_cast<std::size_t>(zac + h)];
        for (int j = 0; j < n; ++j) {
            const TZmena& x = z[static_cast<std::size_t>(j)];
            if (Den(x.Bunka) == den) bunky[static_cast<std::size_t>(x.Bunka - zac)] = x.Hodnota;
        }
        // The free function is named with its namespace because the member LehkeDne(t, den) hides
        // it; the member returns the stored charge of the day.
        delta += tabulon::LehkeDne(t, bunky.data(), k_) - LehkeDne(t, den);
    }
    return delta;
}

int TStavLokalni::DnyZmen(const TZmeny& z, int n, std::array<int, 2>& dny) const {
    int pocet = 0;
    for (int i = 0; i < n; ++i) {
        const int den = Den(z[static_cast<std::size_t>(i)].Bunka);
        // Days are kept in order of first appearance. A move's source and target each lie within
        // one day, so its cells span at most two days and the scan stops at two.
        if (pocet == 0 || (dny[0] != den && (pocet == 1 || dny[1] != den))) dny[static_cast<std::size_t>(pocet++)] = den;
        if (pocet == 2) break;
    }
    return pocet;
}

void TStavLokalni::Proved(int t, const TZmeny& z, int n) {
    if (n == 0) return;
    const auto ti = static_cast<std::size_t>(t);
    auto& radek = r_[ti];
    for (int i = 0; i < n; ++i) {
        const TZmena& x = z[static_cast<std::size_t>(i)];
        const auto c = static_cast<std::size_t>(x.Bunka);
        // Teachers are read before the cell is overwritten. Moved lessons are always counted as
        // ordinary (pevny false), and a cell whose teacher does not change keeps its counts.
        const int uStary = k_.UcitelBunky(t, radek[c]);
        const int uNovy = k_.UcitelBunky(t, x.Hodnota);
        if (uStary != uNovy) {
            if (uStary != 0) PridejUcitele(x.Bunka, uStary, false, -1);
            if (uNovy != 0) PridejUcitele(x.Bunka, uNovy, false, +1);
        }
        radek[c] = x.Hodnota;
        off_[ti][c] = x.Posun;
    }
    if (k_.Sk[ti] == 0) return;
    std::array<int, 2> dny{};
    const int pocet = DnyZmen(z, n, dny);
    // Day charges are recomputed only after every cell is written, because one day may hold
    // several changes.
    for (int i = 0; i < pocet; ++i) {
        const int den = dny[static_cast<std::size_t>(i)];
        NastavDen(t, den, tabulon::LehkeDne(t, radek.data() + k_.ZacatekDne(den), k_));
    }
}

}  // namespace tabulon
