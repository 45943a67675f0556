#pragma once
// Generated schools for the search benchmarks and tests: class timetables
// are laid out first and teachers given to their lessons so that no teacher
// is in two classes at once, then the problem is read off that timetable. So
// every generated problem has a clash-free timetable, the planted one. With
// Zasadit the planted timetable also carries no soft penalty: all five soft
// rules are on, with the tightest tolerances it meets.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ga/hodnoceni.h"
#include "ulohy.h"
#include "parametry_ga.h"

namespace tabulon::testy {

struct TTvarSkoly {
    int Trid = 23;
    int Ucitelu = 35;
    int Dnu = 7;
    int Hodin = 9;
    int Zaplneni = 89;        // % of each class's window that holds lessons
    int MaxZatizeni = 90;     // % of the window a teacher may teach at most
    int Dvojhodiny = 10;      // % of lessons that are double lessons
    int Pevnych = 0;          // fixed lessons per class (one hour each)
    bool Prestavky = false;   // half of the classes in a group with a lunch break
    int Posuny = 1;           // groups whose windows start 0..Posuny-1 hours later
    bool Zasadit = false;     // the planted timetable has no soft penalty either
};

struct TSkola {
    std::unique_ptr<TUloha> Uloha;
    TChromozom Zasazeny{};    // the planted timetable
    int Hodin = 0;            // lessons' hours of all classes
    int Dvojhodin = 0;
    int NejvyticenejsiUcitel = 0;  // hours of the busiest teacher
    double PrumerUcitele = 0;      // average hours of a teacher who teaches
};

inline TSkola GenerujSkolu(const TTvarSkoly& tvar, std::uint64_t seminko) {
    TSkola skola;
    skola.Uloha = std::make_unique<TUloha>();
    TUloha& u = *skola.Uloha;
    TNahoda r(seminko * 1000003 + 7);
    u.Ucitele(tvar.Ucitelu);
    for (int x = 1; x <= tvar.Ucitelu; ++x) u.d.Vstup.Ucitel(x).Nastav("U" + std::to_string(x));
    auto& v = u.d.Vstup;
    v.Verze.Nastav("3.1");
    TParametryGA{}.Behu(1).Generaci(250).Jedincu(100).Elit(1).PrerusitPo(0).Krizeni(50).MutHorni(100).MutDolni(25)
        .MutDef(50).MutKlasik(5).Nastav(v);

    // Groups: (lunch or not) x window offset.
    const int posuny = std::clamp(tvar.Posuny, 1, 3);
    const int druhu = tvar.Prestavky ? 2 : 1;
    const int hodinOkna = tvar.Hodin - (posuny - 1);
    const int obed = hodinOkna / 2 + 1;  // lunch hour inside the window
    int skupin = 0;
    for (int p = 0; p < druhu; ++p)
        for (int o = 0; o < posuny; ++o) {
            TSkupina& g = u.Skupina(++skupin, 1, tvar.Dnu, 1 + o, o + hodinOkna);
            if (p == 1) {
                g.Prestavka = 1;
                g.PrestavOd = static_cast<std::uint8_t>(o + obed);
            }
        }
    u.d.SpoctiRozmery();
    const int PH = u.d.PocHod;

    // Lessons of every class, day by day, packed from the window's start.
    struct TBlokLekce {
        int t, den, hod, delka;
        bool pevny = false;
        int ucitel = 0;
    };
    std::vector<TBlokLekce> bloky;
    std::vector<int> skupinaTridy(static_cast<std::size_t>(tvar.Trid + 1));
    for (int t = 1; t <= tvar.Trid; ++t) {
        const int sk = (t - 1) % skupin + 1;
        skupinaTridy[static_cast<std::size_t>(t)] = sk;
        const TSkupina& g = v.Skupina(sk);
        const int mist = hodinOkna - (g.Prestavka ? 1 : 0);
        const int celkem = (mist * tvar.Dnu * tvar.Zaplneni + 50) / 100;
        for (int den = 1; den <= tvar.Dnu; ++den) {
            int n = celkem / tvar.Dnu + (den <= celkem % tvar.Dnu ? 1 : 0);
            // Without the planted soft rules, a few days start later.
            int hod = g.ZacVyucHod;
            if (!tvar.Zasadit && n < mist && r.Mezi(0, 3) == 0) hod += r.Mezi(1, std::min(2, mist - n));
            while (n > 0 && hod <= g.KonVyucHod) {
                if (g.Prestavka && hod == g.PrestavOd) {
                    ++hod;
                    continue;
                }
                const bool muzeDve = n >= 2 && hod + 1 <= g.KonVyucHod && !(g.Prestavka && hod + 1 == g.PrestavOd);
                const int delka = (muzeDve && r.Mezi(1, 100) <= tvar.Dvojhodiny) ? 2 : 1;
                bloky.push_back({t, den, hod, delka});
                hod += delka;
                n -= delka;
            }
        }
        // Fixed lessons: single hours of the class, on distinct cells.
        for (int i = 0; i < tvar.Pevnych; ++i) {
            for (int pokus = 0; pokus < 20; ++pokus) {
                TBlokLekce& b = bloky[static_cast<std::size_t>(r.Cislo(static_cast<int>(bloky.size())))];
                if (b.t != t || b.delka != 1 || b.pevny) continue;
                b.pevny = true;
                break;
            }
        }
    }

    // Teachers, cell by cell: each lesson takes a teacher free in all its
    // cells, below the load cap, keeping a class within 20 subjects and a
    // subject within its day's repetitions; a lesson no teacher can take is
    // left out (its hours stay free).
    const int cap = std::max(1, tvar.Dnu * PH * tvar.MaxZatizeni / 100);
    std::vector<std::array<bool, kMaxPoli + 1>> obsazen(static_cast<std::size_t>(tvar.Ucitelu + 1));
    for (auto& o : obsazen) o.fill(false);
    std::vector<int> zatizeni(static_cast<std::size_t>(tvar.Ucitelu + 1), 0);
    std::vector<std::map<std::pair<int, int>, int>> predmety(static_cast<std::size_t>(tvar.Trid + 1));  // (u, len) -> slot
    std::map<std::tuple<int, int, int, int>, int> zaDen;  // (t, u, len, day) -> lessons
    const int opak = tvar.Zasadit ? 1 : 2;
    std::vector<std::size_t> poradi(bloky.size());
    std::iota(poradi.begin(), poradi.end(), 0);
    for (std::size_t i = poradi.size(); i > 1; --i) std::swap(poradi[i - 1], poradi[static_cast<std::size_t>(r.Cislo(static_cast<int>(i)))]);
    std::stable_sort(poradi.begin(), poradi.end(), [&](std::size_t a, std::size_t b) {
        const auto& x = bloky[a];
        const auto& y = bloky[b];
        return std::make_pair(x.den, x.hod) < std::make_pair(y.den, y.hod);
    });
    std::vector<int> kandidati;
    for (std::size_t i : poradi) {
        TBlokLekce& b = bloky[i];
        const int zac = (b.den - 1) * PH + b.hod;
        auto volny = [&](int x) {
            if (zatizeni[static_cast<std::size_t>(x)] + b.delka > cap) return false;
            for (int c = zac; c < zac + b.delka; ++c)
                if (obsazen[static_cast<std::size_t>(x)][static_cast<std::size_t>(c)]) return false;
            return true;
        };
        auto& pr = predmety[static_cast<std::size_t>(b.t)];
        kandidati.clear();
        if (!b.pevny) {
            // The class's own subjects first, in random order.
            for (const auto& [klic, slot] : pr)
                if (klic.second == b.delka && volny(klic.first) &&
                    zaDen[{b.t, klic.first, b.delka, b.den}] < opak)
                    kandidati.push_back(klic.first);
        }
        if (kandidati.empty() || r.Mezi(0, 9) == 0) {
            if (b.pevny || pr.size() < static_cast<std::size_t>(kPosledniBezny)) {
                for (int x = 1; x <= tvar.Ucitelu; ++x)
                    if (volny(x) && (b.pevny || !pr.count({x, b.delka}))) kandidati.push_back(x);
            }
        }
        if (kandidati.empty()) continue;
        const int x = kandidati[static_cast<std::size_t>(r.Cislo(static_cast<int>(kandidati.size())))];
        b.ucitel = x;
        zatizeni[static_cast<std::size_t>(x)] += b.delka;
        for (int c = zac; c < zac + b.delka; ++c) obsazen[static_cast<std::size_t>(x)][static_cast<std::size_t>(c)] = true;
        if (!b.pevny) {
            if (!pr.count({x, b.delka})) pr[{x, b.delka}] = static_cast<int>(pr.size()) + 1;
            ++zaDen[{b.t, x, b.delka, b.den}];
        }
    }

    // The problem read off the planted timetable.
    TChromozom& z = skola.Zasazeny;
    for (int t = 1; t <= tvar.Trid; ++t) {
        const int sk = skupinaTridy[static_cast<std::size_t>(t)];
        TTrida& tr = u.Trida(t, sk, "T" + std::to_string(t));
        const TSkupina& g = v.Skupina(sk);
        if (g.Prestavka)
            for (int den = 1; den <= tvar.Dnu; ++den) z[static_cast<std::size_t>(t)][static_cast<std::size_t>((den - 1) * PH + g.PrestavOd)] = -1;
        int pevny = kPrvniPevny;
        for (const TBlokLekce& b : bloky) {
            if (b.t != t || b.ucitel == 0) continue;
            const int zac = (b.den - 1) * PH + b.hod;
            std::int8_t slot = 0;
            if (b.pevny) {
                if (pevny > kPosledniSlot) continue;
                slot = static_cast<std::int8_t>(pevny++);
                TUloha::Predmet(tr, slot, b.ucitel, 1, 1, b.den, b.hod);
            } else {
                slot = static_cast<std::int8_t>(predmety[static_cast<std::size_t>(t)][{b.ucitel, b.delka}]);
                TPredmet& p = tr.Predmet(slot);
                if (p.Uc == 0) {
                    TUloha::Predmet(tr, slot, b.ucitel, b.delka, 0);
                    // Subjects of one name and different teachers in different classes.
                    p.Nazev.Nastav("P" + std::to_string(b.ucitel % 12));
                }
                ++p.Tydne;
                if (b.delka == 2) ++skola.Dvojhodin;
            }
            for (int c = zac; c < zac + b.delka; ++c) z[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)] = slot;
            skola.Hodin += b.delka;
        }
    }

