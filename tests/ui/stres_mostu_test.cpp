// The window's run control and its bridge under stress: random sequences of
// the window's commands (start, pause, resume, restart, stop, closing, the
// display switches, a dropped drawing) with random timing, the GUI thread's
// event loop reading the search's channel in between. Every report must
// reach the window on the GUI thread, in a legal order, and none after the
// command that ended the search has returned. Run in the ThreadSanitizer
// pass too; a watchdog fails the run instead of letting a deadlock hang it.
#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>

#include "stres.h"
#include "ui/rizeni_behu.h"
#include "zapisovac_okna.h"

namespace tabulon::testy {
namespace {

using Hodiny = std::chrono::steady_clock;

// What the test itself did, in the window's record: the calls of one
// search lie between its "#Start" and its end marker.
constexpr const char* kStart = "#Start";
constexpr const char* kZastavPauzy = "#ZastavPauzy";  // Stop of a parked search
constexpr const char* kUkonci = "#Ukonci";            // the window closes
constexpr const char* kKonec = "#Konec";              // any other end

// The calls of one search (its record from "#Start" to its end marker) in a
// legal order; empty when they are.
std::string PoradiHledani(const std::vector<std::string>& z) {
    if (z.size() < 2 || z.front() != kStart) return "no start marker";
    const std::string konec = z.back();
    const std::vector<std::string> volani(z.begin() + 1, z.end() - 1);
    if (konec == kUkonci) return PoradiVolani(volani, true, true);
    if (konec == kKonec) return PoradiVolani(volani, false, false);
    // A parked search that is stopped shows its result itself, from the
    // GUI thread, and its worker ends without another call.
    return PoradiVolani(volani, true, false);
}

// The window's own part of the Stop of a parked search: the best (unless
// the search took the better current one), the result's status, the
// information window when it is on.
std::string VysledekZastaveni(const std::vector<std::string>& z) {
    std::size_t i = 0;
    if (i < z.size() && z[i].rfind("Nejlepsi ", 0) == 0) ++i;
    if (i >= z.size() || z[i].rfind("Stav ", 0) != 0) return "no status of the result";
    ++i;
    if (i < z.size() && z[i] == "Info") ++i;
    return i == z.size() ? "" : "a call after the result: " + z[i];
}

TEST(BehGAMostStres, RandomWindowCommandsKeepTheObserversOrderOnTheGuiThread) {
    auto uloha = UlohaStresu();

    TZapisovacOkna okno;
    std::atomic<int> ciziVlakno{0};
    QThread* gui = QCoreApplication::instance()->thread();
    okno.PoVolani = [&](const std::string&) {
        if (QThread::currentThread() != gui) ciziVlakno.fetch_add(1);
    };

    THlidac hlidac(std::chrono::seconds(120));
    std::mt19937 rng(20261213);
    auto nahodne = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(rng); };
    // The GUI thread busy for a while, its event loop running as a window's does.
    auto chvile = [&](int mikrosekund) {
        const auto konec = Hodiny::now() + std::chrono::microseconds(mikrosekund);
        do {
            QCoreApplication::processEvents();
            QThread::yieldCurrentThread();
        } while (Hodiny::now() < konec);
    };

    TRizeniBehu rizeni(uloha->d, uloha->n, okno);
    std::vector<std::string> zaznam;  // markers and calls, in order
    std::size_t precteno = 0;
    auto prevezmi = [&] {
        const auto z = okno.Zaznam();
        zaznam.insert(zaznam.end(), z.begin() + static_cast<std::ptrdiff_t>(precteno), z.end());
        precteno = z.size();
    };
    auto oznac = [&](const char* z) {
        prevezmi();
        zaznam.emplace_back(z);
    };

    for (int i = 0; i < PocetSekvenci(600); ++i) {
        NahodnyBeh(*uloha, nahodne);
        rizeni.Priprava() = uloha->p;
        rizeni.NastavSeminko(static_cast<std::uint64_t>(i));

        zaznam.clear();
        oznac(kStart);
        rizeni.Spust();
        const char* konec = nullptr;
        std::vector<std::string> vysledek;  // what a Stop of a parked search showed
        const int kroku = nahodne(0, 10);
        for (int k = 0; k < kroku && !konec; ++k) {
            switch (nahodne(0, 8)) {
                case 0: rizeni.Pozastav(); break;
                case 1: rizeni.Pokracuj(); break;
                case 2: rizeni.Restartuj(); break;
                case 3:
                    if (rizeni.Stav() == TStavBehu::Pozastaveno) {
                        oznac(kZastavPauzy);
                        rizeni.Zastav();
                        prevezmi();
                        konec = kZastavPauzy;
                    } else {
                        rizeni.Zastav();
                        konec = kKonec;
                    }
                    break;
                case 4:
                    if (nahodne(0, 3) == 0) {
                        oznac(kUkonci);
                        rizeni.Ukonci();
                        konec = kUkonci;
                    }
                    break;
                case 5:
                    uloha->n.PrubehReseni = !uloha->n.PrubehReseni;
                    uloha->n.ZobrazitInfo = nahodne(0, 1) == 1;
                    rizeni.NastavZobrazeni();
                    break;
                case 6: rizeni.ZahodKresleni(); break;
                default: chvile(nahodne(0, 2000)); break;
            }
            if (!konec && rizeni.Stav() == TStavBehu::Dokonceno) {
                rizeni.UvolniDokonceny();
                konec = kKonec;
            }
        }
        if (!konec) {
            if (nahodne(0, 1) == 0) {
                if (rizeni.Stav() == TStavBehu::Pozastaveno) {
                    oznac(kZastavPauzy);
                    konec = kZastavPauzy;
                } else {
                    konec = kKonec;
                }
                rizeni.Zastav();
            } else {
                rizeni.Pokracuj();
                while (rizeni.Stav() != TStavBehu::Dokonceno) chvile(200);
                rizeni.UvolniDokonceny();
                konec = kKonec;
            }
        }
        ASSERT_EQ(rizeni.Stav(), TStavBehu::Klid) << "sequence " << i;
        EXPECT_EQ(rizeni.Ga(), nullptr) << "sequence " << i;

        // Nothing may come once the command that ended the search returned.
        prevezmi();
        const auto pocet = okno.Pocet();
        chvile(nahodne(0, 3000));
        EXPECT_EQ(okno.Pocet(), pocet) << "a call after the search ended, sequence " << i;

        std::vector<std::string> hledani = zaznam;
        if (konec == kZastavPauzy) {
            const auto m = std::find(hledani.begin(), hledani.end(), kZastavPauzy);
            vysledek.assign(m + 1, hledani.end());
            hledani.erase(m + 1, hledani.end());
            ASSERT_EQ(VysledekZastaveni(vysledek), "") << "sequence " << i;
        } else if (konec == kUkonci) {
            ASSERT_EQ(hledani.back(), kUkonci) << "a call after the window closed, sequence " << i;
        } else {
            hledani.emplace_back(kKonec);
        }
        ASSERT_EQ(PoradiHledani(hledani), "") << "sequence " << i;
        ASSERT_EQ(ciziVlakno.load(), 0) << "a call outside the GUI thread, sequence " << i;
        hlidac.Zije(i);
    }
}

}  // namespace
}  // namespace tabulon::testy
