/*
 * A test makes a DocasnaSlozka, builds paths in it with operator/, writes inputs with Zapis and
 * reads outputs back whole with Precti. The folder and everything in it is removed when the object
 * goes out of scope. Each fake implements one model interface and records its calls in public
 * members for the test to inspect afterwards. FalesneZpravy takes its scripted answers in order,
 * while FalesnyVyber gives the same choice to every dialog.
 */
#pragma once
// Shared by the file tests: a temporary folder, whole-file helpers and
// scripted fakes of the user interfaces.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/rozhrani.h"

namespace tabulon::test {

class DocasnaSlozka {
public:
    // The name joins two random_device values, so parallel tests get separate folders.
    DocasnaSlozka() {
        std::random_device rd;
        cesta_ = std::filesystem::temp_directory_path() /
                 ("tabulon-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(cesta_);
    }
    // Owner permissions are added back first so that remove_all can enter folders a test made
    // read-only. The error_code overloads keep the destructor from throwing.
    ~DocasnaSlozka() {
        std::error_code ec;
        std::filesystem::permissions(cesta_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(cesta_, ec);
    }
    // Not copyable, so only one object ever removes the folder.
    DocasnaSlozka(const DocasnaSlozka&) = delete;
    DocasnaSlozka& operator=(const DocasnaSlozka&) = delete;

    const std::filesystem::path& Cesta() const { return cesta_; }
    // Returns a string rather than a path, so results can be joined straight into commands and
    // messages.
    std::string operator/(const std::string& jmeno) const { return (cesta_ / jmeno).string(); }

private:
    std::filesystem::path cesta_;
};

// Reads in binary, so CRLF survives. A file that cannot be opened gives an empty string.
inline std::string Precti(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Creates the missing parent folders and replaces any existing contents byte for byte.
inline void Zapis(const std::filesystem::path& p, const std::string& obsah) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
}

struct ZaznamZpravy {
    DruhZpravy druh;
    std::string text;
};

// Records every box; answers from a script, OK / No when it runs out.
class FalesneZpravy final : public IZpravy {
public:
    // Every call is recorded before the answer is chosen. When the script is empty, the
    // confirmation kinds get No and every other kind gets Ok.
    Odpoved Zobraz(DruhZpravy druh, const std::string& text) override {
        zpravy.push_back({druh, text});
        if (!odpovedi.empty()) {
            auto o = odpovedi.front();
            odpovedi.pop_front();
            return o;
        }
        return (druh == DruhZpravy::Potvrzeni || druh == DruhZpravy::PotvrzeniStorno) ? Odpoved::Ne : Odpoved::Ok;
    }
    std::vector<ZaznamZpravy> zpravy;
    std::deque<Odpoved> odpovedi;
};

struct VolaniVyberu {
    bool otevrit;
    std::string filtry;
    int filtr;
    std::string jmeno;
};

// Records every dialog; answers with the scripted choice (nothing = cancel).
class FalesnyVyber final : public IVyberSouboru {
public:
    // Both dialogs record their arguments, with otevrit telling open from save, and return the
    // same volba each time.
    std::optional<TVybranySoubor> Otevrit(const std::string& f, int i, const std::string& j) override {
        volani.push_back({true, f, i, j});
        return volba;
    }
    std::optional<TVybranySoubor> Ulozit(const std::string& f, int i, const std::string& j) override {
        volani.push_back({false, f, i, j});
        return volba;
    }
    std::optional<TVybranySoubor> volba;
    std::vector<VolaniVyberu> volani;
};

class FalesneOkno final : public IOkno {
public:
    // Only the last title and the number of event-processing calls are kept; banner and status
    // text are dropped.
    void NastavTitulek(const std::string& t) override { titulek = t; }
    void NastavBanner(const std::string&) override {}
    void NastavStav(const std::string&) override {}
    void ZpracujUdalosti() override { ++udalosti; }
    std::string titulek;
    int udalosti = 0;
};

}  // namespace tabulon::test
