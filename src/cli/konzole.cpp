#include "cli/konzole.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "model/cesty.h"
#include "model/konfig.h"
#include "model/soubory.h"

namespace tabulon::cli {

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

std::string NaJedenRadek(const std::string& text) {
    std::string r;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            r += ' ';
            ++i;
        } else {
            r += text[i];
        }
    }
    return Tisknutelne(r);
}

std::string ProKonzoli(const std::string& text) {
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) r += text[i];
    // Line by line, so that the breaks stay breaks.
    std::string v;
    std::size_t zac = 0;
    for (auto konec = r.find('\n'); konec != std::string::npos; zac = konec + 1, konec = r.find('\n', zac))
        v += Tisknutelne(std::string_view(r).substr(zac, konec - zac)) + "\n";
    return v + Tisknutelne(std::string_view(r).substr(zac));
}

bool NactiNastaveni(const std::optional<std::string>& config, TNastaveni& n) {
    if (!config) {
        RozdelZahlavi(n);
        return true;
    }
    // The settings reader takes a missing file for defaults; a file named on
    // the command line must be there and be read.
    TStavProgramu stav;
    const auto precteno = NactiKonfig(n, stav, CestaZUtf8(*config));
    if (precteno == IniSoubor::Stav::Ok) return true;
    std::cerr << *config << ": "
        << (precteno == IniSoubor::Stav::Chybi || precteno == IniSoubor::Stav::NelzeCist
                ? std::string(kZpravaNelzeOtevritSoubor)
                : IniSoubor::PopisStavu(precteno))
        << "\n";
    return false;
}

Odpoved KonzoleZpravy::Zobraz(DruhZpravy druh, const std::string& text) {
    std::cerr << NaJedenRadek(text) << "\n";
    return (druh == DruhZpravy::Potvrzeni || druh == DruhZpravy::PotvrzeniStorno) ? Odpoved::Ne : Odpoved::Ok;
}

bool NactiVstupniSoubor(TData& data, const std::string& jmeno) {
    if (data.NactiVstup(jmeno)) return true;
    std::cerr << jmeno << ": "
              << (data.ChybaNacteni.empty()
                      ? "Soubor se nepodařilo otevřít nebo má špatnou verzi (vstupní soubor musí mít verzi 3.x)."
                      : NaJedenRadek(data.ChybaNacteni))
              << "\n";
    return false;
}

}  // namespace tabulon::cli
