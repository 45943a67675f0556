#pragma once
// A length-prefixed string of fixed capacity, the byte image of a name in the
// problem record: one length byte, then the characters in code page 1250.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabulon {

template <std::size_t Kapacita>
struct TRetezec {
    std::uint8_t Delka;
    std::array<char, Kapacita> Znaky;

    // The stored cp1250 bytes. A length byte above the capacity (a hostile
    // file) is read as the capacity, never past the array.
    std::string_view Text() const {
        return {Znaky.data(), std::min<std::size_t>(Delka, Kapacita)};
    }
    std::string Str() const { return std::string(Text()); }

    // Stores cp1250 bytes, cut to the capacity. Bytes past the length are
    // left as they were: files keep whatever they held there.
    void Nastav(std::string_view cp) {
        const std::size_t n = std::min(cp.size(), Kapacita);
        std::copy_n(cp.data(), n, Znaky.data());
        Delka = static_cast<std::uint8_t>(n);
    }
    bool Prazdny() const { return Text().empty(); }
};

static_assert(sizeof(TRetezec<25>) == 26);
static_assert(sizeof(TRetezec<5>) == 6);

}  // namespace tabulon
