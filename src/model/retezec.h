#pragma once
// A name of the problem: up to Kapacita characters, held as UTF-8 of
// the characters code page 1250 can hold (the files store cp1250, one
// byte a character, so that is all a name can ever be). A fixed buffer, so
// the record stays a trivially copyable value.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/cp1250.h"

namespace tabulon {

template <std::size_t Kapacita>
struct TRetezecDat;

template <std::size_t Kapacita>
class TRetezec {
public:
    // Every cp1250 character takes at most 3 bytes of UTF-8.
    static constexpr std::size_t kMaxBajtu = 3 * Kapacita;
    static_assert(kMaxBajtu <= 255);

    std::string_view Text() const { return {znaky_.data(), delka_}; }
    std::string Str() const { return std::string(Text()); }

    // Stores UTF-8 text cut to the capacity; a character cp1250 cannot hold
    // becomes '?', as the file would keep it.
    void Nastav(std::string_view utf8) {
        const std::string cp = Utf8NaCp1250(utf8);
        const std::size_t n = std::min(cp.size(), Kapacita);
        dat_[0] = static_cast<char>(n);
        std::copy_n(cp.data(), n, dat_.data() + 1);
        Uloz(Cp1250NaUtf8(std::string_view(cp).substr(0, n)));
    }
    bool Prazdny() const { return delka_ == 0; }

private:
    void Uloz(std::string_view utf8) {
        delka_ = static_cast<std::uint8_t>(std::min(utf8.size(), kMaxBajtu));
        std::fill(std::copy_n(utf8.data(), delka_, znaky_.data()), znaky_.end(), '\0');
    }

    std::uint8_t delka_ = 0;
    std::array<char, kMaxBajtu> znaky_{};
    // The name as the .dat record holds it (length byte, then the capacity in
    // cp1250), for the .dat layer only. The bytes past the length are what
    // earlier, longer values or the file read left there, and a file's length
    // byte over the capacity stays: the record is written back as it was,
    // byte for byte, the sample problem's own bytes included.
    std::array<char, Kapacita + 1> dat_{};

    friend struct TRetezecDat<Kapacita>;
};

}  // namespace tabulon
