#include "ga/hodnoceni.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tabulon {

namespace {

using u16 = std::uint16_t;

inline u16 Pricti(u16 a, int b) { return static_cast<u16>(a + b); }

}  // namespace

// Pairs of classes with one teacher in one cell, counted per cell with a
// per-teacher counter instead of comparing every pair: a lesson of class j
// clashes with every other class whose cell has its teacher, except that two
// fixed lessons never clash. A first pass over the cell with a teacher bit
// mask finds the (usual) cells where no teacher appears twice; only the
// others are counted.
bool SpoctiTezke(TJedinec& j, const TKontextGA& k) {
    const int T = k.PocTr;
    for (int t = 1; t <= T; ++t) j.Konflikty[static_cast<std::size_t>(t)].fill(0);

    std::array<const std::int8_t*, kMaxTrid + 1> rad{};
    std::array<const std::uint8_t*, kMaxTrid + 1> uc{};
    for (int t = 1; t <= T; ++t) {
        rad[static_cast<std::size_t>(t)] = j.Rozvrh[static_cast<std::size_t>(t)].data();
        uc[static_cast<std::size_t>(t)] = k.Ucitel[static_cast<std::size_t>(t)].data();
    }

    std::array<std::uint8_t, 64> bezne{};   // ordinary lessons (and lunch/free for teacher 0)
    std::array<std::uint8_t, 64> pevne{};   // fixed lessons
    std::array<std::uint8_t, kMaxTrid + 1> kod{};
    const u16 w = k.VahaPenal1;
    constexpr std::uint64_t kBezUcitele = std::uint64_t{1} << kLekceBezUcitele;

    for (int c = 1; c <= k.PocPoli; ++c) {
        std::uint64_t videno = 0;
        std::uint64_t dvakrat = 0;
        for (int t = 1; t <= T; ++t) {
            const std::uint8_t u = uc[static_cast<std::size_t>(t)][static_cast<std::uint8_t>(rad[static_cast<std::size_t>(t)][c])];
            const std::uint64_t bit = std::uint64_t{1} << u;
            dvakrat |= videno & bit;
            videno |= bit;
        }
        // Teacher 0 appearing twice is only free and lunch cells; a lesson
        // without a teacher needs the full count.
        if (((dvakrat & ~std::uint64_t{1}) | (videno & kBezUcitele)) == 0) continue;

        for (int t = 1; t <= T; ++t) {
            const std::int8_t v = rad[static_cast<std::size_t>(t)][c];
            std::uint8_t u = uc[static_cast<std::size_t>(t)][static_cast<std::uint8_t>(v)];
            if (u == kLekceBezUcitele) u = 0;
            kod[static_cast<std::size_t>(t)] = u;
            if (v > kPosledniBezny) ++pevne[u]; else ++bezne[u];
        }
        const auto den = static_cast<std::size_t>(k.DenPole[static_cast<std::size_t>(c)]);
        for (int t = 1; t <= T; ++t) {
            const std::int8_t v = rad[static_cast<std::size_t>(t)][c];
            if (v <= 0) continue;
            const std::uint8_t u = kod[static_cast<std::size_t>(t)];
            const int n = v > kPosledniBezny ? bezne[u] : bezne[u] + pevne[u] - 1;
            if (n > 0) {
                auto& kk = j.Konflikty[static_cast<std::size_t>(t)][den];
                kk = Pricti(kk, w * n);
            }
        }
        for (int t = 1; t <= T; ++t) {
            const std::uint8_t u = kod[static_cast<std::size_t>(t)];
            bezne[u] = 0;
            pevne[u] = 0;
        }
    }

    u16 soucet = 0;
    for (int t = 1; t <= T; ++t)
        for (int d = 1; d <= k.PocDnu; ++d)
            soucet = Pricti(soucet, j.Konflikty[static_cast<std::size_t>(t)][static_cast<std::size_t>(d)]);
    j.Tezke = static_cast<u16>(soucet / 2);
    return j.Tezke != 0;
}

