// Where config.ini and the user's files live: beside a program the user can
// write, in the user's XDG folders when it is installed read-only.
#include "model/umisteni.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "docasna_slozka.h"

namespace tabulon::testy {
namespace {

namespace fs = std::filesystem;

// A scripted environment: variables from a table, writable folders from a set.
struct Prostredi {
    // Variables the scripted environment knows; a name missing from the table reads as unset
    // (nullopt), which is not the same as a name mapped to an empty string.
    std::map<std::string, std::string> promenne;
    // Folders the writability check answers true for, compared by whole path, so listing a folder
    // says nothing about its subfolders.
    std::set<fs::path> zapisovatelne;
    // Both lambdas capture this, so the Prostredi must outlive every use of the returned
    // TProstrediCest; each test uses it within the same loop iteration.
    TProstrediCest Cesty() const {
        return {[this](const std::string& j) -> std::optional<std::string> {
                    const auto it = promenne.find(j);
                    if (it == promenne.end()) return std::nullopt;
                    return it->second;
                },
                [this](const fs::path& p) { return zapisovatelne.count(p) > 0; }};
    }
};

// Config and data are placed separately, and the fake's writability is plain set membership, so a
// folder's subfolders are not writable unless listed too. Config goes beside the program only when
// the program folder itself is writable, never because XDG_CONFIG_HOME is set. Data stays in
// program/data when data/ is writable. The bezData row shows that a data/ not yet on disk, inside
// a writable folder, also stays beside the program; the "read-only data/" row, where data/ exists
// but is not listed, moves data to Documents/Tabulon.
TEST(Umisteni, ConfigAndDataFollowWhetherTheProgramsFolderCanBeWritten) {
    TDocasnaSlozka tmp;
    const fs::path program = tmp.Cesta() / "usr/lib/tabulon";
    const fs::path home = tmp.Cesta() / "home/jana";
    fs::create_directories(program / "data");
    fs::create_directories(home);
    // A real folder with no data/ inside, so the one case that uses it depends on data/ being
    // absent on disk while the folder is listed as writable.
    const fs::path bezData = tmp.Cesta() / "usb/tabulon";  // a copy without data/
    fs::create_directories(bezData);

    const struct {
        const char* jak;
        fs::path program;
        std::set<fs::path> zapisovatelne;
        std::optional<std::string> xdgConfig;
        fs::path konfig;
        fs::path data;
    } pripady[] = {
        {"a build tree: everything beside the program", program, {program, program / "data"}, std::nullopt,
         program / "config.ini", program / "data"},
        {"XDG_CONFIG_HOME does not move a writable program's settings", program, {program, program / "data"},
         (tmp.Cesta() / "xdg").string(), program / "config.ini", program / "data"},
        {"installed, XDG_CONFIG_HOME unset", program, {}, std::nullopt, home / ".config/tabulon/config.ini",
         home / "Documents/Tabulon"},
        {"installed, XDG_CONFIG_HOME set", program, {}, (tmp.Cesta() / "xdg").string(),
         tmp.Cesta() / "xdg/tabulon/config.ini", home / "Documents/Tabulon"},
        {"installed, XDG_CONFIG_HOME empty", program, {}, std::string(), home / ".config/tabulon/config.ini",
         home / "Documents/Tabulon"},
        {"installed, XDG_CONFIG_HOME relative (ignored)", program, {}, std::string("xdg"),
         home / ".config/tabulon/config.ini", home / "Documents/Tabulon"},
        {"writable program, read-only data/", program, {program}, std::nullopt, program / "config.ini",
         home / "Documents/Tabulon"},
        {"writable data/ in a read-only program folder", program, {program / "data"}, std::nullopt,
         home / ".config/tabulon/config.ini", program / "data"},
        {"writable copy without data/: data/ will be made beside it", bezData, {bezData}, std::nullopt,
         bezData / "config.ini", bezData / "data"},
    };
    // Each case starts a fresh environment with HOME always set; XDG_CONFIG_HOME is added only
    // when the case holds a value, so std::nullopt means unset and std::string() means set but
    // empty, and both give home/.config/tabulon/config.ini.
    for (const auto& c : pripady) {
        Prostredi p;
        p.promenne["HOME"] = home.string();
        if (c.xdgConfig) p.promenne["XDG_CONFIG_HOME"] = *c.xdgConfig;
        p.zapisovatelne = c.zapisovatelne;
        const TUmisteni u = UrciUmisteni(c.program, p.Cesty());
        EXPECT_EQ(u.SouborKonfigu, c.konfig) << c.jak;
        EXPECT_EQ(u.SlozkaDat, c.data) << c.jak;
    }
}

// Precedence: an absolute XDG_DOCUMENTS_DIR variable, else the last valid assignment in
// user-dirs.dirs, else HOME/Documents. A valid value is quoted and either absolute or begins with
// $HOME followed by a slash, which is why "$HOMEX/Ne" is rejected.
TEST(Umisteni, TheDocumentsFolderComesFromTheEnvironmentThenUserDirsThenTheDefault) {
    const struct {
        const char* jak;
        std::optional<std::string> promenna;  // XDG_DOCUMENTS_DIR in the environment
        std::optional<std::string> userDirs;  // user-dirs.dirs in the configuration folder
        const char* ocekavana;                // relative to HOME unless absolute
    } pripady[] = {
        {"nothing: ~/Documents", std::nullopt, std::nullopt, "Documents"},
        {"the environment wins", std::string("/srv/dokumenty"), std::string("XDG_DOCUMENTS_DIR=\"$HOME/Jinde\"\n"),
         "/srv/dokumenty"},
        {"a relative variable is ignored", std::string("Dokumenty"), std::nullopt, "Documents"},
        {"user-dirs.dirs with $HOME", std::nullopt,
         std::string("# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Plocha\"\n"
                     "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n"),
         "Dokumenty"},
        {"user-dirs.dirs with an absolute path and CR LF", std::nullopt,
         std::string("XDG_DOCUMENTS_DIR=\"/data/skola\"\r\n"), "/data/skola"},
        {"a commented line does not count", std::nullopt, std::string("#XDG_DOCUMENTS_DIR=\"$HOME/Ne\"\n"),
         "Documents"},
        {"an unquoted or relative value does not count", std::nullopt,
         std::string("XDG_DOCUMENTS_DIR=$HOME/Ne\nXDG_DOCUMENTS_DIR=\"Ne\"\nXDG_DOCUMENTS_DIR=\"$HOMEX/Ne\"\n"),
         "Documents"},
        {"the last assignment wins", std::nullopt,
         std::string("XDG_DOCUMENTS_DIR=\"$HOME/Prvni\"\nXDG_DOCUMENTS_DIR=\"$HOME/Druhy\"\n"), "Druhy"},
        {"no line break at the end", std::nullopt, std::string("XDG_DOCUMENTS_DIR=\"$HOME/Dok\""), "Dok"},
    };
    // A fresh temporary folder for each case, so a user-dirs.dirs written for one case never leaks
    // into the next; it goes under HOME/.config because no XDG_CONFIG_HOME is set here.
    for (const auto& c : pripady) {
        TDocasnaSlozka tmp;
        const fs::path home = tmp.Cesta() / "home";
        Prostredi p;
        p.promenne["HOME"] = home.string();
        if (c.promenna) p.promenne["XDG_DOCUMENTS_DIR"] = *c.promenna;
        if (c.userDirs) Zapis(home / ".config/user-dirs.dirs", *c.userDirs);
        // A leading '/' marks an absolute expectation taken as it is; anything else is joined to
        // HOME, so "Dokumenty" becomes tmp/home/Dokumenty.
        const fs::path ocekavana = c.ocekavana[0] == '/' ? fs::path(c.ocekavana) : home / c.ocekavana;
        EXPECT_EQ(SlozkaDokumentu(p.Cesty()), ocekavana) << c.jak;
    }
}

TEST(Umisteni, UserDirsIsReadFromXdgConfigHome) {
    TDocasnaSlozka tmp;
    Prostredi p;
    p.promenne["HOME"] = (tmp.Cesta() / "home").string();
    p.promenne["XDG_CONFIG_HOME"] = (tmp.Cesta() / "cfg").string();
    Zapis(tmp.Cesta() / "cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
    Zapis(tmp.Cesta() / "home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Ne\"\n");
    EXPECT_EQ(SlozkaDokumentu(p.Cesty()), tmp.Cesta() / "home/Dokumenty");
    // What user-dirs.dirs cannot hold (a folder, a huge file) leaves the default.
    fs::remove(tmp.Cesta() / "cfg/user-dirs.dirs");
    // A folder standing where user-dirs.dirs should be cannot be read, and the lookup does not
    // fall back to the HOME/.config copy naming Ne; the result is the default home/Documents.
    fs::create_directory(tmp.Cesta() / "cfg/user-dirs.dirs");
    EXPECT_EQ(SlozkaDokumentu(p.Cesty()), tmp.Cesta() / "home/Documents");
}

// The system's check asks the real permissions, as a save would meet them.
TEST(Umisteni, TheSystemsCheckSeesAReadOnlyInstall) {
    // Root is not stopped by permission bits, so the 0555 folders would still count as writable
    // and the installed-layout expectations would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "as root every folder can be written; the table above covers the rule";
    TDocasnaSlozka tmp;
    const fs::path program = tmp.Cesta() / "lib/tabulon";
    fs::create_directories(program / "data");
    ::chmod((program / "data").c_str(), 0555);
    ::chmod(program.c_str(), 0555);
    // Starts from the real environment and replaces only the variable lookup, so writability comes
    // from the real permissions while HOME points into the temporary folder and both XDG variables
    // read as unset.
    TProstrediCest p = ProstrediSystemu();
    // Copies the real lookup before p.Promenna is overwritten; calling p.Promenna inside the new
    // lambda, which captures by reference, would call itself.
    const auto systemova = p.Promenna;
    p.Promenna = [&](const std::string& j) -> std::optional<std::string> {
        if (j == "HOME") return (tmp.Cesta() / "home").string();
        if (j == "XDG_CONFIG_HOME" || j == "XDG_DOCUMENTS_DIR") return std::nullopt;
        return systemova(j);
    };
    // With both folders at 0555 the real check finds neither writable, which gives the installed
    // layout under HOME.
    const TUmisteni u = UrciUmisteni(program, p);
    EXPECT_EQ(u.SouborKonfigu, tmp.Cesta() / "home/.config/tabulon/config.ini");
    EXPECT_EQ(u.SlozkaDat, tmp.Cesta() / "home/Documents/Tabulon");

    ::chmod(program.c_str(), 0755);
    ::chmod((program / "data").c_str(), 0755);
    // The same environment after 0755 gives the build-tree layout. Restoring write permission also
    // lets the temporary folder delete data/ and its parent when it is cleaned up.
    const TUmisteni w = UrciUmisteni(program, p);
    EXPECT_EQ(w.SouborKonfigu, program / "config.ini");
    EXPECT_EQ(w.SlozkaDat, program / "data");
}

// ZajistiSlozku makes missing parents (a and b), returns true for a folder that already exists,
// and returns false when a path component is a regular file.
TEST(Umisteni, ZajistiSlozkuCreatesTheFolderOrSaysItCannot) {
    TDocasnaSlozka tmp;
    EXPECT_TRUE(ZajistiSlozku(tmp.Cesta() / "a/b/Tabulon"));
    EXPECT_TRUE(fs::is_directory(tmp.Cesta() / "a/b/Tabulon"));
    EXPECT_TRUE(ZajistiSlozku(tmp.Cesta() / "a/b/Tabulon"));  // already there
    Zapis(tmp.Cesta() / "soubor", "x");
    EXPECT_FALSE(ZajistiSlozku(tmp.Cesta() / "soubor/Tabulon"));
}

}  // namespace
}  // namespace tabulon::testy
