#pragma once
// A temporary folder that a test owns, and whole-file helpers.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace tabulon::testy {

// A fresh folder under the system's temporary folder, removed with
// everything in it (read-only parts included) when the object goes.
class TDocasnaSlozka {
public:
    TDocasnaSlozka() {
        std::random_device rd;
        cesta_ = std::filesystem::temp_directory_path() /
                 ("tabulon-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(cesta_);
    }
    ~TDocasnaSlozka() {
        std::error_code ec;
        for (const auto& p : std::filesystem::recursive_directory_iterator(cesta_, ec))
            std::filesystem::permissions(p.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(cesta_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(cesta_, ec);
    }
    TDocasnaSlozka(const TDocasnaSlozka&) = delete;
    TDocasnaSlozka& operator=(const TDocasnaSlozka&) = delete;

    const std::filesystem::path& Cesta() const { return cesta_; }
    // A name inside the folder, as the program's file names are: a string.
    std::string operator/(const std::string& jmeno) const { return (cesta_ / jmeno).string(); }

private:
    std::filesystem::path cesta_;
};

// The whole file (empty when it cannot be read).
inline std::string Precti(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Writes the bytes, creating the folders on the way.
inline void Zapis(const std::filesystem::path& p, const std::string& obsah) {
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
}

}  // namespace tabulon::testy
