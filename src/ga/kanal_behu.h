#pragma once
// The one way a search reports: its worker posts copies of what it has to
// show into this channel and goes on at once; a reader (the window's GUI
// thread, tabulon-cli's main thread, a test) takes them when it likes. The
// worker never waits for a reader, so no wait of the reader for the worker
// (a pause, a stop, the end) can deadlock, and a reader that is slow or gone
// costs the search nothing. A channel carries one search: once the worker
// has ended it is closed.
//
// Bounded. The reports of a running search (progress, status text, the
// current run's best) replace the ones not yet taken: the latest of each
// wins. From NastavKlid on, the end of the search (idle controls, the final
// drawing, status, error, information window) is kept record by record, in
// order. A channel in mode Vse keeps every record in order instead, for a
// reader that must see each one (a log of every status line, the tests of
// the order); such a reader must keep up.
//
// Allocation. In mode Posledni a running report is written into buffers
// the channel and the reader's batch pass between them, so the generation
// loop allocates nothing once the first batch has gone round.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ga/jedinec.h"

namespace tabulon {

enum class THlaseni : std::uint8_t {
    Prubeh,    // progress in percent
    Stav,      // status text (UTF-8)
    Chyba,     // error box
    Prvni,     // draw the current run's best
    Nejlepsi,  // draw the search's best
    Info,      // the solution information window
    Klid,      // controls back to idle: the end of the search begins
};

// One report as the reader sees it; its text and candidate live in the
// batch it came in.
struct TZaznamBehu {
    THlaseni Druh = THlaseni::Prubeh;
    int Procent = 0;                    // Prubeh
    const std::string* Text = nullptr;  // Stav, Chyba
    const TJedinec* Jedinec = nullptr;  // Prvni, Nejlepsi
};

enum class TRezimKanalu {
    Posledni,  // running reports: the latest of each kind wins
    Vse,       // every record, in order
};

// What a reader takes at once. Kept by the reader and handed in again, so
// that its buffers go round.
class TDavkaBehu {
public:
    TDavkaBehu();

    bool Prazdna() const { return !maPrubeh_ && !maPrvni_ && !maStav_ && fronta_.empty(); }
    // In order: the running reports (progress, drawing, status: the status
    // describes the drawing), then the records kept one by one.
    template <class F>
    void ProKazdy(F&& f) const;
    // The same, for as long as dal() says so before each record.
    template <class F, class D>
    void ProKazdy(F&& f, D&& dal) const;

private:
    friend class TKanalBehu;
    struct TUlozeny {
        THlaseni Druh;
        int Procent = 0;
        std::string Text;
        std::unique_ptr<TJedinec> Jedinec;
    };
    void Vycisti();

    bool maPrubeh_ = false;
    int prubeh_ = 0;
    bool maPrvni_ = false;
    std::unique_ptr<TJedinec> prvni_;  // made once: the buffer goes round
    bool maStav_ = false;
    std::string stav_;
    std::vector<TUlozeny> fronta_;
};

class TKanalBehu {
public:
    explicit TKanalBehu(TRezimKanalu rezim = TRezimKanalu::Posledni);
    TKanalBehu(const TKanalBehu&) = delete;
    TKanalBehu& operator=(const TKanalBehu&) = delete;

    // ------------------------------------------------ the worker posts
    void Prubeh(int procent);
    void Stav(const std::string& stav);
    void Prvni(const TJedinec& prvni);
    void Nejlepsi(const TJedinec& nejlepsi);
    void Chyba(const std::string& chyba);
    void Info();
    void Klid();
    // The worker has ended: nothing more will come.
    void Uzavri();

    // ------------------------------------------------ the reader
    // Called after a post that a reader waiting for its next look should
    // not miss: the first report since the last take, each record of the
    // end, the close. It runs on the worker, so it must return at once
    // (the window writes a byte into a pipe). Set it before the search starts.
    void NastavBudik(std::function<void()> budik) { budik_ = std::move(budik); }
    // Moves everything waiting into davka (its previous content is dropped);
    // false when nothing was waiting.
    bool Vyber(TDavkaBehu& davka);
    bool Ceka() const;           // something waits
    bool CekaKonec() const;      // a record of the end waits: no reason to delay the look
    bool Uzavren() const;        // the worker posts nothing more
    // Waits until something waits or the channel is closed; with a
    // deadline, false when it passed first.
    void Cekej() const;
    bool Cekej(std::chrono::steady_clock::time_point termin) const;
    // The waiting drawing is dropped (the grids were changed since).
    void ZahodKresleni();

private:
    bool CekaBezZamku() const { return !cekajici_.Prazdna(); }
    // Adds a record to the end of the queue and wakes the reader.
    template <class Naplnit>
    void Zarad(THlaseni druh, Naplnit&& naplnit);
    void Probud(std::unique_lock<std::mutex>& z, bool vzdy);

    const TRezimKanalu rezim_;
    std::function<void()> budik_;
    mutable std::mutex zamek_;
    mutable std::condition_variable podminka_;
    TDavkaBehu cekajici_;     // under zamek_
    bool konec_ = false;      // under zamek_: Klid was posted
    bool uzavren_ = false;    // under zamek_
    int posledniProcent_ = -1;  // under zamek_: the last progress posted
};

template <class F>
void TDavkaBehu::ProKazdy(F&& f) const {
    ProKazdy(std::forward<F>(f), [] { return true; });
}

template <class F, class D>
void TDavkaBehu::ProKazdy(F&& f, D&& dal) const {
    if (maPrubeh_ && dal()) f(TZaznamBehu{THlaseni::Prubeh, prubeh_, nullptr, nullptr});
    if (maPrvni_ && dal()) f(TZaznamBehu{THlaseni::Prvni, 0, nullptr, prvni_.get()});
    if (maStav_ && dal()) f(TZaznamBehu{THlaseni::Stav, 0, &stav_, nullptr});
    for (const auto& u : fronta_) {
        if (!dal()) return;
        f(TZaznamBehu{u.Druh, u.Procent, &u.Text, u.Jedinec.get()});
    }
}

}  // namespace tabulon
