#pragma once
// The command-line tool's side of the core's interfaces: boxes become lines
// on stderr, questions are answered No, there is no window.
#include <optional>
#include <string>
#include <string_view>

#include "model/data.h"
#include "model/nastaveni.h"
#include "model/rozhrani.h"

namespace tabulon::cli {

class KonzoleZpravy final : public IZpravy {
public:
    Odpoved Zobraz(DruhZpravy druh, const std::string& text) override;
};

// Text from a file or a name made safe for a terminal: control characters
// (C0, DEL and C1) are printed escaped ("\x1B", "\u0090"), so that no escape
// sequence of a hostile name reaches the terminal.
std::string Tisknutelne(std::string_view utf8);

// A box text on one line: "\r\n" becomes a blank; controls escaped.
std::string NaJedenRadek(const std::string& text);

// A box text for the console: "\r\n" becomes "\n", so that a text of several
// lines prints as it shows in its box; other controls escaped.
std::string ProKonzoli(const std::string& text);

// The settings from --config when given (false, with the reason on stderr,
// when that file cannot be read), else the defaults; the day and hour labels
// are split either way.
bool NactiNastaveni(const std::optional<std::string>& config, TNastaveni& n);

// Reads IN by the program's extension rule; on failure prints why on stderr
// and returns false.
bool NactiVstupniSoubor(TData& data, const std::string& jmeno);

}  // namespace tabulon::cli
