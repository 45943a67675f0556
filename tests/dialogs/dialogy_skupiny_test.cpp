// The class-group dialog: the validation questions on a tab change and on
// OK, adding, copying, and removal with the classes' re-numbering.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

#include "dialogs/sk_form.h"
#include "dialogy_pomocne.h"

namespace tabulon::testy {
namespace {

// The exact text of the lunch-break confirmation. The tests compare the recorded message texts
// character for character, so any change to the dialog's wording must be made here too.
constexpr const char* kOtazkaPrestavky =
    "Polední přestávka by měla být naplánována mezi začátek a konec vyučování!\r\nChcete přesto pokračovat?";

// Fixture for the group dialog f and its tab bar tab. Box finds a combo box on f by its object
// name, so renaming a widget in the form breaks the lookups by name.
class Skupiny : public TDialogNadSkolou<TSkForm> {
protected:
    QComboBox* Box(const char* jmeno) { return Najdi<QComboBox>(f.get(), jmeno); }
};

// Checks the fixed list contents. There are 7 day items and 14 hour items, and an hour item shows
// its number and start time. Index 7 of the end-hour box is hour 8. Each index is one less than
// the stored number.
TEST_F(Skupiny, ListTextsAndShownValues) {
    QComboBox* den = Box("ZacVyucDenBox");
    ASSERT_EQ(den->count(), 7);
    EXPECT_EQ(den->itemText(2), QStringLiteral("3. den - Středa"));
    QComboBox* hod = Box("KonVyucHodBox");
    ASSERT_EQ(hod->count(), 14);
    EXPECT_EQ(hod->itemText(0), QStringLiteral(" 1. hod - 8:00"));
    EXPECT_EQ(hod->itemText(13), QStringLiteral("14. hod - 21:00"));
    EXPECT_EQ(hod->currentIndex(), 7);
    EXPECT_TRUE(Box("PrestavOdBox")->isEnabled());  // group A has its lunch break
    // The allowed-gaps spin starts disabled. Checking Penal3Box below enables it, so the check box
    // drives that spin's enabled state.
    EXPECT_FALSE(Najdi<QSpinBox>(f.get(), "PripustDiraSpin")->isEnabled());
    EXPECT_EQ(Najdi<QSpinBox>(f.get(), "PripustDiraSpin")->minimum(), 0);
    EXPECT_EQ(Najdi<QSpinBox>(f.get(), "PripustMaxHodSpin")->minimum(), 1);
    EXPECT_EQ(Najdi<QSpinBox>(f.get(), "PripustOpakPrDenSpin")->maximum(), 14);
    EXPECT_EQ(tab->count(), 2);
    EXPECT_EQ(tab->tabText(1), QStringLiteral("B"));
    Najdi<QCheckBox>(f.get(), "Penal3Box")->setChecked(true);
    EXPECT_TRUE(Najdi<QSpinBox>(f.get(), "PripustDiraSpin")->isEnabled());
}

// Each case moves a start box past the matching end box. The shown group is then checked twice,
// once on the tab change and once on OK. Each check refuses with one error, so two identical error
// texts are recorded.
TEST_F(Skupiny, DayAndHourOrderRefusedOnTabChangeAndOk) {
    struct TPripad {
        const char* box;
        int index;
        const char* zprava;
    };
    const TPripad pripady[] = {
        {"ZacVyucDenBox", 5, "Počáteční den vyučování musí předcházet poslednímu vyuč. dnu!"},
        {"ZacVyucHodBox", 8, "Počáteční hodina vyučování musí předcházet poslední vyuč. hodině!"},
    };
    for (const TPripad& c : pripady) {
        // Otevri runs for each case, and the messages are cleared, so the second case neither sees
        // the first case's edit nor counts its messages.
        Otevri();
        t.Zpravy.Zpravy.clear();
        Box(c.box)->setCurrentIndex(c.index);
        tab->setCurrentIndex(1);
        // The refused tab change leaves tab 0 current rather than switching to group B.
        EXPECT_EQ(tab->currentIndex(), 0);
        Klik(f.get(), "OkBtn");
        // A refused OK keeps the dialog visible.
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>(2, c.zprava));
        EXPECT_EQ(t.Zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba);
        // Nothing reached the data: the record still equals pred.
        EXPECT_TRUE(StejnyZaznam(pred, t.V()));
    }
}

TEST_F(Skupiny, LunchQuestionYesAndNo) {
    // An unanswered question is taken as No, so the first switch is refused and the edit stays
    // shown.
    Box("PrestavOdBox")->setCurrentIndex(7);  // at the last teaching hour 8: asks
    tab->setCurrentIndex(1);                  // No
    EXPECT_EQ(tab->currentIndex(), 0);
    EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>{kOtazkaPrestavky});
    // With Ano queued, the same switch now passes and shows group B, whose name appears in SkEdit.
    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    tab->setCurrentIndex(1);
    EXPECT_EQ(tab->currentIndex(), 1);
    EXPECT_EQ(Najdi<QLineEdit>(f.get(), "SkEdit")->text(), QStringLiteral("B"));
    Klik(f.get(), "OkBtn");
    EXPECT_FALSE(f->isVisible());
    // The lunch hour is stored as an hour number, so combo index 7 becomes 8.
    EXPECT_EQ(t.V().Skupina(1).PrestavOd, 8);
}

