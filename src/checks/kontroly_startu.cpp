#include "checks/kontroly_startu.h"

#include "checks/kontrola_nazvu.h"
#include "checks/kontrola_sestaveni.h"

namespace tabulon {

TVysledekKontrol KontrolyStartu(const TData& d, const TNastaveni& n, TPriprava& p, IZpravy& zpravy) {
    SpoctiHodinyTrid(d, p);
    const auto odmita = [&](const TVysledek& v) {
        if (v) return false;
        zpravy.Zobraz(TDruhZpravy::Chyba, v.Zprava());
        return true;
    };
    // The class check, then what the construction would refuse, whatever
    // UpozornitNaChyby says.
    if (odmita(KontrolaTrid(d, p)) || odmita(KontrolaPokusu(d, n)) || odmita(KontrolaDelkyLekci(d, p)))
        return TVysledekKontrol::Odmitnuto;
    if (!n.UpozornitNaChyby) return TVysledekKontrol::VPoradku;
    bool varovano = false;
    const auto zamitnuto = [&](const TVysledek& v) {
        if (v) return false;
        varovano = true;
        return zpravy.Zobraz(TDruhZpravy::Potvrzeni, v.Zprava()) != TOdpoved::Ano;
    };
    // A warning is not even computed once an earlier one was refused.
    if (zamitnuto(KontrolaNazvu(d)) || zamitnuto(KontrolaUcitelu(d, p)) || zamitnuto(KontrolaPevnychPredmetu(d, n)))
        return TVysledekKontrol::Zruseno;
    return varovano ? TVysledekKontrol::Varovani : TVysledekKontrol::VPoradku;
}

}  // namespace tabulon
