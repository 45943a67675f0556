/*
 * Collects the findings about fixed lessons (slots kPrvniPevny..kPosledniSlot with teacher, day
 * and hour set) into five CR LF text lists. Classes come from the given span, capped at kMaxTrid,
 * while groups and teacher names come from v. Each lesson recurs on Tydne consecutive days from
 * Den. Its occurrences are checked against the group's window and lunch hour, against the class's
 * other fixed lessons, and against the same teacher's fixed lessons in other classes. A last pass
 * lists groups whose lunch hour lies outside their teaching hours, and Text() joins the non-empty
 * lists under their headings.
 */
#include "checks/kontrola_pevnych.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "checks/kontroly.h"
#include "model/cp1250.h"

namespace tabulon {

namespace {

std::string Jmeno(const TNazev& n) { return n.Str(); }

std::string JmenoUcitele(const TVstupniData& v, int u) {
    // Teacher 0, or any number beyond kMaxUcitelu, yields an empty name instead of reading outside
    // the table.
    if (u < 1 || u > kMaxUcitelu) return {};
    return Jmeno(v.Ucitel(u));
}

// The day label in lower case. A repeat beyond day 7 has no label: it is
// called by its number.
std::string Den(const TNastaveni& n, int den) {
    // Days outside 1..kMaxDnu get a numbered label instead of indexing NazvyDnu; for example, a
    // lesson on day 6 repeated three times reaches day 8.
    if (den < 1 || den > kMaxDnu) return std::to_string(den) + ". den";
    return MalaPismena(n.NazvyDnu[static_cast<std::size_t>(den)]);
}

// A fixed slot counts only when its teacher, day and hour are all non-zero, so every check skips a
// partly filled slot.
bool Zadany(const TPredmet& p) { return p.Uc != 0 && p.Den != 0 && p.Hod != 0; }

bool SeDotykaji(const TPredmet& j, const TPredmet& k) {
    // True when j's first or last hour falls inside k's span; for example, j at hours 3..4 and k
    // at 2..5 touch. When k lies strictly inside j this gives false, but the callers also test
    // each pair the other way round.
    const int kOd = k.Hod, kDo = k.Hod + k.Delka - 1;
    const int jOd = j.Hod, jDo = j.Hod + j.Delka - 1;
    return (jDo >= kOd && jDo <= kDo) || (jOd >= kOd && jOd <= kDo);
}

// The group of a class, or a group without days or lunch when the class names
// none that exists.
const TSkupina& Skupina(const TVstupniData& v, const TTrida& tr) {
    static const TSkupina kZadna{};
    // A class with Sk below 1, or beyond the group count (capped at kMaxSkupin), gets one shared
    // value-initialized group.
    if (tr.Sk < 1 || tr.Sk > std::min<int>(v.PocSk, kMaxSkupin)) return kZadna;
    return v.Skupina(tr.Sk);
}

// Same as the preparation's rule: the lunch hour inside the teaching hours.
bool PrestavkaPlatna(const TSkupina& g) {
    return g.Prestavka != 0 && g.PrestavOd >= g.ZacVyucHod && g.PrestavOd <= g.KonVyucHod;
}

// Calls f(day) for each occurrence of p up to the group's last teaching day.
template <class F>
void DnyDoKonce(const TPredmet& p, int konDen, F f) {
    // The occurrences fall on Den, Den+1 and so on, and the first one past konDen ends the walk.
    // For example, Den 4, Tydne 3 and konDen 5 give days 4 and 5.
    for (int e = 1; e <= p.Tydne; ++e) {
        const int d = p.Den + e - 1;
        if (d > konDen) break;
        f(d);
    }
}

}  // namespace

TNalezyPevnych NalezyPevnych(std::span<const TTrida> tridy, const TVstupniData& v, const TNastaveni& n) {
    TNalezyPevnych z;
    // Classes past kMaxTrid in the span are ignored; indices here are 0-based, unlike the record's
    // 1-based classes.
    const int pocTr = static_cast<int>(std::min<std::size_t>(tridy.size(), kMaxTrid));
    const auto trida = [&](int i) -> const TTrida& { return tridy[static_cast<std::size_t>(i)]; };

    for (int t = 0; t < pocTr; ++t) {
        const TTrida& tr = trida(t);
        const TSkupina& g = Skupina(v, tr);
        for (int s = kPrvniPevny; s <= kPosledniSlot; ++s) {
            const TPredmet& p = tr.Predmet(s);
            if (!Zadany(p)) continue;
            auto radek = [&](int d) {
                return "- Předmět " + Jmeno(p.Nazev) + ", tř. " + Jmeno(tr.Nazev) + ", " + Den(n, d) + " od " +
                       std::to_string(p.Hod) + ". hodiny\r\n";
            };
            // Every repeat is tested here, even days past the group's last day, and each failing
            // day is one line. With hours 1..6, a lesson at hour 5 of length 3 ends at 7 and is
            // listed.
            for (int e = 1; e <= p.Tydne; ++e) {
                const int d = p.Den + e - 1;
                const bool vPoradku = g.ZacVyucDen <= d && d <= g.KonVyucDen && g.ZacVyucHod <= p.Hod &&
                                      p.Hod + p.Delka - 1 <= g.KonVyucHod;
                if (!vPoradku) z.MimoRozvrh += radek(d);
            }
            // Only the Prestavka switch is tested, not whether the lunch hour lies within the
            // teaching hours, so a lesson covering PrestavOd is listed on each of its days up to
            // KonVyucDen.
            if (g.Prestavka != 0)
                DnyDoKonce(p, g.KonVyucDen, [&](int d) {
                    if (p.Hod <= g.PrestavOd && g.PrestavOd <= p.Hod + p.Delka - 1) z.PresPrestavku += radek(d);
                });
        }

        // The loops visit both (s,u) and (u,s); the set keeps only the first, so each overlapping
        // pair is listed once per day.
        std::set<std::tuple<int, int, int>> nahlaseno;  // (slot, slot, day) within this class
        for (int s = kPrvniPevny; s <= kPosledniSlot; ++s) {
            const TPredmet& ps = tr.Predmet(s);
            if (!Zadany(ps)) continue;
            for (int u = kPrvniPevny; u <= kPosledniSlot; ++u) {
                const TPredmet& pu = tr.Predmet(u);
                if (u == s || !Zadany(pu)) continue;
                DnyDoKonce(ps, g.KonVyucDen, [&](int d) {
                    DnyDoKonce(pu, g.KonVyucDen, [&](int d2) {
                        if (d2 != d || !SeDotykaji(ps, pu)) return;
                        if (nahlaseno.count({u, s, d}) != 0 || !nahlaseno.insert({s, u, d}).second) return;
                        z.Prekryvy += "- Předměty " + Jmeno(ps.Nazev) + " (učí " + JmenoUcitele(v, ps.Uc) + ") a " +
                                      Jmeno(pu.Nazev) + " (učí " + JmenoUcitele(v, pu.Uc) + "), tř. " +
                                      Jmeno(tr.Nazev) + ", " + Den(n, d) + "\r\n";
                    });
                });
            }
        }
    }

    // (class r, slot s, class q, slot t, day), mirrored findings skipped.
    std::set<std::tuple<int, int, int, int, int>> nahlaseno;
    // Each class's fixed lessons are compared with those of every other class, in both orders.
    // Findings are keyed by both classes and slots, so a pair is listed once per day, and each
    // lesson's days stop at its own group's last day.
    for (int r = 0; r < pocTr; ++r) {
        const TTrida& tr = trida(r);
        const TSkupina& gr = Skupina(v, tr);
        for (int s = kPrvniPevny; s <= kPosledniSlot; ++s) {
            const TPredmet& ps = tr.Predmet(s);
            if (!Zadany(ps)) continue;
            for (int q = 0; q < pocTr; ++q) {
                if (q == r) continue;
                const TTrida& tq = trida(q);
                const TSkupina& gq = Skupina(v, tq);
                for (int t = kPrvniPevny; t <= kPosledniSlot; ++t) {
                    const TPredmet& pt = tq.Predmet(t);
                    // Only lessons with the same teacher number are compared.
                    if (!Zadany(pt) || pt.Uc != ps.Uc) continue;
                    DnyDoKonce(ps, gr.KonVyucDen, [&](int d) {
                        DnyDoKonce(pt, gq.KonVyucDen, [&](int d2) {
                            if (d2 != d || !SeDotykaji(ps, pt)) return;
                            if (nahlaseno.count({q, t, r, s, d}) != 0 || !nahlaseno.insert({r, s, q, t, d}).second)
                                return;
                            z.Soubezne += "- Předměty " + Jmeno(ps.Nazev) + " (tř. " + Jmeno(tr.Nazev) + ") a " +
                                          Jmeno(pt.Nazev) + " (tř. " + Jmeno(tq.Nazev) + "), učí " +
                                          JmenoUcitele(v, ps.Uc) + ", " + Den(n, d) + "\r\n";
                        });
                    });
                }
            }
        }
    }

    // Groups are taken from v rather than through the classes, so a group with a misplaced lunch
    // hour is listed even when no class uses it.
    for (int sk = 1; sk <= std::min<int>(v.PocSk, kMaxSkupin); ++sk) {
        const TSkupina& g = v.Skupina(sk);
        if (g.Prestavka == 0 || PrestavkaPlatna(g)) continue;
        z.PrestavkyMimoHodiny += "- Skupina " + Jmeno(g.Nazev) + ": přestávka od " + std::to_string(g.PrestavOd) +
                                 ". hodiny, vyučování od " + std::to_string(g.ZacVyucHod) + ". do " +
                                 std::to_string(g.KonVyucHod) + ". hodiny\r\n";
    }
    return z;
}

std::string TNalezyPevnych::Text() const {
    const std::pair<const char*, std::string> seznamy[] = {
        {"Tyto pevně definované předměty jsou naplánovány mimo rozvrh:\r\n\r\n", MimoRozvrh},
        {"Tyto pevně definované předměty narušují polední přestávku:\r\n\r\n", PresPrestavku},
        {"Tyto pevně definované předměty se překrývají:\r\n\r\n", Prekryvy},
        {"Tyto pevně definované předměty jsou vyučovány stejným učitelem souběžně:\r\n\r\n", Soubezne},
        {"Polední přestávka těchto skupin leží mimo vyučovací hodiny a nebude v rozvrhu dodržena:\r\n\r\n",
         PrestavkyMimoHodiny},
    };
    std::string text = SlozSeznamy(seznamy);
    // The closing remark depends only on Soubezne, so a result that holds nothing but concurrent
    // lessons still ends with it.
    if (!Soubezne.empty()) {
        text += kCaraZprav;
        text += "Souběžně vyučované předměty nebrání korektnímu vygenerování rozvrhů.";
    }
    return text;
}

}  // namespace tabulon
