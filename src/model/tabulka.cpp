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
    radky_.resize(static_cast<std::size_t>(pocet), PrazdnyRadek());
    if (novy)
        for (auto& b : radky_[0]) b.Barva = kBarvaTlacitka;
}

void TTabulka::ZajistiRadek(int r) {
    if (r >= Radku() && r < kMaxRadku) NastavRadku(r + 1);
}

const TBunka& TTabulka::Bunka(int r, int c) const {
    static const TBunka kPrazdna{};
    if (!Uvnitr(r, c)) return kPrazdna;
    return radky_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

void TTabulka::NastavText(int r, int c, std::string text) {
    if (Uvnitr(r, c)) radky_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Text = std::move(text);
}

void TTabulka::NastavBarvu(int r, int c, TBarva barva) {
    if (Uvnitr(r, c)) radky_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Barva = barva;
}

void TTabulka::NastavTucne(int r, int c, bool tucne) {
    if (Uvnitr(r, c)) radky_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].Tucne = tucne;
}

void TTabulka::Nastav(int r, int c, TBunka bunka) {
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

std::string ZamenOddelovac(std::string_view text, std::string_view oddelovac) {
    if (text.empty() || text == kKonecRadku) return {};
    const bool naKonecRadku = oddelovac == kKonecRadku;
    const std::string_view hledany = naKonecRadku ? std::string_view("|") : kKonecRadku;
    const std::string_view nahrada = naKonecRadku ? kKonecRadku : oddelovac;
    std::string vysledek(text);
    const auto pozice = vysledek.find(hledany);
    if (pozice != std::string::npos) vysledek.replace(pozice, hledany.size(), nahrada);
    return vysledek;
}

}  // namespace tabulon
