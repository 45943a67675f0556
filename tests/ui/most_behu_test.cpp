// The GUI thread's side of a search's channel: what the bridge hands to the
// window and when, and that the GUI thread never lets events run while it
// waits for the worker or saves. Named BehGA...: run under ThreadSanitizer
// too.
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "docasna_slozka.h"
#include "model/toky_vstupu.h"
#include "stres.h"
#include "ui/most_behu.h"
#include "ui/qt_rozhrani.h"
#include "ui/rizeni_behu.h"
#include "ukazka_dat.h"
#include "zapisovac_okna.h"
#include "parametry_ga.h"

namespace tabulon::testy {
namespace {

using ::testing::ElementsAre;

// A bridge over a channel the test posts into itself, as a worker would.
struct BehGAMost : ::testing::Test {
    TKanalBehu kanal;
    std::vector<std::string> doruceno;
    TMostBehu most{kanal, [this](const TZaznamBehu& z) {
                       switch (z.Druh) {
                           case THlaseni::Prubeh: doruceno.push_back("Prubeh " + std::to_string(z.Procent)); break;
                           case THlaseni::Stav: doruceno.push_back("Stav " + *z.Text); break;
                           case THlaseni::Prvni: doruceno.push_back("Prvni " + std::to_string(z.Jedinec->Fit)); break;
                           case THlaseni::Nejlepsi:
                               doruceno.push_back("Nejlepsi " + std::to_string(z.Jedinec->Fit));
                               break;
                           case THlaseni::Chyba: doruceno.push_back("Chyba " + *z.Text); break;
                           case THlaseni::Info: doruceno.push_back("Info"); break;
                           case THlaseni::Klid: doruceno.push_back("Klid"); break;
                       }
                   }};
    static TJedinec Jedinec(TSkore fit) {
        TJedinec j;
        j.Fit = fit;
        return j;
    }
};

// Reports posted between two looks of the GUI thread: the window is shown
// the latest progress, drawing and status, once each; the end then comes
// whole and in order, without waiting for the next look.
TEST_F(BehGAMost, ShowsTheLatestRunningReportsThenTheWholeEnd) {
    for (int i = 1; i <= 100; ++i) {
        kanal.Prubeh(i);
        kanal.Prvni(Jedinec(static_cast<TSkore>(1000 - i)));
        kanal.Stav("s" + std::to_string(i));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !doruceno.empty(); }));
    EXPECT_THAT(doruceno, ElementsAre("Prubeh 100", "Prvni 900", "Stav s100"));
    EXPECT_TRUE(most.Vyprazdneno());

    // Right after a look: the running report waits for the next one, the
    // end is shown at once with it.
    doruceno.clear();
    kanal.Stav("s101");
    kanal.Klid();
    kanal.Prubeh(0);
    kanal.Nejlepsi(Jedinec(7));
    kanal.Stav("konec");
    kanal.Info();
    kanal.Uzavri();
    ASSERT_TRUE(QTest::qWaitFor([&] { return doruceno.size() >= 6; }));
    EXPECT_THAT(doruceno, ElementsAre("Stav s101", "Klid", "Prubeh 0", "Nejlepsi 7", "Stav konec", "Info"));
}

TEST_F(BehGAMost, DropsAWaitingDrawingAndDetachedShowsNothing) {
    kanal.Prvni(Jedinec(5));
    kanal.Stav("s");
    kanal.ZahodKresleni();
    most.Vyprazdni();
    EXPECT_THAT(doruceno, ElementsAre("Stav s"));
    kanal.Stav("t");
    kanal.Klid();
    most.Odpoj();
    QCoreApplication::processEvents();
    most.Vyprazdni();
    EXPECT_THAT(doruceno, ElementsAre("Stav s"));
}

// The run control with a real search on a small problem.
struct BehGARizeni : ::testing::Test {
    std::unique_ptr<TUloha> uloha = UlohaStresu();
    TZapisovacOkna okno;
    TRizeniBehu rizeni{uloha->d, uloha->n, okno};

    void SetUp() override {
        rizeni.Priprava() = uloha->p;
        rizeni.NastavSeminko(1);
    }
    // A long search: still running whenever the test acts on it. Two
    // classes share their one teacher in every hour of their only day, so
    // no timetable without a clash ends it early.
    void Dlouhe() {
        auto u = std::make_unique<TUloha>();
        u->Ucitele(1);
        u->Skupina(1, 1, 1, 1, 2);
        for (int t = 1; t <= 2; ++t) TUloha::Predmet(u->Trida(t, 1), 1, 1, 1, 2);
        TParametryGA{}.Behu(255).Generaci(10000).Jedincu(6).Elit(1).PrerusitPo(0).Nastav(u->d.Vstup);
        u->Hotovo();
        // The run control reads these in place.
        uloha->d = u->d;
        uloha->p = u->p;
        rizeni.Priprava() = uloha->p;
    }
};

// Waiting for the worker (to park, to end) and saving never let the GUI
// thread's events run inside a command: a timer due before the command
// fires only after it has returned.
TEST_F(BehGARizeni, NoEventRunsWhileTheGuiThreadWaitsOrSaves) {
    Dlouhe();
    bool probehla = false;
    const auto casovac = [&] {
        probehla = false;
        QTimer::singleShot(0, [&] { probehla = true; });
    };
    ASSERT_TRUE(rizeni.Spust());
    casovac();
    ASSERT_TRUE(rizeni.Pozastav());
    EXPECT_FALSE(probehla) << "Pause";
    QCoreApplication::processEvents();
    EXPECT_TRUE(probehla);

    rizeni.Pokracuj();
    casovac();
    rizeni.Zastav();  // running: waits for its end of run
    EXPECT_FALSE(probehla) << "Stop";
    EXPECT_EQ(okno.Zaznam().back(), "Info");
    QCoreApplication::processEvents();
    EXPECT_TRUE(probehla);

    ASSERT_TRUE(rizeni.Spust());
    casovac();
    rizeni.Ukonci();
    EXPECT_FALSE(probehla) << "closing";
    QCoreApplication::processEvents();

    TDocasnaSlozka tmp;
    QMainWindow hlavni;
    QLabel banner, panel;
    TQtOkno qtOkno(&hlavni, &banner, &panel);
    TData d;
    NaplnUkazku(d);
    casovac();
    ASSERT_TRUE(UlozVstup(d, tmp / "a.ini", TOddily::Vse(), TRozhrani{nullptr, nullptr, &qtOkno}));
    EXPECT_FALSE(probehla) << "saving";
}

// The window closing after the search has ended but before its end was
// shown: none of it is shown, then or later.
TEST_F(BehGARizeni, ClosingWithTheEndStillQueuedShowsNothingOfIt) {
    TParametryGA{}.Behu(1).Generaci(5).Nastav(uloha->d.Vstup);
    ASSERT_TRUE(rizeni.Spust());
    // No event runs here, so nothing is shown meanwhile.
    while (!rizeni.Ga()->Skonceno()) std::this_thread::yield();
    EXPECT_FALSE(rizeni.Dobehlo());
    rizeni.Ukonci();
    QCoreApplication::processEvents();
    EXPECT_EQ(okno.Pocet(), 0u);
    EXPECT_TRUE(rizeni.Dobehlo());
    EXPECT_EQ(rizeni.Stav(), TStavBehu::Klid);
}

}  // namespace
}  // namespace tabulon::testy
