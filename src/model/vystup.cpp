#include "model/vystup.h"

#include <algorithm>

#include "model/cp1250.h"
#include "model/cesty.h"
#include "model/nazvy.h"
#include "model/soubory.h"

namespace tabulon {
namespace {

// A full timetable file is well under a megabyte; anything far bigger is not one.
constexpr std::size_t kMaxVelikostVystupu = 64u << 20;

// One field of a line, as cp1250. A line break left in it (a cell of more
// than two lines) would split the file's line and shift every row after
// it, so it becomes a blank.
std::string JedenRadek(std::string_view text) {
    const std::string cp = Utf8NaCp1250(text);
    std::string s;
    s.reserve(cp.size());
    for (std::size_t i = 0; i < cp.size(); ++i) {
        if (cp[i] == '\r' && i + 1 < cp.size() && cp[i + 1] == '\n') ++i;
        s += (cp[i] == '\r' || cp[i] == '\n') ? ' ' : cp[i];
    }
    return s;
}

std::string Pole(std::string_view text, std::string_view oddelovac) {
    return JedenRadek(ZamenOddelovac(text, oddelovac));
}

// A row whose label is empty (a class or teacher without a name, a day
// without a label) would start with ";" and read back as a header line; a
// lone blank stands for the empty label.
constexpr std::string_view kPrazdnyPopisek = " ";

// A label read from a file (a row's name, an hour of the header line) is one
// line without separators, as the names the program draws are: so it is
// written back as it was read, and a label that only its control characters
// kept from starting with "|" does not come back as the status line.
std::string PopisekZeSouboru(std::string_view cp) { return CistyNazev(CistyTextBunky(Cp1250NaUtf8(cp))); }

std::string PrvniPole(std::string_view text) {
    std::string pole = Pole(text, "");
    return pole.empty() ? std::string(kPrazdnyPopisek) : pole;
}

int SirkaZahlavi(const TTabulka& tab) {
    int n = 0;
    while (n + 1 < TTabulka::kSloupcu && !tab.Text(0, n + 1).empty()) ++n;
    return n;
}

void ZapisZahlavi(std::string& out, const TTabulka& tab, int sirka) {
    out += ';';
    for (int h = 1; h <= sirka; ++h) out += Pole(tab.Text(0, h), "") + ';';
    out += kKonecRadku;
}

// Every row up to the last one with column 0 filled: a filled row as a line,
// an empty one as an empty line, and an empty line after the last block. A
// grid drawn by the program has one empty row between blocks, so this is its
// blocks each followed by an empty line; a grid read from a file with wider
// gaps keeps them, and so every row it holds.
void ZapisBloky(std::string& out, const TTabulka& tab, int sirka) {
    int posledni = 0;
    for (int r = 1; r < tab.Radku(); ++r)
        if (!tab.Text(r, 0).empty()) posledni = r;
    for (int r = 1; r <= posledni; ++r) {
        if (!tab.Text(r, 0).empty()) {
            out += PrvniPole(tab.Text(r, 0)) + ';';
            for (int c = 1; c <= sirka; ++c) out += Pole(tab.Text(r, c), "|") + ';';
        }
        out += kKonecRadku;
    }
    if (posledni > 0) out += kKonecRadku;
}

// Cuts the next line (LF or CR LF ended) off the front of the text.
std::string_view DalsiRadek(std::string_view& obsah) {
    const auto konec = obsah.find('\n');
    std::string_view radek = obsah.substr(0, konec);
    obsah.remove_prefix(konec == std::string_view::npos ? obsah.size() : konec + 1);
    if (!radek.empty() && radek.back() == '\r') radek.remove_suffix(1);
    return radek;
}

// The fields ended by ";", at most as many as the grid has columns; text
// after the last ";" is not a field.
std::vector<std::string_view> PoleRadku(std::string_view radek) {
    std::vector<std::string_view> pole;
    for (auto konec = radek.find(';');
         konec != std::string_view::npos && pole.size() < static_cast<std::size_t>(TTabulka::kSloupcu);
         konec = radek.find(';')) {
        pole.push_back(radek.substr(0, konec));
        radek.remove_prefix(konec + 1);
    }
    return pole;
}

// Reads the lines into the grids so that what it fills is exactly what the
// writer writes back: the class table's header line fixes the hour columns
// of every line (missing fields read as empty ones, fields past them are
// dropped), a table without a header line gets an empty one, and the row
// count is the file's rule (at least 35, the last written row plus its
// empty line).
class TCtenar {
public:
    TCtenar(const TNastaveni& n, TNactenyVystup& v) : n_(n), v_(v) {}

