// The .dat input file: the problem record's raw byte image.
#include <cstring>
#include <fstream>

#include "model/cesty.h"
#include "model/data.h"
#include "model/kontrola_vstupu.h"
#include "model/soubory.h"

namespace tabulon {

bool TData::Neuspech(std::string duvod) {
    ChybaNacteni = std::move(duvod);
    return false;
}

bool TData::NactiDat(const std::string& jmeno) {
    ChybaNacteni.clear();
    std::ifstream f(CestaZUtf8(jmeno), std::ios::binary);
    if (!f) return false;

    // Whole records one after another; the last one read counts, a tail
    // shorter than a record is ignored.
    TVstupniData kandidat;
    TVstupniData buf;
    bool nacten = false;
    while (f.read(reinterpret_cast<char*>(&buf), sizeof buf)) {
        kandidat = buf;
        nacten = true;
    }
    if (!nacten || f.bad()) return false;

    const auto verze = kandidat.Verze.Text();
    if (verze.empty() || verze.front() != '3') return false;

    UpravVstup(kandidat);
    if (auto duvod = OverVstup(kandidat); !duvod.empty()) return Neuspech(ZpravaNeplatnaData(duvod));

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
