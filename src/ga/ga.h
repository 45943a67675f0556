#pragma once
// TGA: one search — PocOpak independent runs of the genetic algorithm on a
// worker thread of its own, keeping the best candidate over all runs.
//
// The search owns what it reads. The constructor copies the problem, the
// settings and the preparation (TVstupHledani), and the worker and the
// engine read only that copy: the caller may change or destroy its own the
// moment the constructor has returned. The one live channel into a running
// search is NastavZobrazeni (and Restart).
//
// Reports go one way: the worker posts them into a TKanalBehu and never
// waits for whoever reads it (ga/kanal_behu.h). So every wait of the
// controlling thread here (a pause, a stop, the end) is a plain wait for the
// worker, which cannot deadlock; the controlling thread reads the channel
// when it likes.
//
// Threads. The worker starts in the constructor. The controls (Pauza,
// Pokracuj, Restart, Stop, CekejNaKonec and the destructor) are for one
// controlling thread. The destructor stops a worker still running exactly
// as Stop does. The channel must outlive the search.
//
// Failures. Whatever the worker throws (out of memory, an engine that
// throws) ends the search, never the program: the end of the search is
// posted as after a failed construction (idle controls, the message, an
// empty status) and Chyba() holds the message.
//
// No thread. When the system gives no thread for the worker, the search is
// refused: the constructor returns a search that has ended without a
// report (its channel closed), Spusteno() is false and Chyba() says why;
// the caller shows that. The program and its data go on as before.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "checks/priprava.h"
#include "ga/test_behu.h"
#include "ga/jedinec.h"
#include "ga/motor.h"
#include "ga/mutace.h"
#include "ga/populace.h"
#include "ga/kanal_behu.h"
#include "model/data.h"
#include "model/nastaveni.h"

namespace tabulon {

// What the worker of a search and its engine read: copies, made once when
// the search is made (a few tens of kilobytes).
struct TVstupHledani {
    TVstupHledani(const TData& d, const TNastaveni& n, const TPriprava& p);
    TVstupHledani(const TVstupHledani&) = delete;
    TVstupHledani& operator=(const TVstupHledani&) = delete;

    TNastaveni Nastaveni;
    TPriprava Priprava;
    TData Data;  // the problem record and its derived dimensions
};

// The texts of a search that ended by a fault of its own.
inline constexpr const char* kChybaPametiHledani = "Pro hledání rozvrhu není dost paměti. Hledání bylo ukončeno.";
inline constexpr const char* kChybaHledani = "Při hledání rozvrhu došlo k chybě. Hledání bylo ukončeno.";
inline constexpr const char* kChybaVlakna =
    "Hledání rozvrhu nelze spustit: systém nedovolil vytvořit vlákno. Zavřete některé programy a zkuste to znovu.";

// How many constructions individual 1 of a later run gets before the run
// falls back to the previous run's best (a search must not hang on them).
inline constexpr int kPokusuPrvnihoJedince = 200;

struct TVolbyHledani {
    std::optional<std::uint64_t> Seminko;  // the clock when empty
    bool KonecBezKolizi = false;           // end at the first timetable without a clash
    // Besides every improvement, the status text of the generation under
    // way at most this often (0: every generation), so that its counter
    // moves while nothing improves; empty: improvements only.
    std::optional<std::chrono::milliseconds> HlaseniGeneraci;
};

class TGA {
public:
    // The real engine on a copy of the problem d, the settings n and the
    // preparation p. test (the run report) may be null; it and the channel
    // must outlive the search.
    TGA(const TData& d, const TNastaveni& n, const TPriprava& p, TKanalBehu& kanal, TTest* test = nullptr,
        TVolbyHledani volby = {});
    // Any engine (tests); it is the caller's to keep from reading live objects.
    TGA(const TData& d, const TNastaveni& n, const TPriprava& p, std::unique_ptr<IMotorGA> motor,
        TKanalBehu& kanal, TTest* test = nullptr, bool konecBezKolizi = false,
        std::optional<std::chrono::milliseconds> hlaseniGeneraci = std::nullopt);
    // A worker still running is stopped (as Stop) and waited for.
    ~TGA();

    TGA(const TGA&) = delete;
    TGA& operator=(const TGA&) = delete;

