#pragma once
// The command-line tool's side of the core: its message boxes, the settings
// and the input file as every command loads them. Output is UTF-8.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "model/data.h"
#include "model/nastaveni.h"
#include "model/rozhrani.h"

namespace tabulon::cli {

// Text from a file or a name made safe for a terminal: control characters
// (C0, DEL and C1) are printed escaped ("\x1B", "\u0090"), so that no escape
// sequence of a hostile name reaches the terminal.
std::string Tisknutelne(std::string_view utf8);

// An argument echoed in a message (an option, a value, a file name): control
// characters become blanks, as they do in names (model/nazvy.h), and so do
// the C1 controls of UTF-8, so that nothing an argument holds can move the
// cursor or start an escape sequence.
std::string CistyArgument(std::string_view argument);

// A box text on one line: "\r\n" becomes a blank; controls escaped.
std::string NaJedenRadek(const std::string& text);
// A box text for the console: "\r\n" becomes "\n", so that a text of several
// lines prints as it shows in its box; other controls escaped.
std::string ProKonzoli(const std::string& text);

// The boxes of the core as lines on a stream. A question gets the answer
// given (No by default, so the tool never agrees to anything it was not
// asked to do); every other box is OK.
class TKonzoleZpravy final : public IZpravy {
public:
    enum class TTvar {
        JedenRadek,  // one line per box (NaJedenRadek)
        Radky,       // the box's own lines (ProKonzoli)
        Odstavce,    // the box's own lines, an empty line between two boxes
    };

    explicit TKonzoleZpravy(std::ostream& proud, TTvar tvar = TTvar::JedenRadek, TOdpoved naDotaz = TOdpoved::Ne)
        : proud_(proud), tvar_(tvar), naDotaz_(naDotaz) {}

    TOdpoved Zobraz(TDruhZpravy druh, const std::string& text) override;

private:
    std::ostream& proud_;
    const TTvar tvar_;
    const TOdpoved naDotaz_;
    bool vypsano_ = false;
};

// The settings: the defaults with the program's folder, or the file named by
// --config (false, with the reason on err, when it cannot be read: unlike
// config.ini at start-up, a file named on the command line must exist). The
// day and hour labels are split either way.
bool NactiNastaveni(const std::optional<std::string>& config, TNastaveni& n, std::ostream& err);

// Reads IN by the program's extension rule; on failure prints "IN: why" on
// err and returns false.
bool NactiVstupniSoubor(TData& data, const std::string& jmeno, std::ostream& err);

}  // namespace tabulon::cli
