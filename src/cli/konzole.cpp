#include "cli/konzole.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <system_error>

#include "model/cesty.h"
#include "model/konfig.h"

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

std::string NaJedenRadek(const std::string& text) { return BezCrLf(text, " "); }
std::string ProKonzoli(const std::string& text) { return BezCrLf(text, "\n"); }

TOdpoved TKonzoleZpravy::Zobraz(TDruhZpravy druh, const std::string& text) {
    if (tvar_ == TTvar::Odstavce && vypsano_) proud_ << '\n';
    proud_ << (tvar_ == TTvar::JedenRadek ? NaJedenRadek(text) : ProKonzoli(text)) << '\n';
    vypsano_ = true;
    return (druh == TDruhZpravy::Potvrzeni || druh == TDruhZpravy::PotvrzeniStorno) ? naDotaz_ : TOdpoved::Ok;
}

bool NactiNastaveni(const std::optional<std::string>& config, TNastaveni& n, std::ostream& err) {
    n.SlozkaProgramu = SlozkaSpustitelneho();
    if (!config) {
        RozdelZahlavi(n);
        return true;
    }
    const auto cesta = CestaZUtf8(*config);
    std::error_code e;
    if (!std::filesystem::is_regular_file(cesta, e) || !std::ifstream(cesta)) {
        err << *config << ": Soubor nastavení se nepodařilo otevřít.\n";
        return false;
    }
    TStavProgramu stav;
    NactiKonfig(n, stav, cesta);
    return true;
}

bool NactiVstupniSoubor(TData& data, const std::string& jmeno, std::ostream& err) {
    const TVysledek v = data.NactiVstup(jmeno);
    if (!v) err << jmeno << ": " << NaJedenRadek(v.Zprava()) << '\n';
    return v.Ok();
}

}  // namespace tabulon::cli
