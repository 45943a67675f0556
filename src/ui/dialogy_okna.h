#pragma once
// How the main window reaches the data-entry dialogs. The window knows only
// this table: a command whose entry is empty stays disabled, so the window
// works before (and without) any of the dialogs.
#include <QWidget>
#include <functional>

#include "ui/prikazy.h"

namespace tabulon {

// Each entry shows its dialog modally and returns when it is closed.
struct TDialogyOkna {
    std::function<void(const TKontextDialogu&)> NovyRozvrh;  // the wizard (NovyBtn, MS_novy)
    std::function<void(const TKontextDialogu&)> NastaveniGA;  // MG_nastav
    std::function<void(const TKontextDialogu&)> Ucitele;      // MD_sezuc
    std::function<void(const TKontextDialogu&)> Predmety;     // MD_predmety
    std::function<void(const TKontextDialogu&)> Skupiny;      // MD_nastav
    std::function<void(const TKontextDialogu&)> Cas;          // MZ_cas
    std::function<void(const TKontextDialogu&)> Vzhled;       // MZ_moznosti
};

// The dialogs the program has; defined in src/dialogs/.
TDialogyOkna DialogyProgramu();

}  // namespace tabulon
