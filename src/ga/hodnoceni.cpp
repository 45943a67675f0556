#include "ga/hodnoceni.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tabulon {

namespace {

inline TSkore Pricti(TSkore a, int b) { return a + static_cast<TSkore>(b); }

// The pairwise rule for one cell, counted per teacher as the problem numbers
// them: only needed for a cell holding a lesson without a teacher (teacher
// 0, shared with every free and lunch cell), which the engine never builds.
void PresnaBunka(const TJedinec& j, int c, const TKontextGA& k, std::array<int, kMaxTrid>& par) {
    const int T = k.PocTr;
    std::array<std::uint8_t, 64> bezne{};
    std::array<std::uint8_t, 64> pevne{};
    std::array<std::uint8_t, kMaxTrid + 1> uc{};
    for (int t = 1; t <= T; ++t) {
        const std::int8_t v = j.Rozvrh[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
        std::uint8_t u = k.UcitelBunky(t, v);
        if (u == kLekceBezUcitele) u = 0;
        uc[static_cast<std::size_t>(t)] = u;
        if (v > kPosledniBezny) ++pevne[u]; else ++bezne[u];
    }
    for (int t = 1; t <= T; ++t) {
        const std::int8_t v = j.Rozvrh[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
        if (v <= 0) continue;
        const std::uint8_t u = uc[static_cast<std::size_t>(t)];
        par[static_cast<std::size_t>(t - 1)] += v > kPosledniBezny ? bezne[u] : bezne[u] + pevne[u] - 1;
    }
}

// Bit t: class t + 1 holds the code in this cell (32 codes, one per class).
inline std::uint32_t TridySKodem(const std::uint8_t* kody, std::uint8_t kod) {
#if defined(__SSE2__)
    const __m128i hledany = _mm_set1_epi8(static_cast<char>(kod));
    const __m128i a = _mm_load_si128(reinterpret_cast<const __m128i*>(kody));
    const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i*>(kody + 16));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, hledany))) |
           static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, hledany))) << 16;
#else
    std::uint32_t m = 0;
    for (int t = 0; t < 32; ++t) m |= static_cast<std::uint32_t>(kody[t] == kod) << t;
    return m;
#endif
}

// Set bits. Not std::popcount: for the baseline x86-64 target GCC turns it
// into a library call, which costs more than these few operations.
inline int Bitu(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

}  // namespace

namespace {

// Hard weights of every class on day den into Konflikty[.][den].
//
// Pairs of classes with one teacher in one cell, counted per teacher instead
// of comparing every pair: a lesson of class j clashes with every other class
// whose cell has its teacher, except that two fixed lessons never clash. So
// with o ordinary and f fixed lessons of a teacher in a cell, each ordinary
// one takes part in o + f - 1 pairs and each fixed one in o. The day's codes
// are first laid out cell by cell; a teacher bit mask finds the teachers that
// appear twice in a cell, and only those are counted, 32 classes at a time.
using TKodyBunek = std::array<std::uint8_t, 32>;  // one cell's codes, class t at t - 1, 0 past the last

// Lays out the codes of cells od..po (inclusive) into kody[od..po].
void RozlozKody(const TJedinec& j, int od, int po, TKodyBunek* kody, const TKontextGA& k) {
    for (int t = 1; t <= k.PocTr; ++t) {
        const std::int8_t* r = j.Rozvrh[static_cast<std::size_t>(t)].data();
        const std::uint8_t* kod = k.KodUcitele[static_cast<std::size_t>(t)].data();
        for (int c = od; c <= po; ++c) kody[c][static_cast<std::size_t>(t - 1)] = kod[static_cast<std::uint8_t>(r[c])];
    }
}

// kody[c] holds the codes of cell c for every cell of day den.
void TezkeDne(TJedinec& j, int den, const TKodyBunek* kody, const TKontextGA& k) {
    const int T = k.PocTr;
    const int zacatek = k.ZacatekDne(den);

    constexpr std::uint64_t kBezUcitele = std::uint64_t{1} << kLekceBezUcitele;
    std::array<int, kMaxTrid> par{};  // clashing pairs of each class this day
    for (int h = 1; h <= k.PocHod; ++h) {
        const std::uint8_t* kd = kody[zacatek + h].data();
        std::uint64_t videno = 0;
        std::uint64_t dvakrat = 0;
        for (int t = 0; t < T; ++t) {
            const std::uint64_t bit = std::uint64_t{1} << (kd[t] >> 1);
            dvakrat |= videno & bit;
            videno |= bit;
        }
        if (videno & kBezUcitele) {
            PresnaBunka(j, zacatek + h, k, par);
            continue;
        }
        std::uint64_t ucitele = dvakrat & ~std::uint64_t{1};
        // Each teacher that appears twice: the classes where it has an
        // ordinary and a fixed lesson, as bit masks.
        while (ucitele != 0) {
            const unsigned u = static_cast<unsigned>(std::countr_zero(ucitele));
            ucitele &= ucitele - 1;
            const std::uint32_t bezne = TridySKodem(kd, static_cast<std::uint8_t>(2 * u));
            const std::uint32_t pevne = TridySKodem(kd, static_cast<std::uint8_t>(2 * u + 1));
            const int o = Bitu(bezne);
            const int f = Bitu(pevne);
            for (std::uint32_t m = bezne; m != 0; m &= m - 1) par[static_cast<std::size_t>(std::countr_zero(m))] += o + f - 1;
            for (std::uint32_t m = pevne; m != 0; m &= m - 1) par[static_cast<std::size_t>(std::countr_zero(m))] += o;
        }
    }
    // Adding the weight once per pair is one product.
    for (int t = 1; t <= T; ++t)
        j.Konflikty[static_cast<std::size_t>(t)][static_cast<std::size_t>(den)] =
            static_cast<TSkore>(k.VahaPenal1) * static_cast<TSkore>(par[static_cast<std::size_t>(t - 1)]);
}

// Tezke from the hard weights in Konflikty.
bool SectiTezke(TJedinec& j, const TKontextGA& k) {
    TSkore soucet = 0;
    for (int t = 1; t <= k.PocTr; ++t)
        for (int d = 1; d <= k.PocDnu; ++d) soucet += j.Konflikty[static_cast<std::size_t>(t)][static_cast<std::size_t>(d)];
    j.Tezke = soucet / 2;
    return j.Tezke != 0;
}

}  // namespace

