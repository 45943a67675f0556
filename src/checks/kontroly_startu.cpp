#include "checks/kontroly_startu.h"

#include <string>

namespace tabulon {

VysledekKontrol KontrolyStartu(const TData& d, const TNastaveni& n, TPriprava& p, IZpravy& zpravy) {
    SpoctiHodinyTrid(d, p);
    std::string text;
    if (KontrolaTrid(d, p, text)) {
        zpravy.Zobraz(DruhZpravy::Chyba, text);
        return VysledekKontrol::Odmitnuto;
    }
    if (!n.UpozornitNaChyby) return VysledekKontrol::VPoradku;
    bool varovano = false;
    // The second warning is not even computed once the first was refused.
    if (KontrolaUcitelu(d, p, text)) {
        varovano = true;
        if (zpravy.Zobraz(DruhZpravy::Potvrzeni, text) != Odpoved::Ano) return VysledekKontrol::Zruseno;
    }
    if (KontrolaPevnychPredmetu(d, n, text)) {
        varovano = true;
        if (zpravy.Zobraz(DruhZpravy::Potvrzeni, text) != Odpoved::Ano) return VysledekKontrol::Zruseno;
    }
    return varovano ? VysledekKontrol::Varovani : VysledekKontrol::VPoradku;
}

}  // namespace tabulon
