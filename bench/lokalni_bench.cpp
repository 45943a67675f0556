// The local search against the genetic algorithm on generated schools of
// real shapes and tighter ones (tests/support/skoly.h), seeds 1..10 each:
// - the benchmarks time single steps (a tabu step, an annealing step) and a
//   whole search from a random timetable to the first clash-free one;
// - after them a table compares both methods in the same run, seed by seed:
//   problems solved, median and worst time to the first clash-free
//   timetable, moves per second, the final soft penalty;
// - then the whole `tabulon-cli solve --until-clash-free` process (start,
//   read, search, write) is timed on each problem, for both methods.
//
// - then the planted schools through the run driver with the problem file's
//   default GA settings (5 runs of 250 generations, a run stopped after 40
//   generations without improvement), against the local search on its own
//   with the same budget of moves, in the same run; and
//   `tabulon-cli solve --method local --time-limit 1` on them, with --cli-ref
//   FILE the same command of another build of the tool beside it.
//
// --skip-ga leaves the genetic algorithm out of the table; --skip-cli the
// process timings; --shape N (0-based) keeps one problem shape in both; --soft-seconds S gives the annealing a time budget per
// problem in the table instead of the driver's move budget.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "ga/ga.h"
#include "ga/hodnoceni.h"
#include "ga/konstrukce.h"
#include "ga/lokalni_hledani.h"
#include "model/pole_vstupu.h"
#include "skoly.h"
#include "spust_cli.h"

extern char** environ;

