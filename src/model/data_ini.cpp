// The .ini input file: sections POCTY, VOLBY_GA, SKUPINAn, UCITELE, TRIDAn.
#include <string>

#include "model/cesty.h"
#include "model/cp1250.h"
#include "model/data.h"
#include "model/ini_soubor.h"
#include "model/kontrola_vstupu.h"
#include "model/nazvy.h"
#include "model/soubory.h"

namespace tabulon {
namespace {

constexpr const char* kPocty = "POCTY";
constexpr const char* kVolbyGa = "VOLBY_GA";
constexpr const char* kUcitele = "UCITELE";
constexpr const char* kVychoziTrida = "T\xF8\xED" "da ";  // "Třída " in cp1250

std::string SekceSkupiny(int g) { return "SKUPINA" + std::to_string(g); }
std::string SekceTridy(int t) { return "TRIDA" + std::to_string(t); }

std::string_view Orez(std::string_view s) {
    const auto z = s.find_first_not_of(" \t");
    if (z == std::string_view::npos) return {};
    return s.substr(z, s.find_last_not_of(" \t") - z + 1);
}

// Reads numbers into fields of 8 or 16 bits. A missing key or one that is not
// a decimal integer takes the default; a number that does not fit the field
// is kept as the first error, since storing it cut would change its meaning.
class Cteni {
public:
    explicit Cteni(const IniSoubor& ini) : ini_(ini) {}

    std::uint8_t Bajt(const std::string& sekce, const std::string& klic, std::uint8_t vychozi) {
        return static_cast<std::uint8_t>(Cislo(sekce, klic, vychozi, 255));
    }
    std::uint16_t Slovo(const std::string& sekce, const std::string& klic, std::uint16_t vychozi) {
        return static_cast<std::uint16_t>(Cislo(sekce, klic, vychozi, 65535));
    }
    std::uint8_t Bool(const std::string& sekce, const std::string& klic) {
        return ini_.CtiBool(sekce, klic, false) ? 1 : 0;
    }
    void Nazev(TNazev& cil, const std::string& sekce, const std::string& klic, const std::string& vychozi) {
        cil.Nastav(ini_.Cti(sekce, klic, vychozi));
    }
    void Predmet(TPredmet& p, const std::string& sekce, int s) {
        const std::string klic = "Pr" + std::to_string(s);
        const auto h = ini_.Cti(sekce, klic, "");
        if (!NactiPredmet(h, s, p))
            Chyba("V sekci [" + sekce + "] nelze přečíst předmět " + klic + "=" + Cp1250NaUtf8(h) + ".");
    }
    void Chyba(std::string text) {
        if (chyba.empty()) chyba = std::move(text);
    }

