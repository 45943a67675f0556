// Drawing real candidates: random problems, randomly built candidates.
#include <gtest/gtest.h>

#include "ulohy.h"
#include "ga/konstrukce.h"
#include "model/rozvrhy.h"
#include "model/vystup.h"
#include "rozvrhy_fixture.h"

namespace tabulon::testy {
namespace {

// Every class lesson appears in its teacher's block unless a lower class
// holds that teacher's cell; every teacher cell comes from a class lesson;
// "#" exactly where the teacher also teaches another class then (two fixed
// lessons excepted). And the file reads back to the same grids.
TEST(ZobrazRozvrhy, CandidatesOfRandomProblems) {
    for (std::uint64_t seminko = 1; seminko <= 6; ++seminko) {
        SCOPED_TRACE(seminko);
        TParametry par;
        par.Trid = 4 + static_cast<int>(seminko);
        par.Ucitelu = 3 + static_cast<int>(seminko);
        auto u = NahodnaUloha(par, seminko);
        RozdelPopisky(u->n);
        TJedinec j;
        ASSERT_EQ(SestavJedince(j, *u->k).Zprava(), "");
        TRozvrhy g;
        g.ZobrazRozvrhy(j.Rozvrh, u->d, u->n);

        const auto& v = u->d.Vstup;
        const int blok = u->d.PocDnu + 2;
        for (int k = 1; k <= u->d.PocPoli; ++k) {
            const int den = (k - 1) / u->d.PocHod + 1;
            const int h = (k - 1) % u->d.PocHod + 1;
            for (int i = 1; i <= v.PocTr; ++i) {
                const int a = j.Rozvrh[i][k];
                const std::string& text = g.Tab1.Text(1 + (i - 1) * blok + den, h);
                if (a <= 0) {
                    EXPECT_EQ(text, a == 0 ? "" : "\r\n");
                    continue;
                }
                const int uc = v.Trida(i).Predmet(a).Uc;
                bool konflikt = false;
                int prvni = i;
                for (int o = 1; o <= v.PocTr; ++o) {
                    const int b = j.Rozvrh[o][k];
                    if (o == i || b <= 0 || v.Trida(o).Predmet(b).Uc != uc) continue;
                    konflikt = konflikt || a <= kPosledniBezny || b <= kPosledniBezny;
                    prvni = std::min(prvni, o);
                }
                const char znacka = konflikt ? '#' : (a > kPosledniBezny ? '$' : 0);
                EXPECT_EQ(text.front() == '#' || text.front() == '$' ? text.front() : 0, znacka);
                const std::string& ucitel = g.Tab2.Text(1 + (uc - 1) * blok + den, h);
                EXPECT_EQ(ucitel.substr(ucitel.find("\r\n") + 2), v.Trida(prvni).Nazev.Text());
            }
        }
        TNactenyVystup nacteny;
        ASSERT_TRUE(CtiVystup(TextVystupu(g, "s"), u->n, nacteny).Ok());
        EXPECT_EQ(RozdilTabulek(nacteny.Rozvrhy.Tab1, g.Tab1), "");
        EXPECT_EQ(RozdilTabulek(nacteny.Rozvrhy.Tab2, g.Tab2), "");
    }
}

}  // namespace
}  // namespace tabulon::testy