namespace tabulon {
namespace {

using Hodiny = std::chrono::steady_clock;
using testy::GenerujSkolu;
using testy::TSkola;
using testy::TTvarSkoly;

struct TTvar {
    const char* nazev;
    TTvarSkoly tvar;
};

// The two real-school shapes, the program's limits, tighter ones, and
// planted ones whose planted timetable is also free of soft penalties.
const std::vector<TTvar>& Tvary() {
    static const std::vector<TTvar> t = {
        {"A: 23 cl/35 t, 7x9, 89 %", {.Trid = 23, .Ucitelu = 35, .Dnu = 7, .Hodin = 9, .Zaplneni = 89, .MaxZatizeni = 89, .Dvojhodiny = 10}},
        {"B: 22 cl/19 t, 5x9, 58 %", {.Trid = 22, .Ucitelu = 19, .Dnu = 5, .Hodin = 9, .Zaplneni = 60, .MaxZatizeni = 85, .Dvojhodiny = 12, .Posuny = 3}},
        {"limits: 25 cl/50 t, 7x10", {.Trid = 25, .Ucitelu = 50, .Dnu = 7, .Hodin = 10, .Zaplneni = 95, .MaxZatizeni = 100, .Dvojhodiny = 15, .Pevnych = 2, .Prestavky = true, .Posuny = 2}},
        {"tight: 20 cl/22 t, 100 %", {.Trid = 20, .Ucitelu = 22, .Dnu = 5, .Hodin = 9, .Zaplneni = 100, .MaxZatizeni = 100, .Dvojhodiny = 20, .Pevnych = 1, .Prestavky = true}},
        {"planted 16 cl/16 t", {.Trid = 16, .Ucitelu = 16, .Dnu = 5, .Hodin = 8, .Zaplneni = 90, .MaxZatizeni = 100, .Dvojhodiny = 15, .Pevnych = 1, .Prestavky = true, .Zasadit = true}},
        {"planted 25 cl/25 t", {.Trid = 25, .Ucitelu = 25, .Dnu = 5, .Hodin = 9, .Zaplneni = 90, .MaxZatizeni = 100, .Dvojhodiny = 15, .Pevnych = 1, .Prestavky = true, .Zasadit = true}},
    };
    return t;
}

constexpr int kSeminek = 10;

TSkola& Skola(int tvar, int seminko) {
    static std::vector<std::vector<TSkola>> skoly = [] {
        std::vector<std::vector<TSkola>> s(Tvary().size());
        for (std::size_t i = 0; i < Tvary().size(); ++i)
            for (int x = 1; x <= kSeminek; ++x) s[i].push_back(GenerujSkolu(Tvary()[i].tvar, static_cast<std::uint64_t>(x)));
        return s;
    }();
    return skoly[static_cast<std::size_t>(tvar)][static_cast<std::size_t>(seminko - 1)];
}

double Ms(Hodiny::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// ------------------------------------------------------------ benchmarks

// From a random timetable to the first clash-free one, seeds 1..10 in turn.
void BM_PrvniBezKolizi(benchmark::State& st) {
    const int tvar = static_cast<int>(st.range(0));
    int seminko = 0;
    double tahu = 0;
    for (auto _ : st) {
        st.PauseTiming();
        seminko = seminko % kSeminek + 1;
        TSkola& s = Skola(tvar, seminko);
        const TKontextGA& k = *s.Uloha->k;
        TNahoda r(static_cast<std::uint64_t>(seminko));
        TLokalniHledani h(k, r);
        TJedinec j;
        (void)SestavJedince(j, k);
        st.ResumeTiming();
        h.Zacni(j.Rozvrh, 50'000'000);
        h.Hledej(50'000'000);
        tahu += static_cast<double>(h.Tahu());
        if (h.NejKolize() != 0) st.SkipWithError("a seed left clashes");
    }
    st.counters["moves"] = tahu / static_cast<double>(st.iterations());
    st.SetLabel(Tvary()[static_cast<std::size_t>(tvar)].nazev);
}
BENCHMARK(BM_PrvniBezKolizi)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Annealing steps on clash-free timetables: moves and scored moves per second.
void BM_KrokZihani(benchmark::State& st) {
    const int tvar = static_cast<int>(st.range(0));
    TSkola& s = Skola(tvar, 1);
    const TKontextGA& k = *s.Uloha->k;
    TNahoda r(1);
    TLokalniHledani h(k, r);
    TJedinec j;
    (void)SestavJedince(j, k);
    h.Zacni(j.Rozvrh, 1LL << 40);
    h.Hledej(1LL << 40);  // to the first clash-free timetable
    const auto zac = h.Tahu();
    for (auto _ : st) h.Hledej(1000);
    st.counters["moves/s"] = benchmark::Counter(static_cast<double>(h.Tahu() - zac), benchmark::Counter::kIsRate);
    st.SetLabel(Tvary()[static_cast<std::size_t>(tvar)].nazev);
}
BENCHMARK(BM_KrokZihani)->Arg(2)->Arg(5);

// -------------------------------------------------------- the comparison

struct TVysledek {
    bool vyreseno = false;
    double msDoBezKolizi = 0;  // search only
    double msCelkem = 0;
    std::int64_t tahu = 0;
    int lehke = -1;            // of the best clash-free timetable
    int kolize = 0;            // left at the end, when not solved
};

// Notes when the first clash-free timetable is drawn: it reads the channel
// on the worker at each wake-up, so the time is that of the post.
class TTichyPozorovatel {
public:
    TTichyPozorovatel() {
        kanal.NastavBudik([this] {
            if (!kanal.Vyber(davka_)) return;
            davka_.ProKazdy([this](const TZaznamBehu& z) {
                if (z.Druh == THlaseni::Prvni && z.Jedinec->Tezke == 0 && !bezKolizi) {
                    bezKolizi = true;
                    cas = Hodiny::now();
                }
            });
        });
    }
    TKanalBehu kanal{TRezimKanalu::Posledni};
    bool bezKolizi = false;
    Hodiny::time_point cas;

private:
    TDavkaBehu davka_;
};

// The local search directly: to the first clash-free timetable, then the
// annealing over the driver's budget (250 generations of moves) or a time budget.
TVysledek Lokalni(TSkola& s, int seminko, double sekundMekke) {
    const TKontextGA& k = *s.Uloha->k;
    TNahoda r(static_cast<std::uint64_t>(seminko));
    TLokalniHledani h(k, r);
    TJedinec j;
    (void)SestavJedince(j, k);
    TVysledek v;
    std::int64_t rozpocet = 250 * kTahuNaGeneraci;
    if (sekundMekke > 0) rozpocet = static_cast<std::int64_t>(sekundMekke * 2.0e6);
    const auto zac = Hodiny::now();
    h.Zacni(j.Rozvrh, rozpocet);
    h.Hledej(rozpocet);
    v.msDoBezKolizi = Ms(Hodiny::now() - zac);
    v.vyreseno = h.NejKolize() == 0;
    while (h.Faze() != FazeLokalni::Hotovo) h.Hledej(rozpocet);
    v.msCelkem = Ms(Hodiny::now() - zac);
    v.tahu = h.Tahu();
    v.lehke = v.vyreseno ? h.NejLehke() : -1;
    v.kolize = h.NejKolize();
    return v;
}

// The genetic algorithm, or the local search, through the run driver, as
// Start runs it.
TVysledek PresBeh(TSkola& s, int seminko, bool lokalni = false) {
    testy::TUloha& u = *s.Uloha;
    TNastaveni n = u.n;
    n.LokalniHledani = lokalni;
    n.PrubehReseni = true;  // every improvement is posted
    n.ZobrazitInfo = false;
    TTichyPozorovatel o;
    TVysledek v;
    const auto zac = Hodiny::now();
    {
        TGA ga(u.d, n, u.p, o.kanal, nullptr, TVolbyHledani{static_cast<std::uint64_t>(seminko)});
        ga.CekejNaKonec();
        v.msCelkem = Ms(Hodiny::now() - zac);
        v.vyreseno = ga.Nejlepsi().Tezke == 0;
        v.lehke = v.vyreseno ? ga.Nejlepsi().Lehke : -1;
        v.kolize = ga.Nejlepsi().Tezke / n.VahaTezkych();
    }
    v.msDoBezKolizi = o.bezKolizi ? Ms(o.cas - zac) : v.msCelkem;
    return v;
}

double Median(std::vector<double> x) {
    if (x.empty()) return 0;
    std::sort(x.begin(), x.end());
    const std::size_t n = x.size();
    return n % 2 ? x[n / 2] : (x[n / 2 - 1] + x[n / 2]) / 2;
}

void Radek(const char* tvar, const char* metoda, const std::vector<TVysledek>& v, bool tahy) {
    std::vector<double> casy, lehke, celkem;
    int vyreseno = 0, nejhorsiKolize = 0;
    double max = 0, tahu = 0, ms = 0;
    for (const auto& x : v) {
        if (x.vyreseno) {
            ++vyreseno;
            casy.push_back(x.msDoBezKolizi);
            max = std::max(max, x.msDoBezKolizi);
            lehke.push_back(x.lehke);
        } else {
            nejhorsiKolize = std::max(nejhorsiKolize, x.kolize);
        }
        celkem.push_back(x.msCelkem);
        tahu += static_cast<double>(x.tahu);
        ms += x.msCelkem;
    }
    char rychlost[32] = "-";
    if (tahy && ms > 0) std::snprintf(rychlost, sizeof rychlost, "%.2f M", tahu / ms / 1000.0);
    char lh[64] = "-";
    if (!lehke.empty())
        std::snprintf(lh, sizeof lh, "%.1f (%.0f..%.0f)", Median(lehke), *std::min_element(lehke.begin(), lehke.end()),
                      *std::max_element(lehke.begin(), lehke.end()));
    char kol[32] = "";
    if (vyreseno < static_cast<int>(v.size())) std::snprintf(kol, sizeof kol, ", up to %d clashes left", nejhorsiKolize);
    char med[32] = "-", nej[32] = "-";
    if (!casy.empty()) {
        std::snprintf(med, sizeof med, "%.3f", Median(casy));
        std::snprintf(nej, sizeof nej, "%.3f", max);
    }
    std::printf("| %s | %s | %d/%zu%s | %s | %s | %s | %s | %.0f |\n", tvar, metoda, vyreseno, v.size(), kol, med, nej,
                rychlost, lh, Median(celkem));
    std::fflush(stdout);
}

int jedinyTvar = -1;  // --shape

void Srovnani(bool bezGA, double sekundMekke) {
    std::printf("\n| problem | method | clash-free seeds | median ms to first clash-free | worst ms | moves/s | final soft: median (min..max) | median ms whole search |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < Tvary().size(); ++i) {
        if (jedinyTvar >= 0 && static_cast<int>(i) != jedinyTvar) continue;
        std::vector<TVysledek> lok, gen;
        for (int x = 1; x <= kSeminek; ++x) lok.push_back(Lokalni(Skola(static_cast<int>(i), x), x, sekundMekke));
        Radek(Tvary()[i].nazev, "local", lok, true);
        if (!bezGA) {
            for (int x = 1; x <= kSeminek; ++x) gen.push_back(PresBeh(Skola(static_cast<int>(i), x), x));
            Radek(Tvary()[i].nazev, "GA", gen, false);
        }
    }
    std::printf("\nproblems (seed 1): ");
    for (std::size_t i = 0; i < Tvary().size(); ++i) {
        const TSkola& s = Skola(static_cast<int>(i), 1);
        std::printf("%s%s: %d hours, %d doubles, busiest teacher %d, average %.1f", i ? "; " : "", Tvary()[i].nazev,
                    s.Hodin, s.Dvojhodin, s.NejvyticenejsiUcitel, s.PrumerUcitele);
    }
    std::printf("\n");
}

// ------------------------------------------- the default settings

// The planted schools: a clash-free timetable without soft penalty exists.
// The last one is at the program's limits of days and hours.
const std::vector<TTvar>& ZasazeneTvary() {
    static const std::vector<TTvar> t = {
        Tvary()[4],
        Tvary()[5],
        {"planted 25 cl/40 t, 7x12", {.Trid = 25, .Ucitelu = 40, .Dnu = 7, .Hodin = 12, .Zaplneni = 90, .MaxZatizeni = 100, .Dvojhodiny = 15, .Pevnych = 2, .Prestavky = true, .Zasadit = true}},
    };
    return t;
}

TSkola& ZasazenaSkola(std::size_t tvar, int seminko) {
    static std::vector<std::vector<TSkola>> skoly = [] {
        std::vector<std::vector<TSkola>> s(ZasazeneTvary().size());
        for (std::size_t i = 0; i < ZasazeneTvary().size(); ++i)
            for (int x = 1; x <= kSeminek; ++x) {
                s[i].push_back(GenerujSkolu(ZasazeneTvary()[i].tvar, static_cast<std::uint64_t>(x)));
                TVstupniData& v = s[i].back().Uloha->d.Vstup;
                NastavVychozi(std::span<const TPoleVstupu>(kPoleVolbyGa), v);
            }
        return s;
    }();
    return skoly[tvar][static_cast<std::size_t>(seminko - 1)];
}

void Souhrn(const std::vector<TVysledek>& v, double& msMedian, std::string& lehke, int& vyreseno) {
    std::vector<double> ms, lh;
    vyreseno = 0;
    for (const auto& x : v) {
        ms.push_back(x.msCelkem);
        if (x.vyreseno) {
            ++vyreseno;
            lh.push_back(x.lehke);
        }
    }
    msMedian = Median(ms);
    char b[64] = "-";
    if (!lh.empty())
        std::snprintf(b, sizeof b, "%.1f (%.0f..%.0f)", Median(lh), *std::min_element(lh.begin(), lh.end()),
                      *std::max_element(lh.begin(), lh.end()));
    lehke = b;
}

void VychoziNastaveni() {
    std::printf("\nThe planted schools with the default GA settings (PocOpak 5, PocCyklu 250, PrerusitPo 40), seeds 1..%d:\n", kSeminek);
    std::printf("\n| problem | through the run driver: final soft, median (min..max) | clash-free | median ms | "
                "the search alone, one run's budget: final soft | median ms | soft: driver - alone (median) | ms: driver / alone |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < ZasazeneTvary().size(); ++i) {
        std::vector<TVysledek> beh, sam;
        std::vector<double> rozdil;
        for (int x = 1; x <= kSeminek; ++x) {
            beh.push_back(PresBeh(ZasazenaSkola(i, x), x, true));
            sam.push_back(Lokalni(ZasazenaSkola(i, x), x, 0));
            if (beh.back().vyreseno && sam.back().vyreseno) rozdil.push_back(beh.back().lehke - sam.back().lehke);
        }
        double msBeh = 0, msSam = 0;
        std::string lhBeh, lhSam;
        int okBeh = 0, okSam = 0;
        Souhrn(beh, msBeh, lhBeh, okBeh);
        Souhrn(sam, msSam, lhSam, okSam);
        std::printf("| %s | %s | %d/%d | %.0f | %s | %.0f | %+.1f | %.2f |\n", ZasazeneTvary()[i].nazev, lhBeh.c_str(),
                    okBeh, kSeminek, msBeh, lhSam.c_str(), msSam, Median(rozdil), msSam > 0 ? msBeh / msSam : 0.0);
        std::fflush(stdout);
    }
}

// The soft figure of the final status line, -1 when it has none.
int LehkeZVystupu(const std::string& vystup) {
    const std::string klic = "Lehkých konfliktů: ";
    const auto i = vystup.rfind(klic);
    return i == std::string::npos ? -1 : std::atoi(vystup.c_str() + i + klic.size());
}

// `tabulon-cli solve --method local --time-limit 1` on the planted schools,
// with the default settings: the final soft penalty and the time, for this
// build's tool and, with --cli-ref, another build's beside it.
void ProcesVychozi(const std::string& cli, const std::string& cliRef) {
    const auto slozka = std::filesystem::temp_directory_path() / ("tabulon_bench_v_" + std::to_string(getpid()));
    std::filesystem::create_directories(slozka);
    std::printf("\n| problem | tool | `solve --method local --time-limit 1`: final soft, median (min..max) | median ms |\n|---|---|---|---|\n");
    for (std::size_t i = 0; i < ZasazeneTvary().size(); ++i) {
        for (const std::string& c : {cli, cliRef}) {
            if (c.empty()) continue;
            std::vector<double> lh, ms;
            for (int x = 1; x <= kSeminek; ++x) {
                const auto vstup = (slozka / ("z" + std::to_string(i) + "_" + std::to_string(x) + ".dat")).string();
                if (!std::filesystem::exists(vstup) && !ZasazenaSkola(i, x).Uloha->d.UlozDat(vstup)) continue;
                const auto zac = Hodiny::now();
                const testy::TBehCli r = testy::SpustProgram(
                    c, {"solve", vstup, "--seed", std::to_string(x), "--method", "local", "--time-limit", "1", "--quiet"});
                ms.push_back(Ms(Hodiny::now() - zac));
                const int l = LehkeZVystupu(r.Out);
                if (l >= 0) lh.push_back(l);
            }
            char b[64] = "-";
            if (!lh.empty())
                std::snprintf(b, sizeof b, "%.1f (%.0f..%.0f), %zu clash-free", Median(lh),
                              *std::min_element(lh.begin(), lh.end()), *std::max_element(lh.begin(), lh.end()), lh.size());
            std::printf("| %s | %s | %s | %.0f |\n", ZasazeneTvary()[i].nazev, c == cli ? "this build" : "reference", b,
                        Median(ms));
            std::fflush(stdout);
        }
    }
    std::filesystem::remove_all(slozka);
}

// The whole tabulon-cli process on each problem, written as .dat first.
void Proces(const std::string& cli, bool bezGA) {
    const auto slozka = std::filesystem::temp_directory_path() / ("tabulon_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(slozka);
    std::printf("\n| problem | method | median ms of `tabulon-cli solve --until-clash-free` (start, read, search, write) | worst ms | clash-free seeds |\n|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < Tvary().size(); ++i) {
        if (jedinyTvar >= 0 && static_cast<int>(i) != jedinyTvar) continue;
        for (const char* metoda : {"local", "ga"}) {
            if (bezGA && std::strcmp(metoda, "ga") == 0) continue;
            std::vector<double> casy;
            int vyreseno = 0;
            for (int x = 1; x <= kSeminek; ++x) {
                const auto vstup = (slozka / ("s" + std::to_string(i) + "_" + std::to_string(x) + ".dat")).string();
                const auto txt = (slozka / "rozvrhy.txt").string();
                if ((x == 1 || !std::filesystem::exists(vstup)) && !Skola(static_cast<int>(i), x).Uloha->d.UlozDat(vstup)) {
                    std::fprintf(stderr, "%s: %s\n", vstup.c_str(), kZpravaNelzeUlozit);
                    continue;
                }
                const std::string seed = std::to_string(x);
                std::vector<const char*> argv = {cli.c_str(), "solve", vstup.c_str(), "--seed", seed.c_str(),
                                                 "--method", metoda, "--until-clash-free", "--quiet",
                                                 "--txt", txt.c_str(), nullptr};
                posix_spawn_file_actions_t akce;
                posix_spawn_file_actions_init(&akce);
                posix_spawn_file_actions_addopen(&akce, 1, "/dev/null", O_WRONLY, 0);
                posix_spawn_file_actions_addopen(&akce, 2, "/dev/null", O_WRONLY, 0);
                const auto zac = Hodiny::now();
                pid_t pid = 0;
                if (posix_spawn(&pid, cli.c_str(), &akce, nullptr, const_cast<char* const*>(argv.data()), environ) != 0) {
                    std::printf("cannot start %s\n", cli.c_str());
                    return;
                }
                int stav = 0;
                waitpid(pid, &stav, 0);
                casy.push_back(Ms(Hodiny::now() - zac));
                posix_spawn_file_actions_destroy(&akce);
                vyreseno += WIFEXITED(stav) && WEXITSTATUS(stav) == 0;
            }
            std::printf("| %s | %s | %.1f | %.1f | %d/%d |\n", Tvary()[i].nazev, metoda, Median(casy),
                        *std::max_element(casy.begin(), casy.end()), vyreseno, kSeminek);
            std::fflush(stdout);
        }
    }
    std::filesystem::remove_all(slozka);
}

}  // namespace
}  // namespace tabulon

int main(int argc, char** argv) {
    bool bezGA = false, bezCli = false, bezSrovnani = false;
    std::string cliRef;
    double sekundMekke = 0;
    std::vector<char*> zbytek;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--skip-ga") == 0) bezGA = true;
        else if (std::strcmp(argv[i], "--skip-cli") == 0) bezCli = true;
        else if (std::strcmp(argv[i], "--soft-seconds") == 0 && i + 1 < argc) sekundMekke = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--shape") == 0 && i + 1 < argc) tabulon::jedinyTvar = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--cli-ref") == 0 && i + 1 < argc) cliRef = argv[++i];
        else if (std::strcmp(argv[i], "--defaults-only") == 0) bezSrovnani = true;
        else zbytek.push_back(argv[i]);
    }
    int n = static_cast<int>(zbytek.size());
    benchmark::Initialize(&n, zbytek.data());
    if (benchmark::ReportUnrecognizedArguments(n, zbytek.data())) return 1;
    const auto cli = (std::filesystem::path(argv[0]).parent_path() / "tabulon-cli").string();
    if (!bezSrovnani) {
        benchmark::RunSpecifiedBenchmarks();
        tabulon::Srovnani(bezGA, sekundMekke);
        if (!bezCli) tabulon::Proces(cli, bezGA);
    }
    tabulon::VychoziNastaveni();
    if (!bezCli) tabulon::ProcesVychozi(cli, cliRef);
    benchmark::Shutdown();
    return 0;
}
