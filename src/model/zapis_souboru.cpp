/*
 * Path helpers, plus a whole-file write that puts the bytes into a temporary file beside the
 * target and renames it over the target, so a failed write leaves the old file as it was.
 */
#include "model/zapis_souboru.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace tabulon {

std::string NormalizujCestu(std::string_view jmeno) {
    std::string s(jmeno);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string JmenoBezSlozky(std::string_view jmeno) {
    // Both separators count, because the name may not be normalised: "C:\d\x.txt" and "C:/d/x.txt"
    // both give "x.txt", and a name with no separator comes back whole.
    const auto pozice = jmeno.find_last_of("/\\");
    return std::string(pozice == std::string_view::npos ? jmeno : jmeno.substr(pozice + 1));
}

bool ZapisSouborBezpecne(const std::string& jmeno, std::string_view obsah) {
    namespace fs = std::filesystem;
    const fs::path cil(NormalizujCestu(jmeno));
    // A name ending in a separator, such as "a/", has an empty filename and is refused before
    // anything is written.
    if (cil.filename().empty()) return false;
    std::error_code chyba;
    if (fs::is_directory(cil, chyba)) return false;

    std::random_device nahoda;
    fs::path docasny = cil;
    // For example, the target a/b.txt becomes a/b.txt.tmp plus a number below one million, so the
    // temporary file lands in the target's own folder.
    docasny += ".tmp" + std::to_string(nahoda() % 1000000u);
    {
        std::ofstream f(docasny, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
        f.flush();
        if (!f) {
            f.close();
            fs::remove(docasny, chyba);
            return false;
        }
    }
    // If the rename fails, only the temporary file is removed and the target keeps its previous
    // contents.
    fs::rename(docasny, cil, chyba);
    if (chyba) {
        fs::remove(docasny, chyba);
        return false;
    }
    return true;
}

}  // namespace tabulon
