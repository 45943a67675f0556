// The data forms' command rows: each is the command the window has today
// (caption, shortcut, hint, menu place) and opens its own form over the
// context it is given; the wizard likewise.
#include <QDialog>
#include <QMenu>
#include <QPushButton>

#include "dialogs/dialogy.h"
#include "dialogy_pomocne.h"
#include "modalni.h"
#include "okno_fixture.h"

namespace tabulon::testy {
namespace {

class RadkyDialogu : public OknoTest {};

TEST_F(RadkyDialogu, EachRowIsTheWindowsCommand) {
    Otevri(false, PrikazyDialogu());
    const std::vector<TPrikaz> radky = PrikazyDialogu();
    ASSERT_FALSE(radky.empty());
    for (const TPrikaz& r : radky) {
        const QString jmeno = QString::fromStdString(r.Jmeno);
        auto* a = okno->findChild<QAction*>(jmeno);
        ASSERT_NE(a, nullptr) << r.Jmeno;
        // A row without a caption lends its form to the window's own command.
        if (r.Popis.isEmpty()) continue;
        EXPECT_EQ(a->text(), r.Popis) << r.Jmeno;
        EXPECT_EQ(a->shortcut(), r.Zkratka) << r.Jmeno;
        EXPECT_EQ(a->statusTip(), r.Napoveda) << r.Jmeno;
        EXPECT_TRUE(a->isEnabled()) << r.Jmeno;  // no search: every row is on
        auto* menu = okno->findChild<QMenu*>(QString::fromStdString(r.Menu));
        ASSERT_NE(menu, nullptr) << r.Menu;
        const QList<QAction*> polozky = menu->actions();
        const qsizetype i = polozky.indexOf(a);
        ASSERT_GE(i, 0) << r.Jmeno << " not in " << r.Menu;
        EXPECT_EQ(i > 0 && polozky[i - 1]->isSeparator(), r.OddelovacPred) << r.Jmeno;
    }
}

TEST(RadkyDialoguKontext, EachRowOpensItsFormOverTheContextAndTheWizardToo) {
    struct TPripad {
        const char* prikaz;
        const char* form;
        TKdyPovoleno povoleno;
    };
    const TPripad pripady[] = {
        {"MS_novy", "TPruvodceForm", TKdy::Klid},
        {"MG_nastav", "TNastavForm", TKdy::Klid}, {"MD_sezuc", "TUcForm", TKdy::Klid},
        {"MD_predmety", "TPrForm", TKdy::Klid},   {"MD_nastav", "TSkForm", TKdy::Klid},
        {"MZ_cas", "TCasForm", TKdy::Vzdy},       {"MZ_moznosti", "TVzhledForm", TKdy::Vzdy},
    };
    TKontextTestu t;
    NaplnSkolu(t.Data);
    const TVstupniData pred = t.V();
    QWidget okno;
    t.K.Rodic = &okno;
    const auto otevri = [&](const std::function<void(const TKontextDialogu&)>& spust) {
        QString otevren;
        QWidget* rodic = nullptr;
        PriModalnim<QDialog>([&](QDialog* d) {
            otevren = d->objectName();
            rodic = d->parentWidget();
            d->findChild<QPushButton*>(QStringLiteral("StornoBtn"))->click();
        });
        spust(t.K);
        EXPECT_EQ(rodic, &okno) << otevren.toStdString();
        return otevren;
    };
    const std::vector<TPrikaz> radky = PrikazyDialogu();
    ASSERT_EQ(radky.size(), std::size(pripady));
    for (std::size_t i = 0; i < radky.size(); ++i) {
        EXPECT_EQ(radky[i].Jmeno, pripady[i].prikaz);
        EXPECT_EQ(radky[i].Povoleno, pripady[i].povoleno) << pripady[i].prikaz;
        ASSERT_TRUE(radky[i].Otevri) << pripady[i].prikaz;
        EXPECT_EQ(otevri(radky[i].Otevri), QString::fromLatin1(pripady[i].form));
    }
    EXPECT_EQ(otevri(PruvodceProgramu()), QStringLiteral("TPruvodceForm"));
    // Storno everywhere: the problem as it was, nothing announced, nothing started.
    EXPECT_TRUE(StejnyZaznam(pred, t.V()));
    EXPECT_TRUE(t.Volani.empty());
}

}  // namespace
}  // namespace tabulon::testy
