#pragma once
// What the stress tests of the run driver share: a watchdog that fails the
// run instead of letting a deadlock hang it, and the legal order of a
// search's reports.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <functional>
#include <memory>
#include <vector>

#include "ulohy.h"
#include "parametry_ga.h"

namespace tabulon::testy {

// The small problem the stress tests drive: a search of it takes milliseconds.
inline std::unique_ptr<TUloha> UlohaStresu() {
    TParametry par;
    par.Skupin = 1;
    par.Trid = 2;
    par.Ucitelu = 3;
    par.Dnu = 3;
    par.Hodin = 5;
    auto uloha = NahodnaUloha(par, 3);
    TParametryGA{}.Jedincu(6).Elit(1).Nastav(uloha->d.Vstup);
    return uloha;
}

// A sequence's own search: its runs, generations and early end, the delay
// between generations and the display switches, drawn by nahodne(od, po).
inline void NahodnyBeh(TUloha& u, const std::function<int(int, int)>& nahodne) {
    auto& v = u.d.Vstup;
    TParametryGA{}.Behu(nahodne(1, 3)).Generaci(nahodne(1, 40)).PrerusitPo(nahodne(0, 6)).Nastav(v);
    u.n.Prodleva = nahodne(0, 3) == 0 ? nahodne(0, 2) : 0;
    u.n.PrubehReseni = nahodne(0, 1) == 1;
    u.n.ZobrazitInfo = nahodne(0, 1) == 1;
}

// How many random sequences: TABULON_STRES_SEKVENCI, else vychozi.
inline int PocetSekvenci(int vychozi) {
    if (const char* s = std::getenv("TABULON_STRES_SEKVENCI")) return std::max(1, std::atoi(s));
    return vychozi;
}

// Aborts the whole test program when no sequence has finished for a while.
class THlidac {
    using Hodiny = std::chrono::steady_clock;

public:
    explicit THlidac(std::chrono::seconds limit) : limit_(limit), vlakno_([this] { Hlidej(); }) {}
    ~THlidac() {
        konec_.store(true);
        vlakno_.join();
    }
    void Zije(int sekvence) {
        sekvence_.store(sekvence);
        posledni_.store(Hodiny::now().time_since_epoch().count());
    }

private:
    void Hlidej() {
        posledni_.store(Hodiny::now().time_since_epoch().count());
        while (!konec_.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const auto od = Hodiny::time_point(Hodiny::duration(posledni_.load()));
            if (Hodiny::now() - od > limit_) {
                std::fprintf(stderr, "watchdog: sequence %d has not finished in %lld s: deadlock\n",
                             sekvence_.load(), static_cast<long long>(limit_.count()));
                std::abort();
            }
        }
    }

    std::chrono::seconds limit_;
    std::atomic<bool> konec_{false};
    std::atomic<int> sekvence_{0};
    std::atomic<Hodiny::rep> posledni_{0};
    std::thread vlakno_;
};

// The legal order of a search's reports: during the runs only progress
// (0..100), status and drawings of the current best; NastavKlid at most
// once, followed by the end of the search and nothing else: an error
// (status, error box, empty status) or the result (progress 0, the best,
// status, the information window when it is on).
// mohlChybetKlid: the search was stopped while parked or its reader stopped
// reading; odpojeno: the reader stopped reading, so the reports read may
// stop anywhere.
inline std::string PoradiVolani(const std::vector<std::string>& z, bool mohlChybetKlid, bool odpojeno) {
    std::size_t i = 0;
    for (; i < z.size() && z[i] != "Klid"; ++i) {
        const auto& s = z[i];
        if (s.rfind("Prubeh ", 0) == 0) {
            const int p = std::stoi(s.substr(7));
            if (p < 0 || p > 100) return "progress out of range: " + s;
        } else if (s.rfind("Stav ", 0) != 0 && s.rfind("Prvni ", 0) != 0) {
            return "call " + std::to_string(i) + " before the end of the search: " + s;
        }
    }
    if (i == z.size()) return mohlChybetKlid ? "" : "NastavKlid never came";
    const std::vector<std::string> konec(z.begin() + static_cast<std::ptrdiff_t>(i) + 1, z.end());
    // Each legal end, call by call; "*" takes any text after the prefix.
    const std::vector<std::vector<std::string>> konce = {
        {"Stav *", "Chyba *", "Stav "},
        {"Prubeh 0", "Nejlepsi *", "Stav *"},
        {"Prubeh 0", "Nejlepsi *", "Stav *", "Info"},
    };
    const auto sedi = [](const std::string& volani, const std::string& vzor) {
        return vzor.back() == '*' ? volani.rfind(vzor.substr(0, vzor.size() - 1), 0) == 0 : volani == vzor;
    };
    for (const auto& k : konce) {
        if (konec.size() > k.size() || (!odpojeno && konec.size() != k.size())) continue;
        bool ok = true;
        for (std::size_t j = 0; j < konec.size() && ok; ++j) ok = sedi(konec[j], k[j]);
        if (ok) return {};
    }
    std::string s = "after NastavKlid:";
    for (const auto& k : konec) s += " [" + k + "]";
    return s;
}

}  // namespace tabulon::testy
