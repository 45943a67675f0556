#include "ga/populace.h"

#include <algorithm>
#include <utility>

#include "ga/hodnoceni.h"

namespace tabulon {

namespace {

// Only the chromosome travels; the receiver is evaluated again.
void ProhodJedince(TJedinec& a, TJedinec& b) {
    std::swap(a.Rozvrh, b.Rozvrh);
    std::swap(a.Konflikty, b.Konflikty);
    std::swap(a.Tezke, b.Tezke);
    std::swap(a.Lehke, b.Lehke);
    std::swap(a.Fit, b.Fit);
}

}  // namespace

// A partial selection sort: ties keep the lower position.
void SetridElity(TPopulace& p, const TKontextGA& k) {
    for (int i = 1; i <= k.PocElit; ++i) {
        int nej = i;
        for (int j = i + 1; j <= k.PocJed; ++j)
            if (p.Populace[static_cast<std::size_t>(j)].Fit < p.Populace[static_cast<std::size_t>(nej)].Fit) nej = j;
        if (nej != i) ProhodJedince(p.Populace[static_cast<std::size_t>(i)], p.Populace[static_cast<std::size_t>(nej)]);
    }
}

void Turnaj(TPopulace& p, const TKontextGA& k) {
    for (int i = k.PocElit + 1; i <= k.PocJed; ++i) {
        const int a = k.Nahoda.Mezi(1, k.PocJed);
        const int b = k.Nahoda.Mezi(1, k.PocJed);
        const TJedinec& ja = p.Populace[static_cast<std::size_t>(a)];
        const TJedinec& jb = p.Populace[static_cast<std::size_t>(b)];
        // On a tie the second one drawn wins.
        p.Vyber[static_cast<std::size_t>(i)] = ja.Fit < jb.Fit ? ja.Rozvrh : jb.Rozvrh;
    }
}

void Krizeni(TPopulace& p, const TKontextGA& k) {
    const int elit = k.PocElit;
    int n = k.PocJed - elit;
    // The parents are copied straight into the children's places, then the
    // pair exchanges its first rows there: no temporary chromosome.
    auto vytahni = [&](TJedinec& kam) {
        const int r = elit + k.Nahoda.Mezi(1, n);
        kam.Rozvrh = p.Vyber[static_cast<std::size_t>(r)];
        p.Vyber[static_cast<std::size_t>(r)] = p.Vyber[static_cast<std::size_t>(elit + n)];
        --n;
    };
    const int par = (k.PocJed - elit) / 2;
    for (int i = 1; i <= par; ++i) {
        TJedinec& a = p.Populace[static_cast<std::size_t>(elit + 2 * i - 1)];
        TJedinec& b = p.Populace[static_cast<std::size_t>(elit + 2 * i)];
        vytahni(a);
        vytahni(b);
        // Recombined when the draw exceeds PrvdKriz: with 100 every child is
        // a copy of a parent.
        if (k.Nahoda.Realne() > k.Data.Vstup.PrvdKriz * 0.01) {
            const int rez = k.PocTr > 1 ? k.Nahoda.Mezi(1, k.PocTr - 1) : 1;
            std::swap_ranges(a.Rozvrh.begin() + 1, a.Rozvrh.begin() + 1 + rez, b.Rozvrh.begin() + 1);
        }
        Ohodnot(a, k);
        Ohodnot(b, k);
    }
    if ((k.PocJed - elit) % 2 == 1) {
        TJedinec& posledni = p.Populace[static_cast<std::size_t>(k.PocJed)];
        posledni.Rozvrh = p.Vyber[static_cast<std::size_t>(elit + 1)];
        Ohodnot(posledni, k);
    }
}

}  // namespace tabulon
