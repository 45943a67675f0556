// The .ini input file: sections POCTY, VOLBY_GA, SKUPINAn, UCITELE, TRIDAn.
#include <filesystem>
#include <string>
#include <system_error>

#include "model/cesty.h"
#include "model/data.h"
#include "model/ini_soubor.h"
#include "model/kontrola_vstupu.h"
#include "model/nazvy.h"
#include "model/pole_vstupu.h"

namespace tabulon {
namespace {

// Reads the rows of the tables into fields of 8 or 16 bits. A missing key or
// one that is not a decimal integer takes the default; a number that does not
// fit the field is kept as the first error, since storing it cut would change
// its meaning.
class Cteni {
public:
    explicit Cteni(const TIniSoubor& ini) : ini_(ini) {}

    // The row's field of z from section `sekce`.
    template <typename Z>
    void Pole(const TPole<Z>& p, const std::string& sekce, Z& z) {
        if (p.Druh == TDruhPole::Bool)
            p.Nastav(z, ini_.CtiBool(sekce, p.Klic, p.Vychozi != 0) ? 1 : 0);
        else
            p.Nastav(z, Cislo(sekce, p.Klic, p.Vychozi, p.Kapacita));
    }
    template <typename Z, std::size_t N>
    void Pole(const TPole<Z> (&tabulka)[N], const std::string& sekce, Z& z) {
        for (const auto& p : tabulka) Pole(p, sekce, z);
    }
    void Nazev(TNazev& cil, const std::string& sekce, const std::string& klic, const std::string& vychozi) {
        cil.Nastav(ini_.CtiText(sekce, klic, vychozi));
    }
    void Predmet(TPredmet& p, const std::string& sekce, int s) {
        const std::string klic = "Pr" + std::to_string(s);
        const auto h = ini_.CtiText(sekce, klic, "");
        if (!NactiPredmet(h, s, p)) Chyba("V sekci [" + sekce + "] nelze přečíst předmět " + klic + "=" + h + ".");
    }
    void Chyba(std::string text) {
        if (chyba.empty()) chyba = std::move(text);
    }

    // A number of the file: the default when missing or not a decimal
    // integer; above max (the field's capacity) it is an error.
    std::int64_t Cislo(const std::string& sekce, const std::string& klic, std::int64_t vychozi, std::int64_t max) {
        const auto h = ini_.Hodnota(sekce, klic);
        if (!h) return vychozi;
        const auto c = DesitkoveCislo(*h);
        if (!c) return vychozi;
        if (*c < 0 || *c > max) {
            Chyba("V sekci [" + sekce + "] má klíč " + klic + " hodnotu " + std::to_string(*c) +
                  ", smí mít 0 až " + std::to_string(max) + ".");
            return vychozi;
        }
        return *c;
    }

