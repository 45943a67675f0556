// The classes and subjects dialog: capacity and planned hours with the red
// rule, add / copy / remove, and the fixed-subject check texts.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>

#include "dialogs/kontrola_pevnych.h"
#include "dialogs/pr_form.h"
#include "dialogy_pomocne.h"

namespace tabulon::testy {
namespace {

// Fixture over TPrForm whose helpers find the form's widgets by object name, so each test reads
// the two panel labels and drives the combo and spin boxes of any slot or tab.
class Tridy : public TDialogNadSkolou<TPrForm> {
protected:
    // Returns the whole label text, so tests compare the number together with its prefix and unit.
    QString Naplan() { return Najdi<QLabel>(f.get(), "NaplanPanel")->text(); }
    QString Kapacita() { return Najdi<QLabel>(f.get(), "KapacitaPanel")->text(); }
    // The rule holds only when the WindowText colour equals Qt::red exactly; any other colour
    // counts as not red.
    bool Cervene() {
        return Najdi<QLabel>(f.get(), "NaplanPanel")->palette().color(QPalette::WindowText) == QColor(Qt::red);
    }
    QComboBox* Combo(const QString& j) { return Najdi<QComboBox>(f.get(), j); }
    QSpinBox* Spin(const QString& j) { return Najdi<QSpinBox>(f.get(), j); }
};

// The planned sum turns red only when it goes over capacity: 30 of 30 stays black and 31 of 30 is
// red.
TEST_F(Tridy, CapacityAndPlannedHoursWithTheRedRule) {
    // 1.A: group A, days 1..5, hours 1..8, lunch: 40 - 5 = 35.
    // M 1x4, Čj 2x2, Tv (fixed, day 1 hour 1) 2x1: 10.
    EXPECT_EQ(Kapacita(), QStringLiteral("Kapacita: 35 hod"));
    EXPECT_EQ(Naplan(), QStringLiteral("Naplánováno: 10 hod"));
    EXPECT_FALSE(Cervene());

    Combo("SkBox")->setCurrentIndex(1);  // group B: 5 x 6, no lunch
    // Five days of six hours with nothing taken for lunch gives 30, while the planned 10 hours do
    // not change on the group switch.
    EXPECT_EQ(Kapacita(), QStringLiteral("Kapacita: 30 hod"));
    Combo("PrUc3")->setCurrentIndex(2);  // a subject with a teacher: 1 x 1 more
    EXPECT_EQ(Naplan(), QStringLiteral("Naplánováno: 11 hod"));
    // A slot adds its length times its weekly count, so 4 and 5 give 20 in place of the 1 x 1 the
    // teacher choice added.
    Spin("PrDelka3")->setValue(4);
    Spin("PrTydne3")->setValue(5);  // 10 + 20 = 30: exactly full is black
    EXPECT_EQ(Naplan(), QStringLiteral("Naplánováno: 30 hod"));
    EXPECT_FALSE(Cervene());
    Spin("PrTydne4")->setValue(7);  // no teacher: adds nothing
    EXPECT_FALSE(Cervene());
    // M has length 1, so raising its weekly count from 4 to 5 adds one hour and 31 goes past the
    // capacity of 30.
    Spin("PrTydne1")->setValue(5);
    EXPECT_EQ(Naplan(), QStringLiteral("Naplánováno: 31 hod"));
    EXPECT_TRUE(Cervene());
    Combo("PrDen21")->setCurrentIndex(0);  // the fixed subject without a day counts nothing
    // Tv counted length 2 once a week, so 31 - 2 = 29, and the colour goes back to black once the
    // sum fits.
    EXPECT_EQ(Naplan(), QStringLiteral("Naplánováno: 29 hod"));
    EXPECT_FALSE(Cervene());
}

TEST_F(Tridy, ListsAndLimits) {
    // Six entries are an empty first entry for no choice plus the five teachers of the filled
    // school.
    EXPECT_EQ(Combo("PrUc1")->count(), 6);
    EXPECT_EQ(Combo("PrUc1")->itemText(0), QString());
    EXPECT_EQ(Combo("PrUc1")->currentText(), QStringLiteral("Černá"));
    // Index 0 is the entry without a day, so day n sits at index n.
    EXPECT_EQ(Combo("PrDen21")->itemText(7), QStringLiteral("7. den - Neděle"));
    EXPECT_EQ(Combo("PrHod21")->itemText(1), QStringLiteral(" 1. hod - 8:00"));
    // Index n is hour n after the empty entry, so 15 entries reach hour 14.
    EXPECT_EQ(Combo("PrHod21")->count(), 15);
    EXPECT_EQ(Najdi<QLineEdit>(f.get(), "PrNazev20")->maxLength(), 10);
    EXPECT_EQ(Najdi<QLineEdit>(f.get(), "TrEdit")->maxLength(), 20);
    EXPECT_EQ(Spin("PrDelka25")->minimum(), 1);
    EXPECT_EQ(Spin("PrTydne25")->maximum(), 14);
    // One tab for each of the three classes of the filled school.
    EXPECT_EQ(tab->count(), 3);
}

TEST_F(Tridy, TabChangeKeepsEditsAndOkStoresThem) {
    Najdi<QLineEdit>(f.get(), "PrNazev5")->setText(QStringLiteral("Ov"));
    Combo("PrUc5")->setCurrentIndex(4);
    // Leaving a tab stores its edits into the dialog's working copy, so the class 1 name must
    // still be there on the way back.
    tab->setCurrentIndex(2);
    EXPECT_EQ(Najdi<QLineEdit>(f.get(), "TrEdit")->text(), QStringLiteral("3.A"));
    Combo("PrDen22")->setCurrentIndex(3);
    tab->setCurrentIndex(0);
    EXPECT_EQ(Najdi<QLineEdit>(f.get(), "PrNazev5")->text(), QStringLiteral("Ov"));
    Klik(f.get(), "OkBtn");
    EXPECT_EQ(t.V().Trida(1).Predmet(5).Nazev.Str(), "Ov");
    EXPECT_EQ(t.V().Trida(1).Predmet(5).Uc, 4);
    EXPECT_EQ(t.V().Trida(3).Predmet(22).Den, 3);
    // An OK that changes the data clears this flag.
    EXPECT_FALSE(t.Data.VstupUlozen);
}

// The shown edits belong to the class being removed; they must vanish with it and not be written
// into 3.A, which moves up into its place.
TEST_F(Tridy, RemovalDoesNotWriteTheShownEditsIntoTheNextClass) {
    tab->setCurrentIndex(1);
    Najdi<QLineEdit>(f.get(), "TrEdit")->setText(QStringLiteral("zmizí"));
    Najdi<QLineEdit>(f.get(), "PrNazev1")->setText(QStringLiteral("X"));
    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    Klik(f.get(), "OdstranBtn");
    // The question names the class by the text in the edit, not by the stored name, and counts its
    // two subjects.
    EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>{"Opravdu chcete odstranit třídu zmizí?\r\n"
                                                        "Spolu s ní se odstraní i její 2 předměty."});
    EXPECT_EQ(tab->count(), 2);
    EXPECT_EQ(tab->currentIndex(), 0);
    EXPECT_EQ(tab->tabText(1), QStringLiteral("3.A"));
    Klik(f.get(), "OkBtn");
    // 3.A and its subject Aj move down to position 2 as they were, and position 3 is left with an
    // empty name.
    EXPECT_EQ(t.V().PocTr, 2);
    EXPECT_EQ(t.V().Trida(2).Nazev.Str(), "3.A");
    EXPECT_EQ(t.V().Trida(2).Predmet(1).Nazev.Str(), "Aj");
    EXPECT_EQ(t.V().Trida(3).Nazev.Str(), "");
}

// Copy appends the shown class with its subjects and planned hours; add appends an empty class
// named by its new position, "Třída 5".
TEST_F(Tridy, AddCopyAndTheLimit) {
    Klik(f.get(), "KopirujBtn");
    EXPECT_EQ(tab->tabText(3), QStringLiteral("1.A"));
    EXPECT_EQ(Naplan(), QStringLiteral("Naplánováno: 10 hod"));
    Klik(f.get(), "PridejBtn");
    EXPECT_EQ(tab->tabText(4), QStringLiteral("Třída 5"));
    EXPECT_EQ(Naplan(), QStringLiteral("Naplánováno: 0 hod"));
    while (tab->count() < kMaxTrid) Klik(f.get(), "PridejBtn");
    // At the limit both add and copy are refused with the same message and no tab is added.
    Klik(f.get(), "PridejBtn");
    Klik(f.get(), "KopirujBtn");
    EXPECT_EQ(Texty(t.Zpravy),
              std::vector<std::string>(2, "Maximální počet tříd v této verzi programu je omezen na 25."));
    Klik(f.get(), "OkBtn");
    EXPECT_EQ(t.V().PocTr, 25);
    // The copy in class 4 keeps 1.A's fixed slot 21, and the first added class stores Sk 1.
    EXPECT_EQ(t.V().Trida(4).Predmet(21).Uc, 1);
    EXPECT_EQ(t.V().Trida(5).Sk, 1);
}

TEST_F(Tridy, CheckButtonReportsTheAllClear) {
    Klik(f.get(), "KontrolaBtn");
    ASSERT_EQ(t.Zpravy.Zpravy.size(), 1u);
    EXPECT_EQ(t.Zpravy.Zpravy[0].Druh, TDruhZpravy::Prosta);
    EXPECT_EQ(t.Zpravy.Zpravy[0].Text,
              "Kontrola naplánování pevně definovaných předmětů\r\nneodhalila žádné nesrovnalosti.");
    Klik(f.get(), "StornoBtn");
    // The check alone changes nothing, so Storno leaves the record equal to the copy taken before.
    EXPECT_TRUE(StejnyZaznam(pred, t.V()));
}

TEST_F(Tridy, CheckButtonSeesTheShownEdits) {
    Combo("PrHod21")->setCurrentIndex(8);  // hours 8..9 in a window to hour 8
    // The check runs without leaving the tab, so it has to read the hour still in the combo.
    Klik(f.get(), "KontrolaBtn");
    ASSERT_EQ(t.Zpravy.Zpravy.size(), 1u);
    EXPECT_EQ(t.Zpravy.Zpravy[0].Text,
              "Tyto pevně definované předměty jsou naplánovány mimo rozvrh:\r\n\r\n"
              "- Předmět Tv, tř. 1.A, pondělí od 8. hodiny\r\n");
}

// The question's wording follows the subject count: one subject, 2 to 4, 5 and more, or none.
TEST_F(Tridy, RemovingAClassAsksAndSaysItsSubjectsGoWithIt) {
    // Class 4 gets six subjects, class 5 none.
    Klik(f.get(), "KopirujBtn");
    for (int s = 3; s <= 5; ++s) {
        Najdi<QLineEdit>(f.get(), QStringLiteral("PrNazev%1").arg(s))->setText(QStringLiteral("P%1").arg(s));
        Combo(QStringLiteral("PrUc%1").arg(s))->setCurrentIndex(1);
    }
    Klik(f.get(), "PridejBtn");
    struct Pripad {
        int zalozka;
        const char* otazka;
    };
    const Pripad pripady[] = {
        {0, "Opravdu chcete odstranit třídu 1.A?\r\nSpolu s ní se odstraní i její 3 předměty."},
        {2, "Opravdu chcete odstranit třídu 3.A?\r\nSpolu s ní se odstraní i její předmět."},
        {3, "Opravdu chcete odstranit třídu 1.A?\r\nSpolu s ní se odstraní i všech jejích 6 předmětů."},
        {4, "Opravdu chcete odstranit třídu Třída 5?\r\nTřída nemá žádné předměty."},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.zalozka);
        tab->setCurrentIndex(c.zalozka);
        // Messages are cleared and one No is queued each time, so only this tab's question is
        // recorded and nothing is removed.
        t.Zpravy.Zpravy.clear();
        t.Zpravy.Odpovedi = {TOdpoved::Ne};
        Klik(f.get(), "OdstranBtn");
        EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>{c.otazka});
        EXPECT_EQ(t.Zpravy.Zpravy[0].Druh, TDruhZpravy::Potvrzeni);
        EXPECT_EQ(tab->count(), 5);
        EXPECT_EQ(tab->currentIndex(), c.zalozka);
    }

    // Removing 3.A moves the copy down to position 3 with its P5 and Třída 5 to position 4,
    // keeping its name rather than taking its new number.
    tab->setCurrentIndex(2);
    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    Klik(f.get(), "OdstranBtn");
    EXPECT_EQ(tab->count(), 4);
    Klik(f.get(), "OkBtn");
    EXPECT_EQ(t.V().PocTr, 4);
    EXPECT_EQ(t.V().Trida(3).Predmet(5).Nazev.Str(), "P5");
    EXPECT_EQ(t.V().Trida(4).Nazev.Str(), "Třída 5");
}