// Setting lunch at the first hour and start day equal to end day raises no question or error.
// Group A's capacity of 4 matches one day (index 2 to 2) times hours 1 to 4 (index 0 to 3).
TEST_F(Skupiny, LunchAtTheFirstHourAndEqualBoundsPass) {
    Box("PrestavOdBox")->setCurrentIndex(0);
    Box("ZacVyucDenBox")->setCurrentIndex(2);
    Box("KonVyucDenBox")->setCurrentIndex(2);
    Box("KonVyucHodBox")->setCurrentIndex(3);
    Box("ZacVyucHodBox")->setCurrentIndex(0);
    Klik(f.get(), "OkBtn");
    EXPECT_TRUE(t.Zpravy.Zpravy.empty());
    EXPECT_EQ(t.Data.KapacitaSk[1], 4);
    EXPECT_EQ(t.Data.PocDnu, 5);  // group B still teaches to day 5
    EXPECT_EQ(t.Data.PocHod, 6);
}

TEST_F(Skupiny, RemovingGroupOneRenumbersClasses) {
    // Classes in groups 1, 2, 2 plus one more in a third group.
    t.V().PocSk = 3;
    // Slot 3 copies group 2 whole, so group C has valid settings and only its name and class 3
    // differ.
    t.V().Skupina(3) = t.V().Skupina(2);
    t.V().Skupina(3).Nazev.Nastav("C");
    t.V().Trida(3).Sk = 3;
    Otevri();
    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    // A is in use, so removal asks once, and the queued Ano accepts it. The remaining groups shift
    // down: B becomes group 1 and C group 2.
    Klik(f.get(), "OdstranBtn");
    EXPECT_EQ(tab->count(), 2);
    EXPECT_EQ(tab->currentIndex(), 0);
    EXPECT_EQ(Najdi<QLineEdit>(f.get(), "SkEdit")->text(), QStringLiteral("B"));
    Klik(f.get(), "OkBtn");
    EXPECT_EQ(t.V().PocSk, 2);
    // Classes 1 and 2 end in group 1: class 1 moved from A into B, and B is renumbered to 1. Class
    // 3 follows C from 3 to 2.
    EXPECT_EQ(t.V().Trida(1).Sk, 1);
    EXPECT_EQ(t.V().Trida(2).Sk, 1);
    EXPECT_EQ(t.V().Trida(3).Sk, 2);
    EXPECT_EQ(t.V().Skupina(2).Nazev.Str(), "C");
    // The freed last slot is left with an empty name.
    EXPECT_EQ(t.V().Skupina(3).Nazev.Str(), "");
    EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>{"Skupinu „A“ používá třída 1.A.\r\n"
                                                        "Po odstranění skupiny bude tato třída zařazena do skupiny „B“."
                                                        "\r\nOpravdu chcete skupinu odstranit?"});
}

