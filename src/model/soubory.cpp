#include "model/soubory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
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
    // Only a regular file: a pipe, a device or a folder is refused before it
    // is opened, and the open cannot block (a pipe without a writer would
    // wait for ever); what was opened is checked again, in case the name was
    // swapped in between.
    struct stat st {};
    if (::stat(cesta.c_str(), &st) != 0)
        return (errno == ENOENT || errno == ENOTDIR) ? TStavCteni::Chybi : TStavCteni::NelzeCist;
    if (!S_ISREG(st.st_mode)) return TStavCteni::NeniSoubor;
    const int fd = ::open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return TStavCteni::NelzeCist;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return TStavCteni::NeniSoubor;
    }
    // Read in pieces rather than trusting the reported size.
    TStavCteni vysledek = TStavCteni::Ok;
    char buf[65536];
    for (;;) {
        const auto n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            vysledek = TStavCteni::NelzeCist;
            break;
        }
        if (n == 0) break;
        if (obsah.size() + static_cast<std::size_t>(n) > maxBajtu) {
            vysledek = TStavCteni::PrilisVelky;
            break;
        }
        obsah.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (vysledek != TStavCteni::Ok) obsah.clear();
    return vysledek;
}

namespace {

// The file a save writes: the name itself, or the file a (chain of) symbolic
// link(s) names, even one that does not exist yet. The link is never
// replaced: the rename happens in the target's folder. Nothing when the
// chain is too long.
std::optional<std::filesystem::path> CilUlozeni(const std::filesystem::path& jmeno) {
    std::filesystem::path cesta = jmeno;
    for (int skoku = 0; skoku < 40; ++skoku) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(cesta, ec))) return cesta;
        auto cil = std::filesystem::read_symlink(cesta, ec);
        if (ec) return std::nullopt;
        cesta = cil.is_absolute() ? cil : cesta.parent_path() / cil;
    }
    return std::nullopt;
}

}  // namespace

bool ZapisBezpecne(const std::filesystem::path& cil, std::string_view obsah, TFunkceZapisu zapis) {
    if (!zapis) zapis = ::write;
    std::error_code ec;
    // A link is followed, so the rename replaces the file it names, not the link.
    const auto cesta = CilUlozeni(cil).value_or(std::filesystem::path());
    if (cesta.empty()) return false;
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
    // A short name: the target's own may be as long as a name can be.
    std::string vzor = (slozka / ".tabulon-XXXXXX").string();
    const int fd = ::mkstemp(vzor.data());
    if (fd < 0) return false;
    bool ok = true;
    const char* p = obsah.data();
    std::size_t zbyva = obsah.size();
    while (ok && zbyva > 0) {
        const auto n = zapis(fd, p, zbyva);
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

TVysledek ZapisSouboru(const std::filesystem::path& cesta, std::string_view obsah, TFunkceZapisu zapis) {
    if (ZapisBezpecne(cesta, obsah, zapis)) return {};
    return VysledekNelzeUlozit();
}

}  // namespace tabulon
