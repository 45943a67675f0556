// tabulon-cli export: a timetable file (possibly edited by hand) as a web page.
#include <iostream>

#include "cli/prikazy.h"
#include "model/html_export.h"
#include "model/rozhrani.h"
#include "model/vystup.h"

namespace tabulon::cli {
namespace {

constexpr const char* kPouzitiExport = "Použití: tabulon-cli export ROZVRH.txt OUT.html [--plain]\n";

// Boxes of the core go to stderr.
class ChybyNaKonzoli final : public IZpravy {
public:
    Odpoved Zobraz(DruhZpravy, const std::string& text) override {
        std::cerr << text << "\n";
        return Odpoved::Ok;
    }
};

}  // namespace

int PrikazExport(const Argumenty& a) {
    std::vector<std::string> soubory;
    bool tisk = false;
    for (const auto& arg : a) {
        if (arg == "--plain")
            tisk = true;
        else if (arg.starts_with("--")) {
            std::cerr << "Neznámá volba: " << arg << "\n" << kPouzitiExport;
            return 2;
        } else
            soubory.push_back(arg);
    }
    if (soubory.size() != 2) {
        std::cerr << kPouzitiExport;
        return 2;
    }

    const TNastaveni nastaveni;
    TNactenyVystup nacteny;
    const TCteniVystupu vysledek = NactiVystup(soubory[0], nastaveni, nacteny);
    if (vysledek != TCteniVystupu::Ok) {
        std::cerr << ZpravaCteni(vysledek) << "\n";
        return 2;
    }
    ChybyNaKonzoli chyby;
    if (!ExportHTML(nacteny.Rozvrhy, soubory[1], !tisk, nastaveni, TRozhrani{&chyby}))
        return 2;
    return 0;
}

}  // namespace tabulon::cli