// Group B is shown with an invalid start day and then removed. Its edits go with it, so neither
// the removal nor OK checks them, and the only recorded message is the removal question.
TEST_F(Skupiny, RemovalDropsTheShownGroupsEditsWithoutValidation) {
    tab->setCurrentIndex(1);
    Box("ZacVyucDenBox")->setCurrentIndex(6);  // invalid, but removed with its group
    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    Klik(f.get(), "OdstranBtn");
    EXPECT_EQ(tab->currentIndex(), 0);
    EXPECT_EQ(Najdi<QLineEdit>(f.get(), "SkEdit")->text(), QStringLiteral("A"));
    Klik(f.get(), "OkBtn");
    EXPECT_EQ(t.Zpravy.Zpravy.size(), 1u);  // the question only
    EXPECT_EQ(t.V().PocSk, 1);
    // Classes 2 and 3 belonged to the removed group B and now fall into A, the only group left.
    EXPECT_EQ(t.V().Trida(2).Sk, 1);
    EXPECT_EQ(t.V().Trida(3).Sk, 1);
}

// Removing each of the three used groups asks a question. The question names the classes, with
// singular or plural wording by count, and the group that will receive them: the first group that
// remains. Answering Ne keeps all three tabs, the current tab and an unchanged dialog.
TEST_F(Skupiny, RemovingAGroupInUseAsksAndNoKeepsIt) {
    // Group B holds classes 2.A and 3.A; six more classes make seven.
    t.V().PocTr = 8;
    // Classes 4 to 8 copy class 2, so they start in group B. Classes 4 and 5 are then moved to
    // group 3, which leaves B with five classes.
    for (int tr = 4; tr <= 8; ++tr) {
        t.V().Trida(tr) = t.V().Trida(2);
        t.V().Trida(tr).Nazev.Nastav(std::to_string(tr) + ".B");
    }
    t.V().PocSk = 3;
    t.V().Skupina(3) = t.V().Skupina(2);
    t.V().Skupina(3).Nazev.Nastav("Odpolední");
    t.V().Trida(4).Sk = 3;
    t.V().Trida(5).Sk = 3;
    // pred is taken after these edits, so the final comparison measures only what the dialog did.
    pred = t.V();
    struct Pripad {
        int zalozka;
        const char* otazka;  // nullptr: removed without a question
    };
    const Pripad pripady[] = {
        {1, "Skupinu „B“ používá 5 tříd: 2.A, 3.A, 6.B, 7.B, 8.B.\r\n"
            "Po odstranění skupiny budou tyto třídy zařazeny do skupiny „A“.\r\nOpravdu chcete skupinu odstranit?"},
        {2, "Skupinu „Odpolední“ používají 2 třídy: 4.B, 5.B.\r\n"
            "Po odstranění skupiny budou tyto třídy zařazeny do skupiny „A“.\r\nOpravdu chcete skupinu odstranit?"},
        {0, "Skupinu „A“ používá třída 1.A.\r\n"
            "Po odstranění skupiny bude tato třída zařazena do skupiny „B“.\r\nOpravdu chcete skupinu odstranit?"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.zalozka);
        Otevri();
        t.Zpravy.Zpravy.clear();
        tab->setCurrentIndex(c.zalozka);
        t.Zpravy.Odpovedi = {TOdpoved::Ne};
        Klik(f.get(), "OdstranBtn");
        EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>{c.otazka});
        EXPECT_EQ(t.Zpravy.Zpravy[0].Druh, TDruhZpravy::Potvrzeni);
        EXPECT_EQ(tab->count(), 3);
        EXPECT_EQ(tab->currentIndex(), c.zalozka);
        EXPECT_FALSE(f->ByloZmeneno());
    }

    // A group no class uses goes without a question.
    Otevri();
    t.Zpravy.Zpravy.clear();
    // A freshly added group has no classes, so removing it asks nothing and the count returns to
    // 3.
    Klik(f.get(), "PridejBtn");
    Klik(f.get(), "OdstranBtn");
    EXPECT_TRUE(t.Zpravy.Zpravy.empty());
    EXPECT_EQ(tab->count(), 3);
    Klik(f.get(), "OkBtn");
    // OK after adding and removing the same group leaves the data equal to pred.
    EXPECT_TRUE(StejnyZaznam(pred, t.V()));
}

