/*
 * Ties the genetic-algorithm engine to its operators, and chooses between it and the local-search
 * engine according to the settings.
 */
#include "ga/motor.h"

#include "ga/hodnoceni.h"
#include "ga/konstrukce.h"
#include "ga/lokalni_hledani.h"

namespace tabulon {

TMotorGA::TMotorGA(const TData& d, const TNastaveni& n, const TPriprava& p, std::uint64_t seminko)
    : nahoda_(seminko), kontext_(d, n, p, nahoda_) {}

TVysledek TMotorGA::Sestav(TJedinec& j) { return SestavJedince(j, kontext_); }

void TMotorGA::Ohodnot(TJedinec& j) { tabulon::Ohodnot(j, kontext_); }

void TMotorGA::Generace(TPopulace& p, TStavGenerace& s, int g) { tabulon::Generace(p, s, g, kontext_); }

std::unique_ptr<IMotorGA> VytvorMotor(const TData& d, const TNastaveni& n, const TPriprava& p, std::uint64_t seminko) {
    if (n.LokalniHledani) return std::make_unique<TMotorLokalni>(d, n, p, seminko);
    return std::make_unique<TMotorGA>(d, n, p, seminko);
}

}  // namespace tabulon
