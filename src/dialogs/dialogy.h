#pragma once
// What the main window calls for its dialog commands. Each dialog is made
// anew, shown modally over `rodic` and destroyed when it closes; every box
// and file choice goes through the interfaces in `p`.
#include <vector>

#include "dialogs/prostredi.h"
#include "dialogs/vzhled_form.h"
#include "ui/prikazy.h"

class QWidget;

namespace tabulon {

// The command rows of the data forms, which app/main.cpp hands to the window
// (TVolbyOkna::Prikazy): a new data dialog is one row here and its form.
std::vector<TPrikaz> PrikazyDialogu();

// "&Seznam vyučujících...", "&Nastavení rozvrhů...", "&Třídy a předměty...",
// "&Nastavení GA...": true when the dialog closed through OK (the data may
// have changed; VstupUlozen says whether they did).
bool SpustUcitele(QWidget* rodic, TProstredi& p);
bool SpustSkupiny(QWidget* rodic, TProstredi& p);
bool SpustTridy(QWidget* rodic, TProstredi& p);
bool SpustNastaveniGA(QWidget* rodic, TProstredi& p);
// "&Nastavení času...": true when the labels were stored.
bool SpustCas(QWidget* rodic, TProstredi& p);
// "&Možnosti zobrazení...": true when the settings were stored; the window
// then applies BunkaSirka / BunkaVyska to its grids.
bool SpustVzhled(QWidget* rodic, TProstredi& p, TVyberBarvy vyberBarvy = VyberBarvuQt);
// The new-timetable wizard, after the window's own questions about unsaved
// data. Step 7 starts the search through p.Hlavni->SpustGenerovani().
void SpustPruvodce(QWidget* rodic, TProstredi& p, TVyberBarvy vyberBarvy = VyberBarvuQt);

}  // namespace tabulon
