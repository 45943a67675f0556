/*
 * Parses the solve command's options, writes their GA numbers into the loaded problem and runs the
 * search with its progress shown on the console. RozeberVolbySolve fills TVolbySolve, and
 * PouzijVolby copies the run, generation and population counts into TVstupniData. Hledej starts
 * TGA, whose worker posts records into a TKanalBehu. This thread waits on that channel and feeds
 * each batch to TKonzole until the channel closes, then waits for the worker. The exit code comes
 * from the conflict marks of the best timetable, or is kNelzeSestavit when construction fails.
 */
#include "cli/hledani.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>
#include <utility>

#include "cli/konzole.h"
#include "ga/ga.h"
#include "ga/kanal_behu.h"
#include "ga/stavove_texty.h"
#include "ga/test_behu.h"
#include "model/chromozom.h"
#include "model/kontrola_vstupu.h"
#include "model/pole_vstupu.h"

namespace tabulon::cli {
namespace {

// Only a string that is wholly a number of type T passes. An empty string, "12x", " 12", "+5" or a
// value too large for T fails, and so does a minus sign when T is unsigned.
template <typename T>
bool CeleCislo(const std::string& s, T& hodnota) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), hodnota);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

TVysledek SpatnyPrikaz(std::string zprava) { return TVysledek::Selhani(TChyba::SpatnyPrikaz, std::move(zprava)); }

// An option's value within the range of the problem file's field it replaces.
TVysledek CisloVRozsahu(const std::string& volba, const std::string& s, const TPoleVstupu& pole,
                        std::optional<int>& cil) {
    int n = 0;
    // The number must both parse as an int and lie within the range of the problem field it
    // replaces. The message quotes that field's Nejmene and Nejvice.
    if (!CeleCislo(s, n) || !pole.VRozsahu(n))
        return SpatnyPrikaz("Volba " + volba + " čeká celé číslo " + std::to_string(pole.Nejmene) + " až " +
                            std::to_string(pole.Nejvice) + ", ne \"" + CistyArgument(s) + "\".");
    // The target is written only on success.
    cil = n;
    return {};
}

// The console as the reader of the search's channel, on the main thread
// while the worker runs.
class TKonzole {
public:
    // On a terminal, a single line is redrawn in place. Tichy suppresses the progress and status
    // output but not the errors.
    TKonzole(std::ostream& out, std::ostream& err, bool terminal, bool tichy)
        : out_(out), err_(err), terminal_(terminal), tichy_(tichy) {}

    // Handles one channel record. Progress and status redraw the line. An error clears the line
    // and goes to err. Klid marks the end, after which nothing more is drawn. The other kinds are
    // ignored here.
    void Cti(const TZaznamBehu& z) {
        switch (z.Druh) {
            case THlaseni::Prubeh: UkazPrubeh(z.Procent); break;
            case THlaseni::Stav: UkazStav(*z.Text); break;
            case THlaseni::Chyba:
                SmazRadek();
                err_ << ProKonzoli(*z.Text) << '\n';
                break;
            case THlaseni::Klid: konec_ = true; break;
            case THlaseni::Prvni:
            case THlaseni::Nejlepsi:
            case THlaseni::Info: break;
        }
    }

    // "\r\x1b[K" returns to the line's start and erases it. This happens only on a terminal and
    // only after something was drawn, so a log never receives these sequences.
    void SmazRadek() {
        if (terminal_ && nakresleno_) {
            out_ << "\r\x1b[K" << std::flush;
            nakresleno_ = false;
        }
    }

private:
    void UkazPrubeh(int procent) {
        // The same percentage again draws nothing. Off a terminal, the value is kept but never
        // printed.
        if (procent == procent_) return;
        procent_ = procent;
        if (terminal_) Prekresli();
    }
    void UkazStav(const std::string& stav) {
        // The end is printed by the caller, once the run is over.
        if (konec_ || tichy_) return;
        stav_ = stav;
        if (terminal_) {
            Prekresli();
        } else if (!stav.empty()) {
            out_ << stav << '\n';
        }
    }
    void Prekresli() {
        if (tichy_ || konec_) return;
        // The percentage is right-aligned in three columns: 5 gives "[  5 %]", 42 gives "[ 42 %]"
        // and 100 gives "[100 %]". Before any progress has arrived, −1 prints as 0.
        out_ << "\r[" << (procent_ < 10 ? "  " : procent_ < 100 ? " " : "") << std::max(procent_, 0) << " %]"
             << stav_ << "\x1b[K" << std::flush;
        nakresleno_ = true;
    }

