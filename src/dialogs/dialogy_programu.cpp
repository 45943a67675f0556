// The table of the program's data-entry dialogs. An entry left empty keeps
// its command disabled in the main window.
#include "ui/dialogy_okna.h"

namespace tabulon {

TDialogyOkna DialogyProgramu() { return {}; }

}  // namespace tabulon
