// tabulon-cli show IN: the problem as text, UTF-8.
#include <iostream>
#include <sstream>

#include "cli/konzole.h"
#include "cli/prikazy.h"

namespace tabulon::cli {
namespace {

// Counts UTF-8 characters by counting every byte that is not a continuation byte (10xxxxxx). For
// example, "–" is three bytes but counts as 1.
std::size_t Znaku(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Pads UTF-8 text to a width in characters.
std::string Sirka(const std::string& s, std::size_t w) {
    const auto n = Znaku(s);
    // A text as long as the width or longer is returned whole, never cut, so a long name pushes
    // the columns after it to the right.
    return n >= w ? s : s + std::string(w - n, ' ');
}

// Every name and label taken from the problem passes through Tisknutelne before it is printed.
std::string Text(std::string_view utf8) { return Tisknutelne(std::string(utf8)); }

std::string Skupina(const TData& d, int g) {
    const auto& s = d.Vstup.Skupina(g);
    std::ostringstream o;
    // The unary + promotes the narrow fields to int, so they print as numbers rather than as
    // characters.
    o << "  " << g << ". " << Text(s.Nazev.Text()) << "\n"
      << "     dny " << +s.ZacVyucDen << "–" << +s.KonVyucDen << ", hodiny " << +s.ZacVyucHod << "–"
      << +s.KonVyucHod << " (" << +d.KapacitaSk[static_cast<std::size_t>(g)] << " polí)\n"
      << "     polední přestávka: ";
    if (s.Prestavka)
        o << "od " << +s.PrestavOd << ". hodiny\n";
    else
        o << "ne\n";
    struct Penale {
        std::uint8_t zap;
        const char* nazev;
        std::uint8_t pripust;
    };
    // Each penalty is paired with its tolerance. Only penalties whose switch is nonzero are
    // listed, and " žádné" is printed when none is.
    const Penale penale[] = {
        {s.Penal1, "vysoký počet hodin, přípustné maximum", s.PripustMaxHod},
        {s.Penal2, "nízký počet hodin, přípustné minimum", s.PripustMinHod},
        {s.Penal3, "mezery uvnitř rozvrhu, přípustná mezera", s.PripustDira},
        {s.Penal4, "mezery na začátku, přípustná mezera", s.PripustDiraZac},
        {s.Penal5, "opakování předmětu, přípustně denně", s.PripustOpakPrDen},
    };
    o << "     penalizace:";
    bool nic = true;
    for (const auto& p : penale)
        if (p.zap) {
            o << "\n       " << p.nazev << " " << +p.pripust;
            nic = false;
        }
    o << (nic ? " žádné\n" : "\n");
    return o.str();
}

std::string Trida(const TData& d, int t) {
    const auto& v = d.Vstup;
    const auto& tr = v.Trida(t);
    int hodin = 0;
    std::ostringstream radky;
    // Slots from kPrvniPevny up to kPosledniSlot are fixed subjects and also print a day and an
    // hour.
    for (int s = 1; s <= kPosledniSlot; ++s) {
        const auto& p = tr.Predmet(s);
        const bool pevny = s >= kPrvniPevny;
        // A slot with neither a name nor a teacher is skipped. A slot with only a name is still
        // printed, though it may add no hours.
        if (p.Nazev.Prazdny() && p.Uc == 0) continue;
        // A fixed subject counts only when teacher, day and hour are all set, while a free one
        // needs only a teacher. For example, length 2 taught 3 times a week adds 6 hours.
        const bool vPouziti = pevny ? (p.Uc && p.Den && p.Hod) : p.Uc != 0;
        if (vPouziti) hodin += p.Delka * p.Tydne;
        radky << "    " << (s < 10 ? " " : "") << s << ". " << Sirka(Text(p.Nazev.Text()), 10) << " "
              << Sirka(p.Uc ? Text(v.Ucitel(p.Uc).Text()) : "(bez vyučujícího)", 22) << " délka " << +p.Delka
              << ", týdně " << +p.Tydne;
        if (pevny) radky << ", den " << +p.Den << ", od " << +p.Hod << ". hodiny";
        radky << "\n";
    }
    std::ostringstream o;
    // The weekly total heads the rows, which is why the rows are gathered in their own stream
    // first.
    o << "  " << Text(tr.Nazev.Text()) << " (skupina " << +tr.Sk << "), hodin týdně: " << hodin << "\n"
      << radky.str();
    return o.str();
}

}  // namespace

// Takes exactly one argument. The whole text is built in memory and written to stdout in one
// piece, returning 0.
int PrikazShow(const TArgumenty& a) {
    if (a.size() != 1) {
        std::cerr << kPouzitiShow;
        return kSpatnyVstup;
    }
    TData d;
    if (!NactiVstupniSoubor(d, a[0], std::cerr)) return kSpatnyVstup;
    const auto& v = d.Vstup;

    std::ostringstream o;
    o << "Vstupní data: " << Tisknutelne(a[0]) << " (verze " << Text(v.Verze.Text()) << ")\n"
      << "Skupin: " << +v.PocSk << ", vyučujících: " << +v.PocUc << ", tříd: " << +v.PocTr << "\n"
      << "Rozvrh: " << +d.PocDnu << " dnů × " << +d.PocHod << " hodin (" << +d.PocPoli << " polí)\n"
      << "GA: běhů " << +v.PocOpak << ", generací " << v.PocCyklu << ", jedinců " << v.PocJed << ", elitních "
      << v.PocElit << ", přerušit po " << v.PrerusitPo << ", křížení " << +v.PrvdKriz << " %, mutace "
      << +v.PrvdMutHorni << "/" << +v.PrvdMutDolni << "/" << +v.PrvdMutDef << "/" << +v.PrvdMutKlasik << " %\n"
      << "\nSkupiny tříd:\n";
    // Groups, teachers and classes are numbered from 1 up to their counts in the input data.
    for (int g = 1; g <= v.PocSk; ++g) o << Skupina(d, g);
    o << "\nVyučující:\n";
    for (int u = 1; u <= v.PocUc; ++u) o << "  " << (u < 10 ? " " : "") << u << ". " << Text(v.Ucitel(u).Text()) << "\n";
    o << "\nTřídy:\n";
    for (int t = 1; t <= v.PocTr; ++t) o << Trida(d, t);
    std::cout << o.str();
    return kBezTezkych;
}

}  // namespace tabulon::cli
