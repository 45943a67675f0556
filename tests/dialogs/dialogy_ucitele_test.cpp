// The teachers dialog: the list operations and the re-numbering of every
// class's teacher references on removal.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "dialogs/uc_form.h"
#include "dialogy_pomocne.h"

namespace tabulon::testy {
namespace {

// The school is filled and copied into pred before the form is built, so tests compare the stored
// record with pred after OK.
class Ucitele : public ::testing::Test {
protected:
    void SetUp() override {
        NaplnSkolu(t.Data);
        pred = t.V();
        f = std::make_unique<TUcForm>(t.K);
        f->show();
        box = Najdi<QListWidget>(f.get(), "UcBox");
        edit = Najdi<QLineEdit>(f.get(), "UcEdit");
    }
    // Sets both the current row and the selection, as a choice made by a click would.
    void Vyber(int radek) {
        box->setCurrentRow(radek);
        box->item(radek)->setSelected(true);
    }
    // Reads the stored record, so it shows a removal or rename only after OK.
    int Uc(int trida, int slot) const { return t.Data.Vstup.Trida(trida).Predmet(slot).Uc; }

    TKontextTestu t;
    TVstupniData pred{};
    std::unique_ptr<TUcForm> f;
    QListWidget* box = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(Ucitele, RemovingTeacherThreeRenumbersEveryClass) {
    Vyber(2);  // Černá teaches in 1.A and 2.A
    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    Klik(f.get(), "OdstranBtn");
    ASSERT_EQ(Texty(t.Zpravy),
              std::vector<std::string>{"Tento vyučující má naplánovanou výuku v tř. 1.A\r\nChcete přesto pokračovat?"});
    // The count label follows the list, and the row before the removed one becomes current.
    EXPECT_EQ(box->count(), 4);
    EXPECT_EQ(Najdi<QLabel>(f.get(), "PocUcLabel")->text(), QStringLiteral("4"));
    EXPECT_EQ(box->currentRow(), 1);  // the entry before the removed one
    Klik(f.get(), "OkBtn");

    // 3 -> none, 4 -> 3, 5 -> 4; 1 and 2 stay.
    EXPECT_EQ(Uc(1, 1), 0);
    EXPECT_EQ(Uc(2, 1), 0);
    // References to teacher 5 become 4 and to 4 become 3.
    EXPECT_EQ(Uc(1, 2), 4);
    EXPECT_EQ(Uc(2, 3), 3);
    EXPECT_EQ(Uc(1, 21), 1);
    EXPECT_EQ(Uc(3, 1), 2);
    EXPECT_EQ(t.V().PocUc, 4);
    EXPECT_EQ(t.V().Ucitel(3).Str(), "Svoboda");
    // The other fields of a slot left without a teacher stay.
    EXPECT_EQ(t.V().Trida(1).Predmet(1).Nazev.Str(), "M");
    EXPECT_EQ(t.V().Trida(1).Predmet(1).Tydne, 4);
}

TEST_F(Ucitele, RemovalAnsweredNoChangesNothing) {
    Vyber(4);
    Klik(f.get(), "OdstranBtn");  // the fake answers No
    EXPECT_EQ(t.Zpravy.Zpravy.size(), 1u);
    EXPECT_EQ(box->count(), 5);
    Klik(f.get(), "OkBtn");
    // An OK with nothing changed leaves the record equal and the saved flag set.
    EXPECT_TRUE(StejnyZaznam(pred, t.V()));
    EXPECT_TRUE(t.Data.VstupUlozen);
}

TEST_F(Ucitele, TeacherTeachingNowhereGoesWithoutAQuestion) {
    t.V().Trida(3).Predmet(1).Uc = 0;  // Dvořák now teaches nowhere
    // The form is built again after the record was changed, so it sees Dvořák teaching nowhere.
    f = std::make_unique<TUcForm>(t.K);
    box = Najdi<QListWidget>(f.get(), "UcBox");
    Vyber(1);
    Klik(f.get(), "OdstranBtn");
    EXPECT_TRUE(t.Zpravy.Zpravy.empty());
    Klik(f.get(), "OkBtn");
    EXPECT_EQ(Uc(1, 1), 2);  // Černá moved up to 2
    EXPECT_EQ(Uc(1, 21), 1);
}

TEST_F(Ucitele, RemovingTheFirstSelectsTheNewFirst) {
    Vyber(0);
    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    Klik(f.get(), "OdstranBtn");
    // With no entry before the removed first one, row 0 stays current.
    EXPECT_EQ(box->currentRow(), 0);
    EXPECT_EQ(box->item(0)->text(), QStringLiteral("Dvořák"));
}

// With nothing chosen, rename and remove warn; once remove-all empties the list, all three buttons
// report the empty list.
TEST_F(Ucitele, ListRefusals) {
    box->clearSelection();
    box->setCurrentRow(-1);
    Klik(f.get(), "PrejmenBtn");
    Klik(f.get(), "OdstranBtn");
    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    Klik(f.get(), "OdstrVseBtn");
    Klik(f.get(), "PrejmenBtn");
    Klik(f.get(), "OdstranBtn");
    Klik(f.get(), "OdstrVseBtn");
    EXPECT_EQ(Texty(t.Zpravy), (std::vector<std::string>{
                                    "Není vybrán žádný vyučující.", "Není vybrán žádný vyučující.",
                                    "Opravdu chcete odstranit všechny vyučující?", "Seznam neobsahuje žádné vyučující.",
                                    "Seznam neobsahuje žádné vyučující.", "Seznam neobsahuje žádné vyučující."}));
    EXPECT_EQ(t.Zpravy.Zpravy[0].Druh, TDruhZpravy::Varovani);
    Klik(f.get(), "OkBtn");
    EXPECT_EQ(t.V().PocUc, 0);
    for (int tr = 1; tr <= 3; ++tr)
        for (int s = 1; s <= kPosledniSlot; ++s) EXPECT_EQ(Uc(tr, s), 0);
}

TEST_F(Ucitele, AddingChecksDuplicatesWithoutCaseAndTheLimit) {
    // The duplicate check ignores case, so novák matches Novák; No refuses the add, Yes adds it.
    edit->setText(QStringLiteral("novák"));
    Klik(f.get(), "PridejBtn");  // No
    EXPECT_EQ(box->count(), 5);
    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    Klik(f.get(), "PridejBtn");
    EXPECT_EQ(box->count(), 6);
    EXPECT_EQ(Texty(t.Zpravy),
              std::vector<std::string>(2, "Seznam již obsahuje vyučujícího se stejným jménem.\r\nChcete přesto pokračovat?"));
    edit->clear();
    Klik(f.get(), "PridejBtn");  // empty: nothing
    EXPECT_EQ(box->count(), 6);
    // Unique names fill the list up to kMaxUcitelu, 50, before the refused extra.
    for (int i = box->count(); i < kMaxUcitelu; ++i) {
        edit->setText(QStringLiteral("U%1").arg(i));
        Klik(f.get(), "PridejBtn");
    }
    EXPECT_EQ(box->count(), 50);
    t.Zpravy.Zpravy.clear();
    edit->setText(QStringLiteral("Navíc"));
    Klik(f.get(), "PridejBtn");
    EXPECT_EQ(box->count(), 50);
    ASSERT_EQ(t.Zpravy.Zpravy.size(), 1u);
    EXPECT_EQ(t.Zpravy.Zpravy[0].Text, "Maximální počet vyučujících v této verzi programu je omezen na 50.");
    EXPECT_EQ(t.Zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba);
}

TEST_F(Ucitele, BlankNamesAreRefusedAndSpacesAroundANameDropped) {
    struct Pripad {
        const char* tlacitko;
        const char* text;
        bool hlaseni;  // refused with the error; otherwise silently nothing
    };
    const Pripad pripady[] = {
        {"PridejBtn", "", false}, {"PridejBtn", "   ", true}, {"PrejmenBtn", "", true}, {"PrejmenBtn", "  ", true}};
    // An empty add does nothing silently, spaces on add and any blank rename give the error, and
    // the list stays as it was.
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.tlacitko) + " '" + c.text + "'");
        t.Zpravy.Zpravy.clear();
        Vyber(1);
        edit->setText(QString::fromUtf8(c.text));
        Klik(f.get(), c.tlacitko);
        EXPECT_EQ(box->count(), 5);
        EXPECT_EQ(box->item(1)->text(), QStringLiteral("Dvořák"));
        if (c.hlaseni) {
            ASSERT_EQ(Texty(t.Zpravy), std::vector<std::string>{"Jméno vyučujícího nesmí být prázdné."});
            EXPECT_EQ(t.Zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba);
        } else {
            EXPECT_TRUE(t.Zpravy.Zpravy.empty());
        }
    }
    EXPECT_FALSE(f->ByloZmeneno());

