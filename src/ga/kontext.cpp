/*
 * Fills the search context once from the input: dimensions, clamped population sizes and weights,
 * then per class the teaching window and byte-indexed lookup tables. The teacher and length tables
 * of a class are built first, because its penalty thresholds and teacher codes are derived from
 * them.
 */
#include "ga/kontext.h"

#include <algorithm>

namespace tabulon {

TKontextGA::TKontextGA(const TData& d, const TNastaveni& n, const TPriprava& p, TNahoda& r)
    : Data(d), Nastaveni(n), Priprava(p), Nahoda(r) {
    const TVstupniData& v = d.Vstup;
    const TRozmery rozmery = d.Rozmery();
    PocTr = rozmery.PocTr;
    PocDnu = rozmery.PocDnu;
    PocHod = rozmery.PocHod;
    PocPoli = rozmery.PocPoli;
    PocJed = std::clamp<int>(v.PocJed, 1, kMaxJedincu);
    PocElit = std::clamp<int>(v.PocElit, 1, PocJed);

    VahaPenal1 = n.VahaTezkych();
    VahaPenal2 = n.VahaPenal2;
    StartKonfl = n.StartKonfl;
    PocPokusuTr = n.PocPokusuTr;
    PocPokusuMut = n.PocPokusuMut;

    // Cells are numbered from 1, day after day. With PocHod 8, cells 1..8 are day 1 and cell 9 is
    // day 2 hour 1, the same as ZacatekDne(2) + 1.
    for (int k = 1; k <= PocPoli; ++k) DenPole[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((k - 1) / PocHod + 1);

    const int pocSk = std::clamp<int>(v.PocSk, 0, kMaxSkupin);
    for (int t = 1; t <= PocTr; ++t) {
        const auto ti = static_cast<std::size_t>(t);
        const TTrida& tr = v.Trida(t);
        TOkno o;  // empty unless the class has a valid group
        // A group number outside 1..PocSk leaves Sk at 0 and the window empty, so every
        // construction attempt fails on that class if it has lessons.
        if (tr.Sk >= 1 && tr.Sk <= pocSk) {
            Sk[ti] = tr.Sk;
            const TSkupina& g = v.Skupina(tr.Sk);
            o.ZacDen = static_cast<std::uint8_t>(std::max<int>(g.ZacVyucDen, 1));
            o.KonDen = static_cast<std::uint8_t>(std::min<int>(g.KonVyucDen, PocDnu));
            o.ZacHod = static_cast<std::uint8_t>(std::max<int>(g.ZacVyucHod, 1));
            o.KonHod = static_cast<std::uint8_t>(std::min<int>(g.KonVyucHod, PocHod));
            o.Prestavka = g.Prestavka != 0;
        }
        Okno[ti] = o;

        auto& uc = Ucitel[ti];
        auto& dl = Delka[ti];
        uc.fill(0);
        dl.fill(1);
        // All 256 byte values are filled. Values that are neither -1 nor a slot keep teacher 0 and
        // length 1 when negative; when positive they get kLekceBezUcitele.
        for (int b = 0; b < 256; ++b) {
            const auto hodnota = static_cast<std::int8_t>(static_cast<std::uint8_t>(b));
            if (hodnota >= -1 && hodnota <= kPosledniSlot) {
                const TPredmet& pr = tr.Predmet(hodnota);
                // Teacher numbers beyond the shift width share one code; the
                // input checks never let them through.
                int u = std::min<int>(pr.Uc, kLekceBezUcitele - 1);
                if (hodnota > 0 && u == 0) u = kLekceBezUcitele;
                if (hodnota <= 0) u = 0;
                uc[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(u);
                dl[static_cast<std::size_t>(b)] =
                    static_cast<std::uint8_t>(hodnota <= 0 ? 1 : std::max<int>(pr.Delka, 1));
            } else if (hodnota > 0) {
                uc[static_cast<std::size_t>(b)] = kLekceBezUcitele;
            }
        }
        const int opak = Sk[ti] ? v.Skupina(Sk[ti]).PripustOpakPrDen : 0;
        unsigned __int128 prah = 1;  // slot 0: never
        for (int s = 1; s <= kPosledniBezny; ++s) {
            // Example: a tolerance of 1 and a two-cell subject give bunek 4 and a field of 12. A
            // day count of 4 cells then reaches 16 and sets the top bit, while 3 cells reach only
            // 15. The cap at 15 keeps every field at least 1.
            const int bunek = std::min((opak + 1) * dl[static_cast<std::size_t>(s)], 15);
            prah |= static_cast<unsigned __int128>(16 - bunek) << (5 * s);
        }
        Prah5[ti] = prah;

        auto& kod = KodUcitele[ti];
        for (int b = 0; b < 256; ++b) {
            const auto hodnota = static_cast<std::int8_t>(static_cast<std::uint8_t>(b));
            // Teacher 5 gives code 10 for an ordinary lesson and 11 for a fixed one; teacher 63
            // gives at most 127.
            kod[static_cast<std::size_t>(b)] =
                hodnota <= 0 ? std::uint8_t{0}
                             : static_cast<std::uint8_t>(uc[static_cast<std::size_t>(b)] * 2 + (hodnota > kPosledniBezny));
        }
    }
}

}  // namespace tabulon
