/*
 * Decides where config.ini and the user's files go, from the environment and folder writability
 * supplied through TProstrediCest, so tests can swap in their own. UrciUmisteni keeps both beside
 * the program when its folders can be written. Otherwise it falls back to the XDG configuration
 * and documents folders, resolved through environment variables, user-dirs.dirs and the home
 * folder.
 */
#include "model/umisteni.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "model/soubory.h"

namespace tabulon {
namespace {

// A user-dirs.dirs that does not read back as Ok, including one over this size, is treated as
// absent, and the documents folder falls back to ~/Documents.
constexpr std::size_t kMaxUserDirs = 64 * 1024;

// Only an absolute path counts: the XDG rules tell to ignore relative ones.
std::optional<std::filesystem::path> AbsolutniPromenna(const TProstrediCest& p, const std::string& jmeno) {
    // A missing Promenna function reads as an unset variable, as does an empty or relative value.
    const auto h = p.Promenna ? p.Promenna(jmeno) : std::nullopt;
    if (!h || h->empty() || (*h)[0] != '/') return std::nullopt;
    return std::filesystem::path(*h);
}

std::filesystem::path Domov(const TProstrediCest& p) {
    if (auto h = AbsolutniPromenna(p, "HOME")) return *h;
    // No home at all: the working folder is the least surprising place.
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    // When even the working folder cannot be found, "/" is used so that a path is always returned.
    return ec ? std::filesystem::path("/") : cwd;
}

// The value of XDG_DOCUMENTS_DIR in user-dirs.dirs: a shell assignment
// XDG_DOCUMENTS_DIR="$HOME/Dokumenty" or ="/abs/path", as xdg-user-dirs writes it.
std::optional<std::filesystem::path> ZUserDirs(const TProstrediCest& p) {
    std::string obsah;
    if (NactiSoubor(SlozkaKonfiguraceUzivatele(p) / "user-dirs.dirs", kMaxUserDirs, obsah) != TStavCteni::Ok)
        return std::nullopt;
    constexpr std::string_view kKlic = "XDG_DOCUMENTS_DIR=";
    std::optional<std::filesystem::path> nalezeno;
    std::size_t zac = 0;
    while (zac < obsah.size()) {
        auto konec = obsah.find('\n', zac);
        // A last line without a newline ends at the text's end, and zac then passes size() and
        // stops the loop.
        if (konec == std::string::npos) konec = obsah.size();
        std::string_view r(obsah.data() + zac, konec - zac);
        zac = konec + 1;
        while (!r.empty() && (r.front() == ' ' || r.front() == '\t')) r.remove_prefix(1);
        while (!r.empty() && (r.back() == '\r' || r.back() == ' ' || r.back() == '\t')) r.remove_suffix(1);
        if (!r.starts_with(kKlic)) continue;
        r.remove_prefix(kKlic.size());
        // Only a quoted value counts: XDG_DOCUMENTS_DIR="$HOME/Dokumenty" leaves $HOME/Dokumenty
        // here, while an unquoted value is skipped.
        if (r.size() < 2 || r.front() != '"' || r.back() != '"') continue;
        r = r.substr(1, r.size() - 2);
        std::string hodnota;
        if (r.starts_with("$HOME")) {
            const std::string_view zbytek = r.substr(5);
            // "$HOMEX" is skipped, but "$HOME" alone or "$HOME/Dokumenty" is taken. With
            // HOME=/home/a the latter gives /home/a/Dokumenty.
            if (!zbytek.empty() && zbytek.front() != '/') continue;
            hodnota = Domov(p).string() + std::string(zbytek);
        } else if (!r.empty() && r.front() == '/') {
            hodnota = std::string(r);
        } else {
            continue;
        }
        nalezeno = std::filesystem::path(hodnota);  // the last assignment wins, as in the shell
    }
    return nalezeno;
}

}  // namespace

TProstrediCest ProstrediSystemu() {
    TProstrediCest p;
    p.Promenna = [](const std::string& jmeno) -> std::optional<std::string> {
        if (const char* h = std::getenv(jmeno.c_str())) return std::string(h);
        if (jmeno == "HOME") {
            // The password database is asked only when the HOME variable is unset.
            if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return std::string(pw->pw_dir);
        }
        return std::nullopt;
    };
    p.Zapisovatelna = [](const std::filesystem::path& slozka) {
        // Creating a file in a folder needs search permission (X_OK) as well as write permission.
        return ::access(slozka.c_str(), W_OK | X_OK) == 0;
    };
    return p;
}

std::filesystem::path SlozkaKonfiguraceUzivatele(const TProstrediCest& p) {
    if (auto h = AbsolutniPromenna(p, "XDG_CONFIG_HOME")) return *h;
    return Domov(p) / ".config";
}

std::filesystem::path SlozkaDokumentu(const TProstrediCest& p) {
    if (auto h = AbsolutniPromenna(p, "XDG_DOCUMENTS_DIR")) return *h;
    if (auto h = ZUserDirs(p)) return *h;
    return Domov(p) / "Documents";
}

TUmisteni UrciUmisteni(const std::filesystem::path& slozkaProgramu, const TProstrediCest& p) {
    // A missing Zapisovatelna counts every folder as unwritable, which sends both files to the
    // user's folders.
    const auto zapisovatelna = [&p](const std::filesystem::path& s) { return p.Zapisovatelna && p.Zapisovatelna(s); };
    TUmisteni u;
    const bool programova = zapisovatelna(slozkaProgramu);
    u.SouborKonfigu = programova ? slozkaProgramu / "config.ini"
                                 : SlozkaKonfiguraceUzivatele(p) / "tabulon" / "config.ini";
    const auto data = slozkaProgramu / "data";
    std::error_code ec;
    const bool dataJsou = std::filesystem::exists(data, ec);
    // An existing data/ is judged by its own writability. A missing one is judged by the program
    // folder, where it could be created.
    u.SlozkaDat = (dataJsou ? zapisovatelna(data) : programova) ? data : SlozkaDokumentu(p) / "Tabulon";
    return u;
}

bool ZajistiSlozku(const std::filesystem::path& slozka) {
    std::error_code ec;
    std::filesystem::create_directories(slozka, ec);
    // Errors from create_directories are ignored; the result is whether a directory now exists, so
    // a folder that was already there gives true.
    return std::filesystem::is_directory(slozka, ec);
}

}  // namespace tabulon
