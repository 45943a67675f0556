/*
 * Copies a problem between TVstupniData and the fixed-layout .dat record, and returns the record's
 * raw bytes. The fields carry the same names on both sides, so one set of templates serves both
 * directions. Only names differ in type, and they pass through TRetezecDat's Z and Do. ZaznamDat
 * and VstupZDat both call PrenesVse with the record's arrays and the problem's arrays in swapped
 * roles.
 */
#include "model/zaznam_dat.h"

namespace tabulon {
namespace {

// The fields are named alike on both sides; one template per part copies
// them either way, the names through their codec.
template <std::size_t N>
void Prenes(const TRetezec<N>& z, TRetezecDat<N>& na) { na = TRetezecDat<N>::Z(z); }
// The overload is picked by the argument types, so the same PrenesPredmet call writes or reads.
// This direction also decodes cp1250 into UTF-8 through Do.
template <std::size_t N>
void Prenes(const TRetezecDat<N>& z, TRetezec<N>& na) { z.Do(na); }

template <class Z, class Na>
void PrenesPredmet(const Z& z, Na& na) {
    Prenes(z.Nazev, na.Nazev);
    na.Uc = z.Uc;
    na.Delka = z.Delka;
    na.Tydne = z.Tydne;
    na.Den = z.Den;
    na.Hod = z.Hod;
}

template <class Z, class Na>
void PrenesSkupinu(const Z& z, Na& na) {
    Prenes(z.Nazev, na.Nazev);
    na.ZacVyucDen = z.ZacVyucDen;
    na.ZacVyucHod = z.ZacVyucHod;
    na.KonVyucDen = z.KonVyucDen;
    na.KonVyucHod = z.KonVyucHod;
    na.Prestavka = z.Prestavka;
    na.PrestavOd = z.PrestavOd;
    na.Penal1 = z.Penal1;
    na.Penal2 = z.Penal2;
    na.Penal3 = z.Penal3;
    na.Penal4 = z.Penal4;
    na.Penal5 = z.Penal5;
    na.PripustMaxHod = z.PripustMaxHod;
    na.PripustMinHod = z.PripustMinHod;
    na.PripustDira = z.PripustDira;
    na.PripustDiraZac = z.PripustDiraZac;
    na.PripustOpakPrDen = z.PripustOpakPrDen;
}

void PrenesTridu(const TTrida& z, TTridaDat& na) {
    Prenes(z.Nazev, na.Nazev);
    na.Sk = z.Sk;
    // Slots run up to the destination's size, and the source is read at the same indices.
    for (std::size_t s = 0; s < na.Predmety.size(); ++s) PrenesPredmet(z.PredmetyRaw[s], na.Predmety[s]);
}
void PrenesTridu(const TTridaDat& z, TTrida& na) {
    Prenes(z.Nazev, na.Nazev);
    na.Sk = z.Sk;
    for (std::size_t s = 0; s < na.PredmetyRaw.size(); ++s) PrenesPredmet(z.Predmety[s], na.PredmetyRaw[s]);
}

template <class Z, class Na, class ZSkupiny, class ZUcitele, class ZTridy, class NaSkupiny, class NaUcitele,
          class NaTridy>
void PrenesVse(const Z& z, Na& na, const ZSkupiny& zs, const ZUcitele& zu, const ZTridy& zt, NaSkupiny& nas,
               NaUcitele& nau, NaTridy& nat) {
    Prenes(z.Verze, na.Verze);
    na.PocSk = z.PocSk;
    na.PocUc = z.PocUc;
    na.PocTr = z.PocTr;
    // Pad fields are copied as well, so those bytes keep their values through a read and a later
    // write.
    na.Pad9 = z.Pad9;
    na.PrerusitPo = z.PrerusitPo;
    na.PocOpak = z.PocOpak;
    na.Pad13 = z.Pad13;
    na.PocCyklu = z.PocCyklu;
    na.PocJed = z.PocJed;
    na.PocElit = z.PocElit;
    na.PrvdKriz = z.PrvdKriz;
    na.PrvdMutHorni = z.PrvdMutHorni;
    na.PrvdMutDolni = z.PrvdMutDolni;
    na.PrvdMutDef = z.PrvdMutDef;
    na.PrvdMutKlasik = z.PrvdMutKlasik;
    na.Pad25 = z.Pad25;
    // Every slot of each array is copied, not only the first PocSk, PocUc or PocTr. Unused slots
    // therefore round-trip too.
    for (std::size_t g = 0; g < nas.size(); ++g) PrenesSkupinu(zs[g], nas[g]);
    for (std::size_t u = 0; u < nau.size(); ++u) Prenes(zu[u], nau[u]);
    for (std::size_t t = 0; t < nat.size(); ++t) PrenesTridu(zt[t], nat[t]);
}

}  // namespace

TZaznamDat ZaznamDat(const TVstupniData& v) {
    TZaznamDat z;
    PrenesVse(v, z, v.SkupinyRaw, v.UciteleRaw, v.TridyRaw, z.Skupiny, z.Ucitele, z.Tridy);
    return z;
}

TVstupniData VstupZDat(const TZaznamDat& z) {
    TVstupniData v;
    PrenesVse(z, v, z.Skupiny, z.Ucitele, z.Tridy, v.SkupinyRaw, v.UciteleRaw, v.TridyRaw);
    return v;
}

std::string ObrazDat(const TVstupniData& v) {
    const TZaznamDat z = ZaznamDat(v);
    // A plain byte copy is enough because TZaznamDat is asserted to be trivially copyable and
    // exactly 23220 bytes. The string then holds the file image byte for byte.
    std::string obraz(sizeof z, '\0');
    std::memcpy(obraz.data(), &z, sizeof z);
    return obraz;
}

}  // namespace tabulon
