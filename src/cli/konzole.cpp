#include "cli/konzole.h"

#include <iostream>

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
