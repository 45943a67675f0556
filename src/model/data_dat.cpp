// The .dat input file: the problem record's raw byte image.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "model/cesty.h"
#include "model/data.h"
#include "model/kontrola_vstupu.h"
#include "model/nazvy.h"
#include "model/soubory.h"

namespace tabulon {
namespace {
// A thousand records: far more than any file the program writes (one).
constexpr std::size_t kMaxVelikostDat = 1000 * sizeof(TVstupniData);
}  // namespace

bool TData::Neuspech(std::string duvod) {
    ChybaNacteni = std::move(duvod);
    return false;
}

bool TData::NactiDat(const std::string& jmeno) {
    ChybaNacteni.clear();
    std::string obsah;
    switch (NactiSoubor(CestaZUtf8(jmeno), kMaxVelikostDat, obsah)) {
        case StavCteni::Ok: break;
        case StavCteni::NelzeCist:
        case StavCteni::NeniSoubor: return Neuspech(kZpravaNelzeOtevritSoubor);
        case StavCteni::Chybi:
        case StavCteni::PrilisVelky: return false;
    }
    if (obsah.size() < sizeof(TVstupniData)) return false;

    // The file is a sequence of whole records and the last one counts; a
    // tail shorter than a record is ignored.
    const auto posledni = (obsah.size() / sizeof(TVstupniData) - 1) * sizeof(TVstupniData);
    TVstupniData kandidat;
    std::memcpy(&kandidat, obsah.data() + posledni, sizeof kandidat);

    const auto verze = kandidat.Verze.Text();
    if (verze.empty() || verze.front() != '3') return false;

    UpravVstup(kandidat);
    if (auto duvod = OverVstup(kandidat); !duvod.empty()) return Neuspech(ZpravaNeplatnaData(duvod));

    VycistiNazvy(kandidat);
    Vstup = kandidat;
    Normalizuj();
    return true;
}

bool TData::UlozDat(const std::string& jmeno) {
    std::string obsah(sizeof Vstup, '\0');
    std::memcpy(obsah.data(), &Vstup, sizeof Vstup);
    if (ZapisBezpecne(CestaZUtf8(jmeno), obsah)) return true;
    rozhrani_.Z().Zobraz(DruhZpravy::Chyba, "Soubor se nepodařilo uložit.");
    return false;
}

}  // namespace tabulon
