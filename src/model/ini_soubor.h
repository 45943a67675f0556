#pragma once
// The INI facility: a reader and writer of the Windows INI layout, as the
// input files and config.ini use it. Values are held as the file's raw
// code page 1250 bytes; the text helpers convert to and from UTF-8.
//
// Section and key names match without regard to ASCII letter case; the
// first matching section and, within it, the first matching key win.
// Setting a key rewrites its line in place and keeps every other line; a
// missing key is added after the last key of its section, a missing section
// at the end of the file. Lines end in CR LF when written; LF or CR LF are
// accepted when read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/soubory.h"

namespace tabulon {

// The text without the blanks and tabs at both ends.
std::string_view Orez(std::string_view s);

// A decimal integer: optional sign and digits, nothing else, within 32 bits.
std::optional<std::int32_t> DesitkoveCislo(std::string_view text);

class TIniSoubor {
public:
    enum class Stav {
        Ok,
        Chybi,              // no such file: the content is empty
        NelzeCist,          // exists but cannot be read
        NeniText,           // holds NUL bytes: not a text file
        PrilisDlouhyRadek,  // a line longer than kMaxRadek
        PrilisVelky,        // larger than kMaxVelikost
        PrilisMnohoKlicu,   // more than kMaxPolozek sections and keys
    };
    static constexpr std::size_t kMaxRadek = 64 * 1024;
    static constexpr std::size_t kMaxVelikost = 8 * 1024 * 1024;
    // Far above the largest input file (about a thousand keys); it bounds the
    // memory a file's keys take (a few megabytes), while its other lines take
    // about twice their size.
    static constexpr std::size_t kMaxPolozek = 20000;

    // Replaces the content by the file's. Anything but Ok and Chybi leaves
    // the content empty.
    Stav Nacti(const std::filesystem::path& cesta);
    Stav NactiText(std::string_view obsah);
    // Czech description of a failed load, UTF-8.
    static std::string PopisStavu(Stav s);

    bool MaSekci(std::string_view sekce) const;
    // The raw value (spaces around it removed), or nothing when missing.
    std::optional<std::string> Hodnota(std::string_view sekce, std::string_view klic) const;
    std::string Cti(std::string_view sekce, std::string_view klic, std::string_view vychozi) const;
    // The value as a decimal integer; the default when missing or not one.
    std::int64_t CtiCislo(std::string_view sekce, std::string_view klic, std::int64_t vychozi) const;
    bool CtiBool(std::string_view sekce, std::string_view klic, bool vychozi) const;
    // The value converted to UTF-8.
    std::string CtiText(std::string_view sekce, std::string_view klic, std::string_view vychoziUtf8) const;

    // Raw cp1250 value. Line breaks and NULs in a value become blanks: they
    // would split the line.
    void Zapis(std::string_view sekce, std::string_view klic, std::string_view hodnota);
    void ZapisCislo(std::string_view sekce, std::string_view klic, std::int64_t hodnota);
    void ZapisBool(std::string_view sekce, std::string_view klic, bool hodnota);
    void ZapisText(std::string_view sekce, std::string_view klic, std::string_view utf8);

    // The file's bytes: every line ended by CR LF.
    std::string Obsah() const;
    // Writes through a temporary file and a rename; says why it failed.
    TVysledek Uloz(const std::filesystem::path& cesta, TFunkceZapisu zapis = nullptr) const;

private:
    struct Radek {
        std::string text;
        std::string klic;  // lower-case key of a key line, else empty
        std::size_t hodnotaOd = 0;
    };
    struct Sekce {
        std::string nazev;         // lower-case; empty for the lines before the first heading
        bool maHlavicku = false;
        std::string hlavicka;      // the heading line as read or written
        std::vector<Radek> radky;
        std::unordered_map<std::string, std::size_t> klice;  // first line of each key
    };

    const Radek* Najdi(std::string_view sekce, std::string_view klic) const;
    static void PridejText(Sekce& s, std::string_view radek);
    Sekce& ZajistiSekci(std::string_view sekce);
    void Vyprazdni();

    std::vector<Sekce> sekce_;
    std::unordered_map<std::string, std::size_t> indexSekci_;
};

}  // namespace tabulon
