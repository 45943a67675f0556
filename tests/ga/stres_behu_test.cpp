// The run driver under stress: thousands of random sequences of Start,
// Pause, Start, Restart and Stop with random timing, on a small real problem,
// with an observer that hands its calls to the controlling thread as the
// window does. Run in the ThreadSanitizer pass too. A watchdog fails the
// test rather than letting a deadlock hang the run.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "pozorovatele.h"
#include "stres.h"
#include "ga/ga.h"

namespace tabulon {
namespace {

using Hodiny = std::chrono::steady_clock;
using testy::PoradiVolani;
using testy::THlidac;

TEST(BehGAStres, RandomControlSequencesNeverHangAndKeepTheObserversOrder) {
    auto uloha = testy::UlohaStresu();

    THlidac hlidac(std::chrono::seconds(120));
    std::mt19937 rng(20261212);
    auto nahodne = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(rng); };

    for (int i = 0; i < testy::PocetSekvenci(2000); ++i) {
        testy::NahodnyBeh(*uloha, nahodne);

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
