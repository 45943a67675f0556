#pragma once
// Where the program keeps its settings and where the user's files go by
// default. Installed into a folder the user cannot write (/usr/lib/tabulon),
// the program keeps config.ini in the user's configuration folder and offers
// the user's documents folder for problems, timetables, pages and run
// reports; run from a folder the user can write (a build tree, a copy on a
// USB stick), everything stays beside the program as it always did.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tabulon {

// What the rules look at: the environment and whether a folder can be
// written. Tests give their own; the program the system's.
struct TProstrediCest {
    std::function<std::optional<std::string>(const std::string&)> Promenna;
    std::function<bool(const std::filesystem::path&)> Zapisovatelna;
};

// getenv (HOME falls back to the password database) and access(W_OK), which
// asks about the real user, as a save would.
TProstrediCest ProstrediSystemu();

struct TUmisteni {
    std::filesystem::path SouborKonfigu;  // config.ini, read at start and written at the end
    std::filesystem::path SlozkaDat;      // the default folder of the user's files
};

// config.ini beside the program when its folder can be written, otherwise
// $XDG_CONFIG_HOME/tabulon/config.ini (~/.config when unset or relative).
// The program's data/ when it can be written (or is missing in a folder that
// can), otherwise a "Tabulon" folder in the documents folder.
TUmisteni UrciUmisteni(const std::filesystem::path& slozkaProgramu,
                       const TProstrediCest& prostredi = ProstrediSystemu());

// $XDG_CONFIG_HOME, or ~/.config when unset, empty or relative.
std::filesystem::path SlozkaKonfiguraceUzivatele(const TProstrediCest& prostredi);
// $XDG_DOCUMENTS_DIR from the environment, else its line in
// user-dirs.dirs of the configuration folder, else ~/Documents.
std::filesystem::path SlozkaDokumentu(const TProstrediCest& prostredi);

// Creates the folder (and its parents) when it is missing; false when it
// still does not exist.
bool ZajistiSlozku(const std::filesystem::path& slozka);

}  // namespace tabulon