    void Radek(std::string_view radek) {
        if (!radek.empty() && radek.front() == '|') {
            v_.Stav = Cp1250NaUtf8(radek.substr(1));
        } else if (!radek.empty() && radek.front() == ';') {
            Zahlavi(radek);
            zacatekBloku_ = true;
        } else if (radek.empty()) {
            Dalsi();
            zacatekBloku_ = true;
        } else if (r_ > 0) {
            // Row 0 is a header's: a table line before any header has no place.
            Bunky(radek);
            zacatekBloku_ = false;
            Dalsi();
        }
    }

    void Konec() {
        if (!hotovo_) UzavriTabulku();
        if (v_.Rozvrhy.Tab1.Text(0, 0).empty()) v_.Rozvrhy.Tab1.NastavText(0, 0, std::string(kKonecRadku));
        if (v_.Rozvrhy.Tab2.Text(0, 0).empty())
            for (int c = 0; c <= sirka_; ++c) v_.Rozvrhy.Tab2.NastavText(0, c, std::string(kKonecRadku));
    }

private:
    TTabulka& Tab() { return ucitele_ ? v_.Rozvrhy.Tab2 : v_.Rozvrhy.Tab1; }
    TBarva BarvaZahlavi() const { return ucitele_ ? n_.BarvaZahl2 : n_.BarvaZahl1; }
    TBarva BarvaBunky() const { return ucitele_ ? n_.BarvaTab2 : n_.BarvaTab1; }

    // Row numbers stop one past the largest grid, so no count can overflow.
    void Dalsi() { r_ = std::min(r_ + 1, TTabulka::kMaxRadku + 1); }

    // For a file the program wrote, the last row plus the empty line after
    // it is the file's own rule (r - 1); extra empty lines at the end of a
    // hand-edited file add nothing.
    void UzavriTabulku() { Tab().NastavRadku(std::max(TTabulka::kMinRadku, nejvyssi_ + 1)); }

    void Zahlavi(std::string_view radek) {
        if (hotovo_) return;
        const auto pole = PoleRadku(radek);
        if (r_ > 0) {
            UzavriTabulku();
            // Only two tables exist: table lines after a third header line
            // have no place to go.
            if (ucitele_) {
                hotovo_ = true;
                return;
            }
            ucitele_ = true;
            nejvyssi_ = 0;
        } else {
            sirka_ = std::min<int>(static_cast<int>(pole.size()), TTabulka::kSloupcu) - 1;
        }
        for (int c = 0; c <= sirka_; ++c) {
            const auto text = static_cast<std::size_t>(c) < pole.size() ? pole[static_cast<std::size_t>(c)]
                                                                        : std::string_view();
            Tab().NastavText(0, c, std::string(kKonecRadku) + PopisekZeSouboru(text));
        }
        r_ = 1;
    }

