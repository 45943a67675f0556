#include "model/konfig.h"

#include <array>
#include <string>
#include <string_view>

#include "model/cesty.h"
#include "model/ini_soubor.h"
#include "model/nazvy.h"
#include "model/umisteni.h"

namespace tabulon {
namespace {

constexpr std::size_t kDelkaPopisku = 10;

// The first n characters of a UTF-8 text.
std::string PrvniZnaky(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t znaku = 0; i < s.size() && znaku < n; ++znaku) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(s.substr(0, i));
}

template <std::size_t N>
void Rozdel(std::string_view text, std::array<std::string, N>& popisky) {
    for (auto& p : popisky) p.clear();
    std::size_t zac = 0;
    for (std::size_t i = 1; i < N && zac <= text.size(); ++i) {
        auto konec = text.find('|', zac);
        if (konec == std::string_view::npos) konec = text.size();
        popisky[i] = CistyNazev(PrvniZnaky(text.substr(zac, konec - zac), kDelkaPopisku));
        zac = konec + 1;
    }
}

}  // namespace

std::filesystem::path CestaKonfigu(const TNastaveni& n) {
    return n.SouborKonfigu.empty() ? n.SlozkaProgramu / "config.ini" : n.SouborKonfigu;
}

void NactiKonfig(TNastaveni& n) { NactiKonfig(n, CestaKonfigu(n)); }
TVysledek UlozKonfig(const TNastaveni& n) {
    // The user's configuration folder may not exist yet at the first end;
    // the program's own folder is never made.
    if (!n.SouborKonfigu.empty()) (void)ZajistiSlozku(n.SouborKonfigu.parent_path());
    return UlozKonfig(n, CestaKonfigu(n));
}

TIniSoubor::Stav NactiKonfig(TNastaveni& n, const std::filesystem::path& soubor) {
    TIniSoubor ini;
    const auto precteno = ini.Nacti(soubor);  // whatever cannot be read reads as all defaults
    CtiKonfig(n, ini);
    return precteno;
}

void CtiKonfig(TNastaveni& n, const TIniSoubor& ini) {
    for (const auto& p : PoleNastaveni()) {
        switch (p.Druh) {
            case TDruhPole::Soubor: {
                // "data\vzor.dat" (or with '/') means the sample in the program's
                // folder; the other two defaults name files of the user's folder.
                const auto h = SJednotnymiLomitky(ini.CtiText(p.Sekce, p.Klic, p.VychoziText));
                if (h != p.VychoziText)
                    n.*p.Text = h;
                else if (p.Text == &TNastaveni::JmSoubVstup)
                    n.*p.Text = Utf8ZCesty(n.SlozkaProgramu / p.VychoziText);
                else
                    n.*p.Text = Utf8ZCesty(n.SlozkaDatUzivatele() / JmenoBezSlozky(p.VychoziText));
                break;
            }
            case TDruhPole::Text:
                n.*p.Text = ini.CtiText(p.Sekce, p.Klic, p.VychoziText);
                if ((n.*p.Text).empty()) n.*p.Text = p.VychoziText;
                break;
            case TDruhPole::Bool:
                p.Nastav(n, ini.CtiBool(p.Sekce, p.Klic, p.Vychozi != 0));
                break;
            case TDruhPole::Cislo:
            case TDruhPole::Barva:
                // A number wider than its field keeps only the field's width;
                // then the row's range applies.
                p.Nastav(n, ini.CtiCislo(p.Sekce, p.Klic, p.Vychozi));
                if (p.Cti(n) < p.Nejmene) p.Nastav(n, p.Nejmene);
                if (p.Cti(n) > p.Nejvice && p.Druh == TDruhPole::Cislo) p.Nastav(n, p.Nejvice);
                break;
        }
    }
    RozdelZahlavi(n);
}

TVysledek UlozKonfig(const TNastaveni& n, const std::filesystem::path& soubor, TFunkceZapisu zapis) {
    TIniSoubor ini;
    // A config.ini that is not an INI text is replaced as a whole (a failed
    // read leaves the content empty).
    (void)ini.Nacti(soubor);
    ZapisKonfig(n, ini);
    return ini.Uloz(soubor, zapis);
}

void ZapisKonfig(const TNastaveni& n, TIniSoubor& ini) {
    for (const auto& p : PoleNastaveni()) {
        switch (p.Druh) {
            case TDruhPole::Soubor: {
                const bool nahradni = p.Text == &TNastaveni::JmSoubVstup && !n.NeotevrenyVstup.empty() &&
                                      n.JmSoubVstup == n.NahradniVstup;
                ini.ZapisText(p.Sekce, p.Klic, nahradni ? n.NeotevrenyVstup : n.*p.Text);
                break;
            }
            case TDruhPole::Text: ini.ZapisText(p.Sekce, p.Klic, n.*p.Text); break;
            case TDruhPole::Bool: ini.ZapisBool(p.Sekce, p.Klic, p.Cti(n) != 0); break;
            case TDruhPole::Cislo: ini.ZapisCislo(p.Sekce, p.Klic, p.Cti(n)); break;
            // Colours are signed 32-bit integers in the file, as the toolkit's were.
            case TDruhPole::Barva: ini.ZapisCislo(p.Sekce, p.Klic, static_cast<std::int32_t>(p.Cti(n))); break;
        }
    }
}

void RozdelZahlavi(TNastaveni& n) {
    Rozdel(n.ZahlDny, n.NazvyDnu);
    Rozdel(n.ZahlHod, n.NazvyHod);
}

}  // namespace tabulon
