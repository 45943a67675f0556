#include "cli/konzole.h"

#include <fstream>
#include <iostream>

#include "model/cesty.h"
#include "model/konfig.h"

namespace tabulon::cli {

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
    return r;
}

std::string ProKonzoli(const std::string& text) {
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) r += text[i];
    return r;
}

bool NactiNastaveni(const std::optional<std::string>& config, TNastaveni& n) {
    if (!config) {
        RozdelZahlavi(n);
        return true;
    }
    // The settings reader takes a missing file for defaults; a file named on
    // the command line must exist.
    const auto cesta = CestaZUtf8(*config);
    std::error_code e;
    if (!std::filesystem::is_regular_file(cesta, e) || !std::ifstream(cesta)) {
        std::cerr << *config << ": Soubor se nepodařilo otevřít.\n";
        return false;
    }
    TStavProgramu stav;
    NactiKonfig(n, stav, cesta);
    return true;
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