TEST_F(Skupiny, RemovingTheOnlyGroupDoesNothing) {
    t.Zpravy.Odpovedi = {TOdpoved::Ano, TOdpoved::Ano};
    // The first click asks about A and removes it. The second finds one group left and does
    // nothing without asking, which leaves one Ano unused.
    Klik(f.get(), "OdstranBtn");
    Klik(f.get(), "OdstranBtn");
    EXPECT_EQ(tab->count(), 1);
    EXPECT_EQ(t.Zpravy.Zpravy.size(), 1u);  // the last group is not even asked about
}

TEST_F(Skupiny, AddCopyAndTheLimit) {
    Najdi<QLineEdit>(f.get(), "SkEdit")->setText(QStringLiteral("Ranní"));
    // The copy takes the shown group, including the unsaved name Ranní, and becomes the new
    // current tab 2.
    Klik(f.get(), "KopirujBtn");
    EXPECT_EQ(tab->count(), 3);
    EXPECT_EQ(tab->currentIndex(), 2);
    EXPECT_EQ(tab->tabText(0), tab->tabText(2));
    Klik(f.get(), "PridejBtn");
    EXPECT_EQ(tab->tabText(3), QStringLiteral("Skupina 4"));
    // A new group gets default settings: end hour at index 7 and no lunch break, so its lunch box
    // is disabled.
    EXPECT_EQ(Box("KonVyucHodBox")->currentIndex(), 7);
    EXPECT_FALSE(Box("PrestavOdBox")->isEnabled());
    for (int i = 0; i < 3; ++i) Klik(f.get(), "PridejBtn");
    EXPECT_EQ(tab->count(), 7);
    // At seven groups both Pridej and Kopiruj refuse with the same limit message.
    Klik(f.get(), "PridejBtn");
    Klik(f.get(), "KopirujBtn");
    EXPECT_EQ(tab->count(), 7);
    EXPECT_EQ(Texty(t.Zpravy),
              std::vector<std::string>(2, "Maximální počet skupin v této verzi programu je omezen na 7."));
    Klik(f.get(), "OkBtn");
    EXPECT_EQ(t.V().PocSk, 7);
    // Skupina(3) is the copy of A, so it keeps A's lunch break (Prestavka 1) and the edited name.
    EXPECT_EQ(t.V().Skupina(3).Nazev.Str(), "Ranní");
    EXPECT_EQ(t.V().Skupina(3).Prestavka, 1);
}

// Pridej validates the shown group before adding. Its start day lies after its end day, so it
// gives one error and adds no tab.
TEST_F(Skupiny, AddValidatesTheShownGroupFirst) {
    Box("KonVyucDenBox")->setCurrentIndex(0);
    Box("ZacVyucDenBox")->setCurrentIndex(3);
    Klik(f.get(), "PridejBtn");
    EXPECT_EQ(tab->count(), 2);
    EXPECT_EQ(t.Zpravy.Zpravy.size(), 1u);
}

TEST_F(Skupiny, TabCaptionFollowsTheNameEdit) {
    QLineEdit* e = Najdi<QLineEdit>(f.get(), "SkEdit");
    e->setFocus();
    e->selectAll();
    // A real key event replaces the selected text with a non-ASCII letter, and the tab caption
    // must follow that typing.
    QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QStringLiteral("Ž"), {});
    EXPECT_EQ(tab->tabText(0), QStringLiteral("Ž"));
}

}  // namespace
}  // namespace tabulon::testy
