#pragma once
// The operators a search drives: construction, evaluation and one whole
// generation. TMotorGA is the real engine; tests put a scripted one in its
// place to reach states (a failing construction in a later run, an exact
// improvement pattern) that random candidates reach only by chance.
#include <cstdint>

#include "checks/priprava.h"
#include "ga/jedinec.h"
#include "ga/kontext.h"
#include "ga/mutace.h"
#include "ga/nahoda.h"
#include "ga/populace.h"
#include "model/data.h"
#include "model/nastaveni.h"
#include "model/vysledek.h"

namespace tabulon {

class IMotorGA {
public:
    virtual ~IMotorGA() = default;
    virtual TVysledek Sestav(TJedinec& j) = 0;  // Rozvrh; no evaluation
    virtual void Ohodnot(TJedinec& j) = 0;
    virtual void Generace(TPopulace& p, TStavGenerace& s, int g) = 0;
    // The individuals a run builds, of the problem's PocJed.
    virtual int Jedincu(int pocJed) const { return pocJed; }
    // Whether a run ends after PrerusitPo generations without improvement.
    // An engine with a schedule of its own (the local search, whose
    // annealing improves nothing for long stretches while it is hot) ends
    // its runs itself instead, through BehSkoncen.
    virtual bool KonciStagnaci() const { return true; }
    // The current run has nothing left to do.
    virtual bool BehSkoncen() const { return false; }
};

// The engine of one search: its own random generator, seeded once.
class TMotorGA final : public IMotorGA {
public:
    TMotorGA(const TData& d, const TNastaveni& n, const TPriprava& p, std::uint64_t seminko);
    TVysledek Sestav(TJedinec& j) override;
    void Ohodnot(TJedinec& j) override;
    void Generace(TPopulace& p, TStavGenerace& s, int g) override;

private:
    TNahoda nahoda_;
    TKontextGA kontext_;
};

// The engine the settings choose: the genetic algorithm, or the local
// search when LokalniHledani is on.
std::unique_ptr<IMotorGA> VytvorMotor(const TData& d, const TNastaveni& n, const TPriprava& p, std::uint64_t seminko);

}  // namespace tabulon
