#pragma once
// The window's commands as one table: each command is one row — its name,
// menu, caption, shortcut, hint, the run states in which it is enabled and
// what it does. Menus, the toolbar and the enabling are built from the
// rows, one QAction per command. The dialogs layer contributes the rows of
// the data forms (dialogs/dialogy_programu.cpp), so a new data dialog is
// one row there and one form.
#include <QFlags>
#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "model/rozhrani.h"
#include "ui/dokument.h"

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
    QString Napoveda;        // status-bar hint
    QKeySequence Zkratka;
    TKdyPovoleno Povoleno = TKdy::Klid;
    bool OddelovacPred = false;  // a separator above it in its menu
    // Opens the command's form modally; returns when it is closed.
    std::function<void(const TKontextDialogu&)> Otevri;
};

}  // namespace tabulon

Q_DECLARE_OPERATORS_FOR_FLAGS(tabulon::TKdyPovoleno)
