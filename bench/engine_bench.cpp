// The engine on a problem at the limits: 25 classes, 7 days x 14 hours, 50
// teachers, every penalty on. The fast evaluation is measured against the
// literal pairwise one in the same run, and the ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ga/hodnoceni.h"
#include "ga/konstrukce.h"
#include "ga/mutace.h"
#include "ga/populace.h"
#include "parove.h"
#include "ulohy.h"
#include "parametry_ga.h"

namespace tabulon {
namespace {

constexpr int kVzorku = 64;

// The problem is built on the first call and kept in a function-local static. Every benchmark and
// the agreement check therefore use the same instance, and the fixed seed 2026 makes each run
// generate the same problem.
testy::TUloha& Uloha() {
    static std::unique_ptr<testy::TUloha> u = [] {
        auto x = testy::NahodnaUloha({.Skupin = 7, .Trid = 25, .Ucitelu = 50, .Dnu = 7, .Hodin = 14,
                                      .RuzneOkna = false, .VolnaProcenta = 10},
                                     2026);
        for (int g = 1; g <= x->d.Vstup.PocSk; ++g) {
            TSkupina& s = x->d.Vstup.Skupina(g);
            // All five penalties are set to 1 in every group, so the soft evaluation computes
            // every penalty term.
            s.Penal1 = s.Penal2 = s.Penal3 = s.Penal4 = s.Penal5 = 1;
        }
        testy::TParametryGA{}.Jedincu(1000).Elit(1).Generaci(250).Krizeni(50).MutHorni(100).MutDolni(25).MutDef(50)
            .MutKlasik(5).Nastav(x->d.Vstup);
        // Hotovo is called only after the GA parameters have been written into the input.
        x->Hotovo(2026);
        return x;
    }();
    return *u;
}

// Random candidates (as a run starts: with clashes) and clash-free ones made
// from them by keeping one lesson per teacher and cell, for the soft path.
struct TVzorky {
    // Both vectors are sized up front, so indices 0..kVzorku-1 are valid before the samples are
    // filled.
    std::vector<TJedinec> nahodne = std::vector<TJedinec>(kVzorku);
    std::vector<TJedinec> bezKolizi = std::vector<TJedinec>(kVzorku);
};

TVzorky& Vzorky() {
    static TVzorky v = [] {
        TVzorky x;
        const TKontextGA& k = *Uloha().k;
        for (int i = 0; i < kVzorku; ++i) {
            (void)SestavJedince(x.nahodne[static_cast<std::size_t>(i)], k);
            TJedinec& b = x.bezKolizi[static_cast<std::size_t>(i)];
            b.Rozvrh = x.nahodne[static_cast<std::size_t>(i)].Rozvrh;
            for (int c = 1; c <= k.PocPoli; ++c) {
                // Indexed by teacher number. It marks teachers already placed in the current cell,
                // which is reset for each cell.
                bool videno[64] = {};
                // The first pass marks teachers of fixed lessons (values above kPosledniBezny). A
                // regular lesson that clashes with one of them is then cleared, and the fixed
                // lesson stays.
                for (int t = 1; t <= k.PocTr; ++t) {  // fixed lessons stay
                    const auto v = b.Rozvrh[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
                    if (v > kPosledniBezny) videno[k.UcitelBunky(t, v)] = true;
                }
                for (int t = 1; t <= k.PocTr; ++t) {
                    auto& v = b.Rozvrh[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
                    // Empty cells and fixed lessons are skipped. The first regular lesson of a
                    // teacher in a cell is kept, and later ones become 0. For example, if teacher
                    // 5 teaches classes 2 and 7 in the same cell, class 2 keeps the lesson and
                    // class 7's cell is cleared.
                    if (v <= 0 || v > kPosledniBezny) continue;
                    const int u = k.UcitelBunky(t, v);
                    if (videno[u]) v = 0; else videno[u] = true;
                }
            }
        }
        return x;
    }();
    return v;
}

// Each of the 128 candidates is copied into two fresh individuals, so neither evaluation sees
// results written by the other. The check stops at the first difference in Fit, Tezke, Lehke or
// Konflikty.
bool ShodaSReferenci() {
    auto& u = Uloha();
    for (auto* sada : {&Vzorky().nahodne, &Vzorky().bezKolizi}) {
        for (const TJedinec& j : *sada) {
            TJedinec a, b;
            a.Rozvrh = b.Rozvrh = j.Rozvrh;
            Ohodnot(a, *u.k);
            testy::ParoveOhodnot(b, u.d, u.n);
            if (a.Fit != b.Fit || a.Tezke != b.Tezke || a.Lehke != b.Lehke || a.Konflikty != b.Konflikty)
                return false;
        }
    }
    return true;
}

void BM_Ohodnot(benchmark::State& st) {
    auto& u = Uloha();
    // Argument 0 selects the random candidates and 1 the clash-free ones.
    auto& v = st.range(0) ? Vzorky().bezKolizi : Vzorky().nahodne;
    std::size_t i = 0;
    for (auto _ : st) {
        Ohodnot(v[i], *u.k);
        benchmark::DoNotOptimize(v[i].Fit);
        // The index cycles through the samples, so consecutive iterations score different
        // candidates: 63 wraps to 0.
        i = (i + 1) % v.size();
    }
}

void BM_OhodnotParove(benchmark::State& st) {
    auto& u = Uloha();
    auto& v = st.range(0) ? Vzorky().bezKolizi : Vzorky().nahodne;
    std::size_t i = 0;
    for (auto _ : st) {
        testy::ParoveOhodnot(v[i], u.d, u.n);
        benchmark::DoNotOptimize(v[i].Fit);
        i = (i + 1) % v.size();
    }
}

// Argument 0: random candidates (clashes, hard step only); 1: clash-free
// candidates (hard step finds nothing, all five penalties computed).
BENCHMARK(BM_Ohodnot)->Arg(0)->Arg(1);
BENCHMARK(BM_OhodnotParove)->Arg(0)->Arg(1);

void BM_Generace(benchmark::State& st) {
    auto& u = Uloha();
    const TKontextGA& k = *u.k;
    auto p = std::make_unique<TPopulace>();
    // The population is filled from slot 1 to PocJed and scored before timing starts, so the first
    // timed generation begins from an evaluated population.
    for (int i = 1; i <= k.PocJed; ++i) {
        (void)SestavJedince(p->Populace[static_cast<std::size_t>(i)], k);
        Ohodnot(p->Populace[static_cast<std::size_t>(i)], k);
    }
    TStavGenerace s;
    int g = 0;
    double hodnoceni = 0;
    for (auto _ : st) {
        // g runs 1..PocCyklu and then starts again. With 250 generations, the step after 250 is 1.
        g = g % u.d.Vstup.PocCyklu + 1;
        Generace(*p, s, g, k);
        hodnoceni += s.Hodnoceni;
    }
    // kIsRate divides the summed evaluation count by the elapsed time, giving evaluations per
    // second.
    st.counters["evaluations/s"] = benchmark::Counter(hodnoceni, benchmark::Counter::kIsRate);
    st.counters["evaluations/gen"] = hodnoceni / static_cast<double>(st.iterations());
    st.counters["best Fit"] = p->Populace[1].Fit;
}
BENCHMARK(BM_Generace)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each run's time so the ratios can be printed after the table.
class TReporter : public benchmark::ConsoleReporter {
public:
    // Only iteration runs are stored, so aggregate rows do not overwrite the times. Runs are keyed
    // by name, such as "BM_OhodnotParove/1". The console table is still printed afterwards.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) casy[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> casy;
};

}  // namespace
}  // namespace tabulon

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The agreement check runs before the benchmarks. Disagreement does not stop them, but it
    // makes the exit code 1.
    const bool shoda = tabulon::ShodaSReferenci();
    std::printf("fast and pairwise evaluation agree on %d + %d candidates: %s\n", tabulon::kVzorku,
                tabulon::kVzorku, shoda ? "yes" : "NO");
    tabulon::TReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    for (const char* arg : {"0", "1"}) {
        const auto rychla = rep.casy.find(std::string("BM_Ohodnot/") + arg);
        const auto parova = rep.casy.find(std::string("BM_OhodnotParove/") + arg);
        // A ratio is printed only when both runs were selected. It is pairwise time over fast
        // time: for example, 400 ns against 20 ns prints 20.0x.
        if (rychla != rep.casy.end() && parova != rep.casy.end())
            std::printf("Ohodnot speed-up over the pairwise version (%s candidates): %.1fx\n",
                        arg[0] == '0' ? "random" : "clash-free", parova->second / rychla->second);
    }
    benchmark::Shutdown();
    return shoda ? 0 : 1;
}