    // Parks the worker at its next safe point (between two individuals of a
    // new population, between generations, in the display delay) and returns
    // once it is parked: true; false when the worker ended instead.
    bool Pauza();
    void PozadejPauzu();           // the same without waiting
    bool Zaparkovano() const;
    void Pokracuj();               // Start while paused
    // Request to run the current run again, polled after each generation.
    std::atomic<bool> Restart{false};
    // Stop. A parked worker is discarded: it runs no further step and calls
    // nothing. A running one is asked to end: it finishes its generation and
    // its end of run (drawing, status, info) and is waited for.
    void Stop();
    void PozadejStop();            // the same without waiting
    bool Skonceno() const;         // the worker body has returned
    // Waits for the worker body to return by itself (and joins it).
    void CekejNaKonec();
    // Waits up to doba for the worker body to return; true if it has.
    bool CekejNaKonec(std::chrono::milliseconds doba);

    // The display settings the window may change during a search. The
    // worker draws each improvement while prubehReseni is on; with a delay,
    // each drawing after the first of the search comes at least prodleva ms
    // after the one before (the delay itself is taken once, at the start).
    void NastavZobrazeni(bool prubehReseni, std::int32_t prodleva, bool zobrazitInfo);

    // False when no thread could be had for the worker (see above).
    bool Spusteno() const { return spusteno_; }
    // Read only while the worker is parked or has ended.
    bool Dokonceno() const { return dokonceno_.load(); }
    const TJedinec& Prvni() const { return populace_->Populace[1]; }
    const TJedinec& Nejlepsi() const { return nejlepsi_; }
    std::uint8_t NejBeh() const { return nejBeh_; }
    std::uint16_t NejGen() const { return nejGen_; }
    std::chrono::milliseconds DobaReseni() const { return dobaReseni_; }
    // Why the search could not go on: the construction's message, or one of
    // the texts above. Empty after a search that ran to its end or was stopped.
    const std::string& Chyba() const { return chyba_; }
    // Stop of a paused search: Populace[1] replaces Nejlepsi when it is
    // better, with its figures, its run, the generation of its last
    // improvement and the search's time until the pause.
    bool PrevezmiPrvniho();

private:
    struct TZahozeno {};  // unwinds a discarded worker
    using TVyrobaMotoru = std::function<std::unique_ptr<IMotorGA>(const TVstupHledani&)>;

    TGA(const TData& d, const TNastaveni& n, const TPriprava& p, const TVyrobaMotoru& motor, TKanalBehu& kanal,
        TTest* test, bool konecBezKolizi, std::optional<std::chrono::milliseconds> hlaseniGeneraci);

    void Telo();
    void Odmitni(const char* text);
    void Selhani(const char* text) noexcept;
    void Hledej();
    void VytvorPopulaci();
    void BezpecnyBod();
    void Parkuj(std::unique_lock<std::mutex>& zamek);
    void CekejProdlevu(std::chrono::steady_clock::time_point termin);

    const TVstupHledani vstup_;
    std::unique_ptr<IMotorGA> motor_;
    TKanalBehu& kanal_;
    TTest* test_;
    const bool konecBezKolizi_;
    const std::optional<std::chrono::milliseconds> hlaseniGeneraci_;

    std::unique_ptr<TPopulace> populace_;
    TJedinec nejlepsi_;
    TSkore fitNejlepsiho_ = 0;  // StartFit until a run's best is taken
    TChromozom zaloha_{};              // the previous run's best, for a failed rebuild
    bool populaceUzByla_ = false;  // a population was built in this search
    bool prvniPlatny_ = false;     // Populace[1] holds an evaluated candidate
    TStavGenerace stavGenerace_;
    std::uint8_t nejBeh_ = 0;
    std::uint16_t nejGen_ = 0;
    std::uint16_t genZlepseni_ = 1;
    std::uint8_t behNyni_ = 0;                               // the run being worked on
    std::chrono::steady_clock::time_point casParkovani_{};   // when the worker last parked
    std::chrono::steady_clock::time_point casStart_;
    std::chrono::milliseconds dobaReseni_{0};
    std::string stav_;
    std::string chyba_;
    bool klidHlasen_ = false;  // Klid was posted (worker only)
    bool nakresleno_ = false;  // a drawing was posted (worker only)
    bool spusteno_ = false;    // the worker's thread was created

    std::atomic<bool> prubehReseni_;
    std::atomic<std::int32_t> prodleva_;
    std::atomic<bool> zobrazitInfo_;

    std::atomic<bool> dokonceno_{false};
    std::atomic<bool> ukoncit_{false};
    std::atomic<bool> pauzaPozadana_{false};  // fast path of BezpecnyBod
    mutable std::mutex zamek_;
    std::condition_variable podminka_;
    bool pauza_ = false;       // under zamek_
    bool zaparkovano_ = false; // under zamek_
    bool zahodit_ = false;     // under zamek_
    bool skonceno_ = false;    // under zamek_
    std::thread vlakno_;
};

}  // namespace tabulon
