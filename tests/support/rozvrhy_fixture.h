#pragma once
// A small problem, scripted interfaces and grid helpers shared by the tests
// of the timetable grids, the timetable file and the web page.
#include <memory>
#include <string>

#include "falesne_rozhrani.h"
#include "model/chromozom.h"
#include "model/cp1250.h"
#include "model/data.h"
#include "model/rozhrani.h"
#include "model/rozvrhy.h"

namespace tabulon::testy {

inline void RozdelPopisky(TNastaveni& n) {
    auto rozdel = [](const std::string& s, auto& cil) {
        std::size_t i = 1, zac = 0;
        while (i < cil.size()) {
            const auto konec = s.find('|', zac);
            cil[i++] = s.substr(zac, konec - zac);
            if (konec == std::string::npos) break;
            zac = konec + 1;
        }
    };
    rozdel(n.ZahlDny, n.NazvyDnu);
    rozdel(n.ZahlHod, n.NazvyHod);
}

// Settings, interfaces and a problem of one group (days 1..dnu, hours
// 1..hodin) with the given classes and teachers, all names UTF-8.
struct Prostredi {
    TNastaveni Nastaveni;
    TFalesneZpravy Zpravy;
    TFalesnyVyber Vyber;
    TFalesneOkno Okno;
    std::unique_ptr<TData> Data;
    TRozvrhy Rozvrhy;

    Prostredi(int dnu = 5, int hodin = 8) {
        RozdelPopisky(Nastaveni);
        Data = std::make_unique<TData>();
        auto& g = Data->Vstup.Skupina(1);
        g.KonVyucDen = static_cast<std::uint8_t>(dnu);
        g.KonVyucHod = static_cast<std::uint8_t>(hodin);
        Data->Vstup.PocTr = 0;
        Data->Vstup.PocUc = 0;
        Data->Normalizuj();
    }

    int Ucitel(const std::string& jmeno) {
        auto& v = Data->Vstup;
        v.Ucitel(++v.PocUc).Nastav(jmeno);
        return v.PocUc;
    }
    int Trida(const std::string& jmeno) {
        auto& v = Data->Vstup;
        auto& t = v.Trida(++v.PocTr);
        t.Nazev.Nastav(jmeno);
        t.Sk = 1;
        for (int s = -1; s <= kPosledniSlot; ++s) {
            t.Predmet(s).Nazev.Nastav("");
            t.Predmet(s).Uc = 0;
        }
        return v.PocTr;
    }
    void Predmet(int trida, int slot, const std::string& nazev, int ucitel) {
        auto& p = Data->Vstup.Trida(trida).Predmet(slot);
        p.Nazev.Nastav(nazev);
        p.Uc = static_cast<std::uint8_t>(ucitel);
    }

    // Cell k of day d, hour h.
    int Pole(int den, int hod) const { return (den - 1) * Data->PocHod + hod; }

    // The interfaces the flows get in these tests.
    TRozhrani Ui() { return {&Zpravy, &Vyber, &Okno}; }

    void Zobraz(const TChromozom& r, const TZnacky& z = {}) { Rozvrhy.ZobrazRozvrhy(r, z, *Data, Nastaveni); }
};

// Cells compared as the user sees them: a lone line break is an empty cell.
inline std::string Viditelny(const std::string& text) { return text == "\r\n" ? std::string() : text; }

inline std::string RozdilTabulek(const TTabulka& a, const TTabulka& b) {
    if (a.Radku() != b.Radku())
        return "rows " + std::to_string(a.Radku()) + " vs " + std::to_string(b.Radku());
    for (int r = 0; r < a.Radku(); ++r)
        for (int c = 0; c < TTabulka::kSloupcu; ++c) {
            const TBunka& x = a.Bunka(r, c);
            const TBunka& y = b.Bunka(r, c);
            if (Viditelny(x.Text) != Viditelny(y.Text) || x.Barva != y.Barva || x.Tucne != y.Tucne)
                return "cell " + std::to_string(r) + "," + std::to_string(c) + ": [" + x.Text + "] " +
                       std::to_string(x.Barva) + (x.Tucne ? " bold" : "") + " vs [" + y.Text + "] " +
                       std::to_string(y.Barva) + (y.Tucne ? " bold" : "");
        }
    return {};
}

}  // namespace tabulon::testy
