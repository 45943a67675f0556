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

bool TData::Neuspech(std::string duvod) {
    ChybaNacteni = std::move(duvod);
    return false;
}

bool TData::NactiDat(const std::string& jmeno) {
    ChybaNacteni.clear();
    // Only regular files: a device or a pipe has no last record to find.
    const auto cesta = CestaZUtf8(jmeno);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(cesta, ec)) return false;
    const auto velikost = std::filesystem::file_size(cesta, ec);
    if (ec || velikost < sizeof(TVstupniData)) return false;

    // The file is a sequence of whole records and the last one counts: seek
    // straight to it. A tail shorter than a record is ignored.
    std::ifstream f(cesta, std::ios::binary);
    const auto posledni = (velikost / sizeof(TVstupniData) - 1) * sizeof(TVstupniData);
    TVstupniData kandidat;
    if (!f || !f.seekg(static_cast<std::streamoff>(posledni)) ||
        !f.read(reinterpret_cast<char*>(&kandidat), sizeof kandidat))
        return false;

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
