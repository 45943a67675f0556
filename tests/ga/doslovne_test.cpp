// The engine against a literal, unoptimised rendering of its rules, drawing
// from a copy of the same generator: the same candidates, the same
// generations and the same number of random draws. The order and number of
// draws steer the whole search, so this pins them down.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ulohy.h"
#include "ga/hodnoceni.h"
#include "ga/konstrukce.h"
#include "ga/mutace.h"
#include "ga/populace.h"
#include "model/cp1250.h"
#include "parametry_ga.h"

namespace tabulon::testy {
namespace {

// A cell value of -1 or above 20 counts as blocked: it is never moved or overwritten, and it ends
// a block. The value 0 (an empty hour) and subject numbers 1 to 20 are what the rules place and
// rearrange.
bool Blok(int v) { return v == -1 || v > 20; }

// Every draw goes through r, a copy of the engine's generator, so after each step the test can
// compare the two generators by the next value each would give.
struct TDoslovne {
    const TData& d;
    const TPriprava& p;
    const TKontextGA& k;  // Ohodnot only
    TNahoda& r;
    int PocHod() const { return d.PocHod; }
    const TSkupina& G(int t) const { return d.Vstup.Skupina(d.Vstup.Trida(t).Sk); }
    const TPredmet& Pr(int t, int s) const { return d.Vstup.Trida(t).Predmet(s); }
    // A percentage test that costs exactly one draw, even for 0 or 100. For example, p100 = 60
    // passes for any draw up to 0.6.
    bool U(int p100) { return r.Realne() <= p100 / 100.0; }

    // ------------------------------------------------------- construction
    struct TPol { int slot, delka, zbyva, povol; };

    // First copies ObsazeniTridy into every class up to kMaxTrid. Then, for each real class in
    // turn, it fills the cells from the group's first teaching day and hour, with up to
    // PocPokusuTr attempts per class. The first class that fails every attempt ends the whole
    // build with that class's message. Classes built before it keep their schedules.
    TVysledek Sestav(TJedinec& j) {
        for (int t = 1; t <= kMaxTrid; ++t)
            for (int c = 1; c <= kMaxPoli; ++c) j.Rozvrh[t][c] = static_cast<std::int8_t>(p.ObsazeniTridy[t][c]);
        for (int t = 1; t <= d.Vstup.PocTr; ++t) {
            const TSkupina& g = G(t);
            // The list is indexed from 1. Subjects with a teacher come first, with zbyva set to
            // their weekly count Tydne and povol to how often one may repeat in a day. The entries
            // after them keep the default: slot 0 of length 1, once, which stands for a free hour.
            std::vector<TPol> l(kMaxPoli + 1, TPol{0, 1, 1, 1});
            int i = 1;
            for (int s = 1; s <= 20; ++s)
                if (Pr(t, s).Uc != 0) l[i++] = TPol{s, Pr(t, s).Delka, Pr(t, s).Tydne, g.PripustOpakPrDen};
            // n counts list entries, not hours. An entry leaves the list only when its last weekly
            // occurrence is placed.
            const int n = p.PocetPredmetu[t] + p.VolnoTridy[t];
            bool hotovo = false;
            // Each attempt starts again from the preset cells and a fresh copy of the list. A
            // failed attempt therefore leaves no cells behind, but the draws it made stay
            // consumed.
            for (int pokus = 1; pokus <= k.PocPokusuTr && !hotovo; ++pokus) {
                for (int c = 1; c <= kMaxPoli; ++c) j.Rozvrh[t][c] = static_cast<std::int8_t>(p.ObsazeniTridy[t][c]);
                std::vector<TPol> w = l;
                int zbyva = n, den = g.ZacVyucDen, hod = g.ZacVyucHod;
                // Advancing past KonVyucHod moves to ZacVyucHod of the next day and resets each
                // remaining entry's daily allowance. Blocked cells are walked over like any
                // others.
                auto posun = [&](int o) {
                    for (; o > 0; --o)
                        if (++hod > g.KonVyucHod) {
                            ++den;
                            hod = g.ZacVyucHod;
                            for (int x = 1; x <= zbyva; ++x) w[x].povol = g.PripustOpakPrDen;
                        }
                };
                // Picks the longest remaining entry that is still allowed today and no longer than
                // limit. Ties keep the lower index, and it returns 0 when nothing fits.
                auto nejdelsi = [&](int limit) {
                    int nej = 0;
                    for (int x = 1; x <= zbyva; ++x)
                        if (w[x].povol > 0 && w[x].delka <= limit && (nej == 0 || w[x].delka > w[nej].delka)) nej = x;
                    return nej;
                };
                bool selhal = false;
                while (zbyva > 0) {
                    // Each day is PocHod cells wide. For example, with PocHod 8, day 2 hour 3 is
                    // cell 11.
                    const int bunka = (den - 1) * PocHod() + hod;
                    if (Blok(j.Rozvrh[t][bunka])) { posun(1); continue; }
                    // One uniform draw among the remaining entries. While the drawn one has no
                    // allowance left today, it redraws, up to four more times, so between one and
                    // five draws. The last draw stands even if its povol is 0.
                    int x = r.Mezi(1, zbyva);
                    for (int tah = 2; tah <= 5 && w[x].povol == 0; ++tah) x = r.Mezi(1, zbyva);
                    // The length is clipped to the hours left today. For example, delka 2 drawn at
                    // the last hour gives len 1.
                    const int len = std::min(w[x].delka, g.KonVyucHod - hod + 1);
                    int volno = 0;
                    while (volno < len && !Blok(j.Rozvrh[t][bunka + volno])) ++volno;
                    // If a blocked cell cuts the run short, the longest allowed entry that fits
                    // into volno takes the place of the drawn one. If instead the drawn entry runs
                    // past the day's end, the longest that fits into len is taken. The fallback
                    // costs no draw.
                    if (volno < len) x = nejdelsi(volno);
                    else if (w[x].delka > len) x = nejdelsi(len);
                    // Nothing fits at this cell, so the whole attempt for this class is abandoned.
                    if (x == 0) { selhal = true; break; }
                    for (int h = 0; h < w[x].delka; ++h) j.Rozvrh[t][bunka + h] = static_cast<std::int8_t>(w[x].slot);
                    const int o = w[x].delka;
                    // On the last occurrence the final entry is moved into x's place and the list
                    // shrinks. This reorders what later draws pick. Otherwise the weekly count and
                    // the daily allowance both drop, with the allowance never going below 0.
                    if (w[x].zbyva == 1) { w[x] = w[zbyva]; --zbyva; }
                    else { --w[x].zbyva; w[x].povol = std::max(0, w[x].povol - 1); }
                    posun(o);
                }
                hotovo = !selhal;
            }
            if (!hotovo)
                return TVysledek::Selhani(TChyba::NelzeSestavit,
                                          "Chyba! Pro tř. " + d.Vstup.Trida(t).Nazev.Str() + " se nepodařilo sestavit rozvrh!");
        }
        return {};
    }

