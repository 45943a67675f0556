#include "model/chromozom.h"

#include <algorithm>

namespace tabulon {

// Drawing only, so it counts per teacher number as the problem stores it:
// the lessons of each teacher per cell, ordinary and fixed apart, so that one
// pass over the classes gives the pairwise rule's marks.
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
