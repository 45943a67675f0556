// The texts of the class, teacher and fixed-subject checks.
#include "checks/kontroly.h"

#include <set>
#include <tuple>

#include "checks/rozmery.h"
#include "model/cp1250.h"

namespace tabulon {

namespace {

constexpr const char* kCara = " ____________________\r\n\r\n";
constexpr const char* kPokracovat = "Chcete přesto pokračovat?";

std::string Jmeno(const TNazev& n) { return n.Str(); }

std::string JmenoUcitele(const TData& d, int u) {
    if (u < 1 || u > kMaxUcitelu) return {};
    return Jmeno(d.Vstup.Ucitel(u));
}

// The day label in lower case. A repeat beyond day 7 has no label: it is
// called by its number.
std::string Den(const TNastaveni& n, int den) {
    if (den < 1 || den > kMaxDnu) return std::to_string(den) + ". den";
    return MalaPismena(n.NazvyDnu[static_cast<std::size_t>(den)]);
}

std::string RadekPredmetu(const TData& d, const TNastaveni& n, int t, const TPredmet& pr, int den) {
    return "- Předmět " + Jmeno(pr.Nazev) + ", tř. " + Jmeno(d.Vstup.Trida(t).Nazev) + ", " + Den(n, den) +
           " od " + std::to_string(pr.Hod) + ". hodiny\r\n";
}

bool SeDotykaji(const TPredmet& j, const TPredmet& k) {
    const int kOd = k.Hod;
    const int kDo = k.Hod + k.Delka - 1;
    const int jOd = j.Hod;
    const int jDo = j.Hod + j.Delka - 1;
    return (jDo >= kOd && jDo <= kDo) || (jOd >= kOd && jOd <= kDo);
}

std::string MimoRozvrh(const TData& d, const TNastaveni& n, int tridy) {
    std::string s;
    for (int t = 1; t <= tridy; ++t) {
        const TSkupina& g = detail::SkupinaTridy(d, t);
        for (int slot = kPrvniPevny; slot <= kPosledniSlot; ++slot) {
            const TPredmet& pr = d.Vstup.Trida(t).Predmet(slot);
            if (!detail::Pouzitelny(pr)) continue;
            for (int e = 1; e <= pr.Tydne; ++e) {
                const int den = pr.Den + e - 1;
                const bool vPoradku = g.ZacVyucDen <= den && den <= g.KonVyucDen && g.ZacVyucHod <= pr.Hod &&
                                      pr.Hod + pr.Delka - 1 <= g.KonVyucHod;
                if (!vPoradku) s += RadekPredmetu(d, n, t, pr, den);
            }
        }
    }
    return s;
}

std::string PresPrestavku(const TData& d, const TNastaveni& n, int tridy) {
    std::string s;
    for (int t = 1; t <= tridy; ++t) {
        const TSkupina& g = detail::SkupinaTridy(d, t);
        if (g.Prestavka == 0) continue;
        for (int slot = kPrvniPevny; slot <= kPosledniSlot; ++slot) {
            const TPredmet& pr = d.Vstup.Trida(t).Predmet(slot);
            if (!detail::Pouzitelny(pr)) continue;
            for (int e = 1; e <= pr.Tydne; ++e) {
                const int den = pr.Den + e - 1;
                if (den > g.KonVyucDen) break;
                if (pr.Hod <= g.PrestavOd && g.PrestavOd <= pr.Hod + pr.Delka - 1)
                    s += RadekPredmetu(d, n, t, pr, den);
            }
        }
    }
    return s;
}

std::string Prekryvy(const TData& d, const TNastaveni& n, int tridy) {
    std::string s;
    const auto zadan = [](const TPredmet& p) { return p.Uc != 0 && p.Den != 0 && p.Hod != 0; };
    for (int t = 1; t <= tridy; ++t) {
        const TTrida& tr = d.Vstup.Trida(t);
        const TSkupina& g = detail::SkupinaTridy(d, t);
        std::set<std::tuple<int, int, int>> nahlaseno;  // (j, k, day) of this class
        for (int j = kPrvniPevny; j <= kPosledniSlot; ++j) {
            const TPredmet& pj = tr.Predmet(j);
            if (!zadan(pj)) continue;
            for (int k = kPrvniPevny; k <= kPosledniSlot; ++k) {
                const TPredmet& pk = tr.Predmet(k);
                if (k == j || !zadan(pk)) continue;
                for (int ej = 1; ej <= pj.Tydne; ++ej) {
                    const int den = pj.Den + ej - 1;
                    if (den > g.KonVyucDen) break;
                    for (int ek = 1; ek <= pk.Tydne; ++ek) {
                        const int denK = pk.Den + ek - 1;
                        if (denK > g.KonVyucDen) break;
                        if (denK != den || !SeDotykaji(pj, pk)) continue;
                        nahlaseno.insert({j, k, den});
                        if (nahlaseno.count({k, j, den}) != 0) continue;
                        s += "- Předměty " + Jmeno(pj.Nazev) + " (učí " + JmenoUcitele(d, pj.Uc) + ") a " +
                             Jmeno(pk.Nazev) + " (učí " + JmenoUcitele(d, pk.Uc) + "), tř. " + Jmeno(tr.Nazev) +
                             ", " + Den(n, den) + "\r\n";
                    }
                }
            }
        }
    }
    return s;
}

// Groups whose lunch hour lies outside their teaching hours: such a lunch
// break is not laid into the timetables at all, which the user should know.
std::string PrestavkyMimoHodiny(const TData& d) {
    std::string s;
    for (int sk = 1; sk <= std::min<int>(d.Vstup.PocSk, kMaxSkupin); ++sk) {
        const TSkupina& g = d.Vstup.Skupina(sk);
        if (g.Prestavka == 0 || detail::PrestavkaPlatna(g)) continue;
        s += "- Skupina " + Jmeno(g.Nazev) + ": přestávka od " + std::to_string(g.PrestavOd) +
             ". hodiny, vyučování od " + std::to_string(g.ZacVyucHod) + ". do " +
             std::to_string(g.KonVyucHod) + ". hodiny\r\n";
    }
    return s;
}

}  // namespace

bool KontrolaTrid(const TData& d, const TPriprava& p, std::string& text) {
    const TRozmery r = d.Rozmery();
    text = "Chyba! Pro následující třídy je naplánováno \r\npříliš mnoho vyučovacích hodin:\r\n\r\n";
    bool nalezeno = false;
    for (int t = 1; t <= r.PocTr; ++t) {
        const auto i = static_cast<std::size_t>(t);
        if (p.VolnoTridy[i] >= 0) continue;
        nalezeno = true;
        text += "- Tř. " + Jmeno(d.Vstup.Trida(t).Nazev) + " má v rozvrhu " + std::to_string(p.HodinyTridy[i]) +
                " hodin (max. " + std::to_string(detail::KapacitaTridy(d, t) - p.PrestavkyTridy[i]) + " hod).\r\n";
    }
    if (!nalezeno) return false;
    text += "\r\nRozvrh nelze sestavit!";
    return true;
}

bool KontrolaUcitelu(const TData& d, const TPriprava& p, std::string& text) {
    const TRozmery r = d.Rozmery();
    THodinyUcitelu h;
    SpoctiHodinyUcitelu(d, p, h);
    text = "Varování! Následující vyučující jsou přetíženi:\r\n\r\n";
    bool nalezeno = false;
    for (int u = 1; u <= r.PocUc; ++u) {
        const auto i = static_cast<std::size_t>(u);
        if (h.HodinyUcitele[i] + h.RezervaUcitele[i] <= r.PocPoli) continue;
        nalezeno = true;
        text += "- Vyučující " + Jmeno(d.Vstup.Ucitel(u)) + " má v rozvrhu " + std::to_string(h.HodinyUcitele[i]) +
                " hodin.\r\n";
    }
    if (!nalezeno) return false;
    text += "(Maximální kapacita je " + std::to_string(r.PocPoli) + " hodin týdně!)\r\n";
    text += kCara;
    text += kPokracovat;
    return true;
}

bool SlozVarovani(std::span<const std::pair<const char*, std::string>> seznamy, std::string& text) {
    text.clear();
    for (const auto& [hlavicka, radky] : seznamy) {
        if (radky.empty()) continue;
        if (!text.empty()) text += kCara;
        text += hlavicka;
        text += radky;
    }
    if (text.empty()) return false;
    text += kCara;
    text += kPokracovat;
    return true;
}

bool KontrolaPevnychPredmetu(const TData& d, const TNastaveni& n, std::string& text) {
    const int tridy = d.Rozmery().PocTr;
    const std::pair<const char*, std::string> seznamy[] = {
        {"Tyto pevně definované předměty jsou naplánovány mimo rozvrh:\r\n\r\n", MimoRozvrh(d, n, tridy)},
        {"Tyto pevně definované předměty narušují polední přestávku:\r\n\r\n", PresPrestavku(d, n, tridy)},
        {"Tyto pevně definované předměty se překrývají:\r\n\r\n", Prekryvy(d, n, tridy)},
        {"Polední přestávka těchto skupin leží mimo vyučovací hodiny a nebude v rozvrhu dodržena:\r\n\r\n",
         PrestavkyMimoHodiny(d)},
    };
    return SlozVarovani(seznamy, text);
}

}  // namespace tabulon
