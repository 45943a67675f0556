/*
 * Checks the warning KontrolaNazvu gives for missing names. Each case starts from a complete
 * two-class problem, breaks one name or teacher, and compares the whole message. The other tests
 * show that slots beyond the problem's counts are ignored, and how several lists are ordered and
 * joined.
 */
#include "checks/kontrola_nazvu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/cp1250.h"

namespace tabulon::testy {
namespace {

// Two teachers, two classes "1.A" and "1.B", each with one complete subject.
struct Jmena {
    TData d;

    Jmena() {
        d.Vstup.PocUc = 2;
        d.Vstup.Ucitel(1).Nastav("Černý");
        d.Vstup.Ucitel(2).Nastav("Bílá");
        d.Vstup.PocTr = 2;
        for (int t : {1, 2}) {
            // For t 1 this assigns the class to itself; for t 2 it copies class 1 before its own
            // name is set, so both classes start from the same record.
            d.Vstup.Trida(t) = d.Vstup.Trida(1);
            d.Vstup.Trida(t).Nazev.Nastav(t == 1 ? "1.A" : "1.B");
            Predmet(t, 1, "Mat", 1);
        }
    }
    void Predmet(int t, int s, const char* nazev, int uc) {
        TPredmet& p = d.Vstup.Trida(t).Predmet(s);
        p.Nazev.Nastav(nazev);
        p.Uc = static_cast<std::uint8_t>(uc);
    }
};

TEST(KontrolaNazvu, EachFaultIsListedUnderItsHeading) {
    struct Pripad {
        const char* nazev;
        std::function<void(Jmena&)> zmena;
        const char* hlavicka;
        const char* radek;
    };
    // Blank-looking names count as missing, including ones made of spaces or no-break spaces. A
    // nameless subject is listed by its slot number and class with its teacher, and slots from 21
    // on are listed as fixed subjects numbered from 1 (slot 22 is number 2). A teacherless subject
    // is listed by its name alone, fixed or not.
    const Pripad pripady[] = {
        {"teacher of spaces", [](Jmena& j) { j.d.Vstup.Ucitel(2).Nastav("   "); },
         "Tito vyučující nemají jméno:", "- Vyučující č. 2\r\n"},
        {"teacher without a name", [](Jmena& j) { j.d.Vstup.Ucitel(1).Nastav(""); },
         "Tito vyučující nemají jméno:", "- Vyučující č. 1\r\n"},
        {"class without a name", [](Jmena& j) { j.d.Vstup.Trida(2).Nazev.Nastav(""); },
         "Tyto třídy nemají název:", "- Třída č. 2\r\n"},
        {"class named by no-break spaces", [](Jmena& j) { j.d.Vstup.Trida(1).Nazev.Nastav("\xC2\xA0\xC2\xA0"); },
         "Tyto třídy nemají název:", "- Třída č. 1\r\n"},
        {"subject with a teacher but no name", [](Jmena& j) { j.Predmet(1, 3, "", 2); },
         "Tyto předměty nemají název, v rozvrhu budou jako hodiny bez názvu:",
         "- Předmět č. 3, tř. 1.A (učí Bílá)\r\n"},
        {"subject named by spaces", [](Jmena& j) { j.Predmet(2, 20, "  ", 1); },
         "Tyto předměty nemají název, v rozvrhu budou jako hodiny bez názvu:",
         "- Předmět č. 20, tř. 1.B (učí Černý)\r\n"},
        {"fixed subject without a name", [](Jmena& j) { j.Predmet(1, 22, "", 1); },
         "Tyto předměty nemají název, v rozvrhu budou jako hodiny bez názvu:",
         "- Pevně def. předmět č. 2, tř. 1.A (učí Černý)\r\n"},
        {"subject with a name but no teacher", [](Jmena& j) { j.Predmet(2, 5, "Fyzika", 0); },
         "Tyto předměty nemají vyučujícího, do rozvrhu nebudou zařazeny:", "- Předmět Fyzika, tř. 1.B\r\n"},
        {"fixed subject with a name but no teacher", [](Jmena& j) { j.Predmet(1, 25, "Tv", 0); },
         "Tyto předměty nemají vyučujícího, do rozvrhu nebudou zařazeny:", "- Předmět Tv, tř. 1.A\r\n"},
    };
    // A fresh fixture for each case, so only that case's fault is reported.
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Jmena j;
        c.zmena(j);
        const TVysledek v = KontrolaNazvu(j.d);
        ASSERT_EQ(v.Druh(), TChyba::Varovani);
        // The message is the heading, a blank line, the single entry, a separator line and the
        // closing question.
        EXPECT_EQ(v.Zprava(), std::string(c.hlavicka) + "\r\n\r\n" + c.radek +
                            " ____________________\r\n\r\nChcete přesto pokračovat?");
    }
}

TEST(KontrolaNazvu, CompleteNamesAndUnusedSlotsPass) {
    Jmena j;
    // An empty slot, and faults beyond the counts the problem uses.
    j.Predmet(1, 2, "", 0);
    // Teacher 3 and class 3 lie beyond PocUc and PocTr of 2, so their faults are not reported.
    j.d.Vstup.Ucitel(3).Nastav("");
    j.d.Vstup.Trida(3).Nazev.Nastav("");
    j.d.Vstup.Trida(3).Predmet(1).Nazev.Nastav("Fy");
    j.d.Vstup.Trida(3).Predmet(1).Uc = 0;
    EXPECT_TRUE(KontrolaNazvu(j.d).Ok());
}

TEST(KontrolaNazvu, ListsComeInOrderSeparatedByALine) {
    Jmena j;
    j.Predmet(2, 7, "Dej", 0);
    j.Predmet(1, 6, "Ov", 0);
    j.Predmet(1, 3, "", 2);
    // A class named by a space has no name, so the entries for its subjects fall back to its
    // number, tř. č. 1.
    j.d.Vstup.Trida(1).Nazev.Nastav(" ");
    // Teacher 2's name is cleared too, so the nameless subject taught by that teacher is listed
    // without a teacher in brackets.
    j.d.Vstup.Ucitel(2).Nastav("");
    j.d.Vstup.Ucitel(1).Nastav("");
    const TVysledek v = KontrolaNazvu(j.d);
    ASSERT_EQ(v.Druh(), TChyba::Varovani);
    // The lists come in a fixed order (teachers, classes, nameless subjects, teacherless
    // subjects), each closed by a separator line. Within a list, entries follow class order, so Ov
    // of class 1 precedes Dej of class 2 although it was added later.
    EXPECT_EQ(v.Zprava(),
              "Tito vyučující nemají jméno:\r\n\r\n- Vyučující č. 1\r\n- Vyučující č. 2\r\n"
              " ____________________\r\n\r\n"
              "Tyto třídy nemají název:\r\n\r\n- Třída č. 1\r\n"
              " ____________________\r\n\r\n"
              "Tyto předměty nemají název, v rozvrhu budou jako hodiny bez názvu:\r\n\r\n"
              "- Předmět č. 3, tř. č. 1\r\n"
              " ____________________\r\n\r\n"
              "Tyto předměty nemají vyučujícího, do rozvrhu nebudou zařazeny:\r\n\r\n"
              "- Předmět Ov, tř. č. 1\r\n- Předmět Dej, tř. 1.B\r\n"
              " ____________________\r\n\r\nChcete přesto pokračovat?");
}

}  // namespace
}  // namespace tabulon::testy
