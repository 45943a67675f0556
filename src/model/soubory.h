#pragma once
// Whole-file reads with a size cap, and saves that never leave a half-written
// file behind: the new content goes to a temporary file in the same folder,
// which then replaces the old one in a single rename.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "model/vysledek.h"

namespace tabulon {

enum class TStavCteni { Ok, Chybi, NelzeCist, NeniSoubor, PrilisVelky };

// The one policy for reading outside files: a regular file only (a link to
// one is fine), opened so that it cannot block, read whole unless it is
// larger than maxBajtu. A reader reports anything but Ok and Chybi as
// kZpravaNelzeOtevrit.
TStavCteni NactiSoubor(const std::filesystem::path& cesta, std::size_t maxBajtu, std::string& obsah);

// The write(2) a save puts its bytes through. A save is given one only by a
// test that wants to see a full disk or an I/O error; null is write(2).
using TFunkceZapisu = ssize_t (*)(int, const void*, std::size_t);

// Why a save failed, in the terms the user can act on.
enum class TDuvodUlozeni {
    Zadny,
    JeSlozka,         // the name is a folder's
    NeniSoubor,       // a device, a pipe, a socket
    SouborJenProCteni,
    ChybiSlozka,
    SlozkaBezPrava,   // no permission to create a file in the folder
    DiskJenProCteni,  // a read-only file system
    PlnyDisk,         // no space, or the quota is used up
    DlouheJmeno,
    SmyckaOdkazu,
    ChybaDisku,       // an I/O error
    Jiny,
};

struct TChybaUlozeni {
    TDuvodUlozeni Duvod = TDuvodUlozeni::Zadny;
    int Errno = 0;  // the system's code behind it, 0 for a check of the program's own
    std::filesystem::path Slozka;  // the folder written into, when a link led elsewhere
};

// Writes obsah to cesta through a temporary file (created exclusively under
// an unpredictable name in the same folder) and a rename; false on any
// error, in which case the old file (if any) is untouched and no temporary
// file is left. Through a symbolic link, the file it names is written (and
// created if missing); the link stays.
bool ZapisBezpecne(const std::filesystem::path& cesta, std::string_view obsah, TFunkceZapisu zapis = nullptr);
// The same, saying why it failed (Duvod Zadny on success).
TChybaUlozeni ZapisBezpecneDuvod(const std::filesystem::path& cesta, std::string_view obsah,
                                 TFunkceZapisu zapis = nullptr);
// The same, as the file operations report it: "Soubor se nepodařilo uložit."
// followed by the file, the reason and what to do.
TVysledek ZapisSouboru(const std::filesystem::path& cesta, std::string_view obsah, TFunkceZapisu zapis = nullptr);

// The whole message of a failed save of cesta (lines joined by CR LF).
std::string ZpravaNelzeUlozit(const std::filesystem::path& cesta, const TChybaUlozeni& chyba);
TVysledek VysledekNelzeUlozit(const std::filesystem::path& cesta, const TChybaUlozeni& chyba);

}  // namespace tabulon
