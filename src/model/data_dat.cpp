// The .dat input file: the problem record's raw byte image.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "model/cesty.h"
#include "model/data.h"
#include "model/kontrola_vstupu.h"
#include "model/soubory.h"

namespace tabulon {

TVysledek TData::NactiDat(const std::string& jmeno) {
    // Only regular files: a device or a pipe has no last record to find.
    const auto cesta = CestaZUtf8(jmeno);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(cesta, ec)) return VysledekNelzeOtevrit();
    const auto velikost = std::filesystem::file_size(cesta, ec);
    if (ec) return VysledekNelzeOtevrit();
    // No whole record: nothing of version 3 in it.
    if (velikost < sizeof(TVstupniData)) return VysledekSpatnaVerze();

    // The file is a sequence of whole records and the last one counts: seek
    // straight to it. A tail shorter than a record is ignored.
    std::ifstream f(cesta, std::ios::binary);
    const auto posledni = (velikost / sizeof(TVstupniData) - 1) * sizeof(TVstupniData);
    TVstupniData kandidat;
    if (!f || !f.seekg(static_cast<std::streamoff>(posledni)) ||
        !f.read(reinterpret_cast<char*>(&kandidat), sizeof kandidat))
        return VysledekNelzeOtevrit();

    if (!JeVerze3(kandidat.Verze.Text())) return VysledekSpatnaVerze();

    UpravVstup(kandidat);
    if (auto duvod = OverVstup(kandidat); !duvod.empty()) return VysledekNeplatnaData(duvod);

    Vstup = kandidat;
    Normalizuj();
    return {};
}

TVysledek TData::UlozDat(const std::string& jmeno) const {
    std::string obsah(sizeof Vstup, '\0');
    std::memcpy(obsah.data(), &Vstup, sizeof Vstup);
    return ZapisSouboru(CestaZUtf8(jmeno), obsah);
}

}  // namespace tabulon
