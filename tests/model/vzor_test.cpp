// The sample problem shipped in data/: both files hold the same realistic,
// solvable problem.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/cp1250.h"
#include "model/data.h"
#include "docasna_slozka.h"
#include "falesne_rozhrani.h"

namespace tabulon::testy {
namespace {

const std::string kVzor = TABULON_SAMPLE_DATA;

// Each file is read into its own TData, then written in the other format, and the result must
// match the shipped file byte for byte in both directions.
TEST(Vzor, DatAndIniHoldTheSameProblemAndTheIniIsTheProgramsOwnOutput) {
    TData dat;
    TData ini;
    const TVysledek vDat = dat.NactiDat(kVzor + "/vzor.dat");
    ASSERT_TRUE(vDat.Ok()) << vDat.Zprava();
    const TVysledek vIni = ini.NactiIni(kVzor + "/vzor.ini");
    ASSERT_TRUE(vIni.Ok()) << vIni.Zprava();
    EXPECT_EQ(Precti(kVzor + "/vzor.dat").size(), 23220u);

    TDocasnaSlozka tmp;
    ASSERT_TRUE(dat.UlozIni(tmp / "z_dat.ini", TOddily::Vse()));
    EXPECT_EQ(Precti(tmp / "z_dat.ini"), Precti(kVzor + "/vzor.ini"));
    ASSERT_TRUE(ini.UlozDat(tmp / "z_ini.dat"));
    EXPECT_EQ(Precti(tmp / "z_ini.dat"), Precti(kVzor + "/vzor.dat"));
}

TEST(Vzor, IsARealisticSchoolThatLeavesTeachersRoom) {
    TData d;
    ASSERT_TRUE(d.NactiDat(kVzor + "/vzor.dat"));
    const auto& v = d.Vstup;
    EXPECT_EQ(v.PocSk, 2);
    EXPECT_GE(v.PocTr, 8);
    EXPECT_LE(v.PocTr, 10);
    EXPECT_GE(v.PocUc, 15);
    EXPECT_LE(v.PocUc, 20);
    EXPECT_NE(v.Skupina(1).Prestavka != 0, v.Skupina(2).Prestavka != 0);  // one group has lunch

    std::map<int, int> zatizeni;  // teacher -> hours a week
    std::set<std::string> predmety;
    int pevnych = 0;
    int dvojhodin = 0;
    for (int t = 1; t <= v.PocTr; ++t) {
        const auto& tr = v.Trida(t);
        const auto& g = v.Skupina(tr.Sk);
        // A group with a break loses one cell per teaching day; for days 1 to 5 that is 5 cells.
        const int prestavek = g.Prestavka ? g.KonVyucDen - g.ZacVyucDen + 1 : 0;
        const int okno = d.KapacitaSk[tr.Sk] - prestavek;
        int hodin = 0;
        // Slots 1 to 25 are scanned; a slot with no teacher (Uc 0) is unused.
        for (int s = 1; s <= 25; ++s) {
            const auto& p = tr.Predmet(s);
            if (p.Uc == 0) continue;
            predmety.insert(p.Nazev.Str());
            hodin += p.Delka * p.Tydne;
            zatizeni[p.Uc] += p.Delka * p.Tydne;
            if (p.Delka == 2) ++dvojhodin;
            // Slots 21 and above carry a fixed day and hour, and they must fall inside the group's
            // teaching window over all their Tydne consecutive days.
            if (s >= 21) {
                ++pevnych;
                ASSERT_TRUE(p.Den && p.Hod);
                EXPECT_GE(p.Den, g.ZacVyucDen);
                EXPECT_LE(p.Den + p.Tydne - 1, g.KonVyucDen);
                EXPECT_GE(p.Hod, g.ZacVyucHod);
                EXPECT_LE(p.Hod + p.Delka - 1, g.KonVyucHod);
                if (g.Prestavka) {
                    // The fixed lesson's hours, Hod to Hod+Delka-1, must not cover the break hour.
                    EXPECT_FALSE(p.Hod <= g.PrestavOd && g.PrestavOd <= p.Hod + p.Delka - 1) << t << "/" << s;
                }
            }
        }
        // The class fills 80 to 90 percent of its window, compared in integers; for a window of 30
        // cells, 24 to 27 hours pass.
        EXPECT_GE(hodin * 100, okno * 80) << tr.Nazev.Text();
        EXPECT_LE(hodin * 100, okno * 90) << tr.Nazev.Text();
    }
    EXPECT_GE(pevnych, 2);
    EXPECT_LE(pevnych, 3);
    EXPECT_GE(dvojhodin, 4);
    for (const char* p : {"Čj", "M", "Aj", "D", "Z", "F", "Ch", "Př", "Tv", "Vv", "Hv"}) EXPECT_TRUE(predmety.count(p)) << p;
    EXPECT_EQ(static_cast<int>(zatizeni.size()), v.PocUc);  // everyone teaches
    // No teacher may teach more than 60 percent of all PocPoli cells of the week.
    for (const auto& [u, h] : zatizeni) EXPECT_LE(h * 100, d.PocPoli * 60) << v.Ucitel(u).Text();
}

}  // namespace
}  // namespace tabulon::testy
