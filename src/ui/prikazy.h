#pragma once
// The window's commands as one table: each command is one row — its name,
// menu, caption, shortcut, icon, hint, place on the toolbar, the run states
// in which it is enabled and what it does. Menus, the toolbar and the
// enabling are built from the rows, one QAction per command, shared by the
// menu and the toolbar. The dialogs layer contributes the rows of the data
// forms (PrikazyDialogu in dialogs/dialogy_programu.cpp, handed over by
// app/main.cpp), so a new data dialog is one row there and one form.
#include <QFlags>
#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/nastaveni.h"
#include "model/rozhrani.h"
#include "ui/dokument.h"
#include "ui/ikony.h"

namespace tabulon {

// What a dialog works with: its parent (it is placed over that window), the
// document, the core's interfaces for the boxes and file choices, and the
// Start command as the window runs it (the wizard's last step).
struct TKontextDialogu {
    QWidget* Rodic = nullptr;
    TDokument* Dok = nullptr;
    TRozhrani Rozhrani;
    std::function<void()> Start;
};

// The run states in which a command is enabled (any combination).
enum class TKdy : unsigned {
    Klid = 1u << 0,         // no search, or a finished one
    Bezi = 1u << 1,         // a search runs
    Pozastaveno = 1u << 2,  // a search is paused
    Vzdy = (1u << 0) | (1u << 1) | (1u << 2),
};
Q_DECLARE_FLAGS(TKdyPovoleno, TKdy)

struct TPrikaz {
    std::string Jmeno;       // the QAction's object name ("MD_sezuc"): tests and tools find it so
    std::string Menu;        // the object name of its menu ("MData")
    QString Popis;           // caption, with its mnemonic ("&Seznam vyučujících...")
    QString Napoveda;        // status-bar hint; "short|long": the tooltip, then the status-bar text
    QKeySequence Zkratka;
    TKdyPovoleno Povoleno = TKdy::Klid;
    bool OddelovacPred = false;  // a separator above it in its menu
    // Opens the command's form modally; returns when it is closed. A row
    // that neither opens a form, nor does anything, nor switches stays disabled. A form's
    // row named as one of the window's own commands ("MS_novy") lends that
    // command its form: the window opens it after its own questions.
    std::function<void(const TKontextDialogu&)> Otevri;

    // The window's own commands (the rows of PrikazyOkna).
    std::function<void()> Proved;
    // A display switch: checkable, its check mark is this settings field,
    // and choosing it stores the mark there (after Proved, when it has one).
    bool TNastaveni::*Prepinac = nullptr;
    std::optional<TIkona> Ikona;
    // Its place on the toolbar, 0 for none; the places grow along the bar,
    // and a new ten starts a new group behind a separator.
    int NaListe = 0;
};

// The menus of the window, in their order: object name and caption.
struct TMenuOkna {
    const char* Jmeno;
    const char* Popis;
};
inline constexpr TMenuOkna kMenuOkna[] = {
    {"MSoubor", "&Soubor"}, {"MGA", "Ovládání &GA"}, {"MData", "&Data"}, {"MZobrazit", "&Zobrazit"},
    {"MHelp", "&Nápověda"},
};

// The whole table: the window's rows with the forms' rows merged in. A form
// row named as a window row gives that row its Otevri; any other goes to the
// end of its menu.
std::vector<TPrikaz> SlozPrikazy(std::vector<TPrikaz> okna, std::vector<TPrikaz> dialogu);

// A row with its name, menu, caption, hint (UTF-8), shortcut and run states;
// the caller adds what it does.
TPrikaz NovyPrikaz(const char* jmeno, const char* menu, const char* popis, const char* napoveda,
                   const QKeySequence& zkratka, TKdyPovoleno povoleno);

// Enabled in the run state `stav` (the run control's states, as TKdy).
bool Povolen(const TPrikaz& p, TKdy stav);

}  // namespace tabulon

Q_DECLARE_OPERATORS_FOR_FLAGS(tabulon::TKdyPovoleno)
