// The search in the window against the same search as tabulon-cli solve runs
// it (no drawing, a reader that only counts), on a problem at the limits
// (25 classes, 7 x 14, 50 teachers), with the same seed. The window draws
// every improvement into both grids ("Zobrazovat průběh řešení" on) while
// its grids are shown; the ratio of the two times is the cost of the window.
#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "ga/ga.h"
#include "ulohy.h"
#include "ui/hlavni_form.h"
#include "parametry_ga.h"

namespace tabulon {
namespace {

constexpr std::uint64_t kSeminko = 7;

testy::TUloha& Uloha() {
    static std::unique_ptr<testy::TUloha> u = [] {
        auto x = testy::NahodnaUloha({.Skupin = 7, .Trid = 25, .Ucitelu = 50, .Dnu = 7, .Hodin = 14,
                                      .RuzneOkna = false, .VolnaProcenta = 10},
                                     2026);
        // PrerusitPo 10000: every generation runs, equal work on both sides
        testy::TParametryGA{}.Behu(1).Jedincu(300).Elit(1).Generaci(150).PrerusitPo(10000).Nastav(x->d.Vstup);
        x->Hotovo(2026);
        return x;
    }();
    return *u;
}

// What tabulon-cli solve gives the search: a channel read on another
// thread, nothing drawn; the status texts are counted.
class TTichy {
public:
    TKanalBehu kanal{TRezimKanalu::Vse};
    int Zlepseni = 0;
    void Cti() {
        for (;;) {
            kanal.Cekej();
            const bool uzavren = kanal.Uzavren();
            if (kanal.Vyber(davka_))
                davka_.ProKazdy([this](const TZaznamBehu& z) { Zlepseni += z.Druh == THlaseni::Stav; });
            if (uzavren) return;
        }
    }

private:
    TDavkaBehu davka_;
};

void BM_HledaniJakoCli(benchmark::State& state) {
    auto& u = Uloha();
    TNastaveni n = u.n;
    n.PrubehReseni = false;
    n.Prodleva = 0;
    int zlepseni = 0;
    int fit = 0;
    for (auto _ : state) {
        TTichy t;
        TGA ga(u.d, n, u.p, t.kanal, nullptr, TVolbyHledani{kSeminko});
        t.Cti();
        ga.CekejNaKonec();
        fit = ga.Nejlepsi().Fit;
        zlepseni = t.Zlepseni;
    }
    // The same search on both sides: the same best fitness.
    state.counters["fit"] = fit;
    state.counters["status_calls"] = zlepseni;
}
BENCHMARK(BM_HledaniJakoCli)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_HledaniVOkne(benchmark::State& state) {
    auto& u = Uloha();
    QTemporaryDir slozka;
    TVolbyOkna v;
    v.SlozkaProgramu = slozka.path().toStdString();
    v.Uvod = false;
    v.Seminko = kSeminko;
    THlavniForm okno(std::move(v));
    okno.Nastaveni().PrubehReseni = state.range(0) != 0;
    okno.Nastaveni().ZobrazitInfo = false;
    okno.Nastaveni().DotazUlozitVystup = false;
    okno.Nastaveni().UpozornitNaChyby = false;
    okno.Nastaveni().Prodleva = 0;
    okno.Data().Vstup = u.d.Vstup;
    okno.Data().Normalizuj();
    okno.resize(1200, 800);
    okno.show();
    (void)QTest::qWaitForWindowExposed(&okno);
    for (auto _ : state) {
        okno.StartBtnClick();
        // The program's own event loop: it wakes at once for each wake-up of
        // the bridge (QTest::qWaitFor would sleep between its looks).
        QEventLoop smycka;
        QTimer hlidac;
        QObject::connect(&hlidac, &QTimer::timeout, &smycka, [&] {
            if (okno.Rizeni().Ga() && okno.Rizeni().Dobehlo()) smycka.quit();
        });
        hlidac.start(5);
        smycka.exec();
        QCoreApplication::processEvents();
        state.counters["fit"] = okno.Rizeni().Ga()->Nejlepsi().Fit;
    }
    benchmark::DoNotOptimize(okno.Rozvrhy().Tab1.Radku());
}
BENCHMARK(BM_HledaniVOkne)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
}  // namespace tabulon

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
