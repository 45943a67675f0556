#pragma once
// The .dat input file's record: the exact 23220-byte image, little-endian,
// names as a length byte and their code page 1250 bytes. Only the .dat
// reader and writer see it; everyone else works on TVstupniData.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/cp1250.h"
#include "model/retezec.h"
#include "model/vstupni_data.h"

namespace tabulon {

inline constexpr std::size_t kVelikostZaznamu = 23220;

// A name in the record: one length byte, then the characters in cp1250.
// Bytes past the length are whatever the file held there.
template <std::size_t Kapacita>
struct TRetezecDat {
    std::uint8_t Delka;
    std::array<char, Kapacita> Znaky;

    // A length byte above the capacity (a hostile file) is read as the
    // capacity, never past the array.
    std::string_view Text() const { return {Znaky.data(), std::min<std::size_t>(Delka, Kapacita)}; }

    // Stores cp1250 bytes cut to the capacity, leaving the bytes past the
    // length as they were.
    void Nastav(std::string_view cp) {
        const std::size_t n = std::min(cp.size(), Kapacita);
        std::copy_n(cp.data(), n, Znaky.data());
        Delka = static_cast<std::uint8_t>(n);
    }

    // The name as the file holds it, and the name a file's bytes give.
    static TRetezecDat Z(const TRetezec<Kapacita>& n) {
        TRetezecDat d;
        static_assert(sizeof d == sizeof n.dat_);
        std::memcpy(&d, n.dat_.data(), sizeof d);
        return d;
    }
    void Do(TRetezec<Kapacita>& n) const {
        std::memcpy(n.dat_.data(), this, sizeof *this);
        n.Uloz(Cp1250NaUtf8(Text()));
    }
};

struct TPredmetDat {
    TRetezecDat<25> Nazev;
    std::uint8_t Uc, Delka, Tydne, Den, Hod;
};

struct TSkupinaDat {
    TRetezecDat<25> Nazev;
    std::uint8_t ZacVyucDen, ZacVyucHod, KonVyucDen, KonVyucHod, Prestavka, PrestavOd;
    std::uint8_t Penal1, Penal2, Penal3, Penal4, Penal5;
    std::uint8_t PripustMaxHod, PripustMinHod, PripustDira, PripustDiraZac, PripustOpakPrDen;
};

struct TTridaDat {
    TRetezecDat<25> Nazev;
    std::uint8_t Sk;
    std::array<TPredmetDat, 27> Predmety;  // slots -1..25
};

struct TZaznamDat {
    TRetezecDat<5> Verze;
    std::uint8_t PocSk, PocUc, PocTr, Pad9;
    TSlovo PrerusitPo;
    std::uint8_t PocOpak, Pad13;
    TSlovo PocCyklu, PocJed, PocElit;
    std::uint8_t PrvdKriz, PrvdMutHorni, PrvdMutDolni, PrvdMutDef, PrvdMutKlasik, Pad25;
    std::array<TSkupinaDat, kMaxSkupin> Skupiny;
    std::array<TRetezecDat<25>, kMaxUcitelu> Ucitele;
    std::array<TTridaDat, kMaxTrid> Tridy;
};

static_assert(std::is_standard_layout_v<TZaznamDat>);
static_assert(std::is_trivially_copyable_v<TZaznamDat>);
static_assert(sizeof(TZaznamDat) == kVelikostZaznamu);
static_assert(sizeof(TPredmetDat) == 31 && sizeof(TSkupinaDat) == 42 && sizeof(TTridaDat) == 864);
static_assert(offsetof(TZaznamDat, PocSk) == 6);
static_assert(offsetof(TZaznamDat, PocTr) == 8);
static_assert(offsetof(TZaznamDat, PrerusitPo) == 10);
static_assert(offsetof(TZaznamDat, PocOpak) == 12);
static_assert(offsetof(TZaznamDat, PocCyklu) == 14);
static_assert(offsetof(TZaznamDat, PocJed) == 16);
static_assert(offsetof(TZaznamDat, PocElit) == 18);
static_assert(offsetof(TZaznamDat, PrvdKriz) == 20);
static_assert(offsetof(TZaznamDat, PrvdMutKlasik) == 24);
static_assert(offsetof(TZaznamDat, Skupiny) == 26);
static_assert(offsetof(TZaznamDat, Ucitele) == 320);
static_assert(offsetof(TZaznamDat, Tridy) == 1620);
static_assert(offsetof(TSkupinaDat, ZacVyucDen) == 26);
static_assert(offsetof(TSkupinaDat, PripustOpakPrDen) == 41);
static_assert(offsetof(TTridaDat, Sk) == 26);
static_assert(offsetof(TTridaDat, Predmety) == 27);  // slot s at 58 + 31 * s
static_assert(offsetof(TPredmetDat, Uc) == 26);
static_assert(offsetof(TPredmetDat, Hod) == 30);

// The record of a problem and back (names decoded once, here).
TZaznamDat ZaznamDat(const TVstupniData& v);
TVstupniData VstupZDat(const TZaznamDat& z);

// The 23220 bytes a .dat file holds for v.
std::string ObrazDat(const TVstupniData& v);

}  // namespace tabulon