// Names made only of spaces count as empty, and fixed subjects are numbered from 1 in the message,
// so slot 21 is "č. 1".
TEST_F(Tridy, AClassOrTaughtSubjectWithoutANameIsRefused) {
    struct Pripad {
        const char* nazev;
        int zalozka;
        const char* pole;
        const char* text;
        int ukazana;  // the tab shown after the refusal
        const char* chyba;
    };
    const Pripad pripady[] = {
        {"empty class name", 1, "TrEdit", "", 1, "Třída č. 2 nemá název."},
        {"class name of spaces", 2, "TrEdit", "   ", 2, "Třída č. 3 nemá název."},
        {"taught subject of spaces", 2, "PrNazev1", "  ", 2, "Předmět č. 1 třídy 3.A má vyučujícího, ale nemá název."},
        {"taught fixed subject without a name", 0, "PrNazev21", "", 0,
         "Pevně def. předmět č. 1 třídy 1.A má vyučujícího, ale nemá název."},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Otevri();
        t.Zpravy.Zpravy.clear();
        tab->setCurrentIndex(c.zalozka);
        Najdi<QLineEdit>(f.get(), c.pole)->setText(QString::fromUtf8(c.text));
        tab->setCurrentIndex(c.zalozka == 0 ? 1 : 0);  // stored into the working copy, then away
        // The refused OK leaves the dialog open on the class at fault, with the text kept as typed
        // and its spaces untouched.
        Klik(f.get(), "OkBtn");
        EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>{c.chyba});
        EXPECT_EQ(t.Zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba);
        EXPECT_FALSE(f->Potvrzeno());
        EXPECT_EQ(tab->currentIndex(), c.ukazana);
        EXPECT_EQ(Najdi<QLineEdit>(f.get(), c.pole)->text(), QString::fromUtf8(c.text));
        Klik(f.get(), "UlozBtn");
        // After the refused OK and UlozBtn the record still matches the copy and the flag stays
        // set, so none of the refused edit was stored.
        EXPECT_TRUE(StejnyZaznam(pred, t.V()));
        EXPECT_TRUE(t.Data.VstupUlozen);
    }
}

