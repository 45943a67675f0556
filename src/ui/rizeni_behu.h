#pragma once
// The run control: owns the one search of the window and carries out its
// commands (start, pause, resume, stop, restart) and its end. The search
// posts its reports into a channel that the GUI thread reads through the
// bridge (ui/most_behu.h) and hands to the window. The GUI thread never
// serves the worker while it waits: it waits only for the worker to park
// (Pause) or to end (Stop, the end, the window closing), which the worker
// reaches without the GUI thread.
#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "checks/priprava.h"
#include "ga/ga.h"
#include "ga/kanal_behu.h"
#include "ga/test_behu.h"
#include "model/data.h"
#include "model/nastaveni.h"
#include "model/rozvrhy.h"
#include "ui/most_behu.h"

namespace tabulon {

enum class TStavBehu { Klid, Bezi, Pozastaveno, Dokonceno };

// What the window shows of a search; called on the GUI thread only.
class IOknoBehu {
public:
    virtual ~IOknoBehu() = default;
    virtual void UkazPrubeh(int procent) = 0;                     // the progress bar
    virtual void UkazStav(const std::string& stav) = 0;           // status bar panel 1 (UTF-8)
    virtual void UkazChybu(const std::string& chyba) = 0;         // error box
    virtual void ZobrazPrvniho(const TJedinec& prvni) = 0;        // draw the current run's best
    virtual void ZobrazNejlepsiho(const TJedinec& nejlepsi) = 0;  // draw the search's best
    virtual void UkazInfo() = 0;                                  // the solution information window
    virtual void NastavKlid() = 0;                                // controls back to idle
};

class TRizeniBehu final : public QObject {
    Q_OBJECT
public:
    // okno: the window (GUI thread); it also shows what a Stop of a paused
    // search draws itself.
    TRizeniBehu(TData& d, TNastaveni& n, IOknoBehu& okno, QObject* rodic = nullptr);
    ~TRizeniBehu() override;

    TStavBehu Stav() const;
    const TGA* Ga() const { return ga_.get(); }
    TPriprava& Priprava() { return priprava_; }
    TTest& Test() { return test_; }
    // No search, or its worker has ended and the window has been shown all
    // it reported.
    bool Dobehlo() const;

    // A fixed seed for every following search (tests, measured runs).
    void NastavSeminko(std::optional<std::uint64_t> s) { seminko_ = s; }

    // A finished search is released, once the window has been shown the
    // rest of its reports.
    void UvolniDokonceny();
    // Creates the search on the prepared problem; its worker starts at once.
    // False, with the reason shown through the window, when the system gave
    // no thread for it: nothing has changed.
    bool Spust();
    // Parks the worker; true once parked (false: it had ended meanwhile).
    bool Pozastav();
    void Pokracuj();
    // Stop: a paused search takes a better current best and shows the
    // result itself; a running one ends its generation and its end of run,
    // which the window is shown before this returns. The search is
    // released either way.
    void Zastav();
    void Restartuj();
    // The window is closing: nothing more of the search reaches it, and the
    // search is ended before anything it reads goes away.
    void Ukonci();

    // The display switches the window may change during a search.
    void NastavZobrazeni();
    // A drawing of the running search still on its way is dropped.
    void ZahodKresleni();

    // The current run's best, read at a consistent point: the worker is
    // parked for the call and resumed afterwards when it was running.
    template <typename F>
    void SPrvnim(F&& f);

private:
    void Doruc(const TZaznamBehu& z);
    // The search, its bridge and its channel go, in that order.
    void Uvolni();

    TData& data_;
    TNastaveni& nastaveni_;
    IOknoBehu& okno_;
    TPriprava priprava_;
    TTest test_;
    std::optional<std::uint64_t> seminko_;
    std::shared_ptr<TKanalBehu> kanal_;
    std::unique_ptr<TMostBehu> most_;
    std::unique_ptr<TGA> ga_;
    bool pozastaveno_ = false;
};

template <typename F>
void TRizeniBehu::SPrvnim(F&& f) {
    if (!ga_ || ga_->Dokonceno()) return;
    const bool bezel = !pozastaveno_;
    if (bezel && !ga_->Pauza()) return;
    f(ga_->Prvni());
    if (bezel) ga_->Pokracuj();
}

}  // namespace tabulon
