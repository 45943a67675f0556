#pragma once
// One candidate as the local search sees it: the chromosome with what a move
// needs to be scored from the cells it changes alone.
//
// - Each cell's offset inside its lesson, so that two adjacent lessons of one
//   slot stay two lessons when they move.
// - Per cell and teacher the ordinary and the fixed lessons held there. With
//   o ordinary and f fixed lessons of a teacher in a cell, the clashing pairs
//   there are o(o-1)/2 + o*f (two fixed lessons never clash), which summed
//   over cells and teachers is exactly Tezke / VahaPenal1 of the evaluation.
// - The clashing (cell, teacher) pairs and the charged class days, as sets
//   with constant-time insertion, removal and random choice.
// - The soft charge of every class day, so a move is scored by recounting
//   the one or two days it changes.
//
// A move takes one block of a class (a lesson, or a free hour), or a run of
// whole blocks, to another start on any teaching day of the class, swapping
// it with a run of whole blocks of the same total length there; when the two
// ranges overlap on one day, it rotates the blocks between instead. Lunch cells, fixed lessons and
// cells outside the teaching window are never part of a move, so every move
// keeps the candidate valid.
#include <array>
#include <cstdint>

#include "ga/jedinec.h"
#include "ga/kontext.h"

namespace tabulon {

// One block of class T starting at cell A (Delka cells) goes to start B.
struct TTah {
    int T = 0;
    int A = 0;
    int B = 0;
    int Delka = 1;
};

// A cell a move writes: its new value and offset inside its lesson.
struct TZmena {
    std::uint8_t Bunka = 0;
    std::int8_t Hodnota = 0;
    std::uint8_t Posun = 0;
};

inline constexpr int kMaxZmen = 2 * kMaxHodin;
using TZmeny = std::array<TZmena, kMaxZmen>;

// Teacher codes as the context gives them (below 64).
inline constexpr int kKodu = 64;

// The soft charge of day den of class t holding the cells `den` (hour h at
// den[h], 1..PocHod): the five penalties of its group, as the evaluation
// charges them.
int LehkeDne(int t, const std::int8_t* den, const TKontextGA& k);

class TStavLokalni {
public:
    explicit TStavLokalni(const TKontextGA& k);

    // Everything from a valid chromosome (rows 1..PocTr).
    void Nacti(const TChromozom& r);

    const TChromozom& Rozvrh() const { return r_; }
    int Kolize() const { return kolize_; }  // clashing pairs
    int Lehke() const { return lehke_; }    // soft penalty, without wrap-around
    int LehkeDne(int t, int den) const { return lehkeDne_[static_cast<std::size_t>(t)][static_cast<std::size_t>(den)]; }
    int Posun(int t, int c) const { return off_[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)]; }
    std::int8_t Bunka(int t, int c) const { return r_[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)]; }

    // Clashing (cell, teacher) pairs, coded cell * 64 + teacher.
    int PocetKolizi() const { return pocetPar_; }
    int Kolize(int i) const { return pary_[static_cast<std::size_t>(i)]; }
    // Class days with a soft charge, coded class * 8 + day.
    int PocetNabitych() const { return pocetNabitych_; }
    int Nabity(int i) const { return nabite_[static_cast<std::size_t>(i)]; }

    // The start cell and the length of the block holding cell c of class t.
    int ZacatekBloku(int t, int c) const { return c - Posun(t, c); }
    int DelkaBloku(int t, int c) const { return k_.DelkaBunky(t, Bunka(t, c)); }
    bool Pohyblivy(int t, int c) const { return !Blokovana(Bunka(t, c)) && vOkne_[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)]; }

    // Whether m is a move that keeps the candidate valid: [A, A + Delka) and
    // [B, B + Delka) are runs of whole movable blocks inside the window, each
    // within one day.
    bool Platny(const TTah& m) const;
    // Platny, or else the move that takes along the blocks after the source
    // so that the target range can end where its last block ends (a single
    // lesson and its neighbour for a double lesson); m becomes that move.
    bool PlatnyNeboRozsireny(TTah& m) const;
    // The cells m writes, each one that changes; 0 for a move that changes
    // nothing (a block swapped with an equal one).
    int Zmeny(const TTah& m, TZmeny& z) const;
    // Changes of the clashing pairs and of the soft penalty if z were written.
    int DeltaKolizi(int t, const TZmeny& z, int n) const;
    int DeltaLehke(int t, const TZmeny& z, int n) const;
    // Writes z into class t and brings every figure up to date.
    void Proved(int t, const TZmeny& z, int n);

private:
    void PridejUcitele(int c, int u, bool pevny, int krok);
    void AktualizujPar(int c, int u);
    void NastavDen(int t, int den, int hodnota);
    // The distinct days (one or two) of the cells in z.
    int DnyZmen(const TZmeny& z, int n, std::array<int, 2>& dny) const;
    int Den(int c) const { return k_.DenPole[static_cast<std::size_t>(c)]; }
    bool KonecBloku(int t, int c) const { return Posun(t, c) == DelkaBloku(t, c) - 1; }

    const TKontextGA& k_;
    TChromozom r_{};
    std::array<std::array<std::uint8_t, kMaxPoli + 1>, kMaxTrid + 1> off_{};
    std::array<std::array<bool, kMaxPoli + 2>, kMaxTrid + 1> vOkne_{};
    std::array<std::array<std::uint8_t, kKodu>, kMaxPoli + 1> bezne_{};
    std::array<std::array<std::uint8_t, kKodu>, kMaxPoli + 1> pevne_{};
    std::array<std::uint8_t, kMaxPoli + 1> hodina_{};  // hour of each cell

    int kolize_ = 0;
    int lehke_ = 0;
    std::array<std::array<int, kMaxDnu + 1>, kMaxTrid + 1> lehkeDne_{};

    std::array<std::uint16_t, (kMaxPoli + 1) * kKodu> pary_{};
    std::array<std::int16_t, (kMaxPoli + 1) * kKodu> poziceParu_{};
    int pocetPar_ = 0;
    std::array<std::uint8_t, (kMaxTrid + 1) * 8> nabite_{};
    std::array<std::int16_t, (kMaxTrid + 1) * 8> poziceDne_{};
    int pocetNabitych_ = 0;
};

}  // namespace tabulon