    // ---------------------------------------------------------- mutations
    bool Volny(int t, int e) const { return p.DnyPevnych[t][e] == 0; }

    // Finds the class and day with the most conflicts, only among days without fixed lessons when
    // jenVolne is set. The start is the first eligible pair. One draw then picks a forward or a
    // backward scan. Every tie, including the start meeting itself, costs a draw and switches when
    // that draw exceeds 0.5. Returns false when no pair is eligible, or when the chosen pair has
    // no conflict.
    bool Nejhorsi(const TJedinec& x, int& c, int& d0, bool jenVolne) {
        auto ok = [&](int t, int e) { return !jenVolne || Volny(t, e); };
        bool nalezeno = false;
        for (int t = 1; t <= d.Vstup.PocTr && !nalezeno; ++t)
            for (int e = G(t).ZacVyucDen; e <= G(t).KonVyucDen && !nalezeno; ++e)
                if (ok(t, e)) { c = t; d0 = e; nalezeno = true; }
        if (!nalezeno) return false;
        auto navstiv = [&](int t, int e) {
            if (!ok(t, e)) return;
            const TSkore v = x.Konflikty[t][e];
            if (v > x.Konflikty[c][d0]) { c = t; d0 = e; }
            else if (v == x.Konflikty[c][d0] && r.Realne() > 0.5) { c = t; d0 = e; }
        };
        if (r.Realne() > 0.5) {
            for (int t = 1; t <= d.Vstup.PocTr; ++t)
                for (int e = G(t).ZacVyucDen; e <= G(t).KonVyucDen; ++e) navstiv(t, e);
        } else {
            for (int t = d.Vstup.PocTr; t >= 1; --t)
                for (int e = G(t).KonVyucDen; e >= G(t).ZacVyucDen; --e) navstiv(t, e);
        }
        // c and d0 are already set when this returns false because the worst pair has 0 conflicts.
        return x.Konflikty[c][d0] != 0;
    }

