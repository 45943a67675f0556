#pragma once
// Whole-file reads with a size cap, and saves that never leave a half-written
// file behind: the new content goes to a temporary file in the same folder,
// which then replaces the old one in a single rename.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/vysledek.h"

namespace tabulon {

enum class TStavCteni { Ok, Chybi, NelzeCist, PrilisVelky };

// Reads the whole file unless it is larger than maxBajtu.
TStavCteni NactiSoubor(const std::filesystem::path& cesta, std::size_t maxBajtu, std::string& obsah);

// Writes obsah to cesta through a temporary file and a rename; false on any
// error, in which case the old file (if any) is untouched.
bool ZapisBezpecne(const std::filesystem::path& cesta, std::string_view obsah);
// The same, as the file operations report it: "Soubor se nepodařilo uložit."
TVysledek ZapisSouboru(const std::filesystem::path& cesta, std::string_view obsah);

}  // namespace tabulon
