#pragma once
// The command-line tool's side of the core's interfaces: boxes become lines
// on stderr, questions are answered No, there is no window.
#include <string>

#include "model/data.h"
#include "model/rozhrani.h"

namespace tabulon::cli {

class KonzoleZpravy final : public IZpravy {
public:
    Odpoved Zobraz(DruhZpravy druh, const std::string& text) override;
};

// A box text on one line: "\r\n" becomes a blank.
std::string NaJedenRadek(const std::string& text);

// Reads IN by the program's extension rule; on failure prints why on stderr
// and returns false.
bool NactiVstupniSoubor(TData& data, const std::string& jmeno);

}  // namespace tabulon::cli
