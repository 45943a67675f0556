#pragma once
// One row per stored value: the section and key it has in its INI file, the
// field it fills, its default and its least and greatest value. The tables
// built from these rows (model/pole_vstupu.h for the problem file,
// model/nastaveni.h for config.ini) are the one place where a key, a default
// or a limit is written; the readers, the writers, the checks, the dialogs
// and the command-line tool's options all take them from there.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace tabulon {

enum class TDruhPole : std::uint8_t {
    Cislo,  // an integer of the field's width
    Bool,   // written 1 / 0, read as true when not 0
    Barva,  // a colour: a signed 32-bit integer in the file, red in the low byte
    Text,   // a UTF-8 text (std::string field); an empty value takes the default
    Soubor, // a file name (std::string field); the relative default means the
            // file in the program's folder
};

template <typename Z>
struct TPole {
    const char* Sekce;  // null for the numbered sections (SKUPINAn)
    const char* Klic;
    TDruhPole Druh;
    std::int64_t Vychozi;  // missing key, or not a decimal integer
    std::int64_t Nejmene;  // the least value the program offers or accepts
    std::int64_t Nejvice;  // the greatest
    // The largest number the field can hold: a file's number above it does
    // not fit the field.
    std::int64_t Kapacita;
    std::int64_t (*Cti)(const Z&);
    void (*Nastav)(Z&, std::int64_t);  // kept to the field's width
    // Text rows only.
    const char* VychoziText;
    std::string Z::*Text;
    // What the value is, for a message that refuses a file whose value lies
    // outside the range; null for a value that is not checked on reading.
    const char* Popis = nullptr;

    bool VRozsahu(std::int64_t h) const { return h >= Nejmene && h <= Nejvice; }
    constexpr TPole SPopisem(const char* popis) const {
        TPole p = *this;
        p.Popis = popis;
        return p;
    }
};

namespace detail {
template <typename M>
struct TClen;
template <typename Z, typename T>
struct TClen<T Z::*> {
    using Zaznam = Z;
    using Typ = T;
};
// The arithmetic type a field is read and written as (the record's 16-bit
// fields are byte pairs that convert to and from std::uint16_t).
template <typename T>
using THodnota = std::conditional_t<std::is_arithmetic_v<T>, T, std::uint16_t>;
}  // namespace detail

// A numeric row for the field Clen (a pointer to member).
template <auto Clen>
constexpr auto PoleClenu(const char* sekce, const char* klic, TDruhPole druh, std::int64_t vychozi,
                    std::int64_t nejmene, std::int64_t nejvice) {
    using Z = typename detail::TClen<decltype(Clen)>::Zaznam;
    using T = detail::THodnota<typename detail::TClen<decltype(Clen)>::Typ>;
    return TPole<Z>{
        sekce,
        klic,
        druh,
        vychozi,
        nejmene,
        nejvice,
        druh == TDruhPole::Barva ? std::int64_t{std::numeric_limits<std::int32_t>::max()}
                                 : std::int64_t{std::numeric_limits<T>::max()},
        [](const Z& z) -> std::int64_t { return static_cast<T>(z.*Clen); },
        [](Z& z, std::int64_t h) { z.*Clen = static_cast<T>(h); },
        nullptr,
        nullptr,
    };
}

// An integer over the field's whole width.
template <auto Clen>
constexpr auto PoleCislo(const char* sekce, const char* klic, std::int64_t vychozi) {
    using T = detail::THodnota<typename detail::TClen<decltype(Clen)>::Typ>;
    return PoleClenu<Clen>(sekce, klic, TDruhPole::Cislo, vychozi, std::numeric_limits<T>::min(),
                      std::numeric_limits<T>::max());
}
template <auto Clen>
constexpr auto PoleCislo(const char* sekce, const char* klic, std::int64_t vychozi, std::int64_t nejmene,
                     std::int64_t nejvice) {
    return PoleClenu<Clen>(sekce, klic, TDruhPole::Cislo, vychozi, nejmene, nejvice);
}
template <auto Clen>
constexpr auto PolePrepinac(const char* sekce, const char* klic, bool vychozi) {
    return PoleClenu<Clen>(sekce, klic, TDruhPole::Bool, vychozi ? 1 : 0, 0, 1);
}
template <auto Clen>
constexpr auto PoleBarva(const char* sekce, const char* klic, std::int64_t vychozi) {
    return PoleClenu<Clen>(sekce, klic, TDruhPole::Barva, vychozi, 0, 0xFFFFFF);
}
template <auto Clen>
constexpr auto PoleText(const char* sekce, const char* klic, const char* vychozi,
                    TDruhPole druh = TDruhPole::Text) {
    using Z = typename detail::TClen<decltype(Clen)>::Zaznam;
    return TPole<Z>{sekce, klic, druh, 0, 0, 0, 0, nullptr, nullptr, vychozi, Clen};
}

// The row of key `klic` (exact name); the program's own keys only, so a
// missing one is a programming error caught in a constant expression.
template <typename Z, std::size_t N>
constexpr const TPole<Z>& NajdiPole(const TPole<Z> (&tabulka)[N], std::string_view klic) {
    for (const auto& p : tabulka)
        if (std::string_view(p.Klic) == klic) return p;
    throw "no such key";
}

// Every numeric and switch field of z takes its default.
template <typename Z>
void NastavVychozi(std::span<const TPole<Z>> tabulka, Z& z) {
    for (const auto& p : tabulka) {
        if (p.Text)
            z.*p.Text = p.VychoziText;
        else
            p.Nastav(z, p.Vychozi);
    }
}

}  // namespace tabulon
