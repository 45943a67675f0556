// The class preparation and the teacher hours.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "checks/kontroly.h"
#include "checks/rozmery.h"

namespace tabulon {

namespace {

// Clamps an int into the int16 range instead of letting the cast wrap: 40000 becomes 32767 and
// −40000 becomes −32768. The hours and free-cell figures are stored as int16.
std::int16_t Na16(int v) {
    return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

// Adds to a byte counter but stops at 255 instead of wrapping. The sum is formed in int, so 250
// plus 10 gives 255, not 4.
void PridejNasycene(std::uint8_t& cil, int kolik) {
    cil = static_cast<std::uint8_t>(std::min(255, cil + kolik));
}

}  // namespace

// Rebuilds every class's figures in p from scratch. Subjects in the ordinary slots that have a
// teacher add Delka×Tydne hours. Lunch cells are laid in the class's occupancy template on each of
// the group's teaching days. Usable fixed slots then write their slot number into the cells they
// hold and mark their days. HodinPevnych is reset once here and then sums the fixed cells of all
// classes.
void SpoctiHodinyTrid(const TData& d, TPriprava& p) {
    using namespace detail;
    const TRozmery r = d.Rozmery();
    p.HodinPevnych = 0;
    for (int t = 1; t <= r.PocTr; ++t) {
        const TTrida& tr = d.Vstup.Trida(t);
        const TSkupina& g = SkupinaTridy(d, t);
        auto& obsazeni = p.ObsazeniTridy[static_cast<std::size_t>(t)];
        auto& dny = p.DnyPevnych[static_cast<std::size_t>(t)];

        int hodin = 0;  // int: a hostile record cannot wrap the sum
        int predmetu = 0;
        for (int s = 1; s <= kPosledniBezny; ++s) {
            const TPredmet& pr = tr.Predmet(s);
            // A subject without a teacher (Uc 0) counts neither as a subject nor towards the
            // hours.
            if (pr.Uc == 0) continue;
            ++predmetu;
            // For example, Delka 2 and Tydne 3 add 6 hours.
            hodin += pr.Delka * pr.Tydne;
        }

        std::fill(obsazeni.begin(), obsazeni.end(), std::uint8_t{0});
        int prestavek = 0;
        // A lunch hour outside the group's hours (or beyond the grid) would
        // land in a cell the class is never taught in, or in the next day.
        if (PrestavkaPlatna(g) && g.PrestavOd >= 1 && g.PrestavOd <= r.PocHod) {
            const int posledni = std::min<int>(g.KonVyucDen, r.PocDnu);
            for (int den = std::max<int>(g.ZacVyucDen, 1); den <= posledni; ++den) {
                // Cells are 1-based, (den−1)·PocHod + hour: with PocHod 10, lunch at hour 5 on day
                // 3 is cell 25. The days are the group's teaching days clipped to 1..PocDnu.
                obsazeni[static_cast<std::size_t>((den - 1) * r.PocHod + g.PrestavOd)] = kPrestavkaSablona;
                ++prestavek;
            }
        }

        std::fill(dny.begin(), dny.end(), std::uint8_t{0});
        for (int s = kPrvniPevny; s <= kPosledniSlot; ++s) {
            const TPredmet& pr = tr.Predmet(s);
            if (!Pouzitelny(pr)) continue;
            // A fixed subject is held on Tydne consecutive days from day Den, each time from hour
            // Hod for Delka hours. Once a day falls past PocDnu, the later ones would too, so the
            // loop stops.
            for (int e = 1; e <= pr.Tydne; ++e) {
                const int den = pr.Den + e - 1;
                if (den > r.PocDnu) break;
                const int konecDne = den * r.PocHod;
                const int prvni = (den - 1) * r.PocHod + pr.Hod;
                // A start past the day's last hour places nothing that day and marks no day. A run
                // is cut at the day's end: with PocHod 10, Hod 9 and Delka 3 on day 1 give only
                // cells 9..10.
                if (prvni > konecDne) continue;
                const int posledni = std::min(prvni + pr.Delka - 1, konecDne);
                const bool denVOkne = den >= g.ZacVyucDen && den <= g.KonVyucDen;
                const int oknoOd = (den - 1) * r.PocHod + g.ZacVyucHod;
                const int oknoDo = (den - 1) * r.PocHod + g.KonVyucHod;
                for (int k = prvni; k <= posledni; ++k) {
                    ++p.HodinPevnych;
                    // Every fixed cell counts in HodinPevnych, but only cells inside the group's
                    // teaching days and hours add to the class's hours.
                    if (denVOkne && k >= oknoOd && k <= oknoDo) ++hodin;
                    auto& bunka = obsazeni[static_cast<std::size_t>(k)];
                    // A fixed lesson placed on a lunch cell takes it over, so that cell no longer
                    // counts as lunch in VolnoTridy.
                    if (bunka == kPrestavkaSablona) --prestavek;
                    bunka = static_cast<std::uint8_t>(s);  // the higher slot keeps an overlapped cell
                }
                dny[static_cast<std::size_t>(den)] = 1;
            }
        }

        p.PocetPredmetu[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(predmetu);
        p.HodinyTridy[static_cast<std::size_t>(t)] = Na16(hodin);
        p.PrestavkyTridy[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(prestavek);
        // This can go negative when the class is overbooked: capacity 30, 28 hours and 5 lunch
        // cells give −3. A class whose group does not exist has capacity 0.
        p.VolnoTridy[static_cast<std::size_t>(t)] = Na16(KapacitaTridy(d, t) - hodin - prestavek);
    }
}

// Needs p from SpoctiHodinyTrid, because the fixed lessons are read from its occupancy templates.
// Ordinary subjects add Delka×Tydne to their teacher's count, and each fixed cell adds 1. Teacher
// numbers outside 1..PocUc are skipped, and every counter stops at 255.
void SpoctiHodinyUcitelu(const TData& d, const TPriprava& p, THodinyUcitelu& h) {
    using namespace detail;
    const TRozmery r = d.Rozmery();
    for (int u = 1; u <= r.PocUc; ++u) {
        h.HodinyUcitele[static_cast<std::size_t>(u)] = 0;
        h.RezervaUcitele[static_cast<std::size_t>(u)] = 0;
    }
    // The reserve is not summed: a teacher gets PocDnu when they teach an ordinary subject in a
    // class whose group has the lunch flag on, or hold any fixed cell, and 0 otherwise.
    const auto rezerva = static_cast<std::uint8_t>(r.PocDnu);
    const auto platnyUcitel = [&](int u) { return u >= 1 && u <= r.PocUc; };

    for (int t = 1; t <= r.PocTr; ++t) {
        const TTrida& tr = d.Vstup.Trida(t);
        const bool prestavka = SkupinaTridy(d, t).Prestavka != 0;
        for (int s = 1; s <= kPosledniBezny; ++s) {
            const TPredmet& pr = tr.Predmet(s);
            if (!platnyUcitel(pr.Uc)) continue;
            PridejNasycene(h.HodinyUcitele[pr.Uc], pr.Delka * pr.Tydne);
            if (prestavka) h.RezervaUcitele[pr.Uc] = rezerva;
        }
        const auto& obsazeni = p.ObsazeniTridy[static_cast<std::size_t>(t)];
        for (int k = 1; k <= r.PocPoli; ++k) {
            const int s = obsazeni[static_cast<std::size_t>(k)];
            // Only cells that hold a fixed slot's number count. The teacher is that slot's teacher
            // in this class.
            if (s < kPrvniPevny || s > kPosledniSlot) continue;
            const int u = tr.Predmet(s).Uc;
            if (!platnyUcitel(u)) continue;
            // A fixed lesson that several classes hold in the same cell under
            // the same slot is one lesson of the teacher: count it once.
            bool uzZapocten = false;
            // Earlier classes are searched for the same slot number in the same cell. If classes 2
            // and 5 both hold slot s at cell 14, the hour is added only once, at class 2. The
            // reserve is still set for both classes.
            for (int t2 = 1; t2 < t && !uzZapocten; ++t2)
                uzZapocten = p.ObsazeniTridy[static_cast<std::size_t>(t2)][static_cast<std::size_t>(k)] == s;
            if (!uzZapocten) PridejNasycene(h.HodinyUcitele[static_cast<std::size_t>(u)], 1);
            h.RezervaUcitele[static_cast<std::size_t>(u)] = rezerva;
        }
    }
}

}  // namespace tabulon