    std::ostream& out_;
    std::ostream& err_;
    const bool terminal_;
    const bool tichy_;
    bool konec_ = false;
    bool nakresleno_ = false;
    // −1 means no progress has been seen yet, so the first report, even 0, is taken.
    int procent_ = -1;
    std::string stav_;
};

}  // namespace

// Flags without a value are checked first. Any other word starting with "--" takes the next
// argument as its value, whatever that argument looks like. The one remaining word is the input:
// "solve a.dat --runs 3" gives Vstup "a.dat" and Behu 3.
TVysledek RozeberVolbySolve(const TArgumenty& a, TVolbySolve& v) {
    bool maVstup = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& x = a[i];
        if (x == "--quiet") {
            v.Tichy = true;
            continue;
        }
        if (x == "--plain") {
            v.Tisk = true;
            continue;
        }
        if (x == "--until-clash-free") {
            v.KonecBezKolizi = true;
            continue;
        }
        // The value is taken before the name is recognised, so an unknown option given last is
        // reported as missing its value.
        if (x.starts_with("--")) {
            if (i + 1 >= a.size()) {
                return SpatnyPrikaz("Volbě " + CistyArgument(x) + " chybí hodnota.");
            }
            const std::string& h = a[++i];
            if (x == "--config") {
                v.Konfig = h;
            } else if (x == "--seed") {
                std::uint64_t s = 0;
                if (!CeleCislo(h, s)) {
                    return SpatnyPrikaz("Volba --seed čeká nezáporné celé číslo, ne \"" + CistyArgument(h) + "\".");
                }
                v.Seminko = s;
            } else if (x == "--runs") {
                if (TVysledek r = CisloVRozsahu(x, h, PoleVolbyGa("PocOpak"), v.Behu); !r) return r;
            } else if (x == "--generations") {
                if (TVysledek r = CisloVRozsahu(x, h, PoleVolbyGa("PocCyklu"), v.Generaci); !r) return r;
            } else if (x == "--population") {
                if (TVysledek r = CisloVRozsahu(x, h, PoleVolbyGa("PocJed"), v.Jedincu); !r) return r;
            } else if (x == "--method") {
                if (h != "ga" && h != "local") {
                    return SpatnyPrikaz("Volba --method čeká ga nebo local, ne \"" + CistyArgument(h) + "\".");
                }
                v.Lokalni = h == "local";
            } else if (x == "--txt") {
                v.Txt = h;
            } else if (x == "--html") {
                v.Html = h;
            } else if (x == "--time-limit") {
                double s = -1;
                const auto r = std::from_chars(h.data(), h.data() + h.size(), s);
                // Decimals are accepted. NaN, infinity, negative values and anything over 1e9
                // seconds are refused, which keeps the later conversion to milliseconds in range.
                if (h.empty() || r.ec != std::errc() || r.ptr != h.data() + h.size() || !std::isfinite(s) ||
                    s < 0 || s > 1e9) {
                    return SpatnyPrikaz("Volba --time-limit čeká počet sekund, ne \"" + CistyArgument(h) + "\".");
                }
                v.LimitSekund = s;
            } else {
                return SpatnyPrikaz(kNeznamaVolba + CistyArgument(x));
            }
            continue;
        }
        if (maVstup) {
            return SpatnyPrikaz("Nadbytečný argument: " + CistyArgument(x));
        }
        v.Vstup = x;
        maVstup = true;
    }
    // These checks run after the whole list, so the order of the options does not matter.
    if (!maVstup) {
        return SpatnyPrikaz("Chybí vstupní soubor.");
    }
    if (v.Tisk && !v.Html) {
        return SpatnyPrikaz("Volba --plain patří k volbě --html.");
    }
    return {};
}

