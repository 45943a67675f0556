/*
 * Holds a grid as a vector of fixed 15-cell rows and cleans every text written into it. Every
 * accessor goes through Uvnitr, so reads outside the grid get a shared empty cell and writes there
 * are dropped. CistyTextBunky normalises line breaks and strips control characters. ZamenOddelovac
 * turns a cell's first line break into another separator.
 */
#include "model/tabulka.h"

#include <algorithm>

namespace tabulon {

TTabulka::TTabulka() { NastavRadku(kMinRadku); }

TTabulka::TRadekBunek TTabulka::PrazdnyRadek() {
    TRadekBunek radek{};
    radek[0].Barva = kBarvaTlacitka;
    return radek;
}

void TTabulka::NastavRadku(int pocet) {
    const bool novy = radky_.empty();
    pocet = std::clamp(pocet, 1, kMaxRadku);
    // Growing appends cleared rows; shrinking drops rows from the end. Row 0 turns wholly grey
    // only on the first call, from the constructor, so a later resize keeps its colours.
    radky_.resize(static_cast<std::size_t>(pocet), PrazdnyRadek());
    if (novy)
        for (auto& b : radky_[0]) b.Barva = kBarvaTlacitka;
}

void TTabulka::ZajistiRadek(int r) {
    // A row at or past kMaxRadku is not added, so a later write to it is dropped.
    if (r >= Radku() && r < kMaxRadku) NastavRadku(r + 1);
}

const TBunka& TTabulka::Bunka(int r, int c) const {
    static const TBunka kPrazdna{};
    if (!Uvnitr(r, c)) return kPrazdna;
    return radky_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

void TTabulka::NastavText(int r, int c, std::string text) {
    if (Uvnitr(r, c))
        radky_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Text = CistyTextBunky(std::move(text));
}

void TTabulka::NastavBarvu(int r, int c, TBarva barva) {
    if (Uvnitr(r, c)) radky_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Barva = barva;
}

void TTabulka::NastavTucne(int r, int c, bool tucne) {
    if (Uvnitr(r, c)) radky_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Tucne = tucne;
}

void TTabulka::Nastav(int r, int c, TBunka bunka) {
    bunka.Text = CistyTextBunky(std::move(bunka.Text));
    if (Uvnitr(r, c)) radky_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = std::move(bunka);
}

void TTabulka::Vycisti() {
    for (std::size_t r = 0; r < radky_.size(); ++r)
        for (std::size_t c = 0; c < kSloupcu; ++c) {
            auto& b = radky_[r][c];
            b.Text.clear();
            b.Tucne = false;
            b.Barva = (r == 0 || c == 0) ? kBarvaTlacitka : kBarvaBila;
        }
}

namespace {

bool RidiciC0(unsigned char z) { return z < 0x20 || z == 0x7F; }
// U+0080..U+009F in UTF-8.
bool RidiciC1(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]) == 0xC2 && i + 1 < s.size() &&
           static_cast<unsigned char>(s[i + 1]) >= 0x80 && static_cast<unsigned char>(s[i + 1]) <= 0x9F;
}

}  // namespace

std::string CistyTextBunky(std::string text) {
    // Drawings write thousands of clean names: those pass without a copy.
    bool cisty = true;
    for (std::size_t i = 0; i < text.size() && cisty; ++i) {
        const auto z = static_cast<unsigned char>(text[i]);
        // A CR LF pair is allowed and skipped whole. A lone CR or LF, a tab or any other control
        // character means the text needs cleaning.
        if (z == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        else if (RidiciC0(z) || RidiciC1(text, i))
            cisty = false;
    }
    if (cisty) return text;

    std::string s;
    s.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto z = static_cast<unsigned char>(text[i]);
        // For example "a\tb\nc" becomes "a b\r\nc". Each lone break grows the text by a byte,
        // hence the reserve.
        if (z == '\r' || z == '\n') {
            if (z == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            s += kKonecRadku;
        } else if (z == '\t') {
            s += ' ';
        } else if (RidiciC1(text, i)) {
            // Together with the loop's own step, this drops both bytes of the C1 character.
            ++i;
        } else if (!RidiciC0(z)) {
            s += text[i];
        }
    }
    return s;
}

std::string ZamenOddelovac(std::string_view text, std::string_view oddelovac) {
    if (text.empty() || text == kKonecRadku) return {};
    const bool naKonecRadku = oddelovac == kKonecRadku;
    const std::string_view hledany = naKonecRadku ? std::string_view("|") : kKonecRadku;
    const std::string_view nahrada = naKonecRadku ? kKonecRadku : oddelovac;
    std::string vysledek(text);
    const auto pozice = vysledek.find(hledany);
    // Only the first occurrence is replaced: with " / " as the separator, "A\r\nB\r\nC" gives "A /
    // B\r\nC".
    if (pozice != std::string::npos) vysledek.replace(pozice, hledany.size(), nahrada);
    return vysledek;
}

}  // namespace tabulon
