// The window's command table: a form's row joins the menus and the run-state
// enabling by itself, the toolbar and the menus share one action per
// command, and what a form announces through the document reaches the
// window and its grids.
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>

#include "dialogs/dialogy.h"
#include "okno_fixture.h"

namespace tabulon::testy {
namespace {

class PrikazyOkna : public OknoTest {
protected:
    void SetUp() override {
        KopirujVzor();
        Konfig("[VZHLED]\r\nZobrazitInfo=0\r\nDotazUlozitVystup=0\r\nDotazUlozitVstup=0\r\n");
    }
    QStringList Menu(const char* jmeno) {
        QStringList polozky;
        auto* menu = okno->menuBar()->findChild<QMenu*>(QString::fromLatin1(jmeno));
        EXPECT_NE(menu, nullptr) << jmeno;
        if (menu)
            for (QAction* a : menu->actions()) polozky << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        return polozky;
    }
};

// The next data dialog is its form and this one row: the menu, the enabling
// by the run state and the dialog's context follow from the row alone.
TEST_F(PrikazyOkna, AFormsRowJoinsTheEndOfItsMenuAndFollowsTheRunState) {
    std::vector<TPrikaz> prikazy = PrikazyDialogu();
    int otevreno = 0;
    TPrikaz mistnosti;
    mistnosti.Jmeno = "MD_mistnosti";
    mistnosti.Menu = "MData";
    mistnosti.Popis = QStringLiteral("&Místnosti...");
    mistnosti.Napoveda = QStringLiteral("Editovat seznam místností");
    mistnosti.Zkratka = QKeySequence(Qt::Key_F10);
    mistnosti.OddelovacPred = true;
    mistnosti.Otevri = [&](const TKontextDialogu& k) {
        ++otevreno;
        EXPECT_EQ(k.Rodic, okno.get());
        ASSERT_EQ(k.Dok, &okno->Dokument());
        // A form stores into the document and says what it changed.
        k.Dok->Data().VstupUlozen = false;
        k.Dok->Oznam(TZmena::Uloha);
    };
    prikazy.push_back(std::move(mistnosti));
    Otevri(true, std::move(prikazy));

    EXPECT_EQ(Menu("MData"),
              QStringList({"MD_sezuc", "MD_predmety", "|", "MD_nastav", "|", "MD_mistnosti"}));
    QAction& a = A("MD_mistnosti");
    EXPECT_EQ(a.text(), QStringLiteral("&Místnosti..."));
    EXPECT_EQ(a.shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_EQ(a.statusTip(), QStringLiteral("Editovat seznam místností"));
    EXPECT_TRUE(a.isEnabled());

    EXPECT_FALSE(okno->isWindowModified());
    a.trigger();
    EXPECT_EQ(otevreno, 1);
    EXPECT_TRUE(okno->isWindowModified());

    // A data form stays closed while a search runs or is paused.
    KratkeHledani(5000);
    A("MG_start").trigger();
    ASSERT_EQ(okno->Rizeni().Stav(), TStavBehu::Bezi);
    EXPECT_FALSE(a.isEnabled());
    EXPECT_TRUE(A("MZ_moznosti").isEnabled());
    A("MG_pauza").trigger();
    EXPECT_FALSE(a.isEnabled());
    A("MG_stop").trigger();
    EXPECT_TRUE(a.isEnabled());
}

TEST_F(PrikazyOkna, TheToolbarsButtonsAreTheMenusActions) {
    Otevri(true, PrikazyDialogu());
    QStringList lista;
    for (QAction* a : okno->findChild<QToolBar*>("Toolbar1")->actions()) {
        if (a->isSeparator()) {
            lista << QStringLiteral("|");
            continue;
        }
        lista << a->objectName();
        // The same object: one enabling, one handler, one hint.
        EXPECT_EQ(okno->Akce(a->objectName().toLatin1().constData()), a) << a->objectName().toStdString();
        int vMenu = 0;
        for (QMenu* m : okno->menuBar()->findChildren<QMenu*>()) vMenu += m->actions().contains(a) ? 1 : 0;
        EXPECT_EQ(vMenu, 1) << a->objectName().toStdString();
    }
    EXPECT_EQ(lista, QStringList({"MS_novy", "MS_otevrivstup", "MS_ulozvstup", "|", "MG_start", "MG_pauza", "MG_stop",
                                  "|", "MS_otevrivystup", "MS_ulozvystup", "|", "MH_napov"}));
    // The button shows the short hint, the status bar the long one.
    EXPECT_EQ(Tlacitko("MS_novy").toolTip(), QStringLiteral("Nový rozvrh"));
    EXPECT_EQ(A("MS_novy").statusTip(), QStringLiteral("Spustit průvodce pro sestavení nových rozvrhů"));
}

// What a display form stores and announces reaches the check marks and the
// grids; a column the user widened keeps its width until the cell size
// itself changes.
TEST_F(PrikazyOkna, AnAnnouncedSettingsChangeReachesTheCheckMarksAndTheGrids) {
    Otevri();
    auto* tab1 = okno->findChild<QTableView*>("Tab1");
    ASSERT_NE(tab1, nullptr);
    tab1->horizontalHeader()->resizeSection(1, 200);
    TNastaveni& n = okno->Dokument().Nastaveni();
    n.ZvyraznitKonf = false;
    n.DotazUlozitVstup = false;
    okno->Dokument().Oznam(TZmena::Nastaveni);
    EXPECT_FALSE(A("MZ_konf").isChecked());
    EXPECT_FALSE(A("MZ_ulozvstup").isChecked());
    EXPECT_TRUE(A("MZ_def").isChecked());
    EXPECT_EQ(tab1->horizontalHeader()->sectionSize(1), 200);

    n.BunkaSirka = static_cast<std::uint8_t>(n.BunkaSirka + 7);
    okno->Dokument().Oznam(TZmena::Nastaveni);
    EXPECT_EQ(tab1->horizontalHeader()->defaultSectionSize(), n.BunkaSirka);
    EXPECT_EQ(tab1->horizontalHeader()->sectionSize(1), n.BunkaSirka);
}

}  // namespace
}  // namespace tabulon::testy
