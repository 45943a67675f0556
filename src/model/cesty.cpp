/*
 * String helpers for file names held as UTF-8 text. They split off the folder and the extension at
 * either kind of slash, unify slashes, blank out control characters, convert to and from
 * filesystem paths on Linux, and find the folder of the running program.
 */
#include "model/cesty.h"

#include <algorithm>
#include <system_error>

namespace tabulon {
namespace {
// The index just past the last '/' or '\', or 0 when the name has neither.
std::size_t KonecSlozky(std::string_view jmeno) {
    const auto p = jmeno.find_last_of("/\\");
    return p == std::string_view::npos ? 0 : p + 1;
}
}  // namespace

std::string PriponaSouboru(std::string_view jmeno) {
    const auto zac = KonecSlozky(jmeno);
    const auto tecka = jmeno.rfind('.');
    // A dot that lies in the folder part does not count: "a.b/c" has no extension. A leading dot
    // does count, so ".cfg" is all extension, and "x." gives ".".
    if (tecka == std::string_view::npos || tecka < zac) return {};
    return std::string(jmeno.substr(tecka));
}

std::string BezPripony(std::string_view jmeno) {
    // The extension includes its dot, so cutting its length off "a.txt" leaves "a".
    return std::string(jmeno.substr(0, jmeno.size() - PriponaSouboru(jmeno).size()));
}

std::string SVychoziPriponou(std::string_view jmeno, std::string_view pripona) {
    std::string s(jmeno);
    if (PriponaSouboru(jmeno).empty()) s += pripona;
    return s;
}

std::string JmenoBezSlozky(std::string_view jmeno) {
    return std::string(jmeno.substr(KonecSlozky(jmeno)));
}

std::string SJednotnymiLomitky(std::string_view jmeno) {
    std::string s(jmeno);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::filesystem::path CestaZUtf8(std::string_view jmeno) {
    // Linux paths are bytes; UTF-8 in, UTF-8 out.
    return std::filesystem::path(std::string(jmeno));
}

std::string CistaCesta(std::string_view jmeno) {
    std::string r;
    r.reserve(jmeno.size());
    for (std::size_t i = 0; i < jmeno.size(); ++i) {
        const auto b = static_cast<unsigned char>(jmeno[i]);
        // C0 control bytes and DEL each become a space.
        if (b < 0x20 || b == 0x7F) {
            r += ' ';
        } else if (b == 0xC2 && i + 1 < jmeno.size() && static_cast<unsigned char>(jmeno[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(jmeno[i + 1]) <= 0x9F) {
            r += ' ';
            ++i;
        } else {
            r += jmeno[i];
        }
    }
    return r;
}

std::string Utf8ZCesty(const std::filesystem::path& cesta) { return cesta.string(); }

std::filesystem::path SlozkaSpustitelneho() {
    std::error_code ec;
    // If the link cannot be read, the current directory is used, and "." if even that fails.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return exe.parent_path();
    auto cwd = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : cwd;
}

}  // namespace tabulon
