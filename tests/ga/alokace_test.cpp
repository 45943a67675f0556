// Nothing is allocated in the generation loop: a replaced global operator
// new counts the allocations made while one whole generation runs. Under
// AddressSanitizer the replacement would hide its new/delete checks for the
// whole binary, so there the test is skipped.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "ulohy.h"
#include "ga/ga.h"
#include "ga/hodnoceni.h"
#include "ga/konstrukce.h"
#include "ga/mutace.h"
#include "ga/populace.h"
#include "parametry_ga.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TABULON_POCITAT_ALOKACE 0
#else
#define TABULON_POCITAT_ALOKACE 1
#endif

#if TABULON_POCITAT_ALOKACE
namespace {
std::atomic<bool> g_pocitat{false};
std::atomic<long> g_alokaci{0};

void* Alokuj(std::size_t n) {
    if (g_pocitat.load(std::memory_order_relaxed)) g_alokaci.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* AlokujZarovnane(std::size_t n, std::align_val_t a) {
    if (g_pocitat.load(std::memory_order_relaxed)) g_alokaci.fetch_add(1, std::memory_order_relaxed);
    const std::size_t z = static_cast<std::size_t>(a);
    if (void* p = std::aligned_alloc(z, (n + z - 1) / z * z)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Alokuj(n); }
void* operator new[](std::size_t n) { return Alokuj(n); }
void* operator new(std::size_t n, std::align_val_t a) { return AlokujZarovnane(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AlokujZarovnane(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#endif

namespace tabulon::testy {
namespace {

TEST(Generace, AllocatesNothing) {
#if !TABULON_POCITAT_ALOKACE
    GTEST_SKIP() << "allocation counting is off under sanitizers";
#else
    auto u = NahodnaUloha({.Skupin = 7, .Trid = 25, .Ucitelu = 50, .Dnu = 7, .Hodin = 14}, 2);
    TParametryGA{}.Jedincu(200).Elit(3).Nastav(u->d.Vstup);
    u->Hotovo(2);
    auto p = std::make_unique<TPopulace>();
    for (int i = 1; i <= u->k->PocJed; ++i) {
        ASSERT_EQ(SestavJedince(p->Populace[i], *u->k).Zprava(), "");
        Ohodnot(p->Populace[i], *u->k);
    }
    TStavGenerace s;
    // The counter itself must see an allocation, or it counts nothing.
    g_alokaci = 0;
    g_pocitat = true;
    auto zkouska = std::make_unique<int>(1);
    g_pocitat = false;
    ASSERT_EQ(g_alokaci.load(), 1);

    g_alokaci = 0;
    g_pocitat = true;
    for (int g = 1; g <= 3; ++g) Generace(*p, s, g, *u->k);
    g_pocitat = false;
    EXPECT_EQ(g_alokaci.load(), 0);
#endif
}

#if TABULON_POCITAT_ALOKACE
// Counts from the first generation's progress to the end of the run series.
// It reads the channel on the worker itself, at each wake-up, so it sees
// each report as it is posted, and records nothing that would allocate.
class TPocitadloBehu {
public:
    TPocitadloBehu() {
        kanal.NastavBudik([this] { Cti(); });
    }
    TKanalBehu kanal{TRezimKanalu::Posledni};
    std::atomic<int> zlepseni{0};

private:
    void Cti() {
        if (!kanal.Vyber(davka_)) return;
        davka_.ProKazdy([this](const TZaznamBehu& z) {
            if (z.Druh == THlaseni::Prubeh && !zacato_) {
                zacato_ = true;
                g_alokaci = 0;
                g_pocitat = true;
            }
            if (z.Druh == THlaseni::Prvni) ++zlepseni;
            if (z.Druh == THlaseni::Klid) g_pocitat = false;
        });
    }
    TDavkaBehu davka_;
    bool zacato_ = false;
};
#endif

TEST(Generace, TheRunsGenerationLoopAllocatesNothing) {
#if !TABULON_POCITAT_ALOKACE
    GTEST_SKIP() << "allocation counting is off under sanitizers";
#else
    auto u = NahodnaUloha({.Trid = 10, .Ucitelu = 14}, 5);
    TParametryGA{}.Behu(1).Generaci(40).Jedincu(60).PrerusitPo(0).Nastav(u->d.Vstup);
    u->Hotovo(5);
    u->n.PrubehReseni = true;  // every improvement is drawn and reported
    for (const bool lokalni : {false, true}) {  // either method
        u->n.LokalniHledani = lokalni;
        TPocitadloBehu o;
        TTest test;
        {
            TGA ga(u->d, u->n, u->p, o.kanal, &test, TVolbyHledani{3});
            ga.CekejNaKonec();
        }
        EXPECT_GT(o.zlepseni.load(), 0) << lokalni;
        EXPECT_EQ(g_alokaci.load(), 0) << lokalni;
    }
#endif
}

}  // namespace
}  // namespace tabulon::testy
