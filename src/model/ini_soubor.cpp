/*
 * Parses INI text into a vector of sections, each found by its lower-case name through
 * indexSekci_. Every section holds its lines, and each key maps to the index of its first key
 * line. Lines that are no key are merged into text runs, so a section's line vector stays small.
 * Nacti or NactiText replace the whole content, and the readers then look values up. Zapis either
 * edits a key line in place or inserts a new line or section, and Obsah joins everything back with
 * CR LF.
 */
#include "model/ini_soubor.h"

#include <system_error>

#include "model/cp1250.h"
#include "model/soubory.h"

namespace tabulon {

// Example: "  ab \t" gives "ab", and an all-blank text gives an empty view.
std::string_view Orez(std::string_view s) {
    const auto z = s.find_first_not_of(" \t");
    if (z == std::string_view::npos) return {};
    const auto k = s.find_last_not_of(" \t");
    return s.substr(z, k - z + 1);
}

namespace {

// ASCII only: section and key names are ASCII, and cp1250 letters must not
// be folded differently from how the file's other readers fold them.
std::string MalaAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// Every replaced byte becomes exactly one blank, so the text keeps its length and offsets found in
// it stay valid.
std::string BezZlomu(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return r;
}

// Only the run's last line, the text after its last LF, is checked.
bool PrazdnyRadek(std::string_view text) {
    const auto zlom = text.rfind('\n');
    return Orez(zlom == std::string_view::npos ? text : text.substr(zlom + 1)).empty();
}

}  // namespace

// Lines that are no key of their own (blanks, comments, repeated keys and
// sections) are kept together as one text per run: memory grows with what
// the reader looks up, not with the number of lines. Within a run, lines are
// separated by LF alone; the file gets CR LF.
void TIniSoubor::PridejText(Sekce& s, std::string_view radek) {
    // A new run starts only after a key line, so runs and key lines alternate in file order. An
    // empty run stands for one blank line.
    if (!s.radky.empty() && s.radky.back().klic.empty()) {
        s.radky.back().text.append(1, '\n').append(radek);
        return;
    }
    Radek r;
    r.text = std::string(radek);
    s.radky.push_back(std::move(r));
}

// Example: "-2147483648" is accepted, while "2147483648", "+", "1 " and "" give nothing.
std::optional<std::int32_t> DesitkoveCislo(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t i = 0;
    if (text[0] == '+' || text[0] == '-') i = 1;
    if (i == text.size()) return std::nullopt;
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return std::nullopt;
    std::int64_t v = 0;
    for (std::size_t j = i; j < text.size(); ++j) {
        v = v * 10 + (text[j] - '0');
        // Stopping just above the int32 limit keeps the int64 from overflowing on long digit
        // strings, yet still lets the negative minimum through.
        if (v > 2147483648LL) return std::nullopt;
    }
    if (text[0] == '-') v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

void TIniSoubor::Vyprazdni() {
    sekce_.clear();
    indexSekci_.clear();
}

// Vyprazdni runs first, so a missing file leaves the content empty. NeniSoubor is reported as
// NelzeCist, and the return after the switch covers any value outside the enum.
TIniSoubor::Stav TIniSoubor::Nacti(const std::filesystem::path& cesta) {
    Vyprazdni();
    std::string obsah;
    switch (NactiSoubor(cesta, kMaxVelikost, obsah)) {
        case TStavCteni::Ok: return NactiText(obsah);
        case TStavCteni::Chybi: return Stav::Chybi;
        case TStavCteni::NelzeCist:
        case TStavCteni::NeniSoubor: return Stav::NelzeCist;
        case TStavCteni::PrilisVelky: return Stav::PrilisVelky;
    }
    return Stav::NelzeCist;
}

TIniSoubor::Stav TIniSoubor::NactiText(std::string_view obsah) {
    Vyprazdni();
    // The limit is checked here too, for text given directly rather than read from a file.
    if (obsah.size() > kMaxVelikost) return Stav::PrilisVelky;
    if (obsah.find('\0') != std::string_view::npos) return Stav::NeniText;

    // This leading section has no heading and no index entry. Lookups never reach it, but Obsah
    // writes it.
    sekce_.push_back(Sekce{});  // lines before the first heading
    bool opakovana = false;     // within a repeated heading
    std::size_t polozek = 0;    // sections and keys
    std::size_t zac = 0;
    while (zac < obsah.size()) {
        auto konec = obsah.find('\n', zac);
        if (konec == std::string_view::npos) konec = obsah.size();
        std::string_view radek = obsah.substr(zac, konec - zac);
        // A final LF adds no extra empty line, so "a\r\n" reads as one line and is written back as
        // "a\r\n". Text without a final LF gains one when written.
        zac = konec + 1;
        if (!radek.empty() && radek.back() == '\r') radek.remove_suffix(1);
        if (radek.size() > kMaxRadek) {
            Vyprazdni();
            return Stav::PrilisDlouhyRadek;
        }
        // A CR inside a line is no line break here, but the writer would
        // make it a blank: read it as one, so a value reads back as it was.
        std::string bezCr;
        if (radek.find('\r') != std::string_view::npos) {
            bezCr = BezZlomu(radek);
            radek = bezCr;
        }

        const auto t = Orez(radek);
        // "[Abc] ; note" gives "abc", and "[Abc" without a closing bracket gives "abc" from the
        // rest of the line.
        if (!t.empty() && t.front() == '[') {
            auto jm = t.substr(1);
            const auto zav = jm.find(']');
            if (zav != std::string_view::npos) jm = jm.substr(0, zav);
            auto nazev = MalaAscii(Orez(jm));
            // A repeated heading is never looked at: its lines are kept as text.
            opakovana = indexSekci_.count(nazev) != 0;
            if (opakovana) {
                PridejText(sekce_.back(), radek);
                continue;
            }
            // Sections and keys share one count. Going past the limit clears everything, so no
            // partial content is left.
            if (++polozek > kMaxPolozek) {
                Vyprazdni();
                return Stav::PrilisMnohoKlicu;
            }
            Sekce s;
            s.nazev = std::move(nazev);
            s.maHlavicku = true;
            s.hlavicka = std::string(radek);
            // The index recorded is the vector's size before the push, which is the new section's
            // position.
            indexSekci_.emplace(s.nazev, sekce_.size());
            sekce_.push_back(std::move(s));
            continue;
        }
        auto& s = sekce_.back();
        const auto rovno = radek.find('=');
        std::string klic;
        // A key needs a non-blank line that is not under a repeated heading, does not start with
        // ';' or '#', and holds '='. The position of '=' is taken in the untrimmed line, so
        // hodnotaOd is an offset into the stored text.
        if (!opakovana && !t.empty() && t.front() != ';' && t.front() != '#' && rovno != std::string_view::npos)
            klic = MalaAscii(Orez(radek.substr(0, rovno)));
        // Only the first line of a key is read or set; every other line is text.
        if (klic.empty() || s.klice.count(klic) != 0) {
            PridejText(s, radek);
            continue;
        }
        if (++polozek > kMaxPolozek) {
            Vyprazdni();
            return Stav::PrilisMnohoKlicu;
        }
        Radek r;
        r.text = std::string(radek);
        r.klic = std::move(klic);
        // Example: "Klic = 5" stores key "klic" and hodnotaOd 6, just past the '='.
        r.hodnotaOd = rovno + 1;
        s.klice.emplace(r.klic, s.radky.size());
        s.radky.push_back(std::move(r));
    }
    // Appending made the runs grow in steps, so spare capacity is released once reading is done.
    for (auto& sk : sekce_)
        for (auto& r : sk.radky)
            if (r.klic.empty()) r.text.shrink_to_fit();
    return Stav::Ok;
}

std::string TIniSoubor::PopisStavu(Stav s) {
    switch (s) {
        // Ok has no description, so callers get an empty string.
        case Stav::Ok: return {};
        case Stav::Chybi: return "Soubor neexistuje.";
        case Stav::NelzeCist: return "Soubor se nepodařilo přečíst.";
        case Stav::NeniText: return "Soubor není textový soubor INI.";
        case Stav::PrilisDlouhyRadek: return "Soubor obsahuje příliš dlouhý řádek, nejde o soubor INI.";
        case Stav::PrilisVelky: return "Soubor je příliš velký, nejde o soubor INI.";
        case Stav::PrilisMnohoKlicu: return "Soubor obsahuje příliš mnoho sekcí a klíčů, nejde o soubor INI.";
    }
    return {};
}

bool TIniSoubor::MaSekci(std::string_view sekce) const {
    return indexSekci_.count(MalaAscii(sekce)) != 0;
}

// Both names are folded before lookup. The pointer refers into the section vectors, so it is
// invalidated by any later call that inserts a line or a section.
const TIniSoubor::Radek* TIniSoubor::Najdi(std::string_view sekce, std::string_view klic) const {
    const auto s = indexSekci_.find(MalaAscii(sekce));
    if (s == indexSekci_.end()) return nullptr;
    const auto& sk = sekce_[s->second];
    const auto k = sk.klice.find(MalaAscii(klic));
    if (k == sk.klice.end()) return nullptr;
    return &sk.radky[k->second];
}

std::optional<std::string> TIniSoubor::Hodnota(std::string_view sekce, std::string_view klic) const {
    const auto* r = Najdi(sekce, klic);
    if (!r) return std::nullopt;
    // Example: the stored line "Klic = 5 " yields "5".
    return std::string(Orez(std::string_view(r->text).substr(r->hodnotaOd)));
}

std::string TIniSoubor::Cti(std::string_view sekce, std::string_view klic, std::string_view vychozi) const {
    auto h = Hodnota(sekce, klic);
    return h ? *h : std::string(vychozi);
}

std::int64_t TIniSoubor::CtiCislo(std::string_view sekce, std::string_view klic, std::int64_t vychozi) const {
    const auto h = Hodnota(sekce, klic);
    if (!h) return vychozi;
    const auto c = DesitkoveCislo(*h);
    // A text that is no decimal integer, or lies outside 32 bits, gives the default, just as a
    // missing key does.
    return c ? *c : vychozi;
}

bool TIniSoubor::CtiBool(std::string_view sekce, std::string_view klic, bool vychozi) const {
    // Any nonzero number reads as true, and a non-number such as "ano" gives the default.
    return CtiCislo(sekce, klic, vychozi ? 1 : 0) != 0;
}

std::string TIniSoubor::CtiText(std::string_view sekce, std::string_view klic, std::string_view vychoziUtf8) const {
    const auto h = Hodnota(sekce, klic);
    return h ? Cp1250NaUtf8(*h) : std::string(vychoziUtf8);
}

TIniSoubor::Sekce& TIniSoubor::ZajistiSekci(std::string_view sekce) {
    const auto nazev = MalaAscii(sekce);
    const auto it = indexSekci_.find(nazev);
    if (it != indexSekci_.end()) return sekce_[it->second];
    // Before any load the vector is empty, so the unnamed leading section is created first.
    if (sekce_.empty()) sekce_.push_back(Sekce{});
    // A blank line between sections, as people write them.
    auto& posledni = sekce_.back();
    const bool prazdnySoubor = sekce_.size() == 1 && posledni.radky.empty();
    // A blank line is added only when the file already has something, the last section has a
    // heading but no lines, or its last run does not end blank.
    if (!prazdnySoubor && (posledni.radky.empty() ? posledni.maHlavicku : !PrazdnyRadek(posledni.radky.back().text)))
        posledni.radky.push_back(Radek{});
    Sekce s;
    s.nazev = nazev;
    s.maHlavicku = true;
    // The heading keeps the caller's spelling of the name, while the index uses the folded one.
    s.hlavicka = "[" + BezZlomu(sekce) + "]";
    indexSekci_.emplace(nazev, sekce_.size());
    sekce_.push_back(std::move(s));
    return sekce_.back();
}

void TIniSoubor::Zapis(std::string_view sekce, std::string_view klic, std::string_view hodnota) {
    auto& s = ZajistiSekci(sekce);
    const auto maly = MalaAscii(klic);
    const auto it = s.klice.find(maly);
    if (it != s.klice.end()) {
        auto& r = s.radky[it->second];
        // The key's spelling and the spaces before '=' are kept. Example: "Klic = 5" set to "7"
        // becomes "Klic =7".
        r.text = r.text.substr(0, r.hodnotaOd) + BezZlomu(hodnota);
        return;
    }
    // After the section's last key, before the blank lines that end it.
    std::size_t kam = 0;
    // With no key line in the section, kam stays 0 and the new key goes first, ahead of any
    // comments or blanks.
    for (std::size_t i = s.radky.size(); i > 0; --i)
        if (!s.radky[i - 1].klic.empty()) {
            kam = i;
            break;
        }
    Radek r;
    r.text = BezZlomu(klic) + "=";
    r.klic = maly;
    r.hodnotaOd = r.text.size();
    r.text += BezZlomu(hodnota);
    s.radky.insert(s.radky.begin() + static_cast<std::ptrdiff_t>(kam), std::move(r));
    // Only lines after kam moved, and none of them is a key line.
    s.klice.emplace(maly, kam);
}

void TIniSoubor::ZapisCislo(std::string_view sekce, std::string_view klic, std::int64_t hodnota) {
    Zapis(sekce, klic, std::to_string(hodnota));
}

void TIniSoubor::ZapisBool(std::string_view sekce, std::string_view klic, bool hodnota) {
    Zapis(sekce, klic, hodnota ? "1" : "0");
}

void TIniSoubor::ZapisText(std::string_view sekce, std::string_view klic, std::string_view utf8) {
    Zapis(sekce, klic, Utf8NaCp1250(utf8));
}

// Each run is split at its LFs and every piece gets CR LF, so an empty run writes one empty line.
// The lines before the first heading are written first, without a heading.
std::string TIniSoubor::Obsah() const {
    std::string o;
    for (const auto& s : sekce_) {
        if (s.maHlavicku) o.append(s.hlavicka).append("\r\n");
        for (const auto& r : s.radky) {
            for (std::size_t zac = 0;;) {
                const auto konec = r.text.find('\n', zac);
                o.append(r.text, zac, konec == std::string::npos ? std::string::npos : konec - zac).append("\r\n");
                if (konec == std::string::npos) break;
                zac = konec + 1;
            }
        }
    }
    return o;
}

TVysledek TIniSoubor::Uloz(const std::filesystem::path& cesta, TFunkceZapisu zapis) const {
    return ZapisSouboru(cesta, Obsah(), zapis);
}

}  // namespace tabulon
