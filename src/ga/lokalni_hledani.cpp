/*
 * Improves one timetable by local search in phases. Tabu steps first move a clashing block to the
 * start that most lowers the clashes. Annealing then works on weighted clashes plus the soft
 * penalty. If the budget ends among clashes, a bounded repair follows, using tabu steps that also
 * weigh soft points. Zacni loads the state and budget, Hledej runs slices of steps, and each new
 * kept best bumps a version. TMotorLokalni feeds it candidate 1 and copies the best back when it
 * evaluates fitter.
 */
#include "ga/lokalni_hledani.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ga/hodnoceni.h"
#include "ga/konstrukce.h"

namespace tabulon {

TLokalniHledani::TLokalniHledani(const TKontextGA& k, TNahoda& r, TParametryLokalni p)
    : k_(k), r_(r), par_(p), stav_(k), tabu_((kMaxTrid + 1) * (kPosledniBezny + 1) * (kMaxPoli + 1), 0) {}

void TLokalniHledani::Zacni(const TChromozom& r, std::int64_t rozpocet) {
    stav_.Nacti(r);
    std::fill(tabu_.begin(), tabu_.end(), 0u);
    rozpocet_ = std::max<std::int64_t>(rozpocet, 1);
    tahu_ = 0;
    hodnocenych_ = 0;
    bezZlepseni_ = 0;
    tahuDoBezKolizi_ = -1;
    nejKolize_ = std::numeric_limits<int>::max();
    nejLehke_ = std::numeric_limits<int>::max();
    faze_ = FazeLokalni::Kolize;
    // The best starts with maximal counts, so the UlozNejlepsi call below records the start state.
    nejlepsi_ = r;
    UlozNejlepsi();
    if (stav_.Kolize() == 0) ZacniZihani();
}

void TLokalniHledani::UlozNejlepsi() {
    const int kolize = stav_.Kolize();
    const int lehke = stav_.Lehke();
    // The best is replaced only by fewer clashes, or, among clash-free states, by strictly fewer
    // soft points. Equal nonzero clash counts never replace it, so a tie leaves verze_ unchanged.
    if (kolize > nejKolize_ || (kolize == nejKolize_ && (kolize != 0 || lehke >= nejLehke_))) return;
    nejKolize_ = kolize;
    nejLehke_ = lehke;
    for (int t = 1; t <= k_.PocTr; ++t) nejlepsi_[static_cast<std::size_t>(t)] = stav_.Rozvrh()[static_cast<std::size_t>(t)];
    ++verze_;
}

void TLokalniHledani::ZacniZihani() {
    tahuDoBezKolizi_ = tahu_;
    faze_ = FazeLokalni::Lehke;
    if (stav_.Lehke() == 0) {
        faze_ = FazeLokalni::Hotovo;
        return;
    }
    // Cooling is geometric over the steps left. With TeplotaZac 10, TeplotaKon 0.1 and 1000 steps,
    // the factor is 0.01^(1/1000), about 0.9954, and the temperature reaches TeplotaKon as the
    // budget ends.
    const auto zbyva = static_cast<double>(std::max<std::int64_t>(rozpocet_ - tahu_, 1));
    teplota_ = par_.TeplotaZac;
    ochlazeni_ = std::pow(par_.TeplotaKon / par_.TeplotaZac, 1.0 / zbyva);
}

void TLokalniHledani::Hledej(std::int64_t tahu) {
    for (std::int64_t i = 0; i < tahu && faze_ != FazeLokalni::Hotovo; ++i) {
        if (faze_ == FazeLokalni::Oprava) {
            // The annealing may end among clashes that cost no more than
            // the soft points they save: tabu steps that prefer the soft
            // penalty among equal clash changes take it back to no clash.
            if (tahu_ >= konecOpravy_) {
                faze_ = FazeLokalni::Hotovo;
                return;
            }
            KrokTabu(true);
            if (stav_.Kolize() == 0) {
                UlozNejlepsi();
                faze_ = FazeLokalni::Hotovo;
            }
            continue;
        }
        if (tahu_ >= rozpocet_) {
            // Only annealing that ends on a clashing state gets TahuOpravy extra steps; the tabu
            // phase simply stops.
            if (faze_ == FazeLokalni::Lehke && stav_.Kolize() > 0) {
                faze_ = FazeLokalni::Oprava;
                konecOpravy_ = tahu_ + par_.TahuOpravy;
                continue;
            }
            faze_ = FazeLokalni::Hotovo;
            return;
        }
        if (faze_ == FazeLokalni::Kolize) {
            KrokTabu(false);
            if (stav_.Kolize() == 0) {
                ZacniZihani();
                return;  // the first clash-free state: let the caller see it
            }
        } else {
            KrokZihani();
            if (nejKolize_ == 0 && nejLehke_ == 0) faze_ = FazeLokalni::Hotovo;
        }
    }
}

bool TLokalniHledani::BlokKolize(int& t, int& c) {
    // A clash code packs a cell and a teacher as cell × kKodu + teacher; one is drawn at random
    // from the state's list.
    const int kod = stav_.Kolize(r_.Cislo(stav_.PocetKolizi()));
    c = kod / kKodu;
    const int u = kod % kKodu;
    int nalezeno = 0;
    for (int x = 1; x <= k_.PocTr; ++x) {
        const std::int8_t v = stav_.Bunka(x, c);
        if (v < 1 || v > kPosledniBezny || k_.UcitelBunky(x, v) != u) continue;
        // This is a one-pass pick among the classes whose ordinary lesson in c has that teacher:
        // the nth match replaces the choice when its draw of Cislo(n) gives 0.
        if (r_.Cislo(++nalezeno) == 0) t = x;
    }
    return nalezeno > 0;
}

bool TLokalniHledani::BlokNabitehoDne(int& t, int& c) {
    const int kod = stav_.Nabity(r_.Cislo(stav_.PocetNabitych()));
    // A charged day's code packs the class and the day as class × 8 + day. Up to 8 random hours of
    // that day are tried for a movable cell.
    t = kod / 8;
    const int den = kod % 8;
    const TOkno& o = k_.Okno[static_cast<std::size_t>(t)];
    for (int pokus = 0; pokus < 8; ++pokus) {
        c = k_.ZacatekDne(den) + r_.Mezi(o.ZacHod, o.KonHod);
        if (stav_.Pohyblivy(t, c)) return true;
    }
    return false;
}

bool TLokalniHledani::NahodnyCil(TTah& m) {
    const TOkno& o = k_.Okno[static_cast<std::size_t>(m.T)];
    const int delka = m.Delka;
    // This is the last start at which the block still ends inside the window: KonHod 6 and length
    // 2 give 5.
    const int posledniHodina = o.KonHod - delka + 1;
    if (posledniHodina < o.ZacHod) return false;
    for (int pokus = 0; pokus < 16; ++pokus) {
        m.B = k_.ZacatekDne(r_.Mezi(o.ZacDen, o.KonDen)) + r_.Mezi(o.ZacHod, posledniHodina);
        m.Delka = delka;
        if (stav_.PlatnyNeboRozsireny(m)) return true;
    }
    return false;
}

void TLokalniHledani::KrokTabu(bool sLehkymi) {
    // The step number before this step is the clock that tabu expiry times are compared against.
    const auto iterace = static_cast<std::uint32_t>(tahu_);
    ++tahu_;
    int t = 0;
    int c = 0;
    if (!BlokKolize(t, c)) return;
    const int a = stav_.ZacatekBloku(t, c);
    const int L = stav_.DelkaBloku(t, c);
    const TOkno& o = k_.Okno[static_cast<std::size_t>(t)];

    TTah nej{t, a, 0, L};
    int nejDelta = std::numeric_limits<int>::max();
    int shodnych = 0;
    TTah m{t, a, 0, L};
    for (int den = o.ZacDen; den <= o.KonDen; ++den) {
        for (int h = o.ZacHod; h + L - 1 <= o.KonHod; ++h) {
            m.B = k_.ZacatekDne(den) + h;
            m.Delka = L;
            if (!stav_.PlatnyNeboRozsireny(m)) continue;
            const int n = stav_.Zmeny(m, zmeny_);
            if (n == 0) continue;
            ++hodnocenych_;
            const int dKolizi = stav_.DeltaKolizi(t, zmeny_, n);
            // With the soft penalty: clashes first, then soft points.
            const int delta = sLehkymi ? dKolizi * 65536 + stav_.DeltaLehke(t, zmeny_, n) : dKolizi;
            if (delta > nejDelta) continue;
            const bool tabu = Tabu(t, n, iterace);
            // Aspiration rule: a tabu move still counts when the clash total it leads to would
            // beat the best kept so far.
            if (tabu && stav_.Kolize() + dKolizi >= nejKolize_) continue;
            if (delta < nejDelta) {
                nejDelta = delta;
                shodnych = 1;
                nej = m;
            } else if (r_.Cislo(++shodnych) == 0) {
                nej = m;
            }
        }
    }
    if (shodnych == 0) return;
    // zmeny_ was overwritten by the candidates scored after the chosen one, so its changes are
    // computed again.
    const int n = stav_.Zmeny(nej, zmeny_);
    // Every lesson the move takes from its start may not return there for a while.
    const auto doba = iterace + static_cast<std::uint32_t>(par_.TabuZaklad + r_.Mezi(0, par_.TabuRozptyl));
    for (int i = 0; i < n; ++i) {
        const int c = zmeny_[static_cast<std::size_t>(i)].Bunka;
        const std::int8_t v = stav_.Bunka(t, c);
        // Cells are marked before Proved, while they still hold the lessons leaving them. The
        // tenure is TabuZaklad plus 0..TabuRozptyl steps.
        if (v > 0 && stav_.Posun(t, c) == 0) tabu_[IndexTabu(t, v, c)] = doba;
    }
    stav_.Proved(t, zmeny_, n);

    if (stav_.Kolize() < nejKolize_) {
        UlozNejlepsi();
        bezZlepseni_ = 0;
    } else if (++bezZlepseni_ >= par_.TahuDoOtresu) {
        Otres();
        bezZlepseni_ = 0;
    }
}

// A move is tabu when it brings a lesson back to a start it left lately.
bool TLokalniHledani::Tabu(int t, int n, std::uint32_t iterace) const {
    for (int i = 0; i < n; ++i) {
        const TZmena& z = zmeny_[static_cast<std::size_t>(i)];
        if (z.Hodnota > 0 && z.Posun == 0 && tabu_[IndexTabu(t, z.Hodnota, z.Bunka)] > iterace) return true;
    }
    return false;
}

// A few random moves of random blocks, whatever they cost.
void TLokalniHledani::Otres() {
    for (int i = 0; i < par_.TahuOtresu; ++i) {
        // Each shake move gets 16 tries to find a class with a window, a movable cell and a valid
        // target; if all of them fail, that move is skipped.
        for (int pokus = 0; pokus < 16; ++pokus) {
            const int t = r_.Mezi(1, k_.PocTr);
            const TOkno& o = k_.Okno[static_cast<std::size_t>(t)];
            if (o.Prazdne()) continue;
            const int c = k_.ZacatekDne(r_.Mezi(o.ZacDen, o.KonDen)) + r_.Mezi(o.ZacHod, o.KonHod);
            if (!stav_.Pohyblivy(t, c)) continue;
            TTah m{t, stav_.ZacatekBloku(t, c), 0, stav_.DelkaBloku(t, c)};
            if (!NahodnyCil(m)) continue;
            stav_.Proved(t, zmeny_, stav_.Zmeny(m, zmeny_));
            break;
        }
    }
}

// One Metropolis step on clashes + soft penalty: a clashing lesson with the
// clashes' share of the objective, else a block of a charged class day.
void TLokalniHledani::KrokZihani() {
    ++tahu_;
    const double teplota = teplota_;
    teplota_ *= ochlazeni_;
    const int kolize = stav_.Kolize() * par_.VahaKolize;
    const int lehke = stav_.Lehke();
    int t = 0;
    int c = 0;
    // The clash side is chosen with probability kolize/(kolize + lehke), where clashes are
    // weighted by VahaKolize.
    const bool zKolize = kolize > 0 && r_.Cislo(kolize + lehke) < kolize;
    if (zKolize ? !BlokKolize(t, c) : (stav_.PocetNabitych() == 0 || !BlokNabitehoDne(t, c))) return;
    TTah m{t, stav_.ZacatekBloku(t, c), 0, stav_.DelkaBloku(t, c)};
    if (!NahodnyCil(m)) return;
    const int n = stav_.Zmeny(m, zmeny_);
    if (n == 0) return;
    ++hodnocenych_;
    const int delta = stav_.DeltaKolizi(t, zmeny_, n) * par_.VahaKolize + stav_.DeltaLehke(t, zmeny_, n);
    // Metropolis rule: a worsening of 3 at temperature 1.5 is taken with probability exp(-2),
    // about 0.135. A move that does not worsen the objective is always taken.
    if (delta > 0 && r_.Realne() >= std::exp(-delta / teplota)) return;
    stav_.Proved(t, zmeny_, n);
    // In this phase the best is replaced only by a clash-free state.
    if (stav_.Kolize() == 0 && stav_.Lehke() < nejLehke_) UlozNejlepsi();
}

// ------------------------------------------------------------------ engine

TMotorLokalni::TMotorLokalni(const TData& d, const TNastaveni& n, const TPriprava& p, std::uint64_t seminko)
    : nahoda_(seminko),
      kontext_(d, n, p, nahoda_),
      hledani_(std::make_unique<TLokalniHledani>(kontext_, nahoda_)) {}

TVysledek TMotorLokalni::Sestav(TJedinec& j) { return SestavJedince(j, kontext_); }

void TMotorLokalni::Ohodnot(TJedinec& j) { tabulon::Ohodnot(j, kontext_); }

void TMotorLokalni::Generace(TPopulace& p, TStavGenerace& s, int g) {
    TJedinec& prvni = p.Populace[1];
    if (g == 1) {
        // The budget of PocCyklu generations (at least one) of kTahuNaGeneraci steps each is set
        // once, at the first generation.
        const std::int64_t generaci = std::max<int>(kontext_.Data.Vstup.PocCyklu, 1);
        hledani_->Zacni(prvni.Rozvrh, generaci * kTahuNaGeneraci);
        verze_ = hledani_->Verze();
    }
    hledani_->Hledej(kTahuNaGeneraci);
    // A changed version means a new kept best. It is evaluated in zkouska_ and copied into
    // candidate 1 only when its Fit is lower.
    if (hledani_->Verze() != verze_) {
        verze_ = hledani_->Verze();
        zkouska_.Rozvrh = hledani_->Nejlepsi();
        tabulon::Ohodnot(zkouska_, kontext_);
        if (zkouska_.Fit < prvni.Fit) {
            prvni.Rozvrh = zkouska_.Rozvrh;
            prvni.Konflikty = zkouska_.Konflikty;
            prvni.Tezke = zkouska_.Tezke;
            prvni.Lehke = zkouska_.Lehke;
            prvni.Fit = zkouska_.Fit;
            s.Zlepseno = true;
        }
    }
    // The run report's average of a one-candidate population: the current state.
    const TStavLokalni& x = hledani_->Stav();
    // A clashing state reports its clashes weighted by VahaPenal1 plus StartKonfl; a clash-free
    // state reports its soft points.
    s.Soucet = x.Kolize() > 0 ? x.Kolize() * kontext_.VahaPenal1 + kontext_.StartKonfl : x.Lehke();
}

}  // namespace tabulon