    std::string chyba;

private:
    long Cislo(const std::string& sekce, const std::string& klic, long vychozi, long max) {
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

    const IniSoubor& ini_;
};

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

bool TData::NactiIni(const std::string& jmeno) {
    ChybaNacteni.clear();
    IniSoubor ini;
    const auto stav = ini.Nacti(CestaZUtf8(jmeno));
    // A missing file reads as all defaults, whose empty version refuses it.
    if (stav == IniSoubor::Stav::Chybi) return false;
    if (stav == IniSoubor::Stav::NelzeCist) return Neuspech(kZpravaNelzeOtevritSoubor);
    if (stav != IniSoubor::Stav::Ok) return Neuspech(IniSoubor::PopisStavu(stav));

    // Read into a scratch copy: the live record changes only on success.
    TVstupniData v = Vstup;
    v.Verze.Nastav(ini.Cti(kPocty, "Verze", "").substr(0, 5));
    const auto verze = v.Verze.Text();
    if (verze.empty() || verze.front() != '3') return false;

    Cteni c(ini);
    v.PocSk = c.Bajt(kPocty, "PocSk", 1);
    v.PocUc = c.Bajt(kPocty, "PocUc", 1);
    v.PocTr = c.Bajt(kPocty, "PocTr", 1);
    if (!c.chyba.empty()) return Neuspech(ZpravaNeplatnaData(c.chyba));
    if (v.PocSk < 1 || v.PocSk > kMaxSkupin || v.PocUc > kMaxUcitelu || v.PocTr < 1 || v.PocTr > kMaxTrid)
        return Neuspech(ZpravaNeplatnaData(OverVstup(v)));

    v.PrerusitPo = c.Slovo(kVolbyGa, "PrerusitPo", 40);
    v.PocOpak = c.Bajt(kVolbyGa, "PocOpak", 5);
    v.PocCyklu = c.Slovo(kVolbyGa, "PocCyklu", 250);
    v.PocJed = c.Slovo(kVolbyGa, "PocJed", 100);
    v.PocElit = c.Slovo(kVolbyGa, "PocElit", 1);
    v.PrvdKriz = c.Bajt(kVolbyGa, "PrvdKriz", 50);
    v.PrvdMutHorni = c.Bajt(kVolbyGa, "PrvdMutHorni", 100);
    v.PrvdMutDolni = c.Bajt(kVolbyGa, "PrvdMutDolni", 25);
    v.PrvdMutDef = c.Bajt(kVolbyGa, "PrvdMutDef", 65);
    v.PrvdMutKlasik = c.Bajt(kVolbyGa, "PrvdMutKlasik", 5);

    for (int g = 1; g <= v.PocSk; ++g) {
        const auto sek = SekceSkupiny(g);
        auto& s = v.Skupina(g);
        c.Nazev(s.Nazev, sek, "Nazev", "Skupina " + std::to_string(g));
        s.ZacVyucDen = c.Bajt(sek, "ZacVyucDen", 1);
        s.ZacVyucHod = c.Bajt(sek, "ZacVyucHod", 1);
        s.KonVyucDen = c.Bajt(sek, "KonVyucDen", 5);
        s.KonVyucHod = c.Bajt(sek, "KonVyucHod", 8);
        s.Prestavka = c.Bool(sek, "Prestavka");
        s.PrestavOd = c.Bajt(sek, "PrestavOd", 5);
        s.Penal1 = c.Bool(sek, "Penal1");
        s.Penal2 = c.Bool(sek, "Penal2");
        s.Penal3 = c.Bool(sek, "Penal3");
        s.Penal4 = c.Bool(sek, "Penal4");
        s.Penal5 = c.Bool(sek, "Penal5");
        s.PripustMaxHod = c.Bajt(sek, "PripustMaxHod", 8);
        s.PripustMinHod = c.Bajt(sek, "PripustMinHod", 1);
        s.PripustDira = c.Bajt(sek, "PripustDira", 2);
        s.PripustDiraZac = c.Bajt(sek, "PripustDiraZac", 2);
        s.PripustOpakPrDen = c.Bajt(sek, "PripustOpakPrDen", 2);
    }
    for (int u = 1; u <= v.PocUc; ++u) c.Nazev(v.Ucitel(u), kUcitele, "Uc" + std::to_string(u), "");
    for (int t = 1; t <= v.PocTr; ++t) {
        const auto sek = SekceTridy(t);
        auto& tr = v.Trida(t);
        c.Nazev(tr.Nazev, sek, "Nazev", kVychoziTrida + std::to_string(t));
        tr.Sk = c.Bajt(sek, "Sk", 1);
        for (int s = 1; s <= kPosledniSlot; ++s) c.Predmet(tr.Predmet(s), sek, s);
    }
    if (!c.chyba.empty()) return Neuspech(ZpravaNeplatnaData(c.chyba));

    UpravVstup(v);
    if (auto duvod = OverVstup(v); !duvod.empty()) return Neuspech(ZpravaNeplatnaData(duvod));
    VycistiNazvy(v);
    Vstup = v;
    Normalizuj();
    return true;
}

bool TData::UlozIni(const std::string& jmeno, bool ga, bool skupiny, bool ucitele, bool tridy) {
    const auto cesta = CestaZUtf8(jmeno);
    IniSoubor ini;
    // An existing file that is not an INI text is not ours to overwrite
    // key by key: refuse rather than lose it.
    const auto stav = ini.Nacti(cesta);
    if (stav != IniSoubor::Stav::Ok && stav != IniSoubor::Stav::Chybi) {
        rozhrani_.Z().Zobraz(DruhZpravy::Chyba, "Soubor se nepodařilo uložit.");
        return false;
    }
    const auto& v = Vstup;
    const int pocSk = std::min<int>(v.PocSk, kMaxSkupin);
    const int pocUc = std::min<int>(v.PocUc, kMaxUcitelu);
    const int pocTr = std::min<int>(v.PocTr, kMaxTrid);

    ini.Zapis(kPocty, "Verze", v.Verze.Text());
    ini.ZapisCislo(kPocty, "PocSk", v.PocSk);
    ini.ZapisCislo(kPocty, "PocUc", v.PocUc);
    ini.ZapisCislo(kPocty, "PocTr", v.PocTr);
    if (ga) {
        ini.ZapisCislo(kVolbyGa, "PrerusitPo", v.PrerusitPo);
        ini.ZapisCislo(kVolbyGa, "PocOpak", v.PocOpak);
        ini.ZapisCislo(kVolbyGa, "PocCyklu", v.PocCyklu);
        ini.ZapisCislo(kVolbyGa, "PocJed", v.PocJed);
        ini.ZapisCislo(kVolbyGa, "PocElit", v.PocElit);
        ini.ZapisCislo(kVolbyGa, "PrvdKriz", v.PrvdKriz);
        ini.ZapisCislo(kVolbyGa, "PrvdMutHorni", v.PrvdMutHorni);
        ini.ZapisCislo(kVolbyGa, "PrvdMutDolni", v.PrvdMutDolni);
        ini.ZapisCislo(kVolbyGa, "PrvdMutDef", v.PrvdMutDef);
        ini.ZapisCislo(kVolbyGa, "PrvdMutKlasik", v.PrvdMutKlasik);
    }
    if (skupiny)
        for (int g = 1; g <= pocSk; ++g) {
            const auto sek = SekceSkupiny(g);
            const auto& s = v.Skupina(g);
            ini.Zapis(sek, "Nazev", s.Nazev.Text());
            ini.ZapisCislo(sek, "ZacVyucDen", s.ZacVyucDen);
            ini.ZapisCislo(sek, "ZacVyucHod", s.ZacVyucHod);
            ini.ZapisCislo(sek, "KonVyucDen", s.KonVyucDen);
            ini.ZapisCislo(sek, "KonVyucHod", s.KonVyucHod);
            ini.ZapisBool(sek, "Prestavka", s.Prestavka != 0);
            ini.ZapisCislo(sek, "PrestavOd", s.PrestavOd);
            ini.ZapisBool(sek, "Penal1", s.Penal1 != 0);
            ini.ZapisBool(sek, "Penal2", s.Penal2 != 0);
            ini.ZapisBool(sek, "Penal3", s.Penal3 != 0);
            ini.ZapisBool(sek, "Penal4", s.Penal4 != 0);
            ini.ZapisBool(sek, "Penal5", s.Penal5 != 0);
            ini.ZapisCislo(sek, "PripustMaxHod", s.PripustMaxHod);
            ini.ZapisCislo(sek, "PripustMinHod", s.PripustMinHod);
            ini.ZapisCislo(sek, "PripustDira", s.PripustDira);
            ini.ZapisCislo(sek, "PripustDiraZac", s.PripustDiraZac);
            ini.ZapisCislo(sek, "PripustOpakPrDen", s.PripustOpakPrDen);
        }
    if (ucitele)
        for (int u = 1; u <= pocUc; ++u) ini.Zapis(kUcitele, "Uc" + std::to_string(u), v.Ucitel(u).Text());
    if (tridy)
        for (int t = 1; t <= pocTr; ++t) {
            const auto sek = SekceTridy(t);
            const auto& tr = v.Trida(t);
            ini.Zapis(sek, "Nazev", tr.Nazev.Text());
            ini.ZapisCislo(sek, "Sk", tr.Sk);
            for (int s = 1; s <= kPosledniSlot; ++s)
                ini.Zapis(sek, "Pr" + std::to_string(s), ZapisPredmet(tr.Predmet(s), s));
            rozhrani_.O().ZpracujUdalosti();
        }

    if (ini.Uloz(cesta)) return true;
    rozhrani_.Z().Zobraz(DruhZpravy::Chyba, "Soubor se nepodařilo uložit.");
    return false;
}

}  // namespace tabulon