// The five penalties of one class day need only one walk over its window
// cells; the charges are sums modulo 2^16, so their order does not matter.
void SpoctiLehke(TJedinec& j, const TKontextGA& k) {
    u16 lehke = 0;
    std::array<std::uint8_t, kPosledniBezny + 1> pocet{};
    std::array<std::uint8_t, kMaxHodin> videne{};

    for (int t = 1; t <= k.PocTr; ++t) {
        const auto ti = static_cast<std::size_t>(t);
        if (k.Sk[ti] == 0) continue;
        const TSkupina& g = k.Data.Vstup.Skupina(k.Sk[ti]);
        if (!(g.Penal1 || g.Penal2 || g.Penal3 || g.Penal4 || g.Penal5)) continue;
        const TOkno& o = k.Okno[ti];
        if (o.Prazdne()) continue;
        const auto& radek = j.Rozvrh[ti];
        const auto& delka = k.Delka[ti];

        for (int d = o.ZacDen; d <= o.KonDen; ++d) {
            const std::int8_t* r = radek.data() + k.ZacatekDne(d);
            int lekci = 0;        // cells above 0
            bool zacal = false;   // a non-free cell was seen
            int pred = 0;         // free cells before it
            int dira = 0;
            int diry = 0;         // penalty 3 charges
            int ruznych = 0;
            for (int h = o.ZacHod; h <= o.KonHod; ++h) {
                const std::int8_t v = r[h];
                if (v > 0) ++lekci;
                if (v == 0) {
                    if (zacal) ++dira; else ++pred;
                } else if (!zacal) {
                    zacal = true;
                } else if (dira > g.PripustDira) {
                    diry += dira - g.PripustDira;
                    dira = 0;
                }
                if (v >= 1 && v <= kPosledniBezny && pocet[static_cast<std::size_t>(v)]++ == 0)
                    videne[static_cast<std::size_t>(ruznych++)] = static_cast<std::uint8_t>(v);
            }
            // The late start looks past the window to the end of the day.
            for (int h = o.KonHod + 1; !zacal && h <= k.PocHod; ++h) {
                if (r[h] == 0) ++pred; else zacal = true;
            }

            int c = 0;
            if (g.Penal1 && lekci > g.PripustMaxHod) c += lekci - g.PripustMaxHod;
            if (g.Penal2 && lekci > 0 && lekci < g.PripustMinHod) c += g.PripustMinHod - lekci;
            if (g.Penal3) c += diry;
            if (g.Penal4 && zacal && pred > g.PripustDiraZac) c += pred - g.PripustDiraZac;
            for (int i = 0; i < ruznych; ++i) {
                const auto s = videne[static_cast<std::size_t>(i)];
                const int lekce = pocet[s] / delka[s];
                if (g.Penal5 && lekce > g.PripustOpakPrDen) c += (lekce - g.PripustOpakPrDen) * k.VahaPenal2;
                pocet[s] = 0;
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
    j.Fit = static_cast<u16>(j.Tezke + j.Lehke);
}

// Drawing only: counts per teacher number as the problem stores it.
void OznacKonflikty(const TChromozom& r, TZnacky& znacky, const TData& d) {
    for (auto& radek : znacky) radek.fill(false);
    const int T = std::clamp<int>(d.Vstup.PocTr, 0, kMaxTrid);
    const int poli = std::clamp<int>(d.PocPoli, 0, kMaxPoli);
    std::array<std::uint8_t, 256> bezne{};
    std::array<std::uint8_t, 256> pevne{};
    std::array<std::uint8_t, kMaxTrid + 1> kod{};
    auto ucitel = [&](int t, std::int8_t v) -> std::uint8_t {
        return (v >= -1 && v <= kPosledniSlot) ? d.Vstup.Trida(t).Predmet(v).Uc : 0;
    };
    for (int c = 1; c <= poli; ++c) {
        for (int t = 1; t <= T; ++t) {
            const std::int8_t v = r[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
            const std::uint8_t u = ucitel(t, v);
            kod[static_cast<std::size_t>(t)] = u;
            if (v > kPosledniBezny) ++pevne[u]; else ++bezne[u];
        }
        for (int t = 1; t <= T; ++t) {
            const std::int8_t v = r[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
            if (v <= 0) continue;
            const std::uint8_t u = kod[static_cast<std::size_t>(t)];
            const int n = v > kPosledniBezny ? bezne[u] : bezne[u] + pevne[u] - 1;
            if (n > 0) znacky[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)] = true;
        }
        for (int t = 1; t <= T; ++t) {
            bezne[kod[static_cast<std::size_t>(t)]] = 0;
            pevne[kod[static_cast<std::size_t>(t)]] = 0;
        }
    }
}

}  // namespace tabulon
