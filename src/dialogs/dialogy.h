#pragma once
// The data forms as the window's commands. Each form is made anew, shown
// modally over the context's window and destroyed when it closes; it stores
// into the context's document and announces what it changed there.
#include <functional>
#include <vector>

#include "ui/prikazy.h"

namespace tabulon {

// One row per data form: "&Nastavení GA...", "&Seznam vyučujících...",
// "&Třídy a předměty...", "&Nastavení rozvrhů...", "&Nastavení času...",
// "&Možnosti zobrazení...". A new data dialog is one row here and one form.
std::vector<TPrikaz> PrikazyDialogu();

// The new-timetable wizard, run by the window's "new" command after its own
// questions about unsaved data. Its last step starts the search through the
// context's Start.
std::function<void(const TKontextDialogu&)> PruvodceProgramu();

}  // namespace tabulon
