/*
 * Writes the run report as cp1250 text with CRLF line ends. ZapisSouhrn gathers the class and
 * teacher hours from the preparation and writes file 0. ZapisPrumer stores each generation's
 * rounded average fitness in Prumery, and ZapisBeh writes those averages and the final fitness to
 * the run's own file. ZacniBeh has to come before a run's ZapisPrumer calls, because it clears the
 * count in Prumery[0] that ZapisBeh reads. Every percentage goes through ZaokrouhliPodil, so a
 * zero divisor prints 0 rather than failing.
 */
#include "ga/test_behu.h"

#include <algorithm>
#include <string>

#include "checks/kontroly.h"
#include "checks/rozmery.h"
#include "model/cp1250.h"
#include "model/soubory.h"
#include "model/umisteni.h"

namespace tabulon {

namespace {

// Builds a cp1250 text line by line; literals are written in UTF-8 here.
class TRadky {
public:
    // A literal is converted from UTF-8 and added to the pending line; Cp below takes text that is
    // already cp1250 and adds it unconverted.
    TRadky& operator<<(const char* utf8) { radek_ += Utf8NaCp1250(utf8); return *this; }
    TRadky& operator<<(std::int64_t n) { radek_ += std::to_string(n); return *this; }
    TRadky& Cp(std::string_view cp) { radek_ += cp; return *this; }
    // The pending line moves into the text only here, so a line built without Konec never appears
    // in Text.
    void Konec() { text_ += radek_; text_ += "\r\n"; radek_.clear(); }
    void Radek(const char* utf8) { *this << utf8; Konec(); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    std::string radek_;
};

}  // namespace

std::int64_t ZaokrouhliPodil(std::int64_t citatel, std::int64_t jmenovatel) {
    if (jmenovatel == 0) return 0;
    // The sign is moved to the numerator so that the floor step below can rely on a positive
    // divisor.
    if (jmenovatel < 0) { citatel = -citatel; jmenovatel = -jmenovatel; }
    std::int64_t q = citatel / jmenovatel;
    std::int64_t r = citatel % jmenovatel;  // same sign as citatel
    // For -7 / 2, C++ gives q = -3, r = -1, which becomes q = -4, r = 1.
    if (r < 0) { --q; r += jmenovatel; }     // floor division, 0 <= r < jmenovatel
    const std::int64_t dvakrat = 2 * r;
    // A remainder above half rounds up; exactly half rounds to the even q. For 7 / 2, q = 3 is odd
    // and becomes 4; for 5 / 2, q = 2 stays; for -7 / 2, q = -4 stays.
    if (dvakrat > jmenovatel || (dvakrat == jmenovatel && q % 2 != 0)) ++q;
    return q;
}

std::filesystem::path SouborTestu(const std::filesystem::path& slozka, int cislo) {
    return slozka / ("_test" + std::to_string(cislo) + ".txt");
}

void TTest::ZacniBeh() { Prumery[0] = 0; }

void TTest::ZapisPrumer(int g, std::int64_t soucet, int pocJed) {
    // Soucet is kept even for a generation outside the table, before the range check returns.
    Soucet = soucet;
    if (g < 1 || g > kMaxPrumeru) return;
    const std::int64_t prumer = ZaokrouhliPodil(soucet, pocJed);
    // The average is clamped to 0..65535 so that it fits the 16-bit table instead of wrapping.
    Prumery[static_cast<std::size_t>(g)] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(prumer, 0, 65535));
    // The count is simply the last g written, which relies on generations arriving in order 1, 2,
    // 3 and so on.
    Prumery[0] = static_cast<std::uint16_t>(g);
}

bool TTest::ZapisSouhrn(const std::filesystem::path& slozka, const TData& d, const TPriprava& p) {
    const TRozmery r = d.Rozmery();
    const TVstupniData& v = d.Vstup;

    THodinyUcitelu h;
    SpoctiHodinyUcitelu(d, p, h);
    HodinyUcitele = h.HodinyUcitele;
    RezervaUcitele = h.RezervaUcitele;
    HodinCelkem = 0;
    for (int t = 1; t <= r.PocTr; ++t) HodinCelkem = static_cast<std::uint16_t>(HodinCelkem + p.HodinyTridy[static_cast<std::size_t>(t)]);
    HodinPevnych = p.HodinPevnych;
    const std::int64_t hc = HodinCelkem;
    const std::int64_t hp = HodinPevnych;

    TRadky o;
    o.Radek("SOUHRNNÉ INFORMACE");
    o.Radek("------------------");
    (o << "Počet tříd: " << std::int64_t{v.PocTr}).Konec();
    (o << "Počet vyučujících: " << std::int64_t{v.PocUc}).Konec();
    (o << "Celkem odučeno týdně: " << hc << " hod").Konec();
    (o << "Z toho pevně def. př.: " << hp << " hod (" << ZaokrouhliPodil(100 * hp, hc) << " %)").Konec();
    (o << "Zaplnění rozvrhů tříd: " << ZaokrouhliPodil(100 * hc, std::int64_t{r.PocPoli} * v.PocTr) << " %").Konec();
    (o << "Zaplnění rozvrhů vyučujících: " << ZaokrouhliPodil(100 * hc, std::int64_t{r.PocPoli} * v.PocUc) << " %")
        .Konec();
    (o << "Počet jedinců: " << std::int64_t{v.PocJed}).Konec();
    (o << "Počet elitních: " << std::int64_t{v.PocElit}).Konec();
    (o << "Pravděpodobnost křížení: " << std::int64_t{v.PrvdKriz} << " %").Konec();
    (o << "Horní pravděp. \"opravné\" mutace: " << std::int64_t{v.PrvdMutHorni} << " %").Konec();
    (o << "Dolní pravděp. \"opravné\" mutace: " << std::int64_t{v.PrvdMutDolni} << " %").Konec();
    (o << "Pravděp. \"klasické\" mutace: " << std::int64_t{v.PrvdMutKlasik} << " %").Konec();
    o.Radek("");
    // The last two lines of a class and of a teacher: hours taught plus the
    // cells kept free, and how full that makes the week.
    const auto oduceno = [&o](std::int64_t hodin, std::int64_t navic, std::int64_t z) {
        (o << "Odučeno týdně: " << hodin << " + " << navic << " hod").Konec();
        (o << "Zaplnění rozvrhu: " << ZaokrouhliPodil(100 * (hodin + navic), z) << " %").Konec();
    };
    o.Radek("INFORMACE O TŘÍDÁCH");
    o.Radek("-------------------");
    for (int t = 1; t <= r.PocTr; ++t) {
        const auto i = static_cast<std::size_t>(t);
        const TSkupina& g = detail::SkupinaTridy(d, t);
        const std::int64_t kapacita = detail::KapacitaTridy(d, t);
        const std::int64_t hodin = p.HodinyTridy[i];
        const std::int64_t prestavek = p.PrestavkyTridy[i];
        // The name is converted and uppercased in cp1250, then added through Cp so that it is not
        // converted a second time.
        o.Cp(VelkaPismenaCp1250(Utf8NaCp1250(v.Trida(t).Nazev.Text()))).Konec();
        (o << "Dnů v týdnu: " << std::int64_t{g.KonVyucDen - g.ZacVyucDen + 1}).Konec();
        (o << "Hodin denně: " << std::int64_t{g.KonVyucHod - g.ZacVyucHod + 1}).Konec();
        (o << "Hodin týdně: " << kapacita << " hod").Konec();
        // A class is measured against its own teaching window, with its breaks counted as the
        // extra hours.
        oduceno(hodin, prestavek, kapacita);
        o.Radek("");
    }
    o.Radek("INFORMACE O VYUČUJÍCÍCH");
    o.Radek("-----------------------");
    for (int u = 1; u <= r.PocUc; ++u) {
        const auto i = static_cast<std::size_t>(u);
        const std::int64_t hodin = HodinyUcitele[i];
        const std::int64_t rezerva = RezervaUcitele[i];
        o.Cp(VelkaPismenaCp1250(Utf8NaCp1250(v.Ucitel(u).Text()))).Konec();
        // A teacher is measured against the whole grid of PocPoli cells, with the reserve as the
        // extra hours.
        oduceno(hodin, rezerva, r.PocPoli);
        o.Radek("");
    }
    // The user's folder appears at the first save into it.
    (void)ZajistiSlozku(slozka);
    // The result of creating the folder is ignored; only the write decides what is returned.
    return ZapisBezpecne(SouborTestu(slozka, 0), o.Text(), Zapis);
}

bool TTest::ZapisBeh(const std::filesystem::path& slozka, int beh, TSkore fit) const {
    TRadky o;
    // The min keeps the loop inside the table even if the count were larger than kMaxPrumeru.
    const int pocet = std::min<int>(Prumery[0], kMaxPrumeru);
    for (int g = 1; g <= pocet; ++g) (o << std::int64_t{Prumery[static_cast<std::size_t>(g)]}).Konec();
    o.Radek("----");
    (o << std::int64_t{std::min<TSkore>(fit, 65535)}).Konec();
    (void)ZajistiSlozku(slozka);
    return ZapisBezpecne(SouborTestu(slozka, beh), o.Text(), Zapis);
}

}  // namespace tabulon
