#include "model/soubory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace tabulon {
namespace {

// The process's file-creation mask, read without changing it (umask() would
// change it for every thread for a moment).
mode_t MaskaProcesu() {
    std::ifstream f("/proc/self/status");
    std::string radek;
    while (std::getline(f, radek))
        if (radek.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(radek.c_str() + 6, nullptr, 8));
    return 022;
}

}  // namespace

TStavCteni NactiSoubor(const std::filesystem::path& cesta, std::size_t maxBajtu, std::string& obsah) {
    obsah.clear();
    std::error_code ec;
    const auto stav = std::filesystem::status(cesta, ec);
    if (ec || !std::filesystem::exists(stav)) return TStavCteni::Chybi;
    if (std::filesystem::is_directory(stav)) return TStavCteni::NelzeCist;
    std::ifstream f(cesta, std::ios::binary);
    if (!f) return TStavCteni::NelzeCist;
    // Read in pieces rather than trusting the reported size (pipes, /proc).
    char buf[65536];
    while (f) {
        f.read(buf, sizeof buf);
        const auto n = static_cast<std::size_t>(f.gcount());
        if (obsah.size() + n > maxBajtu) {
            obsah.clear();
            return TStavCteni::PrilisVelky;
        }
        obsah.append(buf, n);
    }
    if (f.bad()) {
        obsah.clear();
        return TStavCteni::NelzeCist;
    }
    return TStavCteni::Ok;
}

bool ZapisBezpecne(const std::filesystem::path& cil, std::string_view obsah) {
    std::error_code ec;
    // A link is followed, so the rename replaces the file it names, not the link.
    auto cesta = cil;
    if (std::filesystem::is_symlink(cil, ec)) {
        cesta = std::filesystem::weakly_canonical(cil, ec);
        if (ec) return false;
    }
    // Only a regular file may be replaced: never a device, a pipe or a folder.
    const auto stav = std::filesystem::status(cesta, ec);
    if (std::filesystem::exists(stav) && !std::filesystem::is_regular_file(stav)) return false;
    // A file that could not be opened for writing is not replaced either: the
    // rename would get round its read-only mark (which binds even root here).
    if (std::filesystem::exists(stav) &&
        (::access(cesta.c_str(), W_OK) != 0 ||
         (stav.permissions() & (std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                std::filesystem::perms::others_write)) == std::filesystem::perms::none))
        return false;
    const auto slozka = cesta.has_parent_path() ? cesta.parent_path() : std::filesystem::path(".");
    std::string vzor = (slozka / ("." + cesta.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(vzor.data());
    if (fd < 0) return false;
    bool ok = true;
    const char* p = obsah.data();
    std::size_t zbyva = obsah.size();
    while (ok && zbyva > 0) {
        const auto n = ::write(fd, p, zbyva);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else {
            p += n;
            zbyva -= static_cast<std::size_t>(n);
        }
    }
    // mkstemp creates 0600: keep the old file's permissions, else those a new
    // file gets under the process's mask.
    if (ok) {
        struct stat st {};
        const mode_t prava = ::stat(cesta.c_str(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~MaskaProcesu());
        ::fchmod(fd, prava);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(vzor.c_str(), cesta.c_str()) != 0) ok = false;
    if (!ok) ::unlink(vzor.c_str());
    return ok;
}

TVysledek ZapisSouboru(const std::filesystem::path& cesta, std::string_view obsah) {
    if (ZapisBezpecne(cesta, obsah)) return {};
    return VysledekNelzeUlozit();
}

}  // namespace tabulon