    void Bunky(std::string_view radek) {
        if (hotovo_) return;
        TTabulka& tab = Tab();
        tab.ZajistiRadek(r_);
        if (!tab.Uvnitr(r_, 0)) return;
        nejvyssi_ = std::max(nejvyssi_, r_);

        const auto strednik = radek.find(';');
        // The blank that stands for an empty label goes with the trimming.
        const std::string popisek = PopisekZeSouboru(radek.substr(0, strednik));
        tab.Nastav(r_, 0, {std::string(kKonecRadku) + popisek, BarvaZahlavi(), zacatekBloku_});
        const auto pole = strednik == std::string_view::npos ? std::vector<std::string_view>()
                                                             : PoleRadku(radek.substr(strednik + 1));
        for (int c = 1; c <= sirka_; ++c) {
            const auto text = static_cast<std::size_t>(c - 1) < pole.size()
                                  ? pole[static_cast<std::size_t>(c - 1)]
                                  : std::string_view();
            // Cleaned before anything is decided on it, so that the marks and
            // the empty cell are judged on the text that is kept and written
            // back (a control character before "#" would hide the mark now
            // and show it after a save).
            std::string bunka = CistyTextBunky(ZamenOddelovac(Cp1250NaUtf8(text), kKonecRadku));
            // A lone "|" is an empty cell of two lines, which the writer
            // writes as an empty field.
            if (bunka == kKonecRadku) bunka.clear();
            tab.NastavBarvu(r_, c, Barva(bunka));
            tab.NastavText(r_, c, std::move(bunka));
        }
    }

    TBarva Barva(std::string_view pole) const {
        if (zacatekBloku_) return BarvaZahlavi();
        if (!pole.empty() && pole.front() == '#' && n_.ZvyraznitKonf) return n_.BarvaKonf;
        if (!pole.empty() && pole.front() == '$' && n_.ZvyraznitDef) return n_.BarvaDef;
        return BarvaBunky();
    }

