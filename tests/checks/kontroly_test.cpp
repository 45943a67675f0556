/*
 * Tests the class, teacher and fixed-subject checks together with the preparation they read,
 * SpoctiHodinyTrid and SpoctiHodinyUcitelu. Problem builds a problem in code from groups with
 * teaching windows and lunch hours, classes, and ordinary or fixed subjects. Its Trida, Ucitele
 * and Pevne helpers redo the preparation, run one check and keep its text. The tests trace
 * capacity with and without lunch, how lunch hours and fixed lessons are laid into a class's
 * cells, clipping and overlaps, bounds and saturation on a hostile record, and each message text
 * exactly.
 */
#include "checks/kontroly.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/kontroly_startu.h"
#include "falesne_rozhrani.h"
#include "model/cp1250.h"

namespace tabulon::testy {
namespace {

// A small problem built in code: one group of 5 days x 8 hours, teachers
// "Nováková", "Černý", "Šťastná", one class "1.A".
struct Problem {
    TNastaveni n;
    TData d;
    TPriprava p;

    Problem() {
        // Index 0 is empty so that a day number indexes its name directly; days 6 and 7 have names
        // because texts about repeats past the grid use them.
        const char* dny[] = {"", "Pondělí", "Úterý", "Středa", "Čtvrtek", "Pátek", "Sobota", "Neděle"};
        for (int i = 1; i <= 7; ++i) n.NazvyDnu[static_cast<std::size_t>(i)] = dny[i];
        d.Vstup.PocUc = 3;
        d.Vstup.Ucitel(1).Nastav("Nováková");
        d.Vstup.Ucitel(2).Nastav("Černý");
        d.Vstup.Ucitel(3).Nastav("Šťastná");
        d.Vstup.Trida(1).Nazev.Nastav("1.A");
    }
    TSkupina& Sk(int g) { return d.Vstup.Skupina(g); }
    void Okno(int g, int denOd, int denDo, int hodOd, int hodDo) {
        // PocSk only grows, so defining group 2 after group 1 keeps both.
        if (d.Vstup.PocSk < g) d.Vstup.PocSk = static_cast<std::uint8_t>(g);
        auto& s = Sk(g);
        s.ZacVyucDen = static_cast<std::uint8_t>(denOd);
        s.KonVyucDen = static_cast<std::uint8_t>(denDo);
        s.ZacVyucHod = static_cast<std::uint8_t>(hodOd);
        s.KonVyucHod = static_cast<std::uint8_t>(hodDo);
        // The grid dimensions are recomputed after every window change, since the grid covers all
        // groups: a second group of 8 hours gives the grid 8 hours even when group 1 teaches only
        // 6.
        d.SpoctiRozmery();
    }
    void Obed(int g, int hod) {
        Sk(g).Prestavka = 1;
        Sk(g).PrestavOd = static_cast<std::uint8_t>(hod);
    }
    void Trida(int t, const char* nazev, int sk = 1) {
        if (d.Vstup.PocTr < t) d.Vstup.PocTr = static_cast<std::uint8_t>(t);
        auto& tr = d.Vstup.Trida(t);
        tr.Nazev.Nastav(nazev);
        tr.Sk = static_cast<std::uint8_t>(sk);
        // Every slot is cleared, so the class starts with no subjects.
        for (int s = 1; s <= 25; ++s) tr.Predmet(s) = TPredmet{};
    }
    void Bezny(int t, int s, int uc, int delka, int tydne, const char* nazev = "Mat") {
        auto& pr = d.Vstup.Trida(t).Predmet(s);
        pr.Nazev.Nastav(nazev);
        pr.Uc = static_cast<std::uint8_t>(uc);
        pr.Delka = static_cast<std::uint8_t>(delka);
        pr.Tydne = static_cast<std::uint8_t>(tydne);
    }
    void Pevny(int t, int s, int uc, int den, int hod, int delka, int tydne, const char* nazev) {
        Bezny(t, s, uc, delka, tydne, nazev);
        auto& pr = d.Vstup.Trida(t).Predmet(s);
        pr.Den = static_cast<std::uint8_t>(den);
        pr.Hod = static_cast<std::uint8_t>(hod);
    }
    // Ordinary lessons of one hour adding up to `hodin` for class t.
    void Hodiny(int t, int hodin, int uc = 1) {
        // Hours go into successive slots at most 10 at a time: 41 becomes 10, 10, 10, 10 and 1 in
        // slots 1..5.
        for (int s = 1; hodin > 0; ++s) {
            const int kolik = std::min(hodin, 10);
            Bezny(t, s, uc, 1, kolik);
            hodin -= kolik;
        }
    }
    void PetKratOsm() {
        Okno(1, 1, 5, 1, 8);
        Trida(1, "1.A");
    }
    // Cells are numbered from 1, day after day: with 8 hours, Tuesday hour 3 is cell 11.
    int Bunka(int den, int hod) const { return (den - 1) * d.PocHod + hod; }
    // As the tests show, a cell holds 0 when free, 255 for a lunch hour, and the slot number of a
    // fixed lesson.
    std::uint8_t Obsazeni(int t, int den, int hod) const {
        return p.ObsazeniTridy[static_cast<std::size_t>(t)][static_cast<std::size_t>(Bunka(den, hod))];
    }
    // Each check: true when it reports, its text in `text`; a refusal from
    // the class check, a warning from the others.
    bool Trida() {
        // The preparation is redone before each check, so it always reflects the data as changed
        // so far.
        SpoctiHodinyTrid(d, p);
        return Hlaseno(KontrolaTrid(d, p), TChyba::Odmitnuto);
    }
    bool Ucitele() {
        SpoctiHodinyTrid(d, p);
        return Hlaseno(KontrolaUcitelu(d, p), TChyba::Varovani);
    }
    bool Pevne() {
        SpoctiHodinyTrid(d, p);
        return Hlaseno(KontrolaPevnychPredmetu(d, n), TChyba::Varovani);
    }
    // The text is kept even without a report; a report must be of the expected kind.
    bool Hlaseno(const TVysledek& v, TChyba druh) {
        text = v.Zprava();
        if (!v.Ok()) {
            EXPECT_EQ(v.Druh(), druh);
        }
        return !v.Ok();
    }
    std::string text;
};


// ---------------------------------------------------------------- classes

TEST(KontrolaTrid, CapacityLimitWithAndWithoutLunch) {
    struct Pripad {
        const char* nazev;
        int obed;           // 0: none
        int hodin;          // ordinary hours
        bool pevnyPresObed; // a fixed lesson of 1 hour over Monday's lunch
        bool odmitnuto;
        int ukazanoHodin;
        int maximum;
    };
    // The week has 5 × 8 = 40 cells, and lunch at hour 5 takes one a day, leaving 35. A fixed
    // lesson over Monday's lunch gives that cell back and is itself a class hour. That makes 35
    // ordinary + 1 fixed = 36 hours shown against 40 − 4 lunch cells = 36, so nothing is free and
    // one more hour is refused.
    const Pripad pripady[] = {
        {"exactly full", 0, 40, false, false, 40, 40},
        {"one over", 0, 41, false, true, 41, 40},
        {"lunch leaves 35", 5, 35, false, false, 35, 35},
        {"lunch, one over", 5, 36, false, true, 36, 35},
        {"fixed over lunch frees a cell", 5, 35, true, false, 36, 36},
        {"fixed over lunch, one over", 5, 36, true, true, 37, 36},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Problem pr;
        pr.PetKratOsm();
        if (c.obed) pr.Obed(1, c.obed);
        pr.Hodiny(1, c.hodin);
        // Teacher 2, Monday, hour 5, one hour long, once a week.
        if (c.pevnyPresObed) pr.Pevny(1, 21, 2, 1, 5, 1, 1, "Tv");
        EXPECT_EQ(pr.Trida(), c.odmitnuto);
        EXPECT_EQ(pr.p.HodinyTridy[1], c.ukazanoHodin);
        EXPECT_EQ(40 - pr.p.PrestavkyTridy[1], c.maximum);
        EXPECT_EQ(pr.p.VolnoTridy[1], c.maximum - c.ukazanoHodin);
        if (c.odmitnuto) {
            EXPECT_EQ(pr.text, "Chyba! Pro následující třídy je naplánováno \r\npříliš mnoho vyučovacích hodin:\r\n\r\n"
                               "- Tř. 1.A má v rozvrhu " + std::to_string(c.ukazanoHodin) + " hodin (max. " +
                                   std::to_string(c.maximum) + " hod).\r\n\r\nRozvrh nelze sestavit!");
        }
    }
}

TEST(KontrolaTrid, ListsEveryOverfullClassInOrder) {
    Problem pr;
        pr.PetKratOsm();
    // Class 2, with exactly 40 hours, is not listed; class 3's name, though it reads like a
    // number, is shown as given.
    pr.Trida(2, "2.B");
    pr.Trida(3, "Třída č. 3");
    pr.Hodiny(1, 41);
    pr.Hodiny(2, 40);
    pr.Hodiny(3, 50);
    EXPECT_TRUE(pr.Trida());
    EXPECT_EQ(pr.text,
              "Chyba! Pro následující třídy je naplánováno \r\npříliš mnoho vyučovacích hodin:\r\n\r\n"
              "- Tř. 1.A má v rozvrhu 41 hodin (max. 40 hod).\r\n"
              "- Tř. Třída č. 3 má v rozvrhu 50 hodin (max. 40 hod).\r\n"
              "\r\nRozvrh nelze sestavit!");
}

// ------------------------------------------------------------ preparation

TEST(SpoctiHodinyTrid, LunchCellsOnEveryTeachingDayOfTheGroup) {
    Problem pr;
    pr.Okno(1, 2, 4, 1, 6);  // Tuesday..Thursday
    // Group 2 makes the grid 5 × 8, so class 1's row has cells on days its group does not teach.
    pr.Okno(2, 1, 5, 1, 8);
    pr.Obed(1, 4);
    pr.Trida(1, "1.A", 1);
    pr.Trida(2, "2.A", 2);
    SpoctiHodinyTrid(pr.d, pr.p);
    for (int den = 1; den <= 5; ++den)
        for (int hod = 1; hod <= 8; ++hod) {
            // Lunch cells appear only on group 1's teaching days 2..4, never on Monday or Friday,
            // and never for class 2 of group 2.
            const bool obed = den >= 2 && den <= 4 && hod == 4;
            EXPECT_EQ(pr.Obsazeni(1, den, hod), obed ? 255 : 0) << den << "/" << hod;
            EXPECT_EQ(pr.Obsazeni(2, den, hod), 0);
        }
    EXPECT_EQ(pr.p.PrestavkyTridy[1], 3);
    EXPECT_EQ(pr.p.PrestavkyTridy[2], 0);
    // 3 days × 6 hours = 18 cells, less the 3 lunch cells.
    EXPECT_EQ(pr.p.VolnoTridy[1], 18 - 3);
}

// A lunch hour outside the group's hours used to be laid anyway, and one past
// the grid's last hour landed in the first hours of the next day.
TEST(SpoctiHodinyTrid, LunchHourOutsideTheGroupsHoursIsNotLaid) {
    struct Pripad {
        const char* nazev;
        int hodOd, hodDo, obed;
    };
    // Each lunch hour lies outside group 1's teaching hours or outside the grid, and must leave
    // the class row empty.
    const Pripad pripady[] = {
        {"after the group's last hour, inside the grid", 2, 6, 7},
        {"before the group's first hour", 2, 6, 1},
        {"beyond the grid's last hour", 1, 8, 9},
        {"hour 0", 1, 8, 0},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Problem pr;
        pr.Okno(1, 1, 5, c.hodOd, c.hodDo);
        pr.Okno(2, 1, 5, 1, 8);  // the grid has 8 hours
        pr.Obed(1, c.obed);
        pr.Trida(1, "1.A", 1);
        pr.Hodiny(1, 5);
        SpoctiHodinyTrid(pr.d, pr.p);
        for (int k = 1; k <= 98; ++k) EXPECT_EQ(pr.p.ObsazeniTridy[1][k], 0) << "cell " << k;
        EXPECT_EQ(pr.p.PrestavkyTridy[1], 0);
        // Nothing is taken off for lunch: the free space is the group's capacity less the 5
        // ordinary hours.
        EXPECT_EQ(pr.p.VolnoTridy[1], pr.d.KapacitaSk[1] - 5);
    }
}

TEST(SpoctiHodinyTrid, FixedLessonsRepeatsClipsAndOverlaps) {
    Problem pr;
        pr.PetKratOsm();
    pr.Obed(1, 5);
    pr.Pevny(1, 21, 1, 5, 2, 1, 3, "Fy");  // Friday; Saturday and Sunday do not exist
    pr.Pevny(1, 22, 2, 1, 8, 2, 1, "Ch");  // last hour, 2 long: one cell
    pr.Pevny(1, 23, 2, 2, 4, 2, 1, "Bi");  // Tuesday 4..5, over the lunch
    pr.Pevny(1, 24, 3, 2, 3, 2, 1, "Ze");  // Tuesday 3..4: overlaps 23 at hour 4
    pr.Pevny(1, 25, 3, 3, 9, 1, 1, "Hv");  // hour 9 does not exist: skipped, day unmarked
    SpoctiHodinyTrid(pr.d, pr.p);
    EXPECT_EQ(pr.Obsazeni(1, 5, 2), 21);
    EXPECT_EQ(pr.Obsazeni(1, 1, 8), 22);
    EXPECT_EQ(pr.Obsazeni(1, 2, 1), 0);  // not spilled into Tuesday
    EXPECT_EQ(pr.Obsazeni(1, 2, 3), 24);
    EXPECT_EQ(pr.Obsazeni(1, 2, 4), 24);  // the higher slot keeps the cell
    // Bi over Tuesday's lunch takes the cell, so 23 replaces the lunch mark.
    EXPECT_EQ(pr.Obsazeni(1, 2, 5), 23);
    // Hv was skipped, so Wednesday's lunch mark stays.
    EXPECT_EQ(pr.Obsazeni(1, 3, 5), 255);
    // Index 0 is unused; Monday (Ch), Tuesday (Bi, Ze) and Friday (Fy) have fixed lessons, and
    // Wednesday does not, as Hv was skipped.
    const std::array<std::uint8_t, 8> dny = {0, 1, 1, 0, 0, 1, 0, 0};
    EXPECT_EQ(pr.p.DnyPevnych[1], dny);
    // Each fixed lesson counts its own cells: 1 + 1 + 2 + 2.
    EXPECT_EQ(pr.p.HodinPevnych, 6);
    EXPECT_EQ(pr.p.HodinyTridy[1], 6);
    // Five lunch cells, less Tuesday's, which Bi takes.
    EXPECT_EQ(pr.p.PrestavkyTridy[1], 4);
    EXPECT_EQ(pr.p.VolnoTridy[1], 40 - 6 - 4);
}

TEST(SpoctiHodinyTrid, FixedCellsOutsideTheWindowAreNotClassHours) {
    Problem pr;
    // Group 1 teaches days 1..4, hours 2..6; group 2 widens the grid to 5 × 8.
    pr.Okno(1, 1, 4, 2, 6);
    pr.Okno(2, 1, 5, 1, 8);
    pr.Trida(1, "1.A", 1);
    pr.Pevny(1, 21, 1, 1, 6, 2, 1, "Inside then outside");  // hour 6 inside, 7 outside
    pr.Pevny(1, 22, 1, 5, 3, 1, 1, "Friday, outside");
    pr.Bezny(1, 1, 1, 2, 3);
    SpoctiHodinyTrid(pr.d, pr.p);
    // Only the ordinary subject counts as a subject here; the fixed ones do not.
    EXPECT_EQ(pr.p.PocetPredmetu[1], 1);
    // Class hours are the ordinary 2 × 3 = 6 plus only the fixed cell inside the window (Monday
    // hour 6); hour 7 and Friday lie outside.
    EXPECT_EQ(pr.p.HodinyTridy[1], 6 + 1);
    // Fixed hours count every fixed cell, 2 + 1, inside the window or not, and the cells outside
    // are still marked.
    EXPECT_EQ(pr.p.HodinPevnych, 3);
    EXPECT_EQ(pr.Obsazeni(1, 1, 7), 21);
    EXPECT_EQ(pr.Obsazeni(1, 5, 3), 22);
}

// Whatever a hostile record holds, nothing is read or written out of range.
TEST(SpoctiHodinyTrid, HostileRecordStaysInBounds) {
    Problem pr;
    // Counts and dimensions are set past what the problem uses, groups teach from day and hour 0
    // to 255, and every slot, including -1 and 0, holds 255 in its counts.
    pr.d.Vstup.PocTr = 200;
    pr.d.Vstup.PocUc = 200;
    pr.d.Vstup.PocSk = 7;
    for (int g = 1; g <= 7; ++g) {
        auto& s = pr.Sk(g);
        s.ZacVyucDen = 0; s.KonVyucDen = 255; s.ZacVyucHod = 0; s.KonVyucHod = 255;
        s.Prestavka = 1; s.PrestavOd = 200;
    }
    for (int t = 1; t <= 25; ++t) {
        auto& tr = pr.d.Vstup.Trida(t);
        tr.Sk = static_cast<std::uint8_t>(t % 10);  // groups 8 and 9 do not exist
        for (int s = -1; s <= 25; ++s) {
            auto& p = tr.Predmet(s);
            p.Uc = 255; p.Delka = 255; p.Tydne = 255; p.Den = 1; p.Hod = 1;
        }
    }
    pr.d.PocDnu = 255;
    pr.d.PocHod = 255;
    pr.d.PocPoli = 255;
    SpoctiHodinyTrid(pr.d, pr.p);
    (void)KontrolaTrid(pr.d, pr.p);
    (void)KontrolaUcitelu(pr.d, pr.p);
    (void)KontrolaPevnychPredmetu(pr.d, pr.n);
    EXPECT_EQ(pr.p.HodinyTridy[1], 32767);  // saturated, not wrapped
    // The free space goes negative rather than wrapping, since the hours far exceed any capacity.
    EXPECT_LT(pr.p.VolnoTridy[1], 0);
}

// --------------------------------------------------------------- teachers

TEST(KontrolaUcitelu, OverloadCountsTheLunchReserve) {
    struct Pripad {
        int hodin;
        bool obed;
        bool hlaseno;
    };
    // The grid is 5 × 7 = 35 cells. Teacher 2 has hodin − 1 hours in class 1 and one in class 2.
    // Lunch in group 2 reserves one cell a day, 5 in all, so with lunch 30 passes and 31 is
    // reported; without it, 35 passes and 36 is reported.
    const Pripad pripady[] = {{31, true, true}, {30, true, false}, {35, false, false}, {36, false, true}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(::testing::Message() << c.hodin << (c.obed ? " with lunch" : ""));
        Problem pr;
        pr.Okno(1, 1, 5, 1, 7);  // 35 cells
        pr.Okno(2, 1, 5, 1, 7);
        if (c.obed) pr.Obed(2, 4);
        pr.Trida(1, "1.A", 1);
        pr.Trida(2, "2.A", 2);
        pr.Hodiny(1, c.hodin - 1, 2);
        pr.Bezny(2, 1, 2, 1, 1);  // one hour in the class with the lunch break
        EXPECT_EQ(pr.Ucitele(), c.hlaseno);
        THodinyUcitelu h;
        SpoctiHodinyUcitelu(pr.d, pr.p, h);
        EXPECT_EQ(h.HodinyUcitele[2], c.hodin);
        EXPECT_EQ(h.RezervaUcitele[2], c.obed ? 5 : 0);
        if (c.hlaseno) {
            // The limit shown stays 35 even when the reserve made 31 an overload.
            EXPECT_EQ(pr.text, "Varování! Následující vyučující jsou přetíženi:\r\n\r\n"
                               "- Vyučující Černý má v rozvrhu " + std::to_string(c.hodin) + " hodin.\r\n"
                               "(Maximální kapacita je 35 hodin týdně!)\r\n"
                               " ____________________\r\n\r\nChcete přesto pokračovat?");
        }
    }
}

TEST(SpoctiHodinyUcitelu, SharedFixedLessonCountsOnceAndTotalsSaturate) {
    Problem pr;
        pr.PetKratOsm();
    pr.Trida(2, "1.B");
    pr.Trida(3, "1.C");
    // The same fixed slot in the same cell of 1.A and 1.B is one joint lesson;
    // 1.C holds it in slot 22, so it counts again.
    pr.Pevny(1, 21, 1, 1, 1, 2, 1, "Tv");
    pr.Pevny(2, 21, 1, 1, 1, 2, 1, "Tv");
    pr.Pevny(3, 22, 1, 1, 1, 2, 1, "Tv");
    // Teacher 3 gets 20 slots × 2 hours × 10 a week = 400.
    for (int s = 1; s <= 20; ++s) pr.Bezny(2, s, 3, 2, 10);  // 400 hours
    SpoctiHodinyTrid(pr.d, pr.p);
    THodinyUcitelu h;
    SpoctiHodinyUcitelu(pr.d, pr.p, h);
    // Tv counts 2 for the joint lesson in 1.A and 1.B, plus 2 for 1.C in another slot: 4.
    EXPECT_EQ(h.HodinyUcitele[1], 4);
    EXPECT_EQ(h.RezervaUcitele[1], 5);  // a fixed lesson always reserves lunch
    EXPECT_EQ(h.HodinyUcitele[3], 255);  // saturates instead of wrapping to 144
    const TVysledek v = KontrolaUcitelu(pr.d, pr.p);
    EXPECT_FALSE(v.Ok());
    EXPECT_NE(v.Zprava().find("Šťastná má v rozvrhu 255 hodin."), std::string::npos);
}

TEST(KontrolaUcitelu, NoTeachersNoMessage) {
    Problem pr;
        pr.PetKratOsm();
    // Without teachers there is nothing to overload, and 40 hours exactly fill 1.A, so no check
    // reports.
    pr.d.Vstup.PocUc = 0;
    pr.Hodiny(1, 40);
    EXPECT_FALSE(pr.Ucitele());
    EXPECT_FALSE(pr.Pevne());
    EXPECT_FALSE(pr.Trida());
}

// ---------------------------------------------------------- fixed subjects

TEST(KontrolaPevnychPredmetu, Texts) {
    struct Pevny {
        int trida, slot, uc, den, hod, delka, tydne;
        const char* nazev;
    };
    struct Pripad {
        const char* nazev;
        int obed;  // 0: none
        std::vector<Pevny> pevne;
        const char* text;  // nullptr: nothing reported
    };
    const char* kKonec = " ____________________\r\n\r\nChcete přesto pokračovat?";
    // The lists come in the order outside the grid, over the lunch hour, overlapping, each after a
    // separator. Repeats go on to following days: Friday with 3 repeats adds Saturday and Sunday,
    // and a day past 7 is named by its number. Overlaps count a single shared hour, a lesson lying
    // inside another is still found, and lessons that only touch end to end are not reported.
    const Pripad pripady[] = {
        {"all fine", 5, {{1, 21, 1, 1, 1, 2, 3, "Tv"}, {1, 22, 2, 1, 3, 2, 1, "Ch"}}, nullptr},
        {"repeats past the last day, day labels lower-cased",
         0,
         {{1, 21, 1, 5, 2, 1, 3, "Fyzika"}},
         "Tyto pevně definované předměty jsou naplánovány mimo rozvrh:\r\n\r\n"
         "- Předmět Fyzika, tř. 1.A, sobota od 2. hodiny\r\n"
         "- Předmět Fyzika, tř. 1.A, neděle od 2. hodiny\r\n"},
        {"last hour, two long",
         0,
         {{1, 21, 1, 4, 8, 2, 1, "Čeština"}},
         "Tyto pevně definované předměty jsou naplánovány mimo rozvrh:\r\n\r\n"
         "- Předmět Čeština, tř. 1.A, čtvrtek od 8. hodiny\r\n"},
        {"a repeat beyond day 7 is named by its number",
         0,
         {{1, 21, 1, 7, 1, 1, 2, "Ze"}},
         "Tyto pevně definované předměty jsou naplánovány mimo rozvrh:\r\n\r\n"
         "- Předmět Ze, tř. 1.A, neděle od 1. hodiny\r\n"
         "- Předmět Ze, tř. 1.A, 8. den od 1. hodiny\r\n"},
        {"over the lunch hour, repeats stop after the group's last day",
         5,
         {{1, 21, 1, 4, 4, 2, 3, "Bi"}},
         "Tyto pevně definované předměty jsou naplánovány mimo rozvrh:\r\n\r\n"
         "- Předmět Bi, tř. 1.A, sobota od 4. hodiny\r\n"
         " ____________________\r\n\r\n"
         "Tyto pevně definované předměty narušují polední přestávku:\r\n\r\n"
         "- Předmět Bi, tř. 1.A, čtvrtek od 4. hodiny\r\n"
         "- Předmět Bi, tř. 1.A, pátek od 4. hodiny\r\n"},
        {"touching at one hour",
         0,
         {{1, 21, 1, 3, 2, 2, 1, "Dějepis"}, {1, 22, 3, 3, 3, 2, 1, "Ze"}},
         "Tyto pevně definované předměty se překrývají:\r\n\r\n"
         "- Předměty Dějepis (učí Nováková) a Ze (učí Šťastná), tř. 1.A, středa\r\n"},
        {"one inside the other is found from the inner one",
         0,
         {{1, 21, 1, 1, 1, 4, 1, "Dlouhý"}, {1, 22, 2, 1, 2, 2, 1, "Krátký"}},
         "Tyto pevně definované předměty se překrývají:\r\n\r\n"
         "- Předměty Krátký (učí Černý) a Dlouhý (učí Nováková), tř. 1.A, pondělí\r\n"},
        {"repeats overlapping on two days, adjacent lessons do not",
         0,
         {{1, 21, 1, 1, 1, 2, 2, "A"}, {1, 22, 2, 2, 2, 1, 2, "B"}, {1, 23, 2, 1, 3, 1, 1, "C"}},
         "Tyto pevně definované předměty se překrývají:\r\n\r\n"
         "- Předměty A (učí Nováková) a B (učí Černý), tř. 1.A, úterý\r\n"},
        {"every list",
         5,
         {{1, 21, 1, 5, 5, 1, 2, "Tv"}, {1, 22, 2, 5, 5, 1, 1, "Hv"}},
         "Tyto pevně definované předměty jsou naplánovány mimo rozvrh:\r\n\r\n"
         "- Předmět Tv, tř. 1.A, sobota od 5. hodiny\r\n"
         " ____________________\r\n\r\n"
         "Tyto pevně definované předměty narušují polední přestávku:\r\n\r\n"
         "- Předmět Tv, tř. 1.A, pátek od 5. hodiny\r\n"
         "- Předmět Hv, tř. 1.A, pátek od 5. hodiny\r\n"
         " ____________________\r\n\r\n"
         "Tyto pevně definované předměty se překrývají:\r\n\r\n"
         "- Předměty Tv (učí Nováková) a Hv (učí Černý), tř. 1.A, pátek\r\n"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Problem pr;
        pr.PetKratOsm();
        if (c.obed) pr.Obed(1, c.obed);
        for (const auto& f : c.pevne) pr.Pevny(f.trida, f.slot, f.uc, f.den, f.hod, f.delka, f.tydne, f.nazev);
        const bool hlaseno = pr.Pevne();
        EXPECT_EQ(hlaseno, c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(pr.text, std::string(c.text) + kKonec);
        }
    }
}

TEST(KontrolaPevnychPredmetu, WarnsAboutLunchHourOutsideTheGroupsHours) {
    Problem pr;
    pr.Okno(1, 1, 5, 1, 6);
    pr.Okno(2, 1, 5, 1, 8);
    pr.Sk(1).Nazev.Nastav("Nižší");
    pr.Sk(2).Nazev.Nastav("Vyšší");
    // Group 1 teaches hours 1..6, so its lunch at hour 7 is never kept, and this is reported even
    // without fixed lessons.
    pr.Obed(1, 7);
    pr.Obed(2, 5);  // inside: fine
    pr.Trida(1, "1.A", 1);
    EXPECT_TRUE(pr.Pevne());
    EXPECT_EQ(pr.text,
              "Polední přestávka těchto skupin leží mimo vyučovací hodiny a nebude v rozvrhu dodržena:\r\n\r\n"
              "- Skupina Nižší: přestávka od 7. hodiny, vyučování od 1. do 6. hodiny\r\n"
              " ____________________\r\n\r\nChcete přesto pokračovat?");
    pr.Sk(1).Prestavka = 0;  // switched off: nothing to warn about
    EXPECT_FALSE(pr.Pevne());
}

// The start's question holds every kind of finding the classes dialog's
// button shows: one teacher in two classes at once and a lunch hour outside
// the teaching hours, with the remark that concurrent lessons do not stop a run.
TEST(KontrolyStartu, FixedLessonQuestionHoldsEveryKindOfFinding) {
    Problem pr;
    pr.PetKratOsm();
    pr.Okno(2, 1, 5, 1, 6);
    pr.Sk(2).Nazev.Nastav("Nižší");
    pr.Obed(2, 7);
    pr.Trida(2, "1.B", 2);
    // The same teacher holds Tv on Tuesday hour 3 in both classes, in different slots, so it is
    // not one joint lesson but concurrent teaching.
    pr.Pevny(1, 21, 1, 2, 3, 1, 1, "Tv");
    pr.Pevny(2, 22, 1, 2, 3, 1, 1, "Tv");
    pr.n.UpozornitNaChyby = true;
    TFalesneZpravy z;
    // One answer is enough: every finding arrives in a single confirmation.
    z.Odpovedi = {TOdpoved::Ano};
    EXPECT_EQ(KontrolyStartu(pr.d, pr.n, pr.p, z), TVysledekKontrol::Varovani);
    ASSERT_EQ(z.Zpravy.size(), 1u);
    EXPECT_EQ(z.Zpravy[0].Druh, TDruhZpravy::Potvrzeni);
    const std::string cara = " ____________________\r\n\r\n";
    EXPECT_EQ(z.Zpravy[0].Text,
              "Tyto pevně definované předměty jsou vyučovány stejným učitelem souběžně:\r\n\r\n"
              "- Předměty Tv (tř. 1.A) a Tv (tř. 1.B), učí Nováková, úterý\r\n" + cara +
                  "Polední přestávka těchto skupin leží mimo vyučovací hodiny a nebude v rozvrhu dodržena:\r\n\r\n"
                  "- Skupina Nižší: přestávka od 7. hodiny, vyučování od 1. do 6. hodiny\r\n" + cara +
                  "Souběžně vyučované předměty nebrání korektnímu vygenerování rozvrhů." + cara +
                  "Chcete přesto pokračovat?");
}

}  // namespace
}  // namespace tabulon::testy
