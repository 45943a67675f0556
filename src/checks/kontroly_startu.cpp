#include "checks/kontroly_startu.h"

#include <string>

#include "checks/kontrola_nazvu.h"
#include "checks/kontrola_sestaveni.h"

namespace tabulon {

TVysledekKontrol KontrolyStartu(const TData& d, const TNastaveni& n, TPriprava& p, IZpravy& zpravy) {
    SpoctiHodinyTrid(d, p);
    std::string text;
    if (KontrolaTrid(d, p, text)) {
        zpravy.Zobraz(TDruhZpravy::Chyba, text);
        return TVysledekKontrol::Odmitnuto;
    }
    // What the construction would refuse, whatever UpozornitNaChyby says.
    if (KontrolaPokusu(d, n, text) || KontrolaDelkyLekci(d, p, text)) {
        zpravy.Zobraz(TDruhZpravy::Chyba, text);
        return TVysledekKontrol::Odmitnuto;
    }
    if (!n.UpozornitNaChyby) return TVysledekKontrol::VPoradku;
    bool varovano = false;
    if (KontrolaNazvu(d, text)) {
        varovano = true;
        if (zpravy.Zobraz(TDruhZpravy::Potvrzeni, text) != TOdpoved::Ano) return TVysledekKontrol::Zruseno;
    }
    // The second warning is not even computed once the first was refused.
    if (KontrolaUcitelu(d, p, text)) {
        varovano = true;
        if (zpravy.Zobraz(TDruhZpravy::Potvrzeni, text) != TOdpoved::Ano) return TVysledekKontrol::Zruseno;
    }
    if (KontrolaPevnychPredmetu(d, n, text)) {
        varovano = true;
        if (zpravy.Zobraz(TDruhZpravy::Potvrzeni, text) != TOdpoved::Ano) return TVysledekKontrol::Zruseno;
    }
    return varovano ? TVysledekKontrol::Varovani : TVysledekKontrol::VPoradku;
}

}  // namespace tabulon
