#include "ga/stavove_texty.h"

#include <charconv>

namespace tabulon {
namespace {

void PridejCislo(std::string& s, long long n) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    s.append(buf, r.ptr);
}

// The conflict figures: hard = Tezke div weight; the soft figure only when
// there is no hard conflict at all. A zero weight counts as 1.
void PridejKonflikty(std::string& s, const TJedinec& j, std::uint8_t vaha) {
    s += "Těžkých konfliktů: ";
    PridejCislo(s, j.Tezke / (vaha == 0 ? 1 : vaha));
    if (j.Tezke == 0) {
        s += "   |   Lehkých konfliktů: ";
        PridejCislo(s, j.Lehke);
    }
}

}  // namespace

void TextGenerace(std::string& stav, int beh, int generace, const TJedinec& j, std::uint8_t vahaTezkych) {
    stav.clear();
    stav += ' ';
    PridejCislo(stav, beh);
    stav += ". běh   |   ";
    PridejCislo(stav, generace);
    stav += ". generace   |   ";
    PridejKonflikty(stav, j, vahaTezkych);
}

void TextVysledku(std::string& stav, const TJedinec& j, std::uint8_t vahaTezkych) {
    stav.clear();
    stav += " Nejlepší nalezené řešení   >>   ";
    PridejKonflikty(stav, j, vahaTezkych);
}

std::string TextVysledku(const TJedinec& j, std::uint8_t vahaTezkych) {
    std::string s;
    TextVysledku(s, j, vahaTezkych);
    return s;
}

}  // namespace tabulon
