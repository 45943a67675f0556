#pragma once
// The program settings file config.ini in the program's folder.
#include <filesystem>

#include "model/ini_soubor.h"
#include "model/nastaveni.h"

namespace tabulon {

// n.SouborKonfigu, or config.ini in n.SlozkaProgramu when it is not set.
std::filesystem::path CestaKonfigu(const TNastaveni& n);

// Reads every key (a missing file
// or key gives the default), resolves the three relative default file names
// into the program's folder and splits the labels. Never fails; says how the
// file read (a caller that names the file may refuse it unless Ok).
TIniSoubor::Stav NactiKonfig(TNastaveni& n, const std::filesystem::path& soubor);
void NactiKonfig(TNastaveni& n);
// The same from a file already read.
void CtiKonfig(TNastaveni& n, const TIniSoubor& ini);

// Writes every key, keeping the file's other lines; says why a save failed.
// The one without a file name writes CestaKonfigu(n), making a missing folder
// of n.SouborKonfigu (the user's configuration folder) first.
TVysledek UlozKonfig(const TNastaveni& n, const std::filesystem::path& soubor, TFunkceZapisu zapis = nullptr);
TVysledek UlozKonfig(const TNastaveni& n);
// Sets every key in ini, keeping its other lines.
void ZapisKonfig(const TNastaveni& n, TIniSoubor& ini);

// ZahlDny -> NazvyDnu[1..7], ZahlHod -> NazvyHod[1..14]: pieces between "|",
// each cut to 10 characters and kept to the rule of names (model/nazvy.h);
// missing pieces give empty labels.
void RozdelZahlavi(TNastaveni& n);

}  // namespace tabulon
