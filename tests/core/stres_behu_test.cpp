// The run driver under stress: thousands of random sequences of Start,
// Pause, Start, Restart and Stop with random timing, on a small real problem,
// with an observer that hands its calls to the controlling thread as the
// window does. Run in the ThreadSanitizer pass too. A watchdog fails the
// test rather than letting a deadlock hang the run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "../support/ulohy.h"
#include "ga/ga.h"
#include "../support/pozorovatele.h"

namespace tabulon {
namespace {

using Hodiny = std::chrono::steady_clock;

// Aborts the whole test program when no sequence has finished for a while.
class THlidac {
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

// The legal order of the observer's calls: during the runs only progress
// (0..100), status and drawings of the current best; NastavKlid at most
// once, followed by the end of the search and nothing else: an error
// (status, error box, empty status) or the result (progress 0, the best,
// status, the information window when it is on).
// mohlChybetKlid: the search was stopped while parked or its observer was
// detached; odpojeno: the observer was detached, so the calls may stop
// anywhere.
std::string PoradiVolani(const std::vector<std::string>& z, bool mohlChybetKlid, bool odpojeno) {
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

int PocetSekvenci() {
    if (const char* s = std::getenv("TABULON_STRES_SEKVENCI")) return std::max(1, std::atoi(s));
    return 2000;
}

TEST(BehGAStres, RandomControlSequencesNeverHangAndKeepTheObserversOrder) {
    testy::TParametry par;
    par.Skupin = 1;
    par.Trid = 2;
    par.Ucitelu = 3;
    par.Dnu = 3;
    par.Hodin = 5;
    auto uloha = testy::NahodnaUloha(par, 3);
    auto& v = uloha->d.Vstup;
    v.PocJed = 6;
    v.PocElit = 1;
    uloha->n.ZobrazitInfo = true;

    THlidac hlidac(std::chrono::seconds(120));
    std::mt19937 rng(20261212);
    auto nahodne = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(rng); };

    for (int i = 0; i < PocetSekvenci(); ++i) {
        v.PocOpak = static_cast<std::uint8_t>(nahodne(1, 3));
        v.PocCyklu = static_cast<std::uint16_t>(nahodne(1, 40));
        v.PrerusitPo = static_cast<std::uint16_t>(nahodne(0, 6));
        uloha->n.Prodleva = nahodne(0, 3) == 0 ? nahodne(0, 2) : 0;
        uloha->n.PrubehReseni = nahodne(0, 1) == 1;
        uloha->n.ZobrazitInfo = nahodne(0, 1) == 1;

        testy::TPredavac predavac;
        const auto obsluz = [&] { predavac.Obsluz(); };
        // The controlling thread is busy for a while, serving the worker
        // now and then as a window's event loop does.
        const auto chvile = [&](int mikrosekund) {
            const auto konec = Hodiny::now() + std::chrono::microseconds(mikrosekund);
            do {
                predavac.Obsluz();
                std::this_thread::yield();
            } while (Hodiny::now() < konec);
        };

        auto ga = std::make_unique<TGA>(uloha->d, uloha->n, uloha->p, predavac, nullptr,
                                        TVolbyHledani{static_cast<std::uint64_t>(i), nahodne(0, 1) == 1});
        bool zaparkovano = false;
        bool zastaveno = false;
        bool stopZaparkovaneho = false;
        bool odpojeno = false;
        std::size_t priOdpojeni = 0;
        const int kroku = nahodne(0, 8);
        for (int k = 0; k < kroku && !zastaveno; ++k) {
            switch (nahodne(0, 6)) {
                case 0:
                    zaparkovano = ga->Pauza(obsluz);
                    break;
                case 1:
                    ga->Pokracuj();
                    zaparkovano = false;
                    break;
                case 2:
                    ga->Restart.store(true);
                    break;
                case 3:
                    stopZaparkovaneho = zaparkovano;
                    ga->Stop(obsluz);
                    zastaveno = true;
                    break;
                case 4:
                    // The window closing: its calls return at once from now on.
                    if (nahodne(0, 3) == 0) {
                        ga->OdpojPozorovatele();
                        odpojeno = true;
                        priOdpojeni = predavac.Pocet();
                    }
                    break;
                default:
                    chvile(nahodne(0, 2000));
                    break;
            }
        }
        if (!zastaveno) {
            if (nahodne(0, 1) == 0) {
                stopZaparkovaneho = zaparkovano;
                ga->Stop(obsluz);
            } else {
                ga->Pokracuj();
                zaparkovano = false;
                ga->CekejNaKonec(obsluz);
            }
        }
        ASSERT_TRUE(ga->Skonceno()) << "sequence " << i;
        obsluz();
        const auto pocet = predavac.Pocet();
        ga.reset();
        obsluz();
        EXPECT_EQ(predavac.Pocet(), pocet) << "a call after the worker ended, sequence " << i;
        if (odpojeno) {
            EXPECT_EQ(pocet, priOdpojeni) << "a call after the observer was detached, sequence " << i;
        }
        // Only a search stopped while parked, or one whose observer was
        // detached, ends without NastavKlid.
        const auto chyba = PoradiVolani(predavac.Zaznam(), stopZaparkovaneho || odpojeno, odpojeno);
        ASSERT_EQ(chyba, "") << "sequence " << i << (odpojeno ? ", observer detached" : "")
                             << (stopZaparkovaneho ? ", stopped while parked" : "");
        hlidac.Zije(i);
    }
}

}  // namespace
}  // namespace tabulon
