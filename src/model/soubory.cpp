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

#include "model/cesty.h"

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

constexpr const char* kRadaJineJmeno = "Zvolte jiné jméno souboru.";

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

TDuvodUlozeni DuvodChyby(int e) {
    switch (e) {
        case ENOSPC:
        case EDQUOT: return TDuvodUlozeni::PlnyDisk;
        case EROFS: return TDuvodUlozeni::DiskJenProCteni;
        case EACCES:
        case EPERM: return TDuvodUlozeni::SlozkaBezPrava;
        case ENOENT:
        case ENOTDIR: return TDuvodUlozeni::ChybiSlozka;
        case ENAMETOOLONG: return TDuvodUlozeni::DlouheJmeno;
        case ELOOP: return TDuvodUlozeni::SmyckaOdkazu;
        case EISDIR: return TDuvodUlozeni::JeSlozka;
        case EIO: return TDuvodUlozeni::ChybaDisku;
        default: return TDuvodUlozeni::Jiny;
    }
}

TChybaUlozeni ZErrno(int e) { return {DuvodChyby(e), e}; }

std::filesystem::path SlozkaSouboru(const std::filesystem::path& cesta) {
    return cesta.has_parent_path() ? cesta.parent_path() : std::filesystem::path(".");
}

}  // namespace