    using TBuf = std::vector<std::vector<int>>;  // [day buffer][hour]
    // A block: what fills it and how many hours it spans.
    struct TB { int slot, delka; };

    // Splits each buffered day into blocks over its teaching hours. A blocked cell closes the open
    // block and is skipped. Each 0 is a block of one hour. Adjacent cells of one subject join
    // until the subject's Delka is reached. For example, four cells of a Delka 2 subject give two
    // blocks. Entry 0 is a placeholder, so blocks are numbered from 1 like the draws.
    std::vector<TB> Bloky(const TBuf& b, int c) {
        const TSkupina& g = G(c);
        std::vector<TB> l(1);
        for (const auto& den : b) {
            bool otevreny = false;
            int vBloku = 0;
            for (int h = g.ZacVyucHod; h <= g.KonVyucHod; ++h) {
                const int v = den[h];
                if (Blok(v)) { otevreny = false; continue; }
                const int dl = v == 0 ? 1 : Pr(c, v).Delka;
                if (otevreny && l.back().slot == v && vBloku < dl) { ++vBloku; continue; }
                l.push_back(TB{v, dl});
                otevreny = true;
                vBloku = 1;
            }
        }
        return l;
    }

    // Lays the blocks over the buffered days, which still hold their blocked cells, going day by
    // day from ZacVyucHod. l is taken by value, so the caller's list survives for another attempt.
    // Fails when the days run out or no block fits.
    bool Rozmisti(TBuf& b, std::vector<TB> l, int c) {
        const TSkupina& g = G(c);
        int i = 0, h = g.ZacVyucHod, zbyva = static_cast<int>(l.size()) - 1;
        auto dal = [&](int o) {
            for (; o > 0; --o)
                if (++h > g.KonVyucHod) { ++i; h = g.ZacVyucHod; }
        };
        while (zbyva > 0) {
            while (i < static_cast<int>(b.size()) && Blok(b[i][h])) dal(1);
            if (i >= static_cast<int>(b.size())) return false;
            // One draw per block. Unlike construction, there is no daily allowance and no redraw.
            int x = r.Mezi(1, zbyva);
            const int len = std::min(l[x].delka, g.KonVyucHod - h + 1);
            int volno = 0;
            while (volno < len && !Blok(b[i][h + volno])) ++volno;
            auto nejdelsi = [&](int limit) {
                int nej = 0;
                for (int y = 1; y <= zbyva; ++y)
                    if (l[y].delka <= limit && (nej == 0 || l[y].delka > l[nej].delka)) nej = y;
                return nej;
            };
            if (volno < len) x = nejdelsi(volno);
            else if (l[x].delka > len) x = nejdelsi(len);
            if (x == 0) return false;
            for (int y = 0; y < l[x].delka; ++y) b[i][h + y] = l[x].slot;
            dal(l[x].delka);
            // The placed block is replaced by the last one, the same swap that construction uses.
            l[x] = l[zbyva];
            --zbyva;
        }
        return true;
    }

    // Buffer rows follow the order of dny, so {d0, jiny} puts d0 in row 0. Rows are indexed by
    // hour from 1 and start as zeros.
    TBuf Nacti(const TJedinec& x, int c, std::initializer_list<int> dny) {
        TBuf b;
        for (int e : dny) {
            b.emplace_back(kMaxHodin + 2, 0);
            for (int h = 1; h <= PocHod(); ++h) b.back()[h] = x.Rozvrh[c][(e - 1) * PocHod() + h];
        }
        return b;
    }
    // Only the group's teaching hours are written back. Cells outside them stay as they were.
    void Zapis(TJedinec& x, int c, int e, const std::vector<int>& den) {
        for (int h = G(c).ZacVyucHod; h <= G(c).KonVyucHod; ++h)
            x.Rozvrh[c][(e - 1) * PocHod() + h] = static_cast<std::int8_t>(den[h]);
    }

