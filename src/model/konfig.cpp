#include "model/konfig.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "model/cesty.h"
#include "model/ini_soubor.h"
#include "model/nazvy.h"

namespace tabulon {
namespace {

constexpr const char* kConfig = "CONFIG";
constexpr const char* kVzhled = "VZHLED";
constexpr std::size_t kDelkaPopisku = 10;

// The first n characters of a UTF-8 text.
std::string PrvniZnaky(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t znaku = 0; i < s.size() && znaku < n; ++znaku) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(s.substr(0, i));
}

template <std::size_t N>
void Rozdel(std::string_view text, std::array<std::string, N>& popisky) {
    for (auto& p : popisky) p.clear();
    std::size_t zac = 0;
    for (std::size_t i = 1; i < N && zac <= text.size(); ++i) {
        auto konec = text.find('|', zac);
        if (konec == std::string_view::npos) konec = text.size();
        popisky[i] = CistyNazev(PrvniZnaky(text.substr(zac, konec - zac), kDelkaPopisku));
        zac = konec + 1;
    }
}

// "data\vzor.dat" (or with '/') means the file in the program's folder.
std::string JmenoSouboru(const IniSoubor& ini, const TNastaveni& n, const char* klic, const char* vychozi) {
    const auto h = SJednotnymiLomitky(ini.CtiText(kConfig, klic, vychozi));
    if (h == vychozi) return Utf8ZCesty(n.SlozkaProgramu / vychozi);
    return h;
}

}  // namespace

std::filesystem::path CestaKonfigu(const TNastaveni& n) { return n.SlozkaProgramu / "config.ini"; }

void NactiKonfig(TNastaveni& n, TStavProgramu& stav) { NactiKonfig(n, stav, CestaKonfigu(n)); }
void UlozKonfig(const TNastaveni& n) { UlozKonfig(n, CestaKonfigu(n)); }

IniSoubor::Stav NactiKonfig(TNastaveni& n, TStavProgramu& stav, const std::filesystem::path& soubor) {
    stav.GAExistuje = false;
    stav.TabulkyPrazdne = true;
    stav.PruvodceAktivni = false;

    IniSoubor ini;
    const auto precteno = ini.Nacti(soubor);  // whatever cannot be read reads as all defaults

    const auto u16 = [&](const char* s, const char* k, std::uint16_t v) {
        return static_cast<std::uint16_t>(ini.CtiCislo(s, k, v));
    };
    const auto u8 = [&](const char* s, const char* k, std::uint8_t v) {
        return static_cast<std::uint8_t>(ini.CtiCislo(s, k, v));
    };
    const auto i32 = [&](const char* s, const char* k, std::int32_t v) {
        return static_cast<std::int32_t>(ini.CtiCislo(s, k, v));
    };
    const auto barva = [&](const char* k, TBarva v) {
        return static_cast<TBarva>(static_cast<std::uint32_t>(ini.CtiCislo(kVzhled, k, static_cast<std::int32_t>(v))));
    };
    const auto b = [&](const char* s, const char* k, bool v) { return ini.CtiBool(s, k, v); };

    n.JmSoubVstup = JmenoSouboru(ini, n, "JmSoubVstup", "data/vzor.dat");
    n.JmSoubVystup = JmenoSouboru(ini, n, "JmSoubVystup", "data/rozvrhy.txt");
    n.JmSoubHTML = JmenoSouboru(ini, n, "JmSoubHTML", "data/rozvrhy.html");
    n.StartFit = u16(kConfig, "StartFit", 10000);
    n.StartKonfl = u16(kConfig, "StartKonfl", 1000);
    n.VahaPenal1 = u8(kConfig, "VahaPenal1", 10);
    n.VahaPenal2 = u8(kConfig, "VahaPenal2", 2);
    n.PocPokusuTr = u8(kConfig, "PocPokusuTr", 40);
    n.PocPokusuMut = u8(kConfig, "PocPokusuMut", 15);
    n.Testovat = b(kConfig, "Testovat", false);
    n.LokalniHledani = b(kConfig, "LokalniHledani", false);

    n.OknoMax = b(kVzhled, "OknoMax", true);
    n.OknoPozX = std::max(0, i32(kVzhled, "OknoPozX", 75));
    n.OknoPozY = std::max(0, i32(kVzhled, "OknoPozY", 75));
    n.OknoSirka = u16(kVzhled, "OknoSirka", 640);
    n.OknoVyska = u16(kVzhled, "OknoVyska", 480);
    n.BunkaSirka = u8(kVzhled, "BunkaSirka", 64);
    n.BunkaVyska = u8(kVzhled, "BunkaVyska", 30);
    n.BarvaZahl1 = barva("BarvaZahl1", 0x99FFFF);
    n.BarvaTab1 = barva("BarvaTab1", 0xCCFFFF);
    n.BarvaZahl2 = barva("BarvaZahl2", 0xFFCC99);
    n.BarvaTab2 = barva("BarvaTab2", 0xFFFFCC);
    n.BarvaKonf = barva("BarvaKonf", 0x8080FF);
    n.BarvaDef = barva("BarvaDef", 0xDEDEDE);
    n.ZahlDny = ini.CtiText(kVzhled, "ZahlDny", kVychoziZahlDny);
    if (n.ZahlDny.empty()) n.ZahlDny = kVychoziZahlDny;
    n.ZahlHod = ini.CtiText(kVzhled, "ZahlHod", kVychoziZahlHod);
    if (n.ZahlHod.empty()) n.ZahlHod = kVychoziZahlHod;
    n.Prodleva = i32(kVzhled, "Prodleva", 0);
    n.PrubehReseni = b(kVzhled, "PrubehReseni", true);
    n.ZvyraznitKonf = b(kVzhled, "ZvyraznitKonf", true);
    n.ZvyraznitDef = b(kVzhled, "ZvyraznitDef", true);
    n.PanelNastroju = b(kVzhled, "PanelNastroju", true);
    n.PrubehGA = b(kVzhled, "PrubehGA", true);
    n.ZobrazitInfo = b(kVzhled, "ZobrazitInfo", true);
    n.UpozornitNaChyby = b(kVzhled, "UpozornitNaChyby", true);
    n.DotazUlozitVstup = b(kVzhled, "DotazUlozitVstup", true);
    n.DotazUlozitVystup = b(kVzhled, "DotazUlozitVystup", true);

    RozdelZahlavi(n);
    return precteno;
}