bool SpoctiTezke(TJedinec& j, const TKontextGA& k) {
    for (int t = 1; t <= k.PocTr; ++t) j.Konflikty[static_cast<std::size_t>(t)].fill(0);
    alignas(16) std::array<TKodyBunek, kMaxPoli + 1> kody{};
    RozlozKody(j, 1, k.PocPoli, kody.data(), k);
    for (int den = 1; den <= k.PocDnu; ++den) TezkeDne(j, den, kody.data(), k);
    return SectiTezke(j, k);
}

namespace {

// 1 in the 5-bit lane of slot s (a table: a variable 128-bit shift costs more).
constexpr auto kJednaVPruhu = [] {
    std::array<unsigned __int128, 32> a{};
    for (int s = 0; s <= kPosledniBezny; ++s) a[static_cast<std::size_t>(s)] = static_cast<unsigned __int128>(1) << (5 * s);
    return a;
}();

// Bit c (c = 0..98) of the row: cell c is not free / holds a lesson.
void MaskyRadku(const TRadek& radek, unsigned __int128& obsazene, unsigned __int128& lekce) {
    using u128 = unsigned __int128;
    int c = 0;
#if defined(__SSE2__)
    const __m128i nula = _mm_setzero_si128();
    for (; c + 16 <= static_cast<int>(radek.size()); c += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(radek.data() + c));
        const auto volne = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, nula)));
        const auto kladne = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(v, nula)));
        obsazene |= u128{~volne & 0xFFFFu} << c;
        lekce |= u128{kladne} << c;
    }
#endif
    for (; c < static_cast<int>(radek.size()); ++c) {
        obsazene |= u128{radek[static_cast<std::size_t>(c)] != 0} << c;
        lekce |= u128{radek[static_cast<std::size_t>(c)] > 0} << c;
    }
}

}  // namespace

