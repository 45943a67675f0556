#pragma once
// The problem record as the program holds it: the fields of a .dat input
// file, with names as UTF-8 (model/retezec.h). The file's own byte image is
// model/zaznam_dat.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "model/retezec.h"

namespace tabulon {

inline constexpr int kMaxSkupin = 7;
inline constexpr int kMaxUcitelu = 50;
inline constexpr int kMaxTrid = 25;
inline constexpr int kMaxDnu = 7;
inline constexpr int kMaxHodin = 14;
inline constexpr int kMaxPoli = kMaxDnu * kMaxHodin;  // 98
inline constexpr int kPrvniPevny = 21;                // slots 21..25 are fixed
inline constexpr int kPosledniSlot = 25;
inline constexpr int kPosledniBezny = 20;
inline constexpr int kMaxJedincu = 1000;              // the population a run can hold
inline constexpr int kMaxElit = 500;

using TNazev = TRetezec<25>;

// Multi-byte fields are stored as byte pairs so that the struct has no
// padding of its own and reads the same on any host: the file is little-endian.
struct TSlovo {
    std::array<std::uint8_t, 2> b;
    std::uint16_t Hodnota() const { return static_cast<std::uint16_t>(b[0] | (b[1] << 8)); }
    void Nastav(std::uint16_t v) { b[0] = static_cast<std::uint8_t>(v & 0xFF); b[1] = static_cast<std::uint8_t>(v >> 8); }
    operator std::uint16_t() const { return Hodnota(); }
    TSlovo& operator=(std::uint16_t v) { Nastav(v); return *this; }
};
static_assert(sizeof(TSlovo) == 2 && alignof(TSlovo) == 1);

struct TPredmet {
    TNazev Nazev;
    std::uint8_t Uc;     // teacher 1..PocUc, 0 = none
    std::uint8_t Delka;  // hours of one lesson
    std::uint8_t Tydne;  // lessons per week
    std::uint8_t Den;    // fixed slots only
    std::uint8_t Hod;    // fixed slots only
};

// An unused slot: no name, no teacher, one lesson of one hour. Den and Hod
// are left to the caller, since a reset and an empty .ini value differ there.
inline void VyprazdniPredmet(TPredmet& p) {
    p.Nazev.Nastav("");
    p.Uc = 0;
    p.Delka = 1;
    p.Tydne = 1;
}

struct TSkupina {
    TNazev Nazev;
    std::uint8_t ZacVyucDen;
    std::uint8_t ZacVyucHod;
    std::uint8_t KonVyucDen;
    std::uint8_t KonVyucHod;
    std::uint8_t Prestavka;
    std::uint8_t PrestavOd;
    std::uint8_t Penal1;
    std::uint8_t Penal2;
    std::uint8_t Penal3;
    std::uint8_t Penal4;
    std::uint8_t Penal5;
    std::uint8_t PripustMaxHod;
    std::uint8_t PripustMinHod;
    std::uint8_t PripustDira;
    std::uint8_t PripustDiraZac;
    std::uint8_t PripustOpakPrDen;
};

struct TTrida {
    TNazev Nazev;
    std::uint8_t Sk;
    std::array<TPredmet, 27> PredmetyRaw;  // slots -1..25

    // Slot s in -1..25.
    TPredmet& Predmet(int s) { return PredmetyRaw[static_cast<std::size_t>(s + 1)]; }
    const TPredmet& Predmet(int s) const { return PredmetyRaw[static_cast<std::size_t>(s + 1)]; }
};

struct TVstupniData {
    TRetezec<5> Verze;
    std::uint8_t PocSk;
    std::uint8_t PocUc;
    std::uint8_t PocTr;
    std::uint8_t Pad9;
    TSlovo PrerusitPo;
    std::uint8_t PocOpak;
    std::uint8_t Pad13;
    TSlovo PocCyklu;
    TSlovo PocJed;
    TSlovo PocElit;
    std::uint8_t PrvdKriz;
    std::uint8_t PrvdMutHorni;
    std::uint8_t PrvdMutDolni;
    std::uint8_t PrvdMutDef;
    std::uint8_t PrvdMutKlasik;
    std::uint8_t Pad25;
    std::array<TSkupina, kMaxSkupin> SkupinyRaw;
    std::array<TNazev, kMaxUcitelu> UciteleRaw;
    std::array<TTrida, kMaxTrid> TridyRaw;

    // 1-based access, as the file keys and every rule of the program count.
    TSkupina& Skupina(int g) { return SkupinyRaw[static_cast<std::size_t>(g - 1)]; }
    const TSkupina& Skupina(int g) const { return SkupinyRaw[static_cast<std::size_t>(g - 1)]; }
    TNazev& Ucitel(int u) { return UciteleRaw[static_cast<std::size_t>(u - 1)]; }
    const TNazev& Ucitel(int u) const { return UciteleRaw[static_cast<std::size_t>(u - 1)]; }
    TTrida& Trida(int t) { return TridyRaw[static_cast<std::size_t>(t - 1)]; }
    const TTrida& Trida(int t) const { return TridyRaw[static_cast<std::size_t>(t - 1)]; }
};

// A value: the search and the dialogs copy it whole.
static_assert(std::is_trivially_copyable_v<TVstupniData>);

}  // namespace tabulon
