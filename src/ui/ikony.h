#pragma once
// The pictures of the toolbar and the program's icon, drawn in code so the
// program needs no image plugin.
#include <QIcon>

namespace tabulon {

enum class TIkona { Novy, Otevrit, Ulozit, Start, Pauza, Stop, OtevritRozvrhy, UlozitRozvrhy, Napoveda };

QIcon Ikona(TIkona ikona);
QIcon IkonaProgramu();

}  // namespace tabulon
