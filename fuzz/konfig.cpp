// config.ini: the settings read from any file are written (to a new file and
// into the file itself, keeping its other lines) and read back the same.
#include <filesystem>

#include "model/konfig.h"
#include "spolecne.h"

using namespace tabulon;
using namespace tabulon::fuzz;

namespace {

TNastaveni Nacti(const std::string& soubor) {
    TNastaveni n;
    n.SlozkaProgramu = Slozka();
    TStavProgramu stav;
    NactiKonfig(n, stav, soubor);
    return n;
}

// Every key as the writer puts it, so that two settings compare by their bytes.
std::string Klice(const TNastaveni& n) {
    const auto soubor = Soubor("klice.ini");
    UlozKonfig(n, soubor);
    std::ifstream f(soubor, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    const auto vstup = Zapis("config.ini", data, velikost);
    const TNastaveni prvni = Nacti(vstup);
    const auto klice = Klice(prvni);

    const auto novy = Soubor("novy.ini");
    UlozKonfig(prvni, novy);
    const TNastaveni znovu = Nacti(novy);
    Over(Klice(znovu) == klice, "a new config.ini reads back different settings");
    Over(znovu.NazvyDnu == prvni.NazvyDnu && znovu.NazvyHod == prvni.NazvyHod,
         "a new config.ini reads back different labels");

    // Written into the file it came from, among whatever else that holds.
    UlozKonfig(prvni, vstup);
    const TNastaveni prepsany = Nacti(vstup);
    Over(Klice(prepsany) == klice, "the rewritten config.ini reads back different settings");
    Over(prepsany.NazvyDnu == prvni.NazvyDnu && prepsany.NazvyHod == prvni.NazvyHod,
         "the rewritten config.ini reads back different labels");
    return 0;
}
