/*
 * Builds and keeps the problem record. The constructor resets it to one group and one class. After
 * a read, Normalizuj empties the sentinel slots and SpoctiRozmery derives the grid size and group
 * capacities. NactiVstup and UlozVstup pass the file to the .dat or .ini code by its extension.
 */
#include "model/data.h"

#include <algorithm>

#include "model/cesty.h"
#include "model/druh_vstupu.h"
#include "model/kontrola_vstupu.h"
#include "model/pole_vstupu.h"

namespace tabulon {

TData::TData() { NovaData(); }

TRozmery TData::Rozmery() const {
    TRozmery r;
    // Each count is cut to its array's bound so loops over the result stay inside the arrays;
    // PocPoli is the product of the cut values.
    r.PocTr = std::min<int>(Vstup.PocTr, kMaxTrid);
    r.PocUc = std::min<int>(Vstup.PocUc, kMaxUcitelu);
    r.PocDnu = std::min<int>(PocDnu, kMaxDnu);
    r.PocHod = std::min<int>(PocHod, kMaxHodin);
    r.PocPoli = r.PocDnu * r.PocHod;
    return r;
}

void TData::NovaData() {
    auto& v = Vstup;
    v.PocSk = 1;
    v.PocUc = 0;
    v.PocTr = 1;

    auto& g = v.Skupina(1);
    g.Nazev.Nastav(VychoziNazevSkupiny(1));
    NastavVychozi<TSkupina>(kPoleSkupiny, g);

    auto& t = v.Trida(1);
    t.Nazev.Nastav(VychoziNazevTridy(1));
    t.Sk = 1;
    // Slots -1 through the last are emptied, and the fixed ones also get day and hour 0.
    for (int s = -1; s <= kPosledniSlot; ++s) {
        VyprazdniPredmet(t.Predmet(s));
        if (s >= kPrvniPevny) {
            t.Predmet(s).Den = 0;
            t.Predmet(s).Hod = 0;
        }
    }

    NastavVychozi<TVstupniData>(kPoleVolbyGa, v);
    SpoctiRozmery();
}

void TData::Normalizuj() {
    for (int t = 1; t <= std::min<int>(Vstup.PocTr, kMaxTrid); ++t) {
        VyprazdniPredmet(Vstup.Trida(t).Predmet(-1));
        VyprazdniPredmet(Vstup.Trida(t).Predmet(0));
    }
    if (Vstup.PocElit == 0) Vstup.PocElit = 1;
    SpoctiRozmery();
}

void TData::SpoctiRozmery() {
    PocDnu = 0;
    PocHod = 0;
    // The grid spans the largest end day and end hour of any group; a group teaching hours 1..6 on
    // days 1..5 gets capacity 6*5 = 30.
    for (int g = 1; g <= std::min<int>(Vstup.PocSk, kMaxSkupin); ++g) {
        const auto& s = Vstup.Skupina(g);
        PocDnu = std::max(PocDnu, s.KonVyucDen);
        PocHod = std::max(PocHod, s.KonVyucHod);
        KapacitaSk[static_cast<std::size_t>(g)] = static_cast<std::uint8_t>(
            (s.KonVyucHod - s.ZacVyucHod + 1) * (s.KonVyucDen - s.ZacVyucDen + 1));
    }
    PocPoli = static_cast<std::uint8_t>(PocDnu * PocHod);
}

TVysledek TData::NactiVstup(const std::string& jmeno) {
    const auto druh = DruhVstupu(jmeno);
    if (!druh) return VysledekNeznamaPripona(jmeno);
    return *druh == TDruhVstupu::Ini ? NactiIni(jmeno) : NactiDat(jmeno);
}

TVysledek TData::UlozVstup(const std::string& jmeno, TOddily oddily, TFunkceZapisu zapis) {
    const auto druh = DruhVstupu(jmeno);
    if (!druh) return VysledekNeznamaPripona(jmeno);
    // The version is stamped before writing, so the record keeps it even when the write fails.
    Vstup.Verze.Nastav(kVerzeFormatuVstupu);
    TVysledek v = *druh == TDruhVstupu::Ini ? UlozIni(jmeno, oddily, zapis) : UlozDat(jmeno, zapis);
    if (v) VstupUlozen = true;
    return v;
}

}  // namespace tabulon