    // Soft rules: the tightest tolerances the planted timetable meets, or
    // fixed tight ones.
    for (int g = 1; g <= skupin; ++g) {
        TSkupina& s = v.Skupina(g);
        s.Penal1 = s.Penal2 = s.Penal3 = s.Penal4 = s.Penal5 = 1;
        s.PripustMaxHod = 0;
        s.PripustMinHod = 14;
        s.PripustDira = 0;
        s.PripustDiraZac = 0;
        s.PripustOpakPrDen = static_cast<std::uint8_t>(opak);
    }
    for (int t = 1; t <= tvar.Trid; ++t) {
        TSkupina& g = v.Skupina(skupinaTridy[static_cast<std::size_t>(t)]);
        for (int den = 1; den <= tvar.Dnu; ++den) {
            const std::int8_t* radek = z[static_cast<std::size_t>(t)].data() + (den - 1) * PH;
            int lekci = 0, prvni = -1, dira = 0, der = 0;
            for (int h = g.ZacVyucHod; h <= g.KonVyucHod; ++h) {
                if (radek[h] > 0) ++lekci;
                if (radek[h] != 0) {
                    if (prvni < 0) prvni = h - g.ZacVyucHod;
                    der += dira;  // gaps within the tolerance add up
                    dira = 0;
                } else if (prvni >= 0) {
                    ++dira;
                }
            }
            g.PripustMaxHod = static_cast<std::uint8_t>(std::max<int>(g.PripustMaxHod, lekci));
            if (lekci > 0) g.PripustMinHod = static_cast<std::uint8_t>(std::min<int>(g.PripustMinHod, lekci));
            g.PripustDira = static_cast<std::uint8_t>(std::max<int>(g.PripustDira, der));
            g.PripustDiraZac = static_cast<std::uint8_t>(std::max(g.PripustDiraZac, static_cast<std::uint8_t>(std::max(prvni, 0))));
        }
    }
    if (!tvar.Zasadit) {
        // Tight, but not fitted to the planted timetable.
        for (int g = 1; g <= skupin; ++g) {
            TSkupina& s = v.Skupina(g);
            s.PripustDira = 1;
            s.PripustDiraZac = 1;
        }
    }
    u.Hotovo(seminko);

    int soucet = 0, uciteluSHodinami = 0;
    for (int x = 1; x <= tvar.Ucitelu; ++x) {
        const int h = zatizeni[static_cast<std::size_t>(x)];
        skola.NejvyticenejsiUcitel = std::max(skola.NejvyticenejsiUcitel, h);
        soucet += h;
        uciteluSHodinami += h > 0;
    }
    skola.PrumerUcitele = uciteluSHodinami ? static_cast<double>(soucet) / uciteluSHodinami : 0;
    return skola;
}

}  // namespace tabulon::testy