void PouzijVolby(const TVolbySolve& v, TVstupniData& vstup) {
    // These casts only narrow values that RozeberVolbySolve already checked against these same
    // fields' ranges.
    if (v.Behu) vstup.PocOpak = static_cast<std::uint8_t>(*v.Behu);
    if (v.Generaci) vstup.PocCyklu = static_cast<std::uint16_t>(*v.Generaci);
    if (v.Jedincu) {
        vstup.PocJed = static_cast<std::uint16_t>(*v.Jedincu);
        // Normalisation, not a check: a smaller population given on the
        // command line takes the elite down with it.
        if (!ElitaVPopulaci(vstup.PocElit, vstup.PocJed)) vstup.PocElit = vstup.PocJed;
    }
}

TVysledekHledani Hledej(const TVolbySolve& v, const TData& d, const TNastaveni& n, const TPriprava& p,
                        std::ostream& out, std::ostream& err, bool terminal) {
    // Without grids there is nothing to draw, so nothing to wait for either.
    TNastaveni nastaveni = n;
    nastaveni.PrubehReseni = false;
    nastaveni.Prodleva = 0;
    // The method in the settings changes only when --method was given.
    if (v.Lokalni) nastaveni.LokalniHledani = *v.Lokalni;

    TKonzole konzole(out, err, terminal, v.Tichy);
    // A log gets every status line; a terminal's one line only the latest.
    TKanalBehu kanal(terminal || v.Tichy ? TRezimKanalu::Posledni : TRezimKanalu::Vse);
    // One batch object is reused for every take from the channel.
    TDavkaBehu davka;
    TTest test;
    TVysledekHledani vysledek;
    {
        TGA ga(d, nastaveni, p, kanal, &test, TVolbyHledani{v.Seminko, v.KonecBezKolizi});
        // A search that could not be started prints its message on err and returns kNelzeSestavit.
        if (!ga.Spusteno()) {
            err << ProKonzoli(ga.Chyba()) << '\n';
            vysledek.Kod = kNelzeSestavit;
            return vysledek;
        }
        std::optional<std::chrono::steady_clock::time_point> limit;
        // The deadline is fixed once, as now plus the limit truncated to whole milliseconds. For
        // example, 1.5 becomes 1500 ms, and 0.0004 becomes 0, so the stop comes on the first pass.
        if (v.LimitSekund)
            limit = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::milliseconds>(
                                                           std::chrono::duration<double>(*v.LimitSekund));
        // The worker posts and goes on; this thread prints what it posted.
        for (;;) {
            // The stop is asked for only once. With the limit cleared, later waits have no
            // deadline and last until the worker closes the channel.
            if (limit && std::chrono::steady_clock::now() >= *limit) {
                ga.PozadejStop();  // as the Stop command of a running search
                limit.reset();
            }
            if (limit)
                kanal.Cekej(*limit);
            else
                kanal.Cekej();
            // Closed before the take: the take has all there will be.
            const bool uzavren = kanal.Uzavren();
            // A close that happens after the flag was read simply allows one more pass, which
            // drains what is left.
            if (kanal.Vyber(davka)) davka.ProKazdy([&konzole](const TZaznamBehu& z) { konzole.Cti(z); });
            if (uzavren) break;
        }
        // The worker must finish before its error and best individual are read. Clearing the line
        // lets the final status start on a fresh line.
        ga.CekejNaKonec();
        konzole.SmazRadek();
        if (!ga.Chyba().empty()) {
            // A search that started but could not build anything ends out with the
            // construction-failure status.
            out << kStavNelzeSestavit << '\n';
            vysledek.Kod = kNelzeSestavit;
            return vysledek;
        }
        // The best individual is copied out while the search object still exists.
        vysledek.Nejlepsi = ga.Nejlepsi();
    }
    out << TextVysledku(vysledek.Nejlepsi, nastaveni.VahaTezkych()) << '\n';
    // From the cells, not from a figure: a script must never take a
    // timetable with a clash for a usable one.
    TZnacky znacky{};
    OznacKonflikty(vysledek.Nejlepsi.Rozvrh, znacky, d);
    const bool kolize = std::any_of(znacky.begin(), znacky.end(),
                                    [](const auto& r) { return std::find(r.begin(), r.end(), true) != r.end(); });
    // Any marked cell anywhere in the grid gives kSTezkymi.
    vysledek.Kod = kolize ? kSTezkymi : kBezTezkych;
    return vysledek;
}

}  // namespace tabulon::cli
