#pragma once
// Blocks of a class day and their random placement, shared by the repair
// mutations: a day's lessons (and free hours) cut into whole blocks, then
// laid out anew around the day's lunch cell and fixed lessons.
#include <array>
#include <cstdint>

#include "ga/kontext.h"

namespace tabulon {

struct TBlok {
    std::int8_t Slot = 0;  // 0 = free hour
    std::uint8_t Delka = 1;
};

inline constexpr int kMaxBloku = 2 * kMaxHodin;

struct TBloky {
    std::array<TBlok, kMaxBloku + 1> B{};  // 1-based
    int N = 0;
};

// The window hours of one or two days of a class, laid end to end.
struct TDny {
    std::array<std::int8_t, 2 * kMaxHodin> Bunky{};
    int Hodin = 0;  // hours of one day's window
    int Dnu = 0;    // 1 or 2
    int Pocet() const { return Hodin * Dnu; }
};

// Copies the window hours of day den of class t into day slot i (0 or 1) of dny.
void NactiDen(const std::int8_t* radek, int t, int den, int i, TDny& dny, const TKontextGA& k);
// Writes day slot i of dny back into the window hours of day den.
void ZapisDen(std::int8_t* radek, int t, int den, int i, const TDny& dny, const TKontextGA& k);

// Appends the blocks of day slot i of dny (class t) to b.
void PridejBloky(const TDny& dny, int i, int t, const TKontextGA& k, TBloky& b);

// The first of blocks 1..zbyva of the greatest length not above limit; 0 if none.
int NejdelsiBlok(int limit, const TBloky& b, int zbyva);

// One attempt to lay out all blocks over the open cells of dny (blocked cells
// stay). False, with dny partly written, when a block does not fit.
bool RozmistiBloky(TDny& dny, TBloky b, const TKontextGA& k);

}  // namespace tabulon