// The question lists classes in order; No keeps the dialog on the first class listed and stores
// nothing, Yes stores the name and leaves Uc at 0.
TEST_F(Tridy, ANamedSubjectWithoutATeacherIsAskedAbout) {
    Najdi<QLineEdit>(f.get(), "PrNazev4")->setText(QStringLiteral("Fy"));
    tab->setCurrentIndex(2);
    Combo("PrUc1")->setCurrentIndex(0);  // Aj keeps its name, loses its teacher
    const std::string otazka =
        "Tyto předměty nemají vyučujícího, do rozvrhu nebudou zařazeny:\r\n\r\n"
        "- Předmět Fy, tř. 1.A\r\n- Předmět Aj, tř. 3.A\r\n\r\nChcete přesto pokračovat?";
    t.Zpravy.Odpovedi = {TOdpoved::Ne};
    Klik(f.get(), "OkBtn");
    EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>{otazka});
    EXPECT_FALSE(f->Potvrzeno());
    EXPECT_EQ(tab->currentIndex(), 0);  // the first one is shown
    EXPECT_TRUE(StejnyZaznam(pred, t.V()));

    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    Klik(f.get(), "OkBtn");
    EXPECT_TRUE(f->Potvrzeno());
    EXPECT_EQ(t.V().Trida(1).Predmet(4).Nazev.Str(), "Fy");
    EXPECT_EQ(t.V().Trida(3).Predmet(1).Uc, 0);
}