void UlozKonfig(const TNastaveni& n, const std::filesystem::path& soubor) {
    IniSoubor ini;
    const auto stav = ini.Nacti(soubor);
    // A config.ini that is not an INI text is replaced as a whole.
    if (stav != IniSoubor::Stav::Ok && stav != IniSoubor::Stav::Chybi) ini = IniSoubor();

    ini.ZapisText(kConfig, "JmSoubVstup", n.JmSoubVstup);
    ini.ZapisText(kConfig, "JmSoubVystup", n.JmSoubVystup);
    ini.ZapisText(kConfig, "JmSoubHTML", n.JmSoubHTML);
    ini.ZapisCislo(kConfig, "StartFit", n.StartFit);
    ini.ZapisCislo(kConfig, "StartKonfl", n.StartKonfl);
    ini.ZapisCislo(kConfig, "VahaPenal1", n.VahaPenal1);
    ini.ZapisCislo(kConfig, "VahaPenal2", n.VahaPenal2);
    ini.ZapisCislo(kConfig, "PocPokusuTr", n.PocPokusuTr);
    ini.ZapisCislo(kConfig, "PocPokusuMut", n.PocPokusuMut);
    ini.ZapisBool(kConfig, "Testovat", n.Testovat);
    ini.ZapisBool(kConfig, "LokalniHledani", n.LokalniHledani);

    ini.ZapisBool(kVzhled, "OknoMax", n.OknoMax);
    ini.ZapisCislo(kVzhled, "OknoPozX", n.OknoPozX);
    ini.ZapisCislo(kVzhled, "OknoPozY", n.OknoPozY);
    ini.ZapisCislo(kVzhled, "OknoSirka", n.OknoSirka);
    ini.ZapisCislo(kVzhled, "OknoVyska", n.OknoVyska);
    ini.ZapisCislo(kVzhled, "BunkaSirka", n.BunkaSirka);
    ini.ZapisCislo(kVzhled, "BunkaVyska", n.BunkaVyska);
    // Colours are signed 32-bit integers in the file, as the toolkit's were.
    ini.ZapisCislo(kVzhled, "BarvaZahl1", static_cast<std::int32_t>(n.BarvaZahl1));
    ini.ZapisCislo(kVzhled, "BarvaTab1", static_cast<std::int32_t>(n.BarvaTab1));
    ini.ZapisCislo(kVzhled, "BarvaZahl2", static_cast<std::int32_t>(n.BarvaZahl2));
    ini.ZapisCislo(kVzhled, "BarvaTab2", static_cast<std::int32_t>(n.BarvaTab2));
    ini.ZapisCislo(kVzhled, "BarvaKonf", static_cast<std::int32_t>(n.BarvaKonf));
    ini.ZapisCislo(kVzhled, "BarvaDef", static_cast<std::int32_t>(n.BarvaDef));
    ini.ZapisBool(kVzhled, "ZvyraznitKonf", n.ZvyraznitKonf);
    ini.ZapisBool(kVzhled, "ZvyraznitDef", n.ZvyraznitDef);
    ini.ZapisText(kVzhled, "ZahlDny", n.ZahlDny);
    ini.ZapisText(kVzhled, "ZahlHod", n.ZahlHod);
    ini.ZapisCislo(kVzhled, "Prodleva", n.Prodleva);
    ini.ZapisBool(kVzhled, "PrubehReseni", n.PrubehReseni);
    ini.ZapisBool(kVzhled, "PanelNastroju", n.PanelNastroju);
    ini.ZapisBool(kVzhled, "PrubehGA", n.PrubehGA);
    ini.ZapisBool(kVzhled, "ZobrazitInfo", n.ZobrazitInfo);
    ini.ZapisBool(kVzhled, "UpozornitNaChyby", n.UpozornitNaChyby);
    ini.ZapisBool(kVzhled, "DotazUlozitVstup", n.DotazUlozitVstup);
    ini.ZapisBool(kVzhled, "DotazUlozitVystup", n.DotazUlozitVystup);

    (void)ini.Uloz(soubor);  // a read-only folder or a full disk: no message
}

void RozdelZahlavi(TNastaveni& n) {
    Rozdel(n.ZahlDny, n.NazvyDnu);
    Rozdel(n.ZahlHod, n.NazvyHod);
}

}  // namespace tabulon
