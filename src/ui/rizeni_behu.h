#pragma once
// The run control: owns the one search of the window and carries out its
// commands (start, pause, resume, stop, restart) and its end. Whenever the
// GUI thread has to wait for the worker, it keeps serving the worker's calls
// (events without user input), never a bare join.
#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>

#include "checks/priprava.h"
#include "ga/ga.h"
#include "ga/test_behu.h"
#include "model/data.h"
#include "model/nastaveni.h"
#include "model/rozvrhy.h"
#include "ui/most_behu.h"

namespace tabulon {

enum class TStavBehu { Klid, Bezi, Pozastaveno, Dokonceno };

class TRizeniBehu final : public QObject {
    Q_OBJECT
public:
    // okno: the window's own observer (GUI thread); it also shows what a
    // Stop of a paused search draws itself.
    // rozvrhy: whether the grids are empty when a search starts (it draws
    // their headers then).
    TRizeniBehu(TData& d, TNastaveni& n, const TRozvrhy& rozvrhy, IPozorovatelBehu& okno, QObject* rodic = nullptr);
    ~TRizeniBehu() override;

    TStavBehu Stav() const;
    const TGA* Ga() const { return ga_.get(); }
    TPriprava& Priprava() { return priprava_; }
    TTest& Test() { return test_; }

    // A fixed seed for every following search (tests, measured runs).
    void NastavSeminko(std::optional<std::uint64_t> s) { seminko_ = s; }

    // A finished search is released (after its last calls are served).
    void UvolniDokonceny();
    // Creates the search on the prepared problem; its worker starts at once.
    // False, with the reason shown through the window, when the system gave
    // no thread for it: nothing has changed.
    bool Spust();
    // Parks the worker; true once parked (false: it had ended meanwhile).
    bool Pozastav();
    void Pokracuj();
    // Stop: a paused search takes a better current best and shows the
    // result itself; a running one ends its generation and its end of run
    // while its calls are served. The search is released either way.
    void Zastav();
    void Restartuj();
    // The window is closing: the search's calls return at once from now on,
    // and it is ended before anything it reads goes away.
    void Ukonci();

    // The display switches the window may change during a search.
    void NastavZobrazeni();
    void NastavTabulkyPrazdne(bool prazdne);
    // A drawing of the running search still on its way is dropped.
    void ZahodKresleni();

    // The current run's best, read at a consistent point: the worker is
    // parked for the call and resumed afterwards when it was running.
    template <typename F>
    void SPrvnim(F&& f);

private:
    static void Obsluz();

    TData& data_;
    TNastaveni& nastaveni_;
    const TRozvrhy& rozvrhy_;
    IPozorovatelBehu& okno_;
    TPriprava priprava_;
    TTest test_;
    std::optional<std::uint64_t> seminko_;
    std::unique_ptr<TMostBehu> most_;
    std::unique_ptr<TGA> ga_;
    bool pozastaveno_ = false;
};

template <typename F>
void TRizeniBehu::SPrvnim(F&& f) {
    if (!ga_ || ga_->Dokonceno()) return;
    const bool bezel = !pozastaveno_;
    if (bezel && !ga_->Pauza(&TRizeniBehu::Obsluz)) return;
    f(ga_->Prvni());
    if (bezel) ga_->Pokracuj();
}

}  // namespace tabulon