    // A rename keeps the position, so every class keeps its teacher.
    Vyber(1);
    // Spaces around the name are dropped on rename and on add.
    edit->setText(QStringLiteral("  Nová  "));
    Klik(f.get(), "PrejmenBtn");
    edit->setText(QStringLiteral(" Malý"));
    Klik(f.get(), "PridejBtn");
    Klik(f.get(), "OkBtn");
    EXPECT_EQ(t.V().PocUc, 6);
    EXPECT_EQ(t.V().Ucitel(2).Str(), "Nová");
    EXPECT_EQ(t.V().Ucitel(6).Str(), "Malý");
    EXPECT_EQ(Uc(3, 1), 2);
    EXPECT_FALSE(t.Data.VstupUlozen);
}

TEST_F(Ucitele, RemovingTheLastAndAddingItAgainIsNoChange) {
    Vyber(4);
    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    Klik(f.get(), "OdstranBtn");
    edit->setText(QStringLiteral("Říha"));
    Klik(f.get(), "PridejBtn");
    // Removing the last teacher and adding the same name at the same position counts as no change,
    // and Uc 5 still points to it.
    EXPECT_FALSE(f->ByloZmeneno());
    Klik(f.get(), "OkBtn");
    EXPECT_TRUE(StejnyZaznam(pred, t.V()));
    EXPECT_EQ(Uc(1, 2), 5);
}

TEST_F(Ucitele, NameEditKeepsToTwentyCharactersWithoutSeparators) {
    EXPECT_EQ(edit->maxLength(), 20);
    edit->setFocus();
    // Typed | and ; are dropped, leaving only the other characters.
    for (QChar c : QStringLiteral("Ná|m;ě")) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), {});
    EXPECT_EQ(edit->text(), QStringLiteral("Námě"));
}

TEST_F(Ucitele, ClickInTheListCopiesTheNameAndTheNextClickSelectsIt) {
    // One click on an entry copies its name, the next click in the edit selects it all, and
    // another click clears the selection.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(3)).center());
    EXPECT_EQ(edit->text(), QStringLiteral("Svoboda"));
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Svoboda"));
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_FALSE(edit->hasSelectedText());
}

}  // namespace
}  // namespace tabulon::testy
