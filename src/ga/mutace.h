#pragma once
// The three mutation passes of a generation: the two-day repair, the one-day
// repair and the classic day swap. Every mutation rearranges the lessons of
// one class inside its teaching window, keeps each lesson whole inside one
// day and never moves a lunch cell or a fixed lesson.
#include <cstdint>

#include "ga/jedinec.h"
#include "ga/kontext.h"
#include "ga/populace.h"

namespace tabulon {

enum class TDruhMutace { DvaDny, Den, Klasicka };

struct TStavGenerace {
    std::uint8_t PrvdOpravne = 100;
    bool Zlepseno = false;      // Populace[1] improved during this generation
    std::int64_t Soucet = 0;    // sum of Fit of the non-elite after the classic pass
    // Evaluations made in this generation (the crossover's children and the
    // individuals the mutation passes changed); the benchmark reports them.
    std::int32_t Hodnoceni = 0;
};

// The repair probability of generation g (1..PocCyklu), in percent.
std::uint8_t SpoctiPrvdOpravne(int generace, const TVstupniData& v);

// Worst class day (ties at random); true when its weight is not 0. Only days
// inside each class's teaching window are ever chosen.
bool NejhorsiDen(const TJedinec& x, int& c, int& d, const TKontextGA& k);
// As NejhorsiDen over the days without a fixed lesson; false when no class
// has such a day or the worst has weight 0.
bool NejhorsiVolnyDen(const TJedinec& x, int& c, int& d, const TKontextGA& k);

// Each returns the days whose cells it wrote (bit d for day d), 0 when it
// left the candidate as it was.
std::uint32_t PreskupDvaDny(TJedinec& x, int c, int d, const TKontextGA& k);
std::uint32_t PreskupDen(TJedinec& x, int c, int d, const TKontextGA& k);
std::uint32_t PromichejDen(TJedinec& x, int c, int d, const TKontextGA& k);
std::uint32_t ProhodDny(TJedinec& x, int c, int d, const TKontextGA& k);
std::uint32_t KlasickaMutace(TJedinec& x, const TKontextGA& k);

// One pass over Populace[PocElit + 1..PocJed]. Every individual carries the
// evaluation of its chromosome (crossover and every pass keep it so), so one
// that the pass left unchanged is not evaluated again, and a changed one is
// evaluated again only on the days that changed where that gives the same.
void Mutace(TDruhMutace druh, TPopulace& p, TStavGenerace& s, const TKontextGA& k);
// One whole generation g: SetridElity, Turnaj, Krizeni, PrvdOpravne for g, the three passes.
void Generace(TPopulace& p, TStavGenerace& s, int g, const TKontextGA& k);

}  // namespace tabulon
