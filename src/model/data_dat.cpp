// The .dat input file: the problem record's raw byte image.
#include <cstring>
#include <string>

#include "model/cesty.h"
#include "model/data.h"
#include "model/kontrola_vstupu.h"
#include "model/nazvy.h"
#include "model/soubory.h"
#include "model/zaznam_dat.h"

namespace tabulon {
namespace {
// A thousand records: far more than any file the program writes (one).
constexpr std::size_t kMaxVelikostDat = 1000 * sizeof(TZaznamDat);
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
    if (obsah.size() < sizeof(TZaznamDat)) return VysledekSpatnaVerze();

    // The file is a sequence of whole records and the last one counts; a
    // tail shorter than a record is ignored.
    const auto posledni = (obsah.size() / sizeof(TZaznamDat) - 1) * sizeof(TZaznamDat);
    TZaznamDat zaznam;
    std::memcpy(&zaznam, obsah.data() + posledni, sizeof zaznam);

    if (!JeVerze3(zaznam.Verze.Text())) return VysledekSpatnaVerze();
    TVstupniData kandidat = VstupZDat(zaznam);

    UpravVstup(kandidat);
    if (TVysledek o = OverVstup(kandidat); !o) return o;

    VycistiNazvy(kandidat);
    Vstup = kandidat;
    Normalizuj();
    return {};
}

std::string TData::ObsahDat() const { return ObrazDat(Vstup); }

TVysledek TData::UlozDat(const std::string& jmeno, TFunkceZapisu zapis) const {
    return ZapisSouboru(CestaZUtf8(jmeno), ObsahDat(), zapis);
}

}  // namespace tabulon
