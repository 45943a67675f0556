// The texts of the class, teacher and fixed-subject checks.
#include "checks/kontroly.h"

#include "checks/kontrola_pevnych.h"
#include "checks/rozmery.h"
#include "model/cp1250.h"
#include "model/zpravy.h"

namespace tabulon {

namespace {

std::string Jmeno(const TNazev& n) { return n.Str(); }

}  // namespace

// A class is listed when its VolnoTridy is negative, so p must already be filled by
// SpoctiHodinyTrid. The maximum shown is the class's capacity less its lunch hours.
TVysledek KontrolaTrid(const TData& d, const TPriprava& p) {
    const TRozmery r = d.Rozmery();
    std::string text = "Chyba! Pro následující třídy je naplánováno \r\npříliš mnoho vyučovacích hodin:\r\n\r\n";
    bool nalezeno = false;
    for (int t = 1; t <= r.PocTr; ++t) {
        const auto i = static_cast<std::size_t>(t);
        if (p.VolnoTridy[i] >= 0) continue;
        nalezeno = true;
        text += "- Tř. " + Jmeno(d.Vstup.Trida(t).Nazev) + " má v rozvrhu " + std::to_string(p.HodinyTridy[i]) +
                " hodin (max. " + std::to_string(detail::KapacitaTridy(d, t) - p.PrestavkyTridy[i]) + " hod).\r\n";
    }
    // With no overfull class the result is success, and the prepared heading is dropped.
    if (!nalezeno) return {};
    text += "\r\n";
    text += kZpravaNelzeSestavit;
    return TVysledek::Selhani(TChyba::Odmitnuto, std::move(text));
}

TVysledek KontrolaUcitelu(const TData& d, const TPriprava& p) {
    const TRozmery r = d.Rozmery();
    THodinyUcitelu h;
    // The teacher totals are computed here from the same preparation rather than read from p.
    SpoctiHodinyUcitelu(d, p, h);
    std::string text = "Varování! Následující vyučující jsou přetíženi:\r\n\r\n";
    bool nalezeno = false;
    for (int u = 1; u <= r.PocUc; ++u) {
        const auto i = static_cast<std::size_t>(u);
        // A teacher is listed when weekly hours plus lunch reserve exceed PocPoli, the capacity
        // named in the message; exactly PocPoli is not listed. For example, 30 hours plus a
        // reserve of 2 against 30 is listed, though only the 30 hours are printed.
        if (h.HodinyUcitele[i] + h.RezervaUcitele[i] <= r.PocPoli) continue;
        nalezeno = true;
        text += "- Vyučující " + Jmeno(d.Vstup.Ucitel(u)) + " má v rozvrhu " + std::to_string(h.HodinyUcitele[i]) +
                " hodin.\r\n";
    }
    if (!nalezeno) return {};
    text += "(Maximální kapacita je " + std::to_string(r.PocPoli) + " hodin týdně!)\r\n";
    return Varovani(std::move(text));
}

std::string SlozSeznamy(std::span<const std::pair<const char*, std::string>> seznamy) {
    std::string text;
    for (const auto& [hlavicka, radky] : seznamy) {
        if (radky.empty()) continue;
        // The rule line goes only between lists, never before the first one or after the last.
        if (!text.empty()) text += kCaraZprav;
        text += hlavicka;
        text += radky;
    }
    return text;
}

TVysledek Varovani(std::string text) {
    // An empty text stays success, so SlozVarovani over lists that are all empty asks nothing.
    if (text.empty()) return {};
    text += kCaraZprav;
    text += kOtazkaPokracovat;
    return TVysledek::Selhani(TChyba::Varovani, std::move(text));
}

TVysledek SlozVarovani(std::span<const std::pair<const char*, std::string>> seznamy) {
    return Varovani(SlozSeznamy(seznamy));
}

TVysledek KontrolaPevnychPredmetu(const TData& d, const TNastaveni& n) {
    // Only the first PocTr classes of the raw table are passed, in the 1..n order that
    // NalezyPevnych expects.
    const auto tridy = std::span<const TTrida>(d.Vstup.TridyRaw).first(static_cast<std::size_t>(d.Rozmery().PocTr));
    return Varovani(NalezyPevnych(tridy, d.Vstup, n).Text());
}

}  // namespace tabulon
