#include "model/navrh_ulozeni.h"

#include <filesystem>
#include <system_error>

#include "model/cesty.h"
#include "model/umisteni.h"

namespace tabulon {
namespace {

std::filesystem::path Normalni(const std::filesystem::path& p) {
    std::error_code ec;
    auto n = std::filesystem::weakly_canonical(p, ec);
    return (ec ? p : n).lexically_normal();
}

bool StejnaSlozka(const std::filesystem::path& a, const std::filesystem::path& b) {
    auto x = Normalni(a), y = Normalni(b);
    // "/a/b/" and "/a/b" are one folder.
    if (!x.has_filename()) x = x.parent_path();
    if (!y.has_filename()) y = y.parent_path();
    return x == y;
}

}  // namespace

bool VeSlozceProgramu(const std::string& jmeno, const TNastaveni& n) {
    const auto programova = n.SlozkaProgramu / "data";
    if (StejnaSlozka(n.SlozkaDatUzivatele(), programova)) return false;
    const auto slozka = CestaZUtf8(jmeno).parent_path();
    return !slozka.empty() && (StejnaSlozka(slozka, programova) || StejnaSlozka(slozka, n.SlozkaProgramu));
}

std::string NavrhUlozeni(const std::string& jmeno, const TNastaveni& n) {
    const auto uzivatele = n.SlozkaDatUzivatele();
    if (VeSlozceProgramu(jmeno, n)) {
        // A folder that cannot be made shows as the save's own failure, with its reason.
        (void)ZajistiSlozku(uzivatele);
        return Utf8ZCesty(uzivatele / CestaZUtf8(jmeno).filename());
    }
    PripravSlozku(jmeno, n);
    return jmeno;
}

void PripravSlozku(const std::string& jmeno, const TNastaveni& n) {
    const auto uzivatele = n.SlozkaDatUzivatele();
    const auto slozka = CestaZUtf8(jmeno).parent_path();
    // As in NavrhUlozeni: a folder that cannot be made fails the save that follows, with its reason.
    if (!slozka.empty() && StejnaSlozka(slozka, uzivatele)) (void)ZajistiSlozku(uzivatele);
}

std::string NavrhOtevreni(const std::string& jmeno, const TNastaveni& n) {
    std::error_code ec;
    const auto uzivatele = n.SlozkaDatUzivatele();
    if (!VeSlozceProgramu(jmeno, n) || !std::filesystem::is_directory(uzivatele, ec)) return jmeno;
    return Utf8ZCesty(uzivatele) + "/";
}

}  // namespace tabulon
