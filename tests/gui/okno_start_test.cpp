// Start-up of the main window, its state from the settings, hints, toggles.
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include "model/vystup.h"
#include "okno_fixture.h"

namespace tabulon::testy {
namespace {

TEST_F(OknoTest, StartSeVzoremAbezNej) {
    KopirujVzor();
    {
        auto& w = Otevri();
        // "[*]" is Qt's placeholder for the modified mark, so the title shows only the file name
        // until the data change.
        EXPECT_EQ(w.windowTitle(), "vzor.dat[*]");
        EXPECT_EQ(w.TextPanelu(1), "");
        EXPECT_TRUE(w.StavProgramu().TabulkyPrazdne);
        EXPECT_FALSE(w.StavProgramu().GAExistuje);
        EXPECT_GT(w.Data().Vstup.PocTr, 0);
        auto* tab1 = w.findChild<QTableView*>("Tab1");
        ASSERT_NE(tab1, nullptr);
        EXPECT_EQ(tab1->model()->rowCount(), 35);
        EXPECT_EQ(tab1->model()->columnCount(), 15);
        EXPECT_TRUE(zpravy.Zpravy.empty());
    }
    // config.ini names another input file: that one is read.
    std::filesystem::copy_file(Cesta("data/vzor.ini"), Cesta("jiny.ini"));
    // The window is destroyed before Konfig writes config.ini, because closing writes the settings
    // (see the next test) and would overwrite the new file. The next Otevri then reads
    // JmSoubVstup.
    okno.reset();
    Konfig("[CONFIG]\r\nJmSoubVstup=" + Cesta("jiny.ini").string() + "\r\n");
    EXPECT_EQ(Otevri().windowTitle(), "jiny.ini[*]");
}

TEST_F(OknoTest, StartBezKonfiguACiVzoruZacneNovaData) {
    auto& w = Otevri();
    EXPECT_EQ(w.windowTitle(), "novy_rozvrh.dat[*]");
    EXPECT_TRUE(zpravy.Zpravy.empty());
    // The settings are written when the window goes, with the defaults.
    okno.reset();
    // Only the presence of the key line is checked, not its place or the rest of the file.
    const std::string k = Obsah("config.ini");
    EXPECT_NE(k.find("PrubehReseni=1"), std::string::npos) << k;
}

TEST_F(OknoTest, MenuPolozkyMajiZkratkyATextyAUvodniStavOvladani) {
    KopirujVzor();
    auto& w = Otevri();
    // Each row gives an action's objectName, its text with the & mnemonic, its shortcut (empty
    // where none) and whether it starts enabled. The pause, stop and restart entries start
    // disabled.
    const struct {
        const char* akce;
        const char* text;
        QKeySequence zkratka;
        bool zapnuto;
    } pripady[] = {
        {"MS_novy", "&Nový rozvrh...", QKeySequence("Ctrl+N"), true},
        {"MS_otevrivstup", "N&ačíst data...", QKeySequence("Ctrl+A"), true},
        {"MS_ulozvystup", "Uložit &rozvrhy", QKeySequence("Ctrl+R"), true},
        {"MS_ulozvystupjako", "Uložit rozvrhy jako...", QKeySequence("Ctrl+S"), true},
        {"MS_konec", "&Konec", QKeySequence("Ctrl+X"), true},
        {"MG_start", "&Start", QKeySequence("F2"), true},
        {"MG_pauza", "&Pauza", QKeySequence("F3"), false},
        {"MG_stop", "S&top", QKeySequence("F4"), false},
        {"MG_restart", "&Restart", QKeySequence("Del"), false},
        {"MZ_chyby", "&Upozornit na chyby v zadání ", QKeySequence(), true},
        {"MZ_moznosti", "&Možnosti zobrazení...", QKeySequence("F9"), false},  // no dialog yet
        {"MH_napov", "&Nápověda...", QKeySequence("F1"), true},
        {"PauzaBtn", "Pauza", QKeySequence(), false},
        {"StopBtn", "Stop", QKeySequence(), false},
    };
    for (const auto& p : pripady) {
        QAction& a = A(p.akce);
        EXPECT_EQ(a.text(), QString::fromUtf8(p.text)) << p.akce;
        EXPECT_EQ(a.shortcut(), p.zkratka) << p.akce;
        EXPECT_EQ(a.isEnabled(), p.zapnuto) << p.akce;
    }
    auto* t1 = w.findChild<QToolBar*>("Toolbar1");
    ASSERT_NE(t1, nullptr);
    // QToolBar::actions() counts every QAction on the bar, separators included.
    EXPECT_EQ(t1->actions().size(), 12);
    EXPECT_EQ(t1->windowTitle(), "Panel nástrojů");
    EXPECT_EQ(A("StartBtn").toolTip(), "Start");
    EXPECT_EQ(w.findChild<QToolBar*>("Toolbar2")->windowTitle(), "Průběh GA");
    EXPECT_EQ(w.findChild<QLabel*>("Panel1")->text(), "   |||  T a b u l o n");
    QStringList menu;
    for (QAction* m : w.menuBar()->actions()) menu << m->text();
    EXPECT_EQ(menu, QStringList({"&Soubor", "Ovládání &GA", "&Data", "&Zobrazit", "&Nápověda"}));
}

TEST_F(OknoTest, NapovedaTlacitkaJdeDoPanelu0) {
    auto& w = Otevri();
    auto* t1 = w.findChild<QToolBar*>("Toolbar1");
    QWidget* start = t1->widgetForAction(&A("StartBtn"));
    ASSERT_NE(start, nullptr);
    // The pointer entering the button, as the platform reports it.
    QEnterEvent vstup(QPointF(2, 2), QPointF(2, 2), start->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(start, &vstup);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.TextPanelu(0) == " Zahájit generování rozvrhů"; }, 3000))
        << w.TextPanelu(0).toStdString();
    // An empty status tip must leave a single space in panel 0, not an empty string.
    QStatusTipEvent prazdna{QString()};
    QApplication::sendEvent(&w, &prazdna);
    EXPECT_EQ(w.TextPanelu(0), " ");
}

