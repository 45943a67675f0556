// The .dat input file: the problem record's raw byte image.
#include <cstring>
#include <string>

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

TVysledek TData::NactiDat(const std::string& jmeno) {
    // Read through the one policy for outside files: a device or a pipe has
    // no last record to find, and must not block the read.
    std::string obsah;
    const TStavCteni stav = NactiSoubor(CestaZUtf8(jmeno), kMaxVelikostDat, obsah);
    if (stav == TStavCteni::Chybi) return VysledekSouborChybi(jmeno);
    if (stav != TStavCteni::Ok) return VysledekNelzeOtevrit();
    return CtiDat(obsah);
}

TVysledek TData::CtiDat(std::string_view obsah) {
    // No whole record: nothing of version 3 in it.
    if (obsah.size() < sizeof(TVstupniData)) return VysledekSpatnaVerze();

    // The file is a sequence of whole records and the last one counts; a
    // tail shorter than a record is ignored.
    const auto posledni = (obsah.size() / sizeof(TVstupniData) - 1) * sizeof(TVstupniData);
    TVstupniData kandidat;
    std::memcpy(&kandidat, obsah.data() + posledni, sizeof kandidat);

    if (!JeVerze3(kandidat.Verze.Text())) return VysledekSpatnaVerze();

    UpravVstup(kandidat);
    if (TVysledek o = OverVstup(kandidat); !o) return o;

    VycistiNazvy(kandidat);
    Vstup = kandidat;
    Normalizuj();
    return {};
}

std::string TData::ObsahDat() const {
    std::string obsah(sizeof Vstup, '\0');
    std::memcpy(obsah.data(), &Vstup, sizeof Vstup);
    return obsah;
}

TVysledek TData::UlozDat(const std::string& jmeno, TFunkceZapisu zapis) const {
    return ZapisSouboru(CestaZUtf8(jmeno), ObsahDat(), zapis);
}

}  // namespace tabulon
