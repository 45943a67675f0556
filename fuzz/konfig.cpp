// config.ini: the settings read from any file are written (to a new file and
// into the file itself, keeping its other lines) and read back the same.
#include "model/konfig.h"
#include "spolecne.h"

using namespace tabulon;
using namespace tabulon::fuzz;

namespace {

TNastaveni Nacti(const TIniSoubor& ini) {
    TNastaveni n;
    n.SlozkaProgramu = "/program";
    CtiKonfig(n, ini);
    return n;
}

// The bytes a file holds once it has been written and read.
TIniSoubor Znovu(const TIniSoubor& ini) {
    TIniSoubor z;
    Over(z.NactiText(ini.Obsah()) == TIniSoubor::Stav::Ok, "a written config.ini is not an INI text");
    return z;
}

// Every key as the writer puts it, so that two settings compare by their bytes.
std::string Klice(const TNastaveni& n) {
    TIniSoubor ini;
    ZapisKonfig(n, ini);
    return ini.Obsah();
}

void OverStejne(const TNastaveni& a, const TNastaveni& b, const std::string& klice, const char* co) {
    Over(Klice(b) == klice, std::string(co) + " reads back different settings");
    Over(b.NazvyDnu == a.NazvyDnu && b.NazvyHod == a.NazvyHod, std::string(co) + " reads back different labels");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    // A file that is not an INI text reads as all defaults, and is replaced
    // as a whole when saved: both are what the failed read leaves, nothing.
    TIniSoubor vstup;
    (void)vstup.NactiText(Bajty(data, velikost));
    const TNastaveni prvni = Nacti(vstup);
    TIniSoubor novy;
    ZapisKonfig(prvni, novy);
    const auto klice = novy.Obsah();
    OverStejne(prvni, Nacti(Znovu(novy)), klice, "a new config.ini");

    // Written into the file it came from, among whatever else that holds.
    ZapisKonfig(prvni, vstup);
    OverStejne(prvni, Nacti(Znovu(vstup)), klice, "the rewritten config.ini");
    return 0;
}