    // The partner is the day other than d0 with the most conflicts for the class. On ties it is
    // the earliest, because the comparison is strict. Both days' blocks are then re-laid across
    // the pair, each attempt starting from the original buffer. The first success is written back.
    // If all PocPokusuMut attempts fail, the individual is left unchanged. A group with a single
    // day returns at once, with no draws.
    void PreskupDvaDny(TJedinec& x, int c, int d0) {
        const TSkupina& g = G(c);
        int jiny = 0;
        for (int e = g.ZacVyucDen; e <= g.KonVyucDen && jiny == 0; ++e)
            if (e != d0) jiny = e;
        if (jiny == 0) return;
        for (int e = jiny; e <= g.KonVyucDen; ++e)
            if (e != d0 && x.Konflikty[c][e] > x.Konflikty[c][jiny]) jiny = e;
        const TBuf b = Nacti(x, c, {d0, jiny});
        const auto l = Bloky(b, c);
        for (int pokus = 1; pokus <= k.PocPokusuMut; ++pokus) {
            TBuf n = b;
            if (Rozmisti(n, l, c)) { Zapis(x, c, d0, n[0]); Zapis(x, c, jiny, n[1]); return; }
        }
    }

    // Deals the day's blocks in random order back to back from ZacVyucHod, one draw per block,
    // with no check of cells. PreskupDen calls it only for a day without fixed lessons in a group
    // whose Prestavka is 0.
    void Promichej(TJedinec& x, int c, int d0) {
        const TBuf b = Nacti(x, c, {d0});
        auto l = Bloky(b, c);
        std::vector<int> den = b[0];
        int h = G(c).ZacVyucHod;
        for (int zbyva = static_cast<int>(l.size()) - 1; zbyva > 0; --zbyva) {
            const int i = r.Mezi(1, zbyva);
            for (int y = 0; y < l[i].delka; ++y) den[h + y] = l[i].slot;
            h += l[i].delka;
            l[i] = l[zbyva];
        }
        Zapis(x, c, d0, den);
    }

    // A free day in a group without a break is shuffled. Any other day is re-laid with up to
    // PocPokusuMut attempts, and it stays unchanged if they all fail.
    void PreskupDen(TJedinec& x, int c, int d0) {
        if (Volny(c, d0) && G(c).Prestavka == 0) { Promichej(x, c, d0); return; }
        const TBuf b = Nacti(x, c, {d0});
        const auto l = Bloky(b, c);
        for (int pokus = 1; pokus <= k.PocPokusuMut; ++pokus) {
            TBuf n = b;
            if (Rozmisti(n, l, c)) { Zapis(x, c, d0, n[0]); return; }
        }
    }

    // Swaps all teaching hours of d0 with another day that has no fixed lessons, the one with the
    // most conflicts, or the earliest on ties. It makes no draws. When no such day exists, nothing
    // changes.
    void ProhodDny(TJedinec& x, int c, int d0) {
        const TSkupina& g = G(c);
        int jiny = 0;
        for (int e = g.ZacVyucDen; e <= g.KonVyucDen && jiny == 0; ++e)
            if (e != d0 && Volny(c, e)) jiny = e;
        if (jiny == 0) return;
        for (int e = jiny; e <= g.KonVyucDen; ++e)
            if (e != d0 && Volny(c, e) && x.Konflikty[c][e] > x.Konflikty[c][jiny]) jiny = e;
        for (int h = g.ZacVyucHod; h <= g.KonVyucHod; ++h)
            std::swap(x.Rozvrh[c][(d0 - 1) * PocHod() + h], x.Rozvrh[c][(jiny - 1) * PocHod() + h]);
    }

    // Each try costs two draws, a class and a day. The first drawn day without fixed lessons is
    // swapped and ends the mutation. If none turns up in PocPokusuMut tries, the individual is
    // unchanged.
    void Klasicka(TJedinec& x) {
        for (int tah = 1; tah <= k.PocPokusuMut; ++tah) {
            const int c = r.Mezi(1, d.Vstup.PocTr);
            const int d0 = r.Mezi(G(c).ZacVyucDen, G(c).KonVyucDen);
            if (Volny(c, d0)) { ProhodDny(x, c, d0); return; }
        }
    }

