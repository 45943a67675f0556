// The input-file flows that involve the user: saving by extension, and the
// open and save-as dialogs with their filter and extension rules.
#include "model/cesty.h"
#include "model/data.h"

namespace tabulon {
namespace {
constexpr const char* kFiltryVstupu =
    "Vstupní data (*.dat)|*.dat|Vstupní data (*.ini)|*.ini|Všechny soubory|*.*";
constexpr const char* kSpatnaVerze = "Špatná verze souboru! Vstupní soubor musí mít verzi 3.x.";
}  // namespace

std::string TData::Titulek(const std::string& jmeno) {
    return std::string(kTitulProgramu) + " - " + JmenoBezSlozky(jmeno);
}

bool TData::NactiVstup(const std::string& jmeno) {
    return PriponaSouboru(jmeno) == ".ini" ? NactiIni(jmeno) : NactiDat(jmeno);
}

bool TData::UlozVstup(const std::string& jmeno, bool ga, bool skupiny, bool ucitele, bool tridy) {
    Vstup.Verze.Nastav("3.1");
    const bool ok = PriponaSouboru(jmeno) == ".ini" ? UlozIni(jmeno, ga, skupiny, ucitele, tridy) : UlozDat(jmeno);
    rozhrani_.O().NastavTitulek(Titulek(jmeno));
    if (ok) VstupUlozen = true;
    return ok;
}

bool TData::OtevriVstup(std::string& jmeno) {
    const int filtr = PriponaSouboru(jmeno) == ".dat" ? 1 : 2;
    const auto volba = rozhrani_.V().Otevrit(kFiltryVstupu, filtr, BezPripony(jmeno));
    if (!volba) return false;

    bool ok;
    if (volba->Filtr == 1)
        ok = NactiDat(volba->Jmeno);
    else if (volba->Filtr == 2)
        ok = NactiIni(volba->Jmeno);
    else
        ok = PriponaSouboru(volba->Jmeno) == ".dat" ? NactiDat(volba->Jmeno) : NactiIni(volba->Jmeno);

    if (!ok) {
        // A file outside the format says what is wrong; every other failure
        // gets the version message.
        rozhrani_.Z().Zobraz(DruhZpravy::Chyba, ChybaNacteni.empty() ? kSpatnaVerze : ChybaNacteni);
        return false;
    }
    VstupUlozen = true;
    jmeno = volba->Jmeno;
    rozhrani_.O().NastavTitulek(Titulek(jmeno));
    return true;
}

bool TData::UlozVstupJako(std::string& jmeno) {
    const int filtr = PriponaSouboru(jmeno) == ".ini" ? 2 : 1;
    const auto volba = rozhrani_.V().Ulozit(kFiltryVstupu, filtr, BezPripony(jmeno));
    if (!volba) return false;
    jmeno = BezPripony(volba->Jmeno) + (volba->Filtr == 2 ? ".ini" : ".dat");
    return UlozVstup(jmeno, true, true, true, true);
}

}  // namespace tabulon
