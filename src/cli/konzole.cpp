#include "cli/konzole.h"

#include <cstdio>
#include <ostream>

#include "model/cesty.h"
#include "model/konfig.h"
#include "model/umisteni.h"

namespace tabulon::cli {
namespace {

// Every CR LF of the text replaced by `nahrada`.
std::string BezCrLf(const std::string& text, std::string_view nahrada) {
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            r += nahrada;
            ++i;
        } else {
            r += text[i];
        }
    }
    return r;
}

}  // namespace

std::string Tisknutelne(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    char kod[8];
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20 || b == 0x7F) {
            std::snprintf(kod, sizeof kod, "\\x%02X", b);
            r += kod;
        } else if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            std::snprintf(kod, sizeof kod, "\\u%04X", static_cast<unsigned char>(utf8[++i]));
            r += kod;
        } else {
            r += utf8[i];
        }
    }
    return r;
}

std::string CistyArgument(std::string_view argument) { return CistaCesta(argument); }

std::string NaJedenRadek(const std::string& text) { return Tisknutelne(BezCrLf(text, " ")); }

std::string ProKonzoli(const std::string& text) {
    const std::string r = BezCrLf(text, "\n");
    // Line by line, so that the breaks stay breaks.
    std::string v;
    std::size_t zac = 0;
    for (auto konec = r.find('\n'); konec != std::string::npos; zac = konec + 1, konec = r.find('\n', zac))
        v += Tisknutelne(std::string_view(r).substr(zac, konec - zac)) + "\n";
    return v + Tisknutelne(std::string_view(r).substr(zac));
}

TOdpoved TKonzoleZpravy::Zobraz(TDruhZpravy druh, const std::string& text) {
    if (tvar_ == TTvar::Odstavce && vypsano_) proud_ << '\n';
    proud_ << (tvar_ == TTvar::JedenRadek ? NaJedenRadek(text) : ProKonzoli(text)) << '\n';
    vypsano_ = true;
    return (druh == TDruhZpravy::Potvrzeni || druh == TDruhZpravy::PotvrzeniStorno) ? naDotaz_ : TOdpoved::Ok;
}

bool NactiNastaveni(const std::optional<std::string>& config, TNastaveni& n, std::ostream& err) {
    n.SlozkaProgramu = SlozkaSpustitelneho();
    const TUmisteni umisteni = UrciUmisteni(n.SlozkaProgramu);
    n.SouborKonfigu = umisteni.SouborKonfigu;
    n.SlozkaDat = umisteni.SlozkaDat;
    // Without --config the defaults, not the window's config.ini: a script
    // gets the same result whatever the window was last set to.
    if (!config) {
        RozdelZahlavi(n);
        return true;
    }
    // The settings reader takes a missing file for defaults; a file named on
    // the command line must be there and be read, by the same policy as
    // every outside file (a pipe or a device is refused without waiting).
    const auto precteno = NactiKonfig(n, CestaZUtf8(*config));
    if (precteno == TIniSoubor::Stav::Ok) return true;
    err << CistyArgument(*config) << ": "
        << (precteno == TIniSoubor::Stav::Chybi || precteno == TIniSoubor::Stav::NelzeCist
                ? std::string(kZpravaNelzeOtevrit)
                : TIniSoubor::PopisStavu(precteno))
        << '\n';
    return false;
}

bool NactiVstupniSoubor(TData& data, const std::string& jmeno, std::ostream& err) {
    const TVysledek v = data.NactiVstup(jmeno);
    if (!v) err << CistyArgument(jmeno) << ": " << NaJedenRadek(v.Zprava()) << '\n';
    return v.Ok();
}

}  // namespace tabulon::cli