TEST_F(OknoTest, StavOknaZNastaveni) {
    Konfig("[VZHLED]\r\nOknoMax=0\r\nOknoPozX=100\r\nOknoPozY=100\r\nOknoSirka=800\r\nOknoVyska=600\r\n");
    {
        auto& w = Otevri();
        EXPECT_FALSE(w.isMaximized());
        EXPECT_EQ(w.size(), QSize(800, 600));
        EXPECT_EQ(w.pos(), QPoint(100, 100));
        w.move(120, 130);
        w.resize(700, 500);
    }
    // Ended in the normal state: the bounds are kept for the next start.
    auto& w = Znovu();
    EXPECT_EQ(w.pos(), QPoint(120, 130));
    EXPECT_EQ(w.size(), QSize(700, 500));
    EXPECT_EQ(w.Nastaveni().OknoMax, false);

    // Maximised: restoring goes back to the stored bounds; ending maximised keeps them.
    okno.reset();
    Konfig("[VZHLED]\r\nOknoMax=1\r\nOknoPozX=100\r\nOknoPozY=100\r\nOknoSirka=800\r\nOknoVyska=600\r\n");
    auto& m = Otevri();
    // Maximising happens through the window system after Otevri returns, hence the wait before
    // each check of the state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.isMaximized(); }, 3000));
    m.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.isMaximized(); }, 3000));
    // OknoMax follows the state at once. Restoring brings back the 800x600 at 100,100 from the
    // settings, not a size derived from the maximised window.
    EXPECT_FALSE(m.Nastaveni().OknoMax);
    EXPECT_EQ(m.pos(), QPoint(100, 100));
    EXPECT_EQ(m.size(), QSize(800, 600));
    m.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.isMaximized(); }, 3000));
    // Ending maximised must store OknoMax=1 but keep the normal-state width of 800 rather than the
    // maximised size.
    okno.reset();
    const std::string k = Obsah("config.ini");
    EXPECT_NE(k.find("OknoMax=1"), std::string::npos) << k;
    EXPECT_NE(k.find("OknoSirka=800"), std::string::npos) << k;
}