    const TNastaveni& n_;
    TNactenyVystup& v_;
    int r_ = 0;
    int nejvyssi_ = 0;
    int sirka_ = 0;  // hour columns, from the class table's header line
    bool zacatekBloku_ = true;
    bool ucitele_ = false;
    bool hotovo_ = false;
};

// The names of a grid's blocks: the bold column-0 cells, in order.
std::vector<std::string> NazvyBloku(const TTabulka& tab) {
    std::vector<std::string> nazvy;
    for (int r = 1; r < tab.Radku(); ++r) {
        if (!tab.Bunka(r, 0).Tucne) continue;
        std::string_view text = tab.Text(r, 0);
        if (text.starts_with(kKonecRadku)) text.remove_prefix(std::string_view(kKonecRadku).size());
        nazvy.emplace_back(text);
    }
    return nazvy;
}

}  // namespace

std::string NesouladSDaty(const TRozvrhy& rozvrhy, const TData& d) {
    const TVstupniData& v = d.Vstup;
    std::vector<std::string> tridy;
    for (int t = 1; t <= std::min<int>(v.PocTr, kMaxTrid); ++t)
        tridy.push_back(v.Trida(t).Nazev.Str());
    std::vector<std::string> ucitele;
    for (int u = 1; u <= std::min<int>(v.PocUc, kMaxUcitelu); ++u)
        ucitele.push_back(v.Ucitel(u).Str());
    const bool jineTridy = NazvyBloku(rozvrhy.Tab1) != tridy;
    const bool jiniUcitele = NazvyBloku(rozvrhy.Tab2) != ucitele;
    if (!jineTridy && !jiniUcitele) return {};
    const char* co = jineTridy && jiniUcitele ? "jiné třídy i vyučující" : jineTridy ? "jiné třídy" : "jiní vyučující";
    return std::string("Pozor: rozvrhy neodpovídají načteným datům – ") + co + ".";
}

std::string BannerSouboru(std::string_view jmeno) {
    return std::string(kBannerProgramu) + "   -   " + JmenoBezSlozky(jmeno);
}

std::string TextVystupu(const TRozvrhy& rozvrhy, std::string_view stav) {
    std::string out;
    out += kVerzeVystupu;
    out += kKonecRadku;
    const int sirka = SirkaZahlavi(rozvrhy.Tab1);
    ZapisZahlavi(out, rozvrhy.Tab1, sirka);
    ZapisBloky(out, rozvrhy.Tab1, sirka);
    ZapisZahlavi(out, rozvrhy.Tab2, sirka);
    ZapisBloky(out, rozvrhy.Tab2, sirka);
    out += '|';
    out += JedenRadek(stav);
    out += kKonecRadku;
    return out;
}

TVysledek CtiVystup(std::string_view obsah, const TNastaveni& n, TNactenyVystup& vysledek) {
    const std::string_view prvni = obsah.empty() ? std::string_view() : DalsiRadek(obsah);
    if (!prvni.starts_with(kZnackaVerzeVystupu)) {
        // Only a file that names its version has the wrong one; any other is no timetable file at all.
        if (prvni.starts_with(kZnackaVerze)) return TVysledek::Selhani(TChyba::SpatnaVerze, kZpravaVerzeVystupu);
        return TVysledek::Selhani(TChyba::NeplatnaData, kZpravaNeniVystup);
    }
    vysledek = TNactenyVystup{};
    TCtenar ctenar(n, vysledek);
    std::string bezCr;
    while (!obsah.empty()) {
        std::string_view radek = DalsiRadek(obsah);
        // A CR inside a line breaks nothing here, and the writer makes it a
        // blank: read it as one.
        if (radek.find('\r') != std::string_view::npos) {
            bezCr.assign(radek);
            std::replace(bezCr.begin(), bezCr.end(), '\r', ' ');
            radek = bezCr;
        }
        ctenar.Radek(radek);
    }
    ctenar.Konec();
    return {};
}

TVysledek NactiVystup(const std::string& jmeno, const TNastaveni& n, TNactenyVystup& vysledek) {
    std::string obsah;
    const TStavCteni cteni = NactiSoubor(CestaZUtf8(SJednotnymiLomitky(jmeno)), kMaxVelikostVystupu, obsah);
    if (cteni == TStavCteni::Chybi) return VysledekSouborChybi(jmeno);
    if (cteni != TStavCteni::Ok) return VysledekNelzeOtevrit();
    return CtiVystup(obsah, n, vysledek);
}

bool ZapisVystup(const TRozvrhy& rozvrhy, const std::string& jmeno, TData& d, const TRozhrani& ui) {
    if (!ui.Ohlas(ZapisSouboru(CestaZUtf8(SJednotnymiLomitky(jmeno)), TextVystupu(rozvrhy, ui.O().Stav()), ui.Zapis)))
        return false;
    ui.O().NastavBanner(BannerSouboru(jmeno));
    d.VystupUlozen = true;
    return true;
}

std::optional<TVybranySoubor> VyberSouborRozvrhu(const TRozvrhy& rozvrhy, const char* filtry,
                                                 const std::string& jmeno, std::string_view pripona,
                                                 const TRozhrani& ui) {
    if (rozvrhy.Prazdne) {
        ui.Z().Zobraz(TDruhZpravy::Varovani, kZpravaNejprveVygenerovat);
        return std::nullopt;
    }
    auto volba = ui.V().Ulozit(filtry, 1, jmeno);
    if (volba) volba->Jmeno = SVychoziPriponou(volba->Jmeno, pripona);
    return volba;
}

bool UlozVystup(const TRozvrhy& rozvrhy, std::string& jmeno, TData& d, const TRozhrani& ui) {
    const auto volba = VyberSouborRozvrhu(rozvrhy, kFiltrVystupUlozit, jmeno, kPriponaVystupu, ui);
    if (!volba) return false;
    jmeno = volba->Jmeno;
    return ZapisVystup(rozvrhy, jmeno, d, ui);
}

bool OtevriVystup(TRozvrhy& rozvrhy, std::string& jmeno, TData& d, const TNastaveni& n, const TRozhrani& ui) {
    const auto volba = ui.V().Otevrit(kFiltrVystupOtevrit, 1, jmeno);
    if (!volba) return false;
    TNactenyVystup nacteny;
    if (!ui.Ohlas(NactiVystup(volba->Jmeno, n, nacteny))) return false;
    // The fresh grids are the cleared ones filled from the file.
    rozvrhy = std::move(nacteny.Rozvrhy);
    if (nacteny.Stav) ui.O().NastavStav(*nacteny.Stav);
    ui.O().NastavPoznamku(NesouladSDaty(rozvrhy, d));
    jmeno = volba->Jmeno;
    ui.O().NastavBanner(BannerSouboru(jmeno));
    rozvrhy.Prazdne = false;
    d.VystupUlozen = true;
    return true;
}

}  // namespace tabulon