    // -------------------------------------------------------- generation
    void Generace(TPopulace& pop, int gen, std::int32_t& soucet, bool& zlepseno) {
        const int J = d.Vstup.PocJed, E = d.Vstup.PocElit, T = d.Vstup.PocTr;
        auto& P = pop.Populace;
        // Moves the E fittest to the front by selection, with lower Fit being better. Ties keep
        // the earlier individual, and this step makes no draws.
        for (int i = 1; i <= E; ++i) {
            int nej = i;
            for (int j = i + 1; j <= J; ++j)
                if (P[j].Fit < P[nej].Fit) nej = j;
            if (nej != i) std::swap(P[i], P[nej]);
        }
        // A tournament of two fills each non-elite place. The two draws can pick any individual,
        // elites included. On a tie the second one wins. Only the schedule is copied.
        for (int i = E + 1; i <= J; ++i) {
            const int a = r.Mezi(1, J);
            const int b = r.Mezi(1, J);
            pop.Vyber[i] = P[a].Fit < P[b].Fit ? P[a].Rozvrh : P[b].Rozvrh;
        }
        // Parents are drawn without replacement from Vyber[E+1 .. E+n]. The drawn one is replaced
        // by the last and the pool shrinks. For example, J 30 and E 2 give 28 in the pool and 14
        // pairs.
        int n = J - E;
        for (int par = 1; par <= (J - E) / 2; ++par) {
            int x = E + r.Mezi(1, n);
            TChromozom A = pop.Vyber[x];
            pop.Vyber[x] = pop.Vyber[E + n];
            --n;
            x = E + r.Mezi(1, n);
            TChromozom B = pop.Vyber[x];
            pop.Vyber[x] = pop.Vyber[E + n];
            --n;
            // One draw per pair. The first rez classes are exchanged only when the draw exceeds
            // PrvdKriz percent.
            if (r.Realne() > d.Vstup.PrvdKriz * 0.01) {
                // With several classes, 1 to T-1 leaves at least one class on each side. With one
                // class there is no draw, and the only class is exchanged.
                const int rez = T > 1 ? r.Mezi(1, T - 1) : 1;
                for (int t = 1; t <= rez; ++t) std::swap(A[t], B[t]);
            }
            P[E + 2 * par - 1].Rozvrh = A;
            Ohodnot(P[E + 2 * par - 1], k);
            P[E + 2 * par].Rozvrh = B;
            Ohodnot(P[E + 2 * par], k);
        }
        // With an odd count, the one parent left in the pool always sits at E+1, and it is copied
        // unchanged.
        if ((J - E) % 2 == 1) {
            P[J].Rozvrh = pop.Vyber[E + 1];
            Ohodnot(P[J], k);
        }
        // The mutation chance falls linearly over the generations. For example, horni 80, dolni
        // 20, PocCyklu 12 and gen 7 give 80 - round(6/12*60) = 50. nearbyint rounds halves to even
        // under the default mode.
        const int horni = d.Vstup.PrvdMutHorni, dolni = d.Vstup.PrvdMutDolni;
        const int opravne = horni - static_cast<int>(std::nearbyint(
                                        static_cast<double>(gen - 1) / d.Vstup.PocCyklu * (horni - dolni)));
        // Three passes over the non-elites, each re-evaluating every one of them: the two-day
        // regrouping, the one-day regrouping, and the classic day swap. soucet is cleared before
        // the last pass, so it sums fitness after all mutations.
        for (int druh = 1; druh <= 3; ++druh) {
            if (druh == 3) soucet = 0;
            for (int pos = E + 1; pos <= J; ++pos) {
                TJedinec& X = P[pos];
                int c = 0, d0 = 0;
                if (druh == 1) {
                    // The percentage draw comes first. Nejhorsi and its draws are skipped when it
                    // fails.
                    if (U(opravne) && Nejhorsi(X, c, d0, false)) PreskupDvaDny(X, c, d0);
                } else if (druh == 2) {
                    if (U(opravne) && Nejhorsi(X, c, d0, false)) {
                        // If the worst day has fixed lessons and a further draw exceeds PrvdMutDef
                        // percent, the worst day without fixed lessons is taken instead. If none
                        // of those has a conflict, the worst over all days is chosen again with
                        // fresh draws.
                        if (p.DnyPevnych[c][d0] == 1 && r.Realne() > d.Vstup.PrvdMutDef / 100.0) {
                            int c2 = 0, d2 = 0;
                            if (Nejhorsi(X, c2, d2, true)) { c = c2; d0 = d2; }
                            else Nejhorsi(X, c, d0, false);
                        }
                        PreskupDen(X, c, d0);
                    }
                } else if (U(d.Vstup.PrvdMutKlasik)) {
                    Klasicka(X);
                }
                Ohodnot(X, k);
                if (druh == 3) soucet += X.Fit;
                // P[1] is compared against after each individual, so a gain replaces it at once.
                // Later individuals in the same pass must beat the new best.
                if (X.Fit < P[1].Fit) {
                    P[1].Rozvrh = X.Rozvrh;
                    Ohodnot(P[1], k);
                    zlepseno = true;
                }
            }
        }
    }
};

// Problem shapes: {} takes TParametry's defaults. The others vary the sizes, set no free hours,
// have no breaks or fixed lessons, or have a single day.
const TParametry kDruhy[] = {
    {},
    {.Skupin = 7, .Trid = 25, .Ucitelu = 50, .Dnu = 7, .Hodin = 14},
    {.Skupin = 2, .Trid = 6, .Ucitelu = 8, .Dnu = 5, .Hodin = 8, .VolnaProcenta = 0},
    {.Skupin = 3, .Trid = 10, .Ucitelu = 10, .Dnu = 6, .Hodin = 10, .Prestavky = false, .Pevne = false},
    {.Skupin = 1, .Trid = 5, .Ucitelu = 5, .Dnu = 1, .Hodin = 8},
};

// After Hotovo, both sides draw from equal generators. Twenty candidates are built in turn by the
// engine and by the reference. After each one, the message, the cells and the next generator value
// must all match.
TEST(Doslovne, ConstructionDrawsAndBuildsAsTheRulesSay) {
    for (std::size_t i = 0; i < std::size(kDruhy); ++i) {
        for (std::uint64_t seminko = 1; seminko <= 3; ++seminko) {
            auto u = NahodnaUloha(kDruhy[i], seminko);
            u->Hotovo(seminko);
            TNahoda r2 = u->r;
            TDoslovne ref{u->d, u->p, *u->k, r2};
            for (int n = 0; n < 20; ++n) {
                TJedinec a, b;
                const TVysledek va = SestavJedince(a, *u->k);
                const TVysledek vb = ref.Sestav(b);
                ASSERT_EQ(va.Zprava(), vb.Zprava()) << i << " " << seminko;
                ASSERT_TRUE(a.Rozvrh == b.Rozvrh) << "problem " << i << " seed " << seminko << " candidate " << n;
                // Dalsi takes one value from each generator, so the two stay in step for the next
                // candidate.
                ASSERT_EQ(u->r.Dalsi(), r2.Dalsi()) << "problem " << i << " seed " << seminko << " candidate " << n;
            }
        }
    }
}

// The engine builds and scores one population, and the reference works on a copy. Both then run
// twelve generations side by side. After each generation every schedule and Fit, the sum, the
// improvement flag and the generators must match.
TEST(Doslovne, GenerationsDrawAndBreedAsTheRulesSay) {
    for (std::size_t i = 0; i < std::size(kDruhy); ++i) {
        for (std::uint64_t seminko = 1; seminko <= 3; ++seminko) {
            auto u = NahodnaUloha(kDruhy[i], seminko);
            // Elit gives 2, 3 and 1 for seeds 1 to 3. With 30 individuals that is 28, 27 and 29
            // non-elites, covering both the even and the odd pairing.
            TParametryGA{}.Jedincu(30).Elit(1 + seminko % 3).MutKlasik(60).MutDef(50).Generaci(12).Nastav(u->d.Vstup);
            u->Hotovo(seminko);
            const TKontextGA& k = *u->k;
            auto a = std::make_unique<TPopulace>();
            for (int j = 1; j <= k.PocJed; ++j) {
                ASSERT_EQ(SestavJedince(a->Populace[j], k).Zprava(), "");
                Ohodnot(a->Populace[j], k);
            }
            // The copy is taken before any generation, so both sides start from equal populations.
            auto b = std::make_unique<TPopulace>(*a);
            TNahoda r2 = u->r;
            TDoslovne ref{u->d, u->p, k, r2};
            TStavGenerace s;
            for (int g = 1; g <= 12; ++g) {
                Generace(*a, s, g, k);
                std::int32_t soucet = 0;
                bool zlepseno = false;
                ref.Generace(*b, g, soucet, zlepseno);
                const std::string kde = "problem " + std::to_string(i) + " seed " + std::to_string(seminko) +
                                        " generation " + std::to_string(g);
                for (int j = 1; j <= k.PocJed; ++j) {
                    ASSERT_TRUE(a->Populace[j].Rozvrh == b->Populace[j].Rozvrh) << kde << " individual " << j;
                    ASSERT_EQ(a->Populace[j].Fit, b->Populace[j].Fit) << kde << " individual " << j;
                }
                ASSERT_EQ(s.Soucet, soucet) << kde;
                ASSERT_EQ(s.Zlepseno, zlepseno) << kde;
                ASSERT_EQ(u->r.Dalsi(), r2.Dalsi()) << kde;
            }
        }
    }
}

}  // namespace
}  // namespace tabulon::testy
