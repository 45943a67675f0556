#pragma once
// A small complete problem for the file tests: two groups, three teachers,
// two classes, ordinary and fixed subjects, Czech names.
#include <string>

#include "model/zaznam_dat.h"
#include "model/data.h"
#include "parametry_ga.h"

namespace tabulon::testy {

// A record's bytes as a .dat file holds them, whatever the record holds:
// tests write records the program would never make.
inline std::string ObrazZaznamu(const TZaznamDat& z) { return std::string(reinterpret_cast<const char*>(&z), sizeof z); }

inline void NaplnUkazku(TData& d) {
    d.NovaData();
    auto& v = d.Vstup;
    v.PocSk = 2;
    v.PocUc = 3;
    v.PocTr = 2;
    TParametryGA{}.Jedincu(120).Elit(3).PrerusitPo(1000).Krizeni(70).Nastav(v);
    auto& g2 = v.Skupina(2);
    g2 = v.Skupina(1);
    g2.Nazev.Nastav("Vyšší ročníky");
    g2.ZacVyucHod = 2;
    g2.KonVyucDen = 6;
    g2.Prestavka = 1;
    g2.PrestavOd = 6;
    g2.Penal3 = 1;
    g2.PripustDira = 0;
    v.Ucitel(1).Nastav("Jana Nováková");
    v.Ucitel(2).Nastav("Petr Šťastný");
    v.Ucitel(3).Nastav("Eva Řeháková");
    v.Trida(2) = v.Trida(1);
    v.Trida(1).Nazev.Nastav("6.A");
    v.Trida(2).Nazev.Nastav("9.B");
    v.Trida(2).Sk = 2;
    auto predmet = [&](int t, int s, const char* nazev, int uc, int delka, int tydne, int den = 0, int hod = 0) {
        auto& p = v.Trida(t).Predmet(s);
        p.Nazev.Nastav(nazev);
        p.Uc = static_cast<std::uint8_t>(uc);
        p.Delka = static_cast<std::uint8_t>(delka);
        p.Tydne = static_cast<std::uint8_t>(tydne);
        if (s >= kPrvniPevny) {
            p.Den = static_cast<std::uint8_t>(den);
            p.Hod = static_cast<std::uint8_t>(hod);
        }
    };
    predmet(1, 1, "Čj", 1, 1, 4);
    predmet(1, 2, "Tv", 2, 2, 1);
    predmet(1, 20, "Př", 3, 1, 2);
    predmet(1, 21, "Pč", 2, 2, 1, 3, 4);
    predmet(2, 1, "M", 3, 1, 5);
    predmet(2, 25, "Plavání", 1, 2, 1, 5, 2);
    d.Normalizuj();
}

// Every byte of the record at its offset, as a .dat file holds it.
inline std::string Bajty(const TVstupniData& v) { return ObrazDat(v); }

}  // namespace tabulon::testy
