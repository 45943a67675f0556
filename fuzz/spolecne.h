#pragma once
// Shared by the fuzz targets: a scratch folder (on a memory file system when
// there is one, since every input is written and read back several times)
// and the way a broken round trip is reported.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace tabulon::fuzz {

inline const std::filesystem::path& Slozka() {
    static const std::filesystem::path slozka = [] {
        std::error_code ec;
        std::filesystem::path zaklad = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
        auto p = zaklad / ("tabulon-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        std::atexit([] {
            std::error_code e;
            std::filesystem::remove_all(Slozka(), e);
        });
        return p;
    }();
    return slozka;
}

// A fresh name in the scratch folder: nothing of an earlier input is left there.
inline std::string Soubor(const char* jmeno) {
    const auto p = Slozka() / jmeno;
    std::error_code ec;
    std::filesystem::remove(p, ec);
    return p.string();
}

inline std::string Zapis(const char* jmeno, const std::uint8_t* data, std::size_t velikost) {
    const auto p = Soubor(jmeno);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(velikost));
    return p;
}

// libFuzzer keeps the input that aborts as a crash.
[[noreturn]] inline void Selhani(std::string_view co) {
    std::fprintf(stderr, "\n*** round trip broken: %.*s\n", static_cast<int>(co.size()), co.data());
    std::abort();
}

inline void Over(bool podminka, std::string_view co) {
    if (!podminka) Selhani(co);
}

}  // namespace tabulon::fuzz
