/*
 * Applies the name rule of nazvy.h to a single text and to every name of a problem record.
 */
#include "model/nazvy.h"

#include <algorithm>

namespace tabulon {
namespace {

void Vycisti(TNazev& n) {
    const auto text = n.Text();
    const auto cisty = CistyNazev(text);
    // Assigns only when cleaning changed the text.
    if (cisty != text) n.Nastav(cisty);
}

}  // namespace

std::string CistyNazev(std::string_view nazev) {
    std::string s(nazev);
    for (char& c : s) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes 0x80 and above pass untouched, which keeps cp1250 letters and UTF-8 sequences
        // whole.
        if (b < 0x20 || b == 0x7F)
            c = ' ';
        else if (c == '|')
            c = '/';
        else if (c == ';')
            c = ',';
    }
    // Trims blanks: " a|b; " becomes "a/b,", and an all-blank text gives an empty string.
    const auto zac = s.find_first_not_of(' ');
    if (zac == std::string::npos) return {};
    return s.substr(zac, s.find_last_not_of(' ') - zac + 1);
}

void VycistiNazvy(TVstupniData& v) {
    // Each count is capped at its array size, so an oversized count cleans only the entries that
    // exist.
    for (int g = 1; g <= std::min<int>(v.PocSk, kMaxSkupin); ++g) Vycisti(v.Skupina(g).Nazev);
    for (int u = 1; u <= std::min<int>(v.PocUc, kMaxUcitelu); ++u) Vycisti(v.Ucitel(u));
    for (int t = 1; t <= std::min<int>(v.PocTr, kMaxTrid); ++t) {
        auto& tr = v.Trida(t);
        Vycisti(tr.Nazev);
        for (int s = 1; s <= kPosledniSlot; ++s) Vycisti(tr.Predmet(s).Nazev);
    }
}

}  // namespace tabulon
