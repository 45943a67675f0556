#pragma once
// The local search: a second way of searching, behind the same run driver.
//
// A run starts from one constructed candidate. First a tabu search removes
// the teacher clashes: it takes a random clashing (cell, teacher) pair and a
// random class whose lesson there has that teacher, scores every legal new
// start of that lesson by the clashes it changes, and takes the best one
// that is not tabu, even a worsening one (ties at random). Bringing a lesson
// back to a start it just left, whether it moved itself or was swapped
// away, stays tabu for 5 + 0..5 moves, unless that gives a new best (with
// the swapped lessons tabu too, a longer tenure stalls the tightest schools). After 2000 moves without a new best a few random moves
// shake the state. Once there is no clash, simulated annealing lowers
// clashes + soft penalty with random moves, the temperature falling
// geometrically over the run's budget of moves; the best clash-free state
// is kept. Should the annealing end among clashes, tabu steps that weigh the
// soft penalty after the clashes take it back to a clash-free state.
// Everything is driven by move counts and one seeded generator, so a seed
// repeats a run exactly.
#include <cstdint>
#include <memory>
#include <vector>

#include "ga/kontext.h"
#include "ga/lokalni_stav.h"
#include "ga/motor.h"

namespace tabulon {

enum class FazeLokalni { Kolize, Lehke, Oprava, Hotovo };

struct TParametryLokalni {
    int TabuZaklad = 5;
    int TabuRozptyl = 5;     // tenure = TabuZaklad + a random 0..TabuRozptyl
    int TahuDoOtresu = 2000;  // moves without a new best before random moves
    int TahuOtresu = 3;
    double TeplotaZac = 2.0;
    double TeplotaKon = 0.05;
    int VahaKolize = 1;       // of a clash against one point of soft penalty while annealing
    int TahuOpravy = 20000;   // tabu moves after the annealing when it ends among clashes
};

class TLokalniHledani {
public:
    TLokalniHledani(const TKontextGA& k, TNahoda& r, TParametryLokalni p = {});

    // A new run from the valid chromosome r with a budget of moves.
    void Zacni(const TChromozom& r, std::int64_t rozpocet);
    // Up to `tahu` more moves. Returns early when the first clash-free state
    // is reached (the soft phase starts with the next call), when nothing is
    // left to improve, or when the budget is used up.
    void Hledej(std::int64_t tahu);

    FazeLokalni Faze() const { return faze_; }
    const TStavLokalni& Stav() const { return stav_; }
    // The best state so far: the fewest clashes, and among clash-free ones
    // the lowest soft penalty. Verze grows with every new best.
    const TChromozom& Nejlepsi() const { return nejlepsi_; }
    int NejKolize() const { return nejKolize_; }
    int NejLehke() const { return nejLehke_; }
    std::uint64_t Verze() const { return verze_; }
    std::int64_t Tahu() const { return tahu_; }            // moves of this run
    std::int64_t Hodnocenych() const { return hodnocenych_; }  // moves scored
    std::int64_t TahuDoBezKolizi() const { return tahuDoBezKolizi_; }  // -1 while there are clashes

private:
    void KrokTabu(bool sLehkymi);
    void KrokZihani();
    void Otres();
    void ZacniZihani();
    void UlozNejlepsi();
    // A random class with an ordinary lesson of the clashing pair's teacher in its cell.
    bool BlokKolize(int& t, int& c);
    bool BlokNabitehoDne(int& t, int& c);
    bool NahodnyCil(TTah& m);
    bool Tabu(int t, int n, std::uint32_t iterace) const;
    std::size_t IndexTabu(int t, int slot, int c) const {
        return (static_cast<std::size_t>(t) * (kPosledniBezny + 1) + static_cast<std::size_t>(slot)) * (kMaxPoli + 1) +
               static_cast<std::size_t>(c);
    }

    const TKontextGA& k_;
    TNahoda& r_;
    TParametryLokalni par_;
    TStavLokalni stav_;
    TZmeny zmeny_{};

    FazeLokalni faze_ = FazeLokalni::Hotovo;
    TChromozom nejlepsi_{};
    int nejKolize_ = 0;
    int nejLehke_ = 0;
    std::uint64_t verze_ = 0;
    std::int64_t rozpocet_ = 0;
    std::int64_t tahu_ = 0;
    std::int64_t hodnocenych_ = 0;
    std::int64_t tahuDoBezKolizi_ = -1;
    std::int64_t bezZlepseni_ = 0;
    std::int64_t konecOpravy_ = 0;
    std::vector<std::uint32_t> tabu_;  // move number until which a return is tabu

    double teplota_ = 0;
    double ochlazeni_ = 1;
};

// How many moves one generation of the run driver stands for.
inline constexpr std::int64_t kTahuNaGeneraci = 4096;

// The local search as an engine of the run driver: the population is one
// candidate, each generation a slice of moves, and Populace[1] takes the
// search's best whenever that scores better.
class TMotorLokalni final : public IMotorGA {
public:
    TMotorLokalni(const TData& d, const TNastaveni& n, const TPriprava& p, std::uint64_t seminko);
    TVysledek Sestav(TJedinec& j) override;
    void Ohodnot(TJedinec& j) override;
    void Generace(TPopulace& p, TStavGenerace& s, int g) override;
    int Jedincu(int) const override { return 1; }
    // A run ends with its budget of moves or at the optimum, never on a
    // stretch without improvement.
    bool KonciStagnaci() const override { return false; }
    bool BehSkoncen() const override { return hledani_->Faze() == FazeLokalni::Hotovo; }

    const TLokalniHledani& Hledani() const { return *hledani_; }

private:
    TNahoda nahoda_;
    TKontextGA kontext_;
    std::unique_ptr<TLokalniHledani> hledani_;
    std::uint64_t verze_ = 0;
    TJedinec zkouska_;
};

}  // namespace tabulon
