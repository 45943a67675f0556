/*
 * Moves a class's window hours between a timetable row and a TDny buffer, cuts the buffer into
 * blocks, and lays the blocks out again in random order. RozmistiBloky works on cells read by
 * NactiDen and on blocks gathered by PridejBloky, and ZapisDen copies a result back. Blocked cells
 * are neither cut nor moved, so they keep their places.
 */
#include "ga/bloky.h"

#include <algorithm>

#include "ga/jedinec.h"

namespace tabulon {

void NactiDen(const std::int8_t* radek, int t, int den, int i, TDny& dny, const TKontextGA& k) {
    const TOkno& o = k.Okno[static_cast<std::size_t>(t)];
    // The day's cells start at the day's offset in the row plus the window's first hour. Slot i
    // begins at i * Hodin in the buffer: with Hodin 6, i 1 gives cells 6..11.
    const int zac = k.ZacatekDne(den) + o.ZacHod;
    std::copy_n(radek + zac, dny.Hodin, dny.Bunky.begin() + i * dny.Hodin);
}

void ZapisDen(std::int8_t* radek, int t, int den, int i, const TDny& dny, const TKontextGA& k) {
    const TOkno& o = k.Okno[static_cast<std::size_t>(t)];
    const int zac = k.ZacatekDne(den) + o.ZacHod;
    std::copy_n(dny.Bunky.begin() + i * dny.Hodin, dny.Hodin, radek + zac);
}

void PridejBloky(const TDny& dny, int i, int t, const TKontextGA& k, TBloky& b) {
    int vBloku = 0;  // cells of the current block so far; 0 = no current block
    for (int h = 0; h < dny.Hodin; ++h) {
        const std::int8_t v = dny.Bunky[static_cast<std::size_t>(i * dny.Hodin + h)];
        if (Blokovana(v)) {
            vBloku = 0;
            continue;
        }
        const int delka = k.DelkaBunky(t, v);
        // A cell joins the last block only if it has the same slot and that block is still shorter
        // than the slot's length, so a slot of length 2 over four hours gives two blocks. Blocked
        // cells end a block, and once kMaxBloku blocks exist no new ones are added.
        if (vBloku > 0 && b.B[static_cast<std::size_t>(b.N)].Slot == v && vBloku < delka) {
            ++vBloku;
        } else if (b.N < kMaxBloku) {
            b.B[static_cast<std::size_t>(++b.N)] = TBlok{v, static_cast<std::uint8_t>(delka)};
            vBloku = 1;
        }
    }
}

int NejdelsiBlok(int limit, const TBloky& b, int zbyva) {
    int nej = 0;
    int nejDelka = 0;
    for (int i = 1; i <= zbyva; ++i) {
        const int d = b.B[static_cast<std::size_t>(i)].Delka;
        // The strict > keeps the first of several equal lengths.
        if (d <= limit && d > nejDelka) {
            nej = i;
            nejDelka = d;
        }
    }
    return nej;
}

// b is taken by value, so the caller's blocks stay unchanged for another attempt.
bool RozmistiBloky(TDny& dny, TBloky b, const TKontextGA& k) {
    const int celkem = dny.Pocet();
    int p = 0;
    int zbyva = b.N;
    auto preskoc = [&] {
        while (p < celkem && Blokovana(dny.Bunky[static_cast<std::size_t>(p)])) ++p;
    };
    while (zbyva > 0) {
        preskoc();
        if (p >= celkem) return false;
        int i = k.Nahoda.Mezi(1, zbyva);
        // A block is cut at the day's end: Hodin 6, p 4 and Delka 3 give len 2, and a block longer
        // than len is exchanged for the longest one that fits.
        const int len = std::min<int>(b.B[static_cast<std::size_t>(i)].Delka, dny.Hodin - p % dny.Hodin);
        int volno = 0;
        while (volno < len && !Blokovana(dny.Bunky[static_cast<std::size_t>(p + volno)])) ++volno;
        // A blocked cell inside the stretch leaves only volno free cells, so the longest block
        // within volno is taken instead; if none fits (0), the attempt fails.
        if (volno < len) {
            i = NejdelsiBlok(volno, b, zbyva);
        } else if (b.B[static_cast<std::size_t>(i)].Delka > len) {
            i = NejdelsiBlok(len, b, zbyva);
        }
        if (i == 0) return false;
        const TBlok blok = b.B[static_cast<std::size_t>(i)];
        for (int j = 0; j < blok.Delka; ++j) dny.Bunky[static_cast<std::size_t>(p + j)] = blok.Slot;
        p += blok.Delka;
        // The last remaining block moves into the placed block's place, shrinking the pool
        // 1..zbyva.
        b.B[static_cast<std::size_t>(i)] = b.B[static_cast<std::size_t>(zbyva)];
        --zbyva;
    }
    // Every open cell must have been written, or old lessons would stay twice.
    preskoc();
    return p >= celkem;
}

}  // namespace tabulon