// The five penalties of one class day, read from bit masks of the row's cells
// that are not free and that hold lessons, and from 5-bit counters per slot
// filled without a branch on the (random) cell values. The charges are sums,
// so their order does not matter.
void SpoctiLehke(TJedinec& j, const TKontextGA& k) {
    TSkore lehke = 0;
    using u128 = unsigned __int128;
    // Bit 4 of every 5-bit lane.
    u128 znamenka = 0;
    for (int s = 0; s <= kPosledniBezny; ++s) znamenka |= u128{16} << (5 * s);

    for (int t = 1; t <= k.PocTr; ++t) {
        const auto ti = static_cast<std::size_t>(t);
        if (k.Sk[ti] == 0) continue;
        const TSkupina& g = k.Data.Vstup.Skupina(k.Sk[ti]);
        if (!(g.Penal1 || g.Penal2 || g.Penal3 || g.Penal4 || g.Penal5)) continue;
        const TOkno& o = k.Okno[ti];
        if (o.Prazdne()) continue;
        const auto& radek = j.Rozvrh[ti];
        const auto& delka = k.Delka[ti];
        const int hodin = o.HodinDne();
        const u128 prah = k.Prah5[ti];

        // Bit c of the whole row: cell c is not free / holds a lesson.
        u128 obsazenyRadek = 0;
        u128 lekceRadek = 0;
        MaskyRadku(radek, obsazenyRadek, lekceRadek);
        const std::uint32_t maskaDne = (std::uint32_t{1} << hodin) - 1;

        for (int d = o.ZacDen; d <= o.KonDen; ++d) {
            const std::int8_t* r = radek.data() + k.ZacatekDne(d) + o.ZacHod;
            const int prvni = k.ZacatekDne(d) + o.ZacHod;
            // bit i: hour ZacHod + i is not free / holds a lesson (above 0)
            const auto obsazene = static_cast<std::uint32_t>(obsazenyRadek >> prvni) & maskaDne;
            const int lekci = Bitu(static_cast<std::uint32_t>(lekceRadek >> prvni) & maskaDne);
            u128 pocty = 0;  // 5 bits per slot: its cells today (at most 14)
            if (g.Penal5) {
                for (int i = 0; i < hodin; ++i) {
                    const int v = r[i];
                    // Cells that are no ordinary lesson count in lane 0,
                    // which is never charged: no branch.
                    const unsigned bezny = static_cast<unsigned>(v - 1) < static_cast<unsigned>(kPosledniBezny);
                    const unsigned s = static_cast<unsigned>(v) & (0u - bezny);
                    pocty += kJednaVPruhu[s];
                }
            }

            int c = 0;
            if (g.Penal1 && lekci > g.PripustMaxHod) c += lekci - g.PripustMaxHod;
            if (g.Penal2 && lekci > 0 && lekci < g.PripustMinHod) c += g.PripustMinHod - lekci;
            if (g.Penal3 && obsazene != 0) {
                // Each non-free cell right after a free one ends a gap; the
                // day's first non-free cell only starts the count.
                std::uint32_t konce = obsazene & ~(obsazene << 1);
                konce &= konce - 1;
                int dira = 0;
                while (konce != 0) {
                    const int i = std::countr_zero(konce);
                    konce &= konce - 1;
                    const int predchozi = std::bit_width(obsazene & ((std::uint32_t{1} << i) - 1)) - 1;
                    dira += i - predchozi - 1;
                    if (dira > g.PripustDira) {
                        c += dira - g.PripustDira;
                        dira = 0;
                    }
                }
            }
            if (g.Penal4) {
                bool zacal = obsazene != 0;
                int pred = zacal ? std::countr_zero(obsazene) : hodin;
                // The late start looks past the window to the end of the day.
                for (int h = o.KonHod + 1; !zacal && h <= k.PocHod; ++h) {
                    if (r[h - o.ZacHod] == 0) ++pred; else zacal = true;
                }
                if (zacal && pred > g.PripustDiraZac) c += pred - g.PripustDiraZac;
            }
            if (g.Penal5) {
                u128 pres = (pocty + prah) & znamenka;
                while (pres != 0) {
                    const auto nizke = static_cast<std::uint64_t>(pres);
                    const int bit = nizke ? std::countr_zero(nizke)
                                          : 64 + std::countr_zero(static_cast<std::uint64_t>(pres >> 64));
                    pres &= pres - 1;
                    const int s = bit / 5;
                    const int h = static_cast<int>(pocty >> (5 * s)) & 31;
                    c += (h / delka[static_cast<std::size_t>(s)] - g.PripustOpakPrDen) * k.VahaPenal2;
                }
            }
            if (c != 0) {
                auto& kk = j.Konflikty[ti][static_cast<std::size_t>(d)];
                kk = Pricti(kk, c);
                lehke = Pricti(lehke, c);
            }
        }
    }
    j.Lehke = lehke;
}

void Ohodnot(TJedinec& j, const TKontextGA& k) {
    if (SpoctiTezke(j, k)) {
        j.Lehke = k.StartKonfl;
    } else {
        SpoctiLehke(j, k);
    }
    j.Fit = j.Tezke + j.Lehke;
}

// With a hard conflict the soft step was skipped, so Konflikty holds exactly
// the hard weights, and those of the unchanged days are still right. Without
// one it may hold soft charges too: evaluate in full.
void OhodnotDny(TJedinec& j, std::uint32_t dny, const TKontextGA& k) {
    if (j.Tezke == 0) {
        Ohodnot(j, k);
        return;
    }
    alignas(16) std::array<TKodyBunek, kMaxPoli + 1> kody;
    for (; dny != 0; dny &= dny - 1) {
        const int den = std::countr_zero(dny);
        if (den < 1 || den > k.PocDnu) continue;
        const int od = k.ZacatekDne(den) + 1;
        const int po = od + k.PocHod - 1;
        for (int c = od; c <= po; ++c) kody[static_cast<std::size_t>(c)].fill(0);
        RozlozKody(j, od, po, kody.data(), k);
        TezkeDne(j, den, kody.data(), k);
    }
    if (SectiTezke(j, k)) {
        j.Lehke = k.StartKonfl;
    } else {
        SpoctiLehke(j, k);
    }
    j.Fit = j.Tezke + j.Lehke;
}

}  // namespace tabulon
