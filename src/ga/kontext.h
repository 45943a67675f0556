#pragma once
// Everything the GA operators read during one search, built once when the
// search starts. The problem and the preparation cannot change during a run
// (every command that could change them is disabled), so the lookup tables
// below stay valid for the whole search.
#include <array>
#include <cstdint>

#include "checks/priprava.h"
#include "ga/nahoda.h"
#include "model/data.h"
#include "model/nastaveni.h"

namespace tabulon {

// A class's teaching window, clamped to the grid. An empty window has
// ZacDen > KonDen or ZacHod > KonHod.
struct TOkno {
    std::uint8_t ZacDen = 1;
    std::uint8_t KonDen = 0;
    std::uint8_t ZacHod = 1;
    std::uint8_t KonHod = 0;
    bool Prestavka = false;

    bool Prazdne() const { return ZacDen > KonDen || ZacHod > KonHod; }
    int HodinDne() const { return Prazdne() ? 0 : KonHod - ZacHod + 1; }
};

// The teacher code of a cell value that is a lesson (above 0) but whose slot
// has no teacher: it cannot occur in a candidate built by the engine, but the
// evaluation still gives it the pairwise rule's meaning (teacher 0).
inline constexpr std::uint8_t kLekceBezUcitele = 63;

class TKontextGA {
public:
    TKontextGA(const TData& d, const TNastaveni& n, const TPriprava& p, TNahoda& r);

    const TData& Data;
    const TNastaveni& Nastaveni;
    const TPriprava& Priprava;
    TNahoda& Nahoda;

    // Dimensions, as ints.
    int PocTr = 0;
    int PocDnu = 0;
    int PocHod = 0;
    int PocPoli = 0;
    // Population parameters, clamped to what the population can hold.
    int PocJed = 1;
    int PocElit = 1;

    // Weights: VahaPenal1 0 would hide every clash, so it counts as 1.
    std::uint16_t VahaPenal1 = 10;
    std::uint16_t VahaPenal2 = 2;
    std::uint16_t StartKonfl = 1000;
    int PocPokusuTr = 40;
    int PocPokusuMut = 15;

    std::array<TOkno, kMaxTrid + 1> Okno{};       // per class, 1-based
    std::array<std::uint8_t, kMaxTrid + 1> Sk{};  // group of each class (0 if invalid)
    std::array<std::uint8_t, kMaxPoli + 1> DenPole{};  // day of each cell

    // Indexed by class and by the cell value as an unsigned byte (so -1 is 255
    // and no byte can index outside): the teacher (kLekceBezUcitele for a
    // lesson without one, 0 for lunch and free cells) and the lesson length
    // (at least 1).
    std::array<std::array<std::uint8_t, 256>, kMaxTrid + 1> Ucitel{};
    std::array<std::array<std::uint8_t, 256>, kMaxTrid + 1> Delka{};

    // The hard step's counter index of a cell value: teacher x 2 + (fixed);
    // 0 for lunch and free cells (no lesson: teacher 0 is nobody's).
    std::array<std::array<std::uint8_t, 256>, kMaxTrid + 1> KodUcitele{};

    // Penalty 5, 5 bits per ordinary slot s (bits 5s..5s+4): 16 - the cells
    // of s from which its lessons exceed the group's tolerance (1 when they
    // never can). Adding it to the day's packed cell counts sets bit 5s+4
    // exactly for the slots to charge.
    std::array<unsigned __int128, kMaxTrid + 1> Prah5{};

    std::uint8_t UcitelBunky(int t, std::int8_t v) const {
        return Ucitel[static_cast<std::size_t>(t)][static_cast<std::uint8_t>(v)];
    }
    std::uint8_t DelkaBunky(int t, std::int8_t v) const {
        return Delka[static_cast<std::size_t>(t)][static_cast<std::uint8_t>(v)];
    }
    bool VolnyDen(int t, int den) const {
        return Priprava.DnyPevnych[static_cast<std::size_t>(t)][static_cast<std::size_t>(den)] == 0;
    }
    // First cell of day den (cells of the day follow at +hour).
    int ZacatekDne(int den) const { return (den - 1) * PocHod; }
};

}  // namespace tabulon
