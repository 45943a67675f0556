#pragma once
// TDokument: what the desktop program works on — the problem, the settings,
// the timetables shown (the grids' texts and, after a search, the solution
// behind them) and the search that runs on them. Every change goes through
// here and is announced once, by Zmeneno, with what changed; the window, the
// grids, the information window and the dialogs subscribe instead of calling
// each other's refreshes.
//
// GUI thread only. The search's worker never touches the document: it posts
// its reports into the run channel, which the GUI thread drains into here.
#include <QFlags>
#include <QObject>
#include <memory>
#include <optional>

#include "ga/jedinec.h"
#include "model/data.h"
#include "model/nastaveni.h"
#include "model/rozvrhy.h"
#include "ui/rizeni_behu.h"

namespace tabulon {

// What changed; the signal carries any combination.
enum class TZmena : unsigned {
    Uloha = 1u << 0,      // the problem (TData): its contents, its file name, its saved flag
    Nastaveni = 1u << 1,  // the settings, display switches and cell size among them
    Rozvrhy = 1u << 2,    // the grids' contents or the shown solution, or their saved flag
    Beh = 1u << 3,        // the search's state (idle, running, paused, finished)
};
Q_DECLARE_FLAGS(TZmeny, TZmena)

// The unsaved work, as the save prompts and the title's mark ask for it.
struct TNeulozeno {
    bool Uloha = false;    // the problem differs from its file
    bool Rozvrhy = false;  // the grids differ from their timetable file
    bool Neco() const { return Uloha || Rozvrhy; }
};

class TDokument final : public QObject {
    Q_OBJECT
public:
    explicit TDokument(QObject* rodic = nullptr);
    ~TDokument() override;

    TData& Data() { return data_; }
    const TData& Data() const { return data_; }
    TNastaveni& Nastaveni() { return nastaveni_; }
    const TNastaveni& Nastaveni() const { return nastaveni_; }
    TRozvrhy& Rozvrhy() { return rozvrhy_; }
    const TRozvrhy& Rozvrhy() const { return rozvrhy_; }

    // A search exists and has not been released (running, paused, or
    // finished and still shown): the data dialogs stay closed then, the
    // display dialogs may open.
    bool BehNedokoncen() const { return rizeni_ && rizeni_->Ga() != nullptr; }
    // The grids show no timetable (no search drew one, none was opened).
    bool TabulkyPrazdne() const { return rozvrhy_.Prazdne; }

    TNeulozeno Neulozeno() const { return {!data_.VstupUlozen, !data_.VystupUlozen}; }

    // The run control: the one search over this problem and these settings.
    // It reports to `okno` (the window's run-report handlers, GUI thread).
    void ZalozRizeni(IOknoBehu& okno);
    TRizeniBehu& Rizeni() { return *rizeni_; }
    const TRizeniBehu& Rizeni() const { return *rizeni_; }
    // The run state as the commands see it (and enable themselves by); the
    // window sets it as it carries a command out, the document announces it.
    TStavBehu StavBehu() const { return stavBehu_; }
    void NastavStavBehu(TStavBehu s);

    // After a change made directly on Data(), Nastaveni() or Rozvrhy(): says
    // so to every subscriber. A dialog calls it once, after it stored its
    // changes.
    void Oznam(TZmeny co) { emit Zmeneno(co); }

signals:
    void Zmeneno(tabulon::TZmeny co);

private:
    TData data_;
    TNastaveni nastaveni_;
    TRozvrhy rozvrhy_;
    TStavBehu stavBehu_ = TStavBehu::Klid;
    // Declared last: it goes first, while what its search reads is still here.
    std::unique_ptr<TRizeniBehu> rizeni_;
};

}  // namespace tabulon

Q_DECLARE_OPERATORS_FOR_FLAGS(tabulon::TZmeny)