// The four lists of the check, built on the working copy.
struct TPevny {
    // Class number counted from 1, slot, then values copied into the TPredmet fields of the same
    // names.
    int trida, slot, uc, den, hod, delka, tydne;
    const char* nazev;
};

// Each case starts from a copy of the classes with the fixed slots emptied and compares the full
// report; lists come in a fixed order, separated by the line in cara, and the closing remark
// follows only when a teacher teaches concurrently.
TEST(KontrolaPevnych, EachListAndTheirJoin) {
    TKontextTestu t;
    NaplnSkolu(t.Data);
    const std::string cara = " ____________________\r\n\r\n";
    struct TPripad {
        const char* nazev;
        std::initializer_list<TPevny> pevne;
        std::string text;
    };
    // Day 5 with weekly count 3 covers days 5, 6 and 7, and only 6 and 7 lie past a five-day week;
    // overlapping hours 1..4 and 2..3 give one line naming Pč first; in the joined case Tv hours
    // 6..7 pass group B's hour 6, and Vv 5..6 and Pč 4..5 both cross group A's lunch.
    const TPripad pripady[] = {
        {"day 5 three times in a five-day week: days 6 and 7 outside",
         {{2, 21, 1, 5, 1, 1, 3, "Hv"}},
         "Tyto pevně definované předměty jsou naplánovány mimo rozvrh:\r\n\r\n"
         "- Předmět Hv, tř. 2.A, sobota od 1. hodiny\r\n- Předmět Hv, tř. 2.A, neděle od 1. hodiny\r\n"},
        {"over the lunch hour of group A",
         {{1, 22, 2, 2, 4, 2, 1, "Vv"}},
         "Tyto pevně definované předměty narušují polední přestávku:\r\n\r\n"
         "- Předmět Vv, tř. 1.A, úterý od 4. hodiny\r\n"},
        {"hours 1..4 and 2..3 of one class: one line, found from the inner one",
         {{2, 21, 1, 3, 1, 4, 1, "Tv"}, {2, 23, 4, 3, 2, 2, 1, "Pč"}},
         "Tyto pevně definované předměty se překrývají:\r\n\r\n"
         "- Předměty Pč (učí Svoboda) a Tv (učí Novák), tř. 2.A, středa\r\n"},
        {"one teacher in two classes at once: one line and the closing remark",
         {{2, 21, 2, 4, 2, 1, 1, "Tv"}, {3, 25, 2, 4, 2, 2, 1, "Tv"}},
         "Tyto pevně definované předměty jsou vyučovány stejným učitelem souběžně:\r\n\r\n"
         "- Předměty Tv (tř. 2.A) a Tv (tř. 3.A), učí Dvořák, čtvrtek\r\n" + cara +
             "Souběžně vyučované předměty nebrání korektnímu vygenerování rozvrhů."},
        {"a fixed subject without a day takes no part",
         {{2, 21, 1, 0, 9, 1, 1, "Tv"}},
         "Kontrola naplánování pevně definovaných předmětů\r\nneodhalila žádné nesrovnalosti."},
        {"all four lists joined in order",
         {{2, 21, 1, 1, 6, 2, 1, "Tv"}, {1, 22, 1, 1, 5, 2, 1, "Vv"}, {1, 23, 4, 1, 4, 2, 1, "Pč"}},
         "Tyto pevně definované předměty jsou naplánovány mimo rozvrh:\r\n\r\n"
         "- Předmět Tv, tř. 2.A, pondělí od 6. hodiny\r\n" + cara +
             "Tyto pevně definované předměty narušují polední přestávku:\r\n\r\n"
             "- Předmět Vv, tř. 1.A, pondělí od 5. hodiny\r\n- Předmět Pč, tř. 1.A, pondělí od 4. hodiny\r\n" + cara +
             "Tyto pevně definované předměty se překrývají:\r\n\r\n"
             "- Předměty Vv (učí Novák) a Pč (učí Svoboda), tř. 1.A, pondělí\r\n" + cara +
             "Tyto pevně definované předměty jsou vyučovány stejným učitelem souběžně:\r\n\r\n"
             "- Předměty Vv (tř. 1.A) a Tv (tř. 2.A), učí Novák, pondělí\r\n" + cara +
             "Souběžně vyučované předměty nebrání korektnímu vygenerování rozvrhů."},
    };
    for (const TPripad& c : pripady) {
        std::string s;
        {
            // Names are given in UTF-8; the record holds cp1250.
            std::array<TTrida, kMaxTrid> tridy = t.V().TridyRaw;
            // Clearing Uc in every fixed slot keeps the school's own fixed subjects, such as Tv in
            // 1.A, out of the report, so only the case's entries can produce findings.
            for (auto& tr : tridy)
                for (int sl = kPrvniPevny; sl <= kPosledniSlot; ++sl) tr.Predmet(sl).Uc = 0;
            for (const TPevny& p : c.pevne) {
                // Class numbers start at 1, so class n is element n - 1.
                TPredmet& x = tridy[static_cast<std::size_t>(p.trida - 1)].Predmet(p.slot);
                x.Nazev.Nastav(p.nazev);
                x.Uc = static_cast<std::uint8_t>(p.uc);
                x.Den = static_cast<std::uint8_t>(p.den);
                x.Hod = static_cast<std::uint8_t>(p.hod);
                x.Delka = static_cast<std::uint8_t>(p.delka);
                x.Tydne = static_cast<std::uint8_t>(p.tydne);
            }
            // The check takes the edited copy, not the record's classes, together with the class
            // count, the record and the settings.
            s = KontrolaPevnych(tridy, t.V().PocTr, t.V(), t.Nastaveni);
        }
        EXPECT_EQ(s, c.text) << c.nazev;
    }
}