TChybaUlozeni ZapisBezpecneDuvod(const std::filesystem::path& cil, std::string_view obsah, TFunkceZapisu zapis) {
    if (!zapis) zapis = ::write;
    std::error_code ec;
    // A link is followed, so the rename replaces the file it names, not the link.
    const auto cesta = CilUlozeni(cil).value_or(std::filesystem::path());
    if (cesta.empty()) return {TDuvodUlozeni::SmyckaOdkazu, ELOOP};
    // Only a regular file may be replaced: never a device, a pipe or a folder.
    const auto stav = std::filesystem::status(cesta, ec);
    if (std::filesystem::is_directory(stav)) return {TDuvodUlozeni::JeSlozka, 0};
    if (std::filesystem::exists(stav) && !std::filesystem::is_regular_file(stav)) return {TDuvodUlozeni::NeniSoubor, 0};
    // A file that could not be opened for writing is not replaced either: the
    // rename would get round its read-only mark (which binds even root here).
    if (std::filesystem::exists(stav)) {
        if (::access(cesta.c_str(), W_OK) != 0)
            return errno == EROFS ? ZErrno(EROFS) : TChybaUlozeni{TDuvodUlozeni::SouborJenProCteni, errno};
        if ((stav.permissions() & (std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write)) == std::filesystem::perms::none)
            return {TDuvodUlozeni::SouborJenProCteni, 0};
    }
    const auto slozka = SlozkaSouboru(cesta);
    // A short name: the target's own may be as long as a name can be.
    std::string vzor = (slozka / ".tabulon-XXXXXX").string();
    const int fd = ::mkstemp(vzor.data());
    if (fd < 0) {
        TChybaUlozeni chyba = ZErrno(errno);
        chyba.Slozka = slozka;
        return chyba;
    }
    int chyba = 0;
    const char* p = obsah.data();
    std::size_t zbyva = obsah.size();
    while (chyba == 0 && zbyva > 0) {
        const auto n = zapis(fd, p, zbyva);
        if (n < 0) {
            if (errno == EINTR) continue;
            chyba = errno ? errno : EIO;
        } else {
            p += n;
            zbyva -= static_cast<std::size_t>(n);
        }
    }
    // mkstemp creates 0600: keep the old file's permissions, else those a new
    // file gets under the process's mask.
    if (chyba == 0) {
        struct stat st {};
        const mode_t prava = ::stat(cesta.c_str(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~MaskaProcesu());
        ::fchmod(fd, prava);
    }
    if (chyba == 0 && ::fsync(fd) != 0) chyba = errno;
    if (::close(fd) != 0 && chyba == 0) chyba = errno;
    if (chyba == 0 && std::rename(vzor.c_str(), cesta.c_str()) != 0) chyba = errno;
    if (chyba != 0) {
        ::unlink(vzor.c_str());
        TChybaUlozeni c = ZErrno(chyba);
        c.Slozka = slozka;
        return c;
    }
    return {};
}

bool ZapisBezpecne(const std::filesystem::path& cesta, std::string_view obsah, TFunkceZapisu zapis) {
    return ZapisBezpecneDuvod(cesta, obsah, zapis).Duvod == TDuvodUlozeni::Zadny;
}

std::string ZpravaNelzeUlozit(const std::filesystem::path& cesta, const TChybaUlozeni& chyba) {
    const std::string slozka = "„" + CistaCesta((chyba.Slozka.empty() ? SlozkaSouboru(cesta) : chyba.Slozka).string()) + "“";
    std::string pricina;
    std::string rada;
    switch (chyba.Duvod) {
        case TDuvodUlozeni::Zadny:
        case TDuvodUlozeni::Jiny:
            pricina = "systém ohlásil chybu " + std::to_string(chyba.Errno) + " (" +
                      std::generic_category().message(chyba.Errno) + ").";
            rada = "Zkuste soubor uložit znovu, případně do jiné složky.";
            break;
        case TDuvodUlozeni::JeSlozka:
            pricina = "pod tímto jménem je složka, ne soubor.";
            rada = kRadaJineJmeno;
            break;
        case TDuvodUlozeni::NeniSoubor:
            pricina = "pod tímto jménem není obyčejný soubor (je to zařízení, roura nebo soket).";
            rada = kRadaJineJmeno;
            break;
        case TDuvodUlozeni::SouborJenProCteni:
            pricina = "soubor je jen pro čtení.";
            rada = "Povolte zápis do souboru, nebo jej uložte pod jiným jménem.";
            break;
        case TDuvodUlozeni::ChybiSlozka:
            pricina = "složka " + slozka + " neexistuje.";
            rada = "Složku nejprve vytvořte, nebo soubor uložte do jiné složky.";
            break;
        case TDuvodUlozeni::SlozkaBezPrava:
            pricina = "do složky " + slozka + " nemáte právo zapisovat.";
            rada = "Uložte soubor do jiné složky (například do své domovské), nebo si nechte zápis povolit.";
            break;
        case TDuvodUlozeni::DiskJenProCteni:
            pricina = "disk se složkou " + slozka + " je připojen jen pro čtení.";
            rada = "Uložte soubor na jiný disk.";
            break;
        case TDuvodUlozeni::PlnyDisk:
            pricina = "na disku není dost volného místa.";
            rada = "Uvolněte místo na disku, nebo soubor uložte na jiný disk.";
            break;
        case TDuvodUlozeni::DlouheJmeno:
            pricina = "jméno souboru nebo cesta k němu je příliš dlouhé.";
            rada = "Zvolte kratší jméno.";
            break;
        case TDuvodUlozeni::SmyckaOdkazu:
            pricina = "symbolické odkazy v cestě tvoří smyčku.";
            rada = kRadaJineJmeno;
            break;
        case TDuvodUlozeni::ChybaDisku:
            pricina = "při zápisu na disk došlo k chybě.";
            rada = "Zkontrolujte disk a uložte soubor znovu, případně na jiný disk.";
            break;
    }
    return std::string(kZpravaNelzeUlozit) + "\r\nSoubor: " + CistaCesta(cesta.string()) + "\r\nPříčina: " + pricina + "\r\n" +
           rada;
}

TVysledek VysledekNelzeUlozit(const std::filesystem::path& cesta, const TChybaUlozeni& chyba) {
    return TVysledek::Selhani(TChyba::NelzeUlozit, ZpravaNelzeUlozit(cesta, chyba));
}

TVysledek ZapisSouboru(const std::filesystem::path& cesta, std::string_view obsah, TFunkceZapisu zapis) {
    const TChybaUlozeni chyba = ZapisBezpecneDuvod(cesta, obsah, zapis);
    if (chyba.Duvod == TDuvodUlozeni::Zadny) return {};
    return VysledekNelzeUlozit(cesta, chyba);
}

}  // namespace tabulon
