#include "model/cp1250.h"

#include <array>
#include <cstdint>

namespace tabulon {
namespace {

constexpr char16_t kNedefinovano = 0xFFFD;

// Unicode of bytes 0x80..0xFF. The five bytes cp1250 leaves undefined map
// to the control characters of the same value, as Windows maps them: a file
// read and written again keeps them.
constexpr std::array<char16_t, 128> kHorniPulka = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Reverse lookup: a linear scan of 128 entries is fast enough for names and
// file lines, and keeps a single table as the source of truth.
char ZnakCp1250(char32_t u) {
    if (u < 0x80) return static_cast<char>(u);
    if (u == kNedefinovano) return '?';
    for (std::size_t i = 0; i < kHorniPulka.size(); ++i)
        if (kHorniPulka[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

void PridejUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// Upper-case cp1250 letters above 0x7F and their lower-case bytes.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 11> kVelkaMala = {{
    {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
    {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xBC, 0xBE},
    {0xD7, 0xD7},  // multiplication sign: not a letter, kept
}};

// The character of UTF-8 text at i as its cp1250 byte ('?' when cp1250 has
// none or the sequence is malformed); i moves past it.
char DalsiZnakCp1250(std::string_view s, std::size_t& i) {
    const auto b = static_cast<std::uint8_t>(s[i]);
    int delka = 0;
    char32_t u = 0;
    if (b < 0x80) { ++i; return static_cast<char>(b); }
    if ((b & 0xE0) == 0xC0) { delka = 2; u = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { delka = 3; u = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { delka = 4; u = b & 0x07; }
    else { ++i; return '?'; }
    // A sequence cut by the end of the text ends it.
    if (i + static_cast<std::size_t>(delka) > s.size()) { i = s.size(); return '?'; }
    for (int k = 1; k < delka; ++k) {
        const auto c = static_cast<std::uint8_t>(s[i + static_cast<std::size_t>(k)]);
        if ((c & 0xC0) != 0x80) { ++i; return '?'; }
        u = (u << 6) | (c & 0x3F);
    }
    // An overlong form (C0 80 for NUL, C1 BC for '|') is malformed: it
    // must not smuggle in a byte that the text does not show.
    constexpr char32_t kNejmensi[] = {0, 0, 0x80, 0x800, 0x10000};
    if (u < kNejmensi[delka]) u = kNedefinovano;
    i += static_cast<std::size_t>(delka);
    return ZnakCp1250(u);
}

void PridejZnakCp1250(std::string& out, char c) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x80)
        out += c;
    else
        PridejUtf8(out, kHorniPulka[b - 0x80]);
}

// Each character of UTF-8 text through zmen, as cp1250 bytes, back to UTF-8.
template <typename Zmena>
std::string PresCp1250(std::string_view utf8, Zmena zmen) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) PridejZnakCp1250(out, zmen(DalsiZnakCp1250(utf8, i)));
    return out;
}

}  // namespace

std::string Cp1250NaUtf8(std::string_view cp) {
    std::string out;
    out.reserve(cp.size() * 2);
    for (char c : cp) PridejZnakCp1250(out, c);
    return out;
}

std::string Utf8NaCp1250(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) out += DalsiZnakCp1250(s, i);
    return out;
}

std::string MalaPismena(std::string_view utf8) { return PresCp1250(utf8, MalePismenoCp1250); }
std::string VelkaPismena(std::string_view utf8) { return PresCp1250(utf8, VelkePismenoCp1250); }

char MalePismenoCp1250(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    for (const auto& [velke, male] : kVelkaMala)
        if (b == velke) return static_cast<char>(male);
    return c;
}

std::string MalaPismenaCp1250(std::string_view cp) {
    std::string out(cp);
    for (char& c : out) c = MalePismenoCp1250(c);
    return out;
}

char VelkePismenoCp1250(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
    for (const auto& [velke, male] : kVelkaMala)
        if (b == male) return static_cast<char>(velke);
    return c;
}

std::string VelkaPismenaCp1250(std::string_view cp) {
    std::string out(cp);
    for (char& c : out) c = VelkePismenoCp1250(c);
    return out;
}

}  // namespace tabulon