    std::string chyba;

private:
    const TIniSoubor& ini_;
};

template <typename Z, std::size_t N>
void ZapisPole(TIniSoubor& ini, const TPole<Z> (&tabulka)[N], const std::string& sekce, const Z& z) {
    for (const auto& p : tabulka) {
        if (p.Druh == TDruhPole::Bool)
            ini.ZapisBool(sekce, p.Klic, p.Cti(z) != 0);
        else
            ini.ZapisCislo(sekce, p.Klic, p.Cti(z));
    }
}

}  // namespace

bool NactiPredmet(std::string_view hodnota, int s, TPredmet& p) {
    if (hodnota.empty()) {
        VyprazdniPredmet(p);
        p.Den = 0;
        p.Hod = 1;
        return true;
    }
    const int poli = s >= kPrvniPevny ? 6 : 4;
    std::string_view pole[6];
    std::size_t zac = 0;
    for (int i = 0; i < poli; ++i) {
        if (zac > hodnota.size()) return false;  // fewer fields than the slot needs
        auto konec = hodnota.find('|', zac);
        if (konec == std::string_view::npos) konec = hodnota.size();
        pole[i] = hodnota.substr(zac, konec - zac);
        zac = konec + 1;
    }
    std::uint8_t cisla[5] = {};
    for (int i = 1; i < poli; ++i) {
        const auto c = DesitkoveCislo(Orez(pole[i]));
        if (!c || *c < 0 || *c > 255) return false;
        cisla[i - 1] = static_cast<std::uint8_t>(*c);
    }
    p.Nazev.Nastav(pole[0]);
    p.Uc = cisla[0];
    p.Delka = cisla[1] == 0 ? 1 : cisla[1];
    p.Tydne = cisla[2] == 0 ? 1 : cisla[2];
    if (poli == 6) {
        p.Den = cisla[3];
        p.Hod = cisla[4];
    }
    return true;
}

std::string ZapisPredmet(const TPredmet& p, int s) {
    std::string h(p.Nazev.Text());
    h += "|" + std::to_string(p.Uc) + "|" + std::to_string(p.Delka) + "|" + std::to_string(p.Tydne);
    if (s >= kPrvniPevny) h += "|" + std::to_string(p.Den) + "|" + std::to_string(p.Hod);
    return h;
}

TVysledek TData::NactiIni(const std::string& jmeno) {
    TIniSoubor ini;
    const auto stav = ini.Nacti(CestaZUtf8(jmeno));
    if (stav == TIniSoubor::Stav::Chybi) return VysledekSouborChybi(jmeno);
    if (stav == TIniSoubor::Stav::NelzeCist) return VysledekNelzeOtevrit();
    if (stav != TIniSoubor::Stav::Ok) return TVysledek::Selhani(TChyba::NeplatnaData, TIniSoubor::PopisStavu(stav));
    return CtiIni(ini);
}

TVysledek TData::CtiIni(const TIniSoubor& ini) {
    // Read into a scratch copy: the live record changes only on success.
    TVstupniData v = Vstup;
    v.Verze.Nastav(ini.CtiText(kSekcePocty, "Verze", ""));
    if (!JeVerze3(v.Verze.Text())) return VysledekSpatnaVerze();

    Cteni c(ini);
    c.Pole(kPolePocty, kSekcePocty, v);
    if (!c.chyba.empty()) return VysledekNeplatnaData(c.chyba);
    if (v.PocSk < 1 || v.PocSk > kMaxSkupin || v.PocUc > kMaxUcitelu || v.PocTr < 1 || v.PocTr > kMaxTrid)
        return OverVstup(v);

    c.Pole(kPoleVolbyGa, kSekceVolbyGa, v);
    for (int g = 1; g <= v.PocSk; ++g) {
        const auto sek = SekceSkupiny(g);
        auto& s = v.Skupina(g);
        c.Nazev(s.Nazev, sek, "Nazev", VychoziNazevSkupiny(g));
        c.Pole(kPoleSkupiny, sek, s);
    }
    for (int u = 1; u <= v.PocUc; ++u) c.Nazev(v.Ucitel(u), kSekceUcitele, "Uc" + std::to_string(u), "");
    for (int t = 1; t <= v.PocTr; ++t) {
        const auto sek = SekceTridy(t);
        auto& tr = v.Trida(t);
        c.Nazev(tr.Nazev, sek, "Nazev", VychoziNazevTridy(t));
        tr.Sk = static_cast<std::uint8_t>(c.Cislo(sek, "Sk", 1, 255));
        for (int s = 1; s <= kPosledniSlot; ++s) c.Predmet(tr.Predmet(s), sek, s);
    }
    if (!c.chyba.empty()) return VysledekNeplatnaData(c.chyba);

    UpravVstup(v);
    if (TVysledek o = OverVstup(v); !o) return o;
    VycistiNazvy(v);
    Vstup = v;
    Normalizuj();
    return {};
}

TVysledek TData::UlozIni(const std::string& jmeno, TOddily oddily, TFunkceZapisu zapis) const {
    const auto cesta = CestaZUtf8(jmeno);
    TIniSoubor ini;
    // An existing file that is not an INI text is not ours to overwrite
    // key by key: refuse rather than lose it.
    const auto stav = ini.Nacti(cesta);
    // Anything else under the name (a folder, a pipe) the write refuses
    // with its own reason, before it writes anything.
    std::error_code ec;
    if (stav != TIniSoubor::Stav::Ok && stav != TIniSoubor::Stav::Chybi && std::filesystem::is_regular_file(cesta, ec))
        return TVysledek::Selhani(TChyba::NelzeUlozit,
                                  std::string(kZpravaNelzeUlozit) + "\r\nSoubor: " + CistaCesta(cesta.string()) +
                                      "\r\nPříčina: soubor nelze přečíst jako text INI, přepsáním by se ztratil "
                                      "jeho obsah.\r\nZvolte jiné jméno souboru.");
    ZapisIni(ini, oddily);
    return ini.Uloz(cesta, zapis);
}

void TData::ZapisIni(TIniSoubor& ini, TOddily oddily) const {
    const auto& v = Vstup;
    const int pocSk = std::min<int>(v.PocSk, kMaxSkupin);
    const int pocUc = std::min<int>(v.PocUc, kMaxUcitelu);
    const int pocTr = std::min<int>(v.PocTr, kMaxTrid);

    ini.ZapisText(kSekcePocty, "Verze", v.Verze.Text());
    ZapisPole(ini, kPolePocty, kSekcePocty, v);
    if (oddily.Ga) ZapisPole(ini, kPoleVolbyGa, kSekceVolbyGa, v);
    if (oddily.Skupiny)
        for (int g = 1; g <= pocSk; ++g) {
            const auto sek = SekceSkupiny(g);
            const auto& s = v.Skupina(g);
            ini.ZapisText(sek, "Nazev", s.Nazev.Text());
            ZapisPole(ini, kPoleSkupiny, sek, s);
        }
    if (oddily.Ucitele)
        for (int u = 1; u <= pocUc; ++u) ini.ZapisText(kSekceUcitele, "Uc" + std::to_string(u), v.Ucitel(u).Text());
    if (oddily.Tridy)
        for (int t = 1; t <= pocTr; ++t) {
            const auto sek = SekceTridy(t);
            const auto& tr = v.Trida(t);
            ini.ZapisText(sek, "Nazev", tr.Nazev.Text());
            ini.ZapisCislo(sek, "Sk", tr.Sk);
            for (int s = 1; s <= kPosledniSlot; ++s)
                ini.ZapisText(sek, "Pr" + std::to_string(s), ZapisPredmet(tr.Predmet(s), s));
        }
}

}  // namespace tabulon