TEST_F(OknoTest, PrepinaceZobrazeniMeniNastaveniAZapisujiSe) {
    // Only UpozornitNaChyby is switched off in the settings. The table's toggles are all expected
    // to start checked.
    Konfig("[VZHLED]\r\nUpozornitNaChyby=0\r\n");
    auto& w = Otevri();
    EXPECT_FALSE(A("MZ_chyby").isChecked());
    A("MZ_chyby").trigger();
    EXPECT_TRUE(A("MZ_chyby").isChecked());
    EXPECT_TRUE(w.Nastaveni().UpozornitNaChyby);

    const struct {
        const char* akce;
        // A pointer to the TNastaveni member lets one loop check that each action clears its own
        // setting field.
        bool TNastaveni::*pole;
        const char* klic;
    } pripady[] = {
        {"MZ_info", &TNastaveni::ZobrazitInfo, "ZobrazitInfo"},
        {"MZ_ulozvstup", &TNastaveni::DotazUlozitVstup, "DotazUlozitVstup"},
        {"MZ_ulozvystup", &TNastaveni::DotazUlozitVystup, "DotazUlozitVystup"},
        {"MZ_prubeh_res", &TNastaveni::PrubehReseni, "PrubehReseni"},
        {"MZ_konf", &TNastaveni::ZvyraznitKonf, "ZvyraznitKonf"},
        {"MZ_def", &TNastaveni::ZvyraznitDef, "ZvyraznitDef"},
        {"MZ_panel", &TNastaveni::PanelNastroju, "PanelNastroju"},
        {"MZ_prubeh", &TNastaveni::PrubehGA, "PrubehGA"},
    };
    for (const auto& p : pripady) {
        EXPECT_TRUE(A(p.akce).isChecked()) << p.akce;
        A(p.akce).trigger();
        EXPECT_FALSE(A(p.akce).isChecked()) << p.akce;
        EXPECT_FALSE(w.Nastaveni().*p.pole) << p.akce;
    }
    // Unchecking MZ_panel and MZ_prubeh hides the two toolbars.
    EXPECT_TRUE(w.findChild<QToolBar*>("Toolbar1")->isHidden());
    EXPECT_TRUE(w.findChild<QToolBar*>("Toolbar2")->isHidden());
    okno.reset();
    const std::string k = Obsah("config.ini");
    // Every toggled key must be written as "=0" when the window is destroyed.
    for (const auto& p : pripady) EXPECT_NE(k.find(std::string(p.klic) + "=0"), std::string::npos) << p.klic;
    // The next start shows no progress window and the toggles unchecked.
    auto& w2 = Otevri();
    EXPECT_TRUE(w2.findChild<QToolBar*>("Toolbar2")->isHidden());
    EXPECT_FALSE(A("MZ_prubeh").isChecked());
}

// Hiding the toolbar directly, not through the action, must still uncheck MZ_prubeh and clear
// PrubehGA. Triggering the action then shows the bar and sets the setting again.
TEST_F(OknoTest, SkrytyPanelSamOdskrtnePrepinac) {
    auto& w = Otevri();
    auto* t2 = w.findChild<QToolBar*>("Toolbar2");
    t2->hide();  // as the close button of a floating toolbar does
    EXPECT_FALSE(A("MZ_prubeh").isChecked());
    EXPECT_FALSE(w.Nastaveni().PrubehGA);
    A("MZ_prubeh").trigger();
    EXPECT_FALSE(t2->isHidden());
    EXPECT_TRUE(w.Nastaveni().PrubehGA);
}

}  // namespace
}  // namespace tabulon::testy