// The button reports what the start checks report: a group whose lunch hour
// lies outside its teaching hours, beside the classes' own findings.
TEST(KontrolaPevnych, ReportsALunchHourOutsideTheTeachingHours) {
    TKontextTestu t;
    NaplnSkolu(t.Data);
    t.Data.Vstup.Skupina(2).Prestavka = 1;
    t.Data.Vstup.Skupina(2).PrestavOd = 7;  // group B teaches hours 1..6
    std::array<TTrida, kMaxTrid> tridy = t.V().TridyRaw;
    // The same teacher on day 4, hour 2 in 2.A and 3.A fills the concurrency list.
    for (int tr : {2, 3}) {
        TPredmet& x = tridy[static_cast<std::size_t>(tr - 1)].Predmet(21);
        x.Nazev.Nastav("Tv");
        x.Uc = 2; x.Den = 4; x.Hod = 2; x.Delka = 1; x.Tydne = 1;
    }
    const std::string cara = " ____________________\r\n\r\n";
    // The group finding comes after the class lists and before the closing remark.
    EXPECT_EQ(KontrolaPevnych(tridy, t.V().PocTr, t.V(), t.Nastaveni),
              "Tyto pevně definované předměty jsou vyučovány stejným učitelem souběžně:\r\n\r\n"
              "- Předměty Tv (tř. 2.A) a Tv (tř. 3.A), učí Dvořák, čtvrtek\r\n" + cara +
                  "Polední přestávka těchto skupin leží mimo vyučovací hodiny a nebude v rozvrhu dodržena:\r\n\r\n"
                  "- Skupina B: přestávka od 7. hodiny, vyučování od 1. do 6. hodiny\r\n" + cara +
                  "Souběžně vyučované předměty nebrání korektnímu vygenerování rozvrhů.");
}

}  // namespace
}  // namespace tabulon::testy
