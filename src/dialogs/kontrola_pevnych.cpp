/*
 * Builds the text of the fixed-subject check over the dialog's working copy of the classes. A
 * first pass per class collects three lists: fixed subjects outside their group's days and hours,
 * those over the lunch break, and pairs in the same class that touch on the same day. A second
 * pass compares every class with every other for subjects of one teacher touching on the same day.
 * Non-empty lists are joined under their headings with separator lines; when all are empty, one
 * sentence is returned instead.
 */
#include "dialogs/kontrola_pevnych.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "model/cp1250.h"

namespace tabulon {

namespace {

constexpr const char* kCara = " ____________________\r\n\r\n";

std::string Jmeno(const TNazev& n) { return n.Str(); }

// A day beyond 7 has no label; it is named by its number.
std::string Den(const TNastaveni& n, int den) {
    // Keeps NazvyDnu from being indexed outside 1..kMaxDnu; for example, day 9 gives "9. den".
    if (den < 1 || den > kMaxDnu) return std::to_string(den) + ". den";
    return MalaPismena(n.NazvyDnu[static_cast<std::size_t>(den)]);
}

// Only a subject with teacher, day and hour all nonzero takes part in any of the checks.
bool Zadany(const TPredmet& p) { return p.Uc != 0 && p.Den != 0 && p.Hod != 0; }

// True when the end or the start of s falls within t's hours. Example: s from hour 3 for 2 hours
// spans 3–4, and t from hour 4 for 1 hour spans 4–4; sDo = 4 lies in t, so the result is true.
bool SeDotykaji(const TPredmet& s, const TPredmet& t) {
    const int tOd = t.Hod, tDo = t.Hod + t.Delka - 1;
    const int sOd = s.Hod, sDo = s.Hod + s.Delka - 1;
    return (sDo >= tOd && sDo <= tDo) || (sOd >= tOd && sOd <= tDo);
}

// The group of a class, or a group without days when the class names none.
const TSkupina& Skupina(const TVstupniData& v, const TTrida& tr) {
    static const TSkupina kZadna{};
    // Sk is looked up only when it lies in 1..min(PocSk, kMaxSkupin); any other value gets the
    // value-initialized kZadna.
    if (tr.Sk < 1 || tr.Sk > std::min<int>(v.PocSk, kMaxSkupin)) return kZadna;
    return v.Skupina(tr.Sk);
}

std::string Ucitel(const TVstupniData& v, int u) {
    // Teacher numbers outside 1..kMaxUcitelu give an empty name instead of a lookup.
    if (u < 1 || u > kMaxUcitelu) return {};
    return Jmeno(v.Ucitel(u));
}

// Calls f(day) for each occurrence of p on a day up to the last teaching day.
template <class F>
void DnyDoKonce(const TPredmet& p, int konDen, F f) {
    // Occurrences fall on consecutive days starting at p.Den. Example: day 4, three times a week,
    // last teaching day 5: f runs for days 4 and 5, and day 6 is dropped.
    for (int e = 1; e <= p.Tydne; ++e) {
        const int d = p.Den + e - 1;
        if (d > konDen) break;
        f(d);
    }
}

}  // namespace

std::string KontrolaPevnych(const std::array<TTrida, kMaxTrid>& tridy, int pocTr, const TVstupniData& v,
                            const TNastaveni& n) {
    // A count below 0 or above kMaxTrid is clamped so the loops stay inside tridy.
    pocTr = std::clamp(pocTr, 0, kMaxTrid);
    std::string mimo, prestavka, prekryvy, soubezne;

    for (int t = 0; t < pocTr; ++t) {
        const TTrida& tr = tridy[static_cast<std::size_t>(t)];
        const TSkupina& g = Skupina(v, tr);
        for (int s = kPrvniPevny; s <= kPosledniSlot; ++s) {
            const TPredmet& p = tr.Predmet(s);
            if (!Zadany(p)) continue;
            auto radek = [&](int d) {
                return "- Předmět " + Jmeno(p.Nazev) + ", tř. " + Jmeno(tr.Nazev) + ", " + Den(n, d) + " od " +
                       std::to_string(p.Hod) + ". hodiny\r\n";
            };
            // Unlike the later checks, every occurrence is tested here, so days past the last
            // teaching day are reported as outside the timetable.
            for (int e = 1; e <= p.Tydne; ++e) {
                const int d = p.Den + e - 1;
                if (d > g.KonVyucDen || d < g.ZacVyucDen || p.Hod + p.Delka - 1 > g.KonVyucHod ||
                    p.Hod < g.ZacVyucHod)
                    mimo += radek(d);
            }
            if (g.Prestavka)
                DnyDoKonce(p, g.KonVyucDen, [&](int d) {
                    // Reported when the break hour falls in the subject's span. Example: from hour
                    // 4 for 2 hours covers 4–5, so a break from hour 5 is hit.
                    if (p.Hod <= g.PrestavOd && g.PrestavOd <= p.Hod + p.Delka - 1) prestavka += radek(d);
                });
        }

        // Each class gets a fresh set, because its keys hold no class number.
        std::set<std::tuple<int, int, int>> nahlaseno;  // (s, t, day) within this class
        for (int s = kPrvniPevny; s <= kPosledniSlot; ++s) {
            const TPredmet& ps = tr.Predmet(s);
            if (!Zadany(ps)) continue;
            for (int u = kPrvniPevny; u <= kPosledniSlot; ++u) {
                const TPredmet& pu = tr.Predmet(u);
                if (u == s || !Zadany(pu)) continue;
                DnyDoKonce(ps, g.KonVyucDen, [&](int d) {
                    DnyDoKonce(pu, g.KonVyucDen, [&](int d2) {
                        if (d2 != d || !SeDotykaji(ps, pu)) return;
                        // Each pair reaches this line in both orders. The mirrored-key test plus
                        // the insert let each pair and day through only once.
                        if (nahlaseno.count({u, s, d}) != 0 || !nahlaseno.insert({s, u, d}).second) return;
                        prekryvy += "- Předměty " + Jmeno(ps.Nazev) + " (učí " + Ucitel(v, ps.Uc) + ") a " +
                                    Jmeno(pu.Nazev) + " (učí " + Ucitel(v, pu.Uc) + "), tř. " + Jmeno(tr.Nazev) +
                                    ", " + Den(n, d) + "\r\n";
                    });
                });
            }
        }
    }

    // (class r, slot s, class q, slot t, day), mirrored findings skipped.
    std::set<std::tuple<int, int, int, int, int>> nahlaseno;
    for (int r = 0; r < pocTr; ++r) {
        const TTrida& tr = tridy[static_cast<std::size_t>(r)];
        const TSkupina& gr = Skupina(v, tr);
        for (int s = kPrvniPevny; s <= kPosledniSlot; ++s) {
            const TPredmet& ps = tr.Predmet(s);
            if (!Zadany(ps)) continue;
            for (int q = 0; q < pocTr; ++q) {
                if (q == r) continue;
                const TTrida& tq = tridy[static_cast<std::size_t>(q)];
                const TSkupina& gq = Skupina(v, tq);
                for (int t = kPrvniPevny; t <= kPosledniSlot; ++t) {
                    const TPredmet& pt = tq.Predmet(t);
                    // Only subjects of the same teacher in two different classes are compared;
                    // pairs within one class were handled above.
                    if (!Zadany(pt) || pt.Uc != ps.Uc) continue;
                    DnyDoKonce(ps, gr.KonVyucDen, [&](int d) {
                        DnyDoKonce(pt, gq.KonVyucDen, [&](int d2) {
                            if (d2 != d || !SeDotykaji(ps, pt)) return;
                            // Uses the same mirror rule as above with five-part keys, so (r, s, q,
                            // t, d) and (q, t, r, s, d) report once.
                            if (nahlaseno.count({q, t, r, s, d}) != 0 || !nahlaseno.insert({r, s, q, t, d}).second)
                                return;
                            soubezne += "- Předměty " + Jmeno(ps.Nazev) + " (tř. " + Jmeno(tr.Nazev) + ") a " +
                                        Jmeno(pt.Nazev) + " (tř. " + Jmeno(tq.Nazev) + "), učí " +
                                        Ucitel(v, ps.Uc) + ", " + Den(n, d) + "\r\n";
                        });
                    });
                }
            }
        }
    }

    // Fixes the order of the report: outside the timetable, lunch break, overlaps, then same
    // teacher at once.
    const std::pair<const char*, const std::string*> seznamy[] = {
        {"Tyto pevně definované předměty jsou naplánovány mimo rozvrh:\r\n\r\n", &mimo},
        {"Tyto pevně definované předměty narušují polední přestávku:\r\n\r\n", &prestavka},
        {"Tyto pevně definované předměty se překrývají:\r\n\r\n", &prekryvy},
        {"Tyto pevně definované předměty jsou vyučovány stejným učitelem souběžně:\r\n\r\n", &soubezne},
    };
    std::string text;
    for (const auto& [hlavicka, radky] : seznamy) {
        if (radky->empty()) continue;
        // Puts a separator only between non-empty sections, never before the first.
        if (!text.empty()) text += kCara;
        text += hlavicka;
        text += *radky;
    }
    if (text.empty()) return "Kontrola naplánování pevně definovaných předmětů\r\nneodhalila žádné nesrovnalosti.";
    // The closing note is added only when the same-teacher list has entries.
    if (!soubezne.empty()) {
        text += kCara;
        text += "Souběžně vyučované předměty nebrání korektnímu vygenerování rozvrhů.";
    }
    return text;
}

}  // namespace tabulon
