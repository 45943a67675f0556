// The run driver under stress: thousands of random sequences of Start,
// Pause, Start, Restart and Stop with random timing, on a small real problem,
// posting into a channel of the window's kind that the controlling thread
// reads now and then, as the window does, or stops reading. Run in the
// ThreadSanitizer pass too. A watchdog fails the test rather than letting a
// deadlock hang the run.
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

        testy::TZapisovac okno(TRezimKanalu::Posledni);
        bool odpojeno = false;  // the reader stopped reading
        const auto obsluz = [&] {
            if (!odpojeno) okno.Cti();
        };
        // The controlling thread is busy for a while, reading the channel
        // now and then as a window's event loop does.
        const auto chvile = [&](int mikrosekund) {
            const auto konec = Hodiny::now() + std::chrono::microseconds(mikrosekund);
            do {
                obsluz();
                std::this_thread::yield();
            } while (Hodiny::now() < konec);
        };

        auto ga = std::make_unique<TGA>(uloha->d, uloha->n, uloha->p, okno, nullptr,
                                        TVolbyHledani{static_cast<std::uint64_t>(i)});
        bool zaparkovano = false;
        bool zastaveno = false;
        bool stopZaparkovaneho = false;
        std::size_t priOdpojeni = 0;
        const int kroku = nahodne(0, 8);
        for (int k = 0; k < kroku && !zastaveno; ++k) {
            switch (nahodne(0, 6)) {
                case 0:
                    zaparkovano = ga->Pauza();
                    obsluz();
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
                    ga->Stop();
                    obsluz();
                    zastaveno = true;
                    break;
                case 4:
                    // The window closing: it reads nothing more.
                    if (nahodne(0, 3) == 0) {
                        odpojeno = true;
                        priOdpojeni = okno.Precteno().size();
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
                ga->Stop();
            } else {
                ga->Pokracuj();
                zaparkovano = false;
                ga->CekejNaKonec();
            }
        }
        ASSERT_TRUE(ga->Skonceno()) << "sequence " << i;
        ASSERT_TRUE(okno.Uzavren()) << "sequence " << i;
        obsluz();
        const auto pocet = okno.Precteno().size();
        ga.reset();
        obsluz();
        EXPECT_EQ(okno.Precteno().size(), pocet) << "a report after the worker ended, sequence " << i;
        if (odpojeno) {
            EXPECT_EQ(pocet, priOdpojeni) << "a report read after the reader stopped, sequence " << i;
        } else {
            EXPECT_FALSE(okno.Ceka()) << "a report left unread, sequence " << i;
        }
        // Only a search stopped while parked, or one whose reader stopped
        // reading, ends without NastavKlid.
        const auto chyba = PoradiVolani(okno.Precteno(), stopZaparkovaneho || odpojeno, odpojeno);
        ASSERT_EQ(chyba, "") << "sequence " << i << (odpojeno ? ", reader stopped" : "")
                             << (stopZaparkovaneho ? ", stopped while parked" : "");
        hlidac.Zije(i);
    }
}

}  // namespace
}  // namespace tabulon
