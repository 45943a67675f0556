#pragma once
// Problems for the engine's tests and benchmarks: small hand-made fixtures
// and random problems with lunch breaks, fixed lessons, double lessons and
// groups of different windows.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "checks/kontroly.h"
#include "checks/priprava.h"
#include "ga/konstrukce.h"
#include "ga/kontext.h"
#include "ga/nahoda.h"
#include "model/data.h"
#include "parametry_ga.h"

namespace tabulon::testy {

// The class preparation every run starts from.
inline void Priprav(const TData& d, TPriprava& p) {
    p = TPriprava{};
    SpoctiHodinyTrid(d, p);
}

// One problem with its settings, preparation, generator and context.
struct TUloha {
    TNastaveni n;
    TData d;
    TPriprava p;
    TNahoda r{1};
    std::unique_ptr<TKontextGA> k;

    TUloha() { d.Vstup.PocTr = 0; d.Vstup.PocSk = 0; }
    // After the problem is filled in: normalise, prepare, build the context.
    void Hotovo(std::uint64_t seminko = 1) {
        d.Normalizuj();
        Priprav(d, p);
        r.Zasej(seminko);
        k = std::make_unique<TKontextGA>(d, n, p, r);
    }
    TSkupina& Skupina(int g, int zacDen, int konDen, int zacHod, int konHod) {
        d.Vstup.PocSk = static_cast<std::uint8_t>(std::max<int>(d.Vstup.PocSk, g));
        TSkupina& s = d.Vstup.Skupina(g);
        s = TSkupina{};
        s.Nazev.Nastav("Sk" + std::to_string(g));
        s.ZacVyucDen = static_cast<std::uint8_t>(zacDen);
        s.KonVyucDen = static_cast<std::uint8_t>(konDen);
        s.ZacVyucHod = static_cast<std::uint8_t>(zacHod);
        s.KonVyucHod = static_cast<std::uint8_t>(konHod);
        s.PripustMaxHod = 14;
        s.PripustOpakPrDen = 2;
        return s;
    }
    TTrida& Trida(int t, int sk, const std::string& nazev = "") {
        d.Vstup.PocTr = static_cast<std::uint8_t>(std::max<int>(d.Vstup.PocTr, t));
        TTrida& tr = d.Vstup.Trida(t);
        tr.Nazev.Nastav(nazev.empty() ? "T" + std::to_string(t) : nazev);
        tr.Sk = static_cast<std::uint8_t>(sk);
        for (int s = -1; s <= kPosledniSlot; ++s) tr.Predmet(s) = TPredmet{{}, 0, 1, 1, 0, 0};
        return tr;
    }
    void Ucitele(int pocet) { d.Vstup.PocUc = static_cast<std::uint8_t>(pocet); }
    static void Predmet(TTrida& tr, int s, int uc, int delka, int tydne, int den = 0, int hod = 0) {
        tr.Predmet(s) = TPredmet{{}, static_cast<std::uint8_t>(uc), static_cast<std::uint8_t>(delka),
                                 static_cast<std::uint8_t>(tydne), static_cast<std::uint8_t>(den),
                                 static_cast<std::uint8_t>(hod)};
        tr.Predmet(s).Nazev.Nastav("P" + std::to_string(s));
    }
};

struct TParametry {
    int Skupin = 3;
    int Trid = 8;
    int Ucitelu = 12;
    int Dnu = 5;
    int Hodin = 8;
    bool Prestavky = true;
    bool Pevne = true;
    bool Dvojhodiny = true;
    bool Penale = true;
    bool RuzneOkna = true;  // groups with different windows
    int VolnaProcenta = 15; // share of free cells in a window
};

// A random problem that passes the class check and that the construction
// can build (enough one-hour items around lunch and fixed lessons).
inline std::unique_ptr<TUloha> NahodnaUloha(const TParametry& par, std::uint64_t seminko) {
    auto u = std::make_unique<TUloha>();
    TNahoda r(seminko * 7919 + 17);
    u->Ucitele(par.Ucitelu);
    TParametryGA{}.Jedincu(60).Elit(3).Generaci(100).Krizeni(50).MutHorni(100).MutDolni(25).MutDef(50).MutKlasik(20)
        .Nastav(u->d.Vstup);
    for (int g = 1; g <= par.Skupin; ++g) {
        int zd = 1, kd = par.Dnu, zh = 1, kh = par.Hodin;
        if (par.RuzneOkna && g > 1) {
            zd = r.Mezi(1, 2);
            kd = r.Mezi(std::min(zd + 1, par.Dnu), par.Dnu);
            zh = r.Mezi(1, 2);
            kh = r.Mezi(std::min(zh + 4, par.Hodin), par.Hodin);
        }
        TSkupina& s = u->Skupina(g, zd, kd, zh, kh);
        if (par.Prestavky && kh - zh >= 4 && r.Mezi(0, 2) > 0) {
            s.Prestavka = 1;
            s.PrestavOd = static_cast<std::uint8_t>(r.Mezi(zh + 2, kh - 1));
        }
        if (par.Penale) {
            s.Penal1 = r.Mezi(0, 1) ? 1 : 0; s.PripustMaxHod = static_cast<std::uint8_t>(r.Mezi(4, 8));
            s.Penal2 = r.Mezi(0, 1) ? 1 : 0; s.PripustMinHod = static_cast<std::uint8_t>(r.Mezi(1, 4));
            s.Penal3 = r.Mezi(0, 1) ? 1 : 0; s.PripustDira = static_cast<std::uint8_t>(r.Mezi(0, 2));
            s.Penal4 = r.Mezi(0, 1) ? 1 : 0; s.PripustDiraZac = static_cast<std::uint8_t>(r.Mezi(0, 2));
            s.Penal5 = r.Mezi(0, 1) ? 1 : 0;
        }
        s.PripustOpakPrDen = static_cast<std::uint8_t>(r.Mezi(1, 3));
    }
    u->d.SpoctiRozmery();
    for (int t = 1; t <= par.Trid; ++t) {
        const int sk = r.Mezi(1, par.Skupin);
        TTrida& tr = u->Trida(t, sk);
        const TSkupina& g = u->d.Vstup.Skupina(sk);
        const int dnu = g.KonVyucDen - g.ZacVyucDen + 1;
        const int hodin = g.KonVyucHod - g.ZacVyucHod + 1;
        int kapacita = dnu * hodin - (g.Prestavka ? dnu : 0);
        // Fixed lessons: one hour each, inside the window, off the lunch hour,
        // on distinct cells.
        if (par.Pevne) {
            const int pocet = r.Mezi(0, 3);
            int obsazeno[kMaxDnu + 1][kMaxHodin + 1] = {};
            for (int i = 0; i < pocet; ++i) {
                const int s = kPrvniPevny + i;
                const int tydne = r.Mezi(1, 2);
                const int den = r.Mezi(g.ZacVyucDen, g.KonVyucDen - tydne + 1);
                const int hod = r.Mezi(g.ZacVyucHod, g.KonVyucHod);
                if (den < g.ZacVyucDen || (g.Prestavka && hod == g.PrestavOd)) continue;
                bool volno = true;
                for (int e = 0; e < tydne; ++e) volno = volno && !obsazeno[den + e][hod];
                if (!volno) continue;
                for (int e = 0; e < tydne; ++e) obsazeno[den + e][hod] = 1;
                TUloha::Predmet(tr, s, r.Mezi(1, par.Ucitelu), 1, tydne, den, hod);
                kapacita -= tydne;
            }
        }
        int hodiny = kapacita - kapacita * par.VolnaProcenta / 100;
        int s = 1;
        // A few one-hour subjects first so that gaps before lunch and fixed
        // lessons can always be filled.
        while (hodiny > 0 && s <= kPosledniBezny) {
            int delka = (par.Dvojhodiny && s > 3 && r.Mezi(0, 2) == 0) ? 2 : 1;
            int tydne = r.Mezi(1, std::max(1, std::min(5, dnu)));
            if (s == kPosledniBezny) { delka = 1; tydne = std::min(hodiny, 255); }
            while (delka * tydne > hodiny) { if (tydne > 1) --tydne; else delka = 1; }
            TUloha::Predmet(tr, s, r.Mezi(1, par.Ucitelu), delka, tydne);
            hodiny -= delka * tydne;
            ++s;
        }
    }
    // Tight windows can leave no room for a double (lunch and fixed lessons
    // may cut every day into single hours): such classes get singles.
    for (int kolo = 0; kolo < 2 * kMaxTrid; ++kolo) {
        u->Hotovo(seminko);
        int spatna = 0;
        for (int n = 0; n < 30 && spatna == 0; ++n) {
            TJedinec j;
            if (const TVysledek v = SestavJedince(j, *u->k); !v)
                spatna = std::stoi(v.Zprava().substr(v.Zprava().find(" T") + 2));
        }
        if (spatna == 0) break;
        for (int s = 1; s <= kPosledniBezny; ++s) {
            TPredmet& pr = u->d.Vstup.Trida(spatna).Predmet(s);
            if (pr.Delka > 1) {
                pr.Tydne = static_cast<std::uint8_t>(pr.Tydne * pr.Delka);
                pr.Delka = 1;
            }
        }
    }
    u->r.Zasej(seminko);
    return u;
}

}  // namespace tabulon::testy
