#pragma once
// How the main window reaches the data-entry dialogs. The window knows only
// this table: a command whose entry is empty stays disabled, so the window
// works before (and without) any of the dialogs.
#include <QWidget>
#include <functional>

#include "model/data.h"
#include "model/nastaveni.h"
#include "model/rozhrani.h"
#include "model/rozvrhy.h"

namespace tabulon {

// What a dialog may read and change. The window, the problem, the settings
// and the grids outlive every dialog; a dialog runs only while no search
// runs or is paused, except the time-header and display dialogs.
struct TKontextDialogu {
    QWidget* Hlavni = nullptr;  // parent and reference of UmistiDialog
    TData* Data = nullptr;
    TNastaveni* Nastaveni = nullptr;
    TStavProgramu* Stav = nullptr;
    TRozvrhy* Rozvrhy = nullptr;
    TRozhrani Rozhrani;  // message, file-choice and window interfaces
    // The run's current best redrawn / the lesson cells cleared, for the
    // display dialog while a search exists.
    std::function<void()> PrekresliBeh;
    // The grids' cell size and contents changed: the views refresh.
    std::function<void()> ObnovTabulky;
    // Start of a search as the Start command does it (the wizard's last step).
    std::function<void()> Start;
};

// Each entry shows its dialog modally and returns when it is closed.
struct TDialogyOkna {
    std::function<void(TKontextDialogu&)> NovyRozvrh;  // the wizard (NovyBtn, MS_novy)
    std::function<void(TKontextDialogu&)> NastaveniGA;  // MG_nastav
    std::function<void(TKontextDialogu&)> Ucitele;      // MD_sezuc
    std::function<void(TKontextDialogu&)> Predmety;     // MD_predmety
    std::function<void(TKontextDialogu&)> Skupiny;      // MD_nastav
    std::function<void(TKontextDialogu&)> Cas;          // MZ_cas
    std::function<void(TKontextDialogu&)> Vzhled;       // MZ_moznosti
};

// The dialogs the program has; defined in src/dialogs/.
TDialogyOkna DialogyProgramu();

}  // namespace tabulon
