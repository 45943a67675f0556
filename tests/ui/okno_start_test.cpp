// Start-up of the main window, its state from the settings, hints, toggles.
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include "dialogs/dialogy.h"
#include "model/ini_soubor.h"
#include "model/vystup.h"
#include "okno_fixture.h"

namespace tabulon::testy {
namespace {

TEST_F(OknoTest, StartSeVzoremAbezNej) {
    KopirujVzor();
    {
        auto& w = Otevri();
        // The title comes from the input file the window read.
        EXPECT_EQ(w.windowTitle(), "vzor.dat[*]");
        // Status panel 1 stays empty when the start raised no message.
        EXPECT_EQ(w.TextPanelu(1), "");
        EXPECT_TRUE(w.Dokument().TabulkyPrazdne());
        EXPECT_FALSE(w.Dokument().BehNedokoncen());
        EXPECT_GT(w.Data().Vstup.PocTr, 0);
        auto* tab1 = w.findChild<QTableView*>("Tab1");
        ASSERT_NE(tab1, nullptr);
        // An empty timetable grid still has 35 rows and 15 columns.
        EXPECT_EQ(tab1->model()->rowCount(), 35);
        EXPECT_EQ(tab1->model()->columnCount(), 15);
        EXPECT_TRUE(zpravy.Zpravy.empty());
    }
    // config.ini names another input file: that one is read.
    std::filesystem::copy_file(Cesta("data/vzor.ini"), Cesta("jiny.ini"));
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
    const std::string k = Obsah("config.ini");
    EXPECT_NE(k.find("PrubehReseni=1"), std::string::npos) << k;
}

TEST_F(OknoTest, MenuPolozkyMajiZkratkyATextyAUvodniStavOvladani) {
    KopirujVzor();
    // The program's form rows without their forms: the commands are there, disabled.
    std::vector<TPrikaz> prikazy = PrikazyDialogu();
    // The rows stay but lose their forms, so the commands exist while the form-backed ones are
    // disabled.
    for (TPrikaz& p : prikazy) p.Otevri = nullptr;
    auto& w = Otevri(true, std::move(prikazy));
    const struct {
        const char* akce;
        const char* text;
        QKeySequence zkratka;
        bool zapnuto;
        bool tlacitko = false;  // what the toolbar's button shows, not the menu's item
    } pripady[] = {
        {"MS_novy", "&Nový rozvrh...", QKeySequence("Ctrl+N"), true},
        {"MS_otevrivstup", "N&ačíst data...", QKeySequence("Ctrl+A"), true},
        {"MS_ulozvystup", "Uložit &rozvrhy", QKeySequence("Ctrl+R"), true},
        {"MS_ulozvystupjako", "Uložit rozvrhy jako...", QKeySequence("Ctrl+S"), true},
        {"MS_konec", "&Konec", QKeySequence("Ctrl+X"), true},
        {"MG_start", "&Start", QKeySequence("F2"), true},
        {"MG_pauza", "&Pauza", QKeySequence("F3"), false},
        {"MG_stop", "S&top", QKeySequence("F4"), false},
        {"MG_restart", "&Restart", QKeySequence("Ctrl+Shift+R"), false},
        {"MZ_chyby", "&Upozornit na chyby v zadání ", QKeySequence(), true},
        {"MZ_moznosti", "&Možnosti zobrazení...", QKeySequence("F9"), false},  // no dialog yet
        {"MH_napov", "&Nápověda...", QKeySequence("F1"), true},
        // The toolbar's buttons of the pause and stop commands.
        {"MG_pauza", "Pauza", QKeySequence(), false, true},
        {"MG_stop", "Stop", QKeySequence(), false, true},
    };
    // Button rows check the toolbar's own text, which has no mnemonic and no shortcut.
    for (const auto& p : pripady) {
        if (p.tlacitko) {
            QToolButton& b = Tlacitko(p.akce);
            EXPECT_EQ(b.text(), QString::fromUtf8(p.text)) << p.akce;
            EXPECT_EQ(b.shortcut(), p.zkratka) << p.akce;
            EXPECT_EQ(b.isEnabled(), p.zapnuto) << p.akce;
            continue;
        }
        QAction& a = A(p.akce);
        EXPECT_EQ(a.text(), QString::fromUtf8(p.text)) << p.akce;
        EXPECT_EQ(a.shortcut(), p.zkratka) << p.akce;
        EXPECT_EQ(a.isEnabled(), p.zapnuto) << p.akce;
    }
    auto* t1 = w.findChild<QToolBar*>("Toolbar1");
    ASSERT_NE(t1, nullptr);
    // Twelve entries: nine buttons and three separators.
    EXPECT_EQ(t1->actions().size(), 12);
    EXPECT_EQ(t1->windowTitle(), "Panel nástrojů");
    EXPECT_EQ(Tlacitko("MG_start").toolTip(), "Start");
    EXPECT_EQ(w.findChild<QToolBar*>("Toolbar2")->windowTitle(), "Průběh GA");
    EXPECT_EQ(w.findChild<QLabel*>("Panel1")->text(), "   |||  T a b u l o n");
    QStringList menu;
    for (QAction* m : w.menuBar()->actions()) menu << m->text();
    EXPECT_EQ(menu, QStringList({"&Soubor", "Ovládání &GA", "&Data", "&Zobrazit", "&Nápověda"}));
}

TEST_F(OknoTest, NapovedaTlacitkaJdeDoPanelu0) {
    auto& w = Otevri();
    QWidget* start = &Tlacitko("MG_start");
    ASSERT_NE(start, nullptr);
    // The pointer entering the button, as the platform reports it.
    QEnterEvent vstup(QPointF(2, 2), QPointF(2, 2), start->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(start, &vstup);
    // Panel 0 shows the hint with one leading space.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.TextPanelu(0) == " Zahájit generování rozvrhů"; }, 3000))
        << w.TextPanelu(0).toStdString();
    // An empty status tip leaves panel 0 holding one space, not nothing.
    QStatusTipEvent prazdna{QString()};
    QApplication::sendEvent(&w, &prazdna);
    EXPECT_EQ(w.TextPanelu(0), " ");
}

TEST_F(OknoTest, StavOknaZNastaveni) {
    // Bounds that fit the offscreen screen (800 x 800), so that none is clamped.
    Konfig("[VZHLED]\r\nOknoMax=0\r\nOknoPozX=100\r\nOknoPozY=100\r\nOknoSirka=600\r\nOknoVyska=400\r\n");
    {
        auto& w = Otevri();
        EXPECT_FALSE(w.isMaximized());
        EXPECT_EQ(w.size(), QSize(600, 400));
        EXPECT_EQ(w.pos(), QPoint(100, 100));
        // The bounds at closing, not those read at start, are the ones kept.
        w.move(120, 130);
        w.resize(500, 350);
    }
    // Ended in the normal state: the bounds are kept for the next start.
    auto& w = Znovu();
    EXPECT_EQ(w.pos(), QPoint(120, 130));
    EXPECT_EQ(w.size(), QSize(500, 350));
    EXPECT_EQ(w.Nastaveni().OknoMax, false);

    // Maximised: restoring goes back to the stored bounds; ending maximised keeps them.
    okno.reset();
    Konfig("[VZHLED]\r\nOknoMax=1\r\nOknoPozX=100\r\nOknoPozY=100\r\nOknoSirka=600\r\nOknoVyska=400\r\n");
    auto& m = Otevri();
    // Maximising happens asynchronously on the platform, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.isMaximized(); }, 3000));
    m.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.isMaximized(); }, 3000));
    // OknoMax follows the window's state as soon as it is restored.
    EXPECT_FALSE(m.Nastaveni().OknoMax);
    EXPECT_EQ(m.pos(), QPoint(100, 100));
    EXPECT_EQ(m.size(), QSize(600, 400));
    m.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.isMaximized(); }, 3000));
    // Closing while maximised writes OknoMax=1 and keeps the normal width of 600, not the
    // maximised size.
    okno.reset();
    const std::string k = Obsah("config.ini");
    EXPECT_NE(k.find("OknoMax=1"), std::string::npos) << k;
    EXPECT_NE(k.find("OknoSirka=600"), std::string::npos) << k;
}

// A hand-edited or foreign config.ini: the window is kept on the available
// screen, and what is saved back is what was shown.
TEST_F(OknoTest, StoredBoundsBeyondTheScreenAreClampedToIt) {
    const struct {
        const char* jak;
        int x, y, sirka, vyska;
    } pripady[] = {
        {"the largest size the fields hold", 0, 0, 65535, 65535},
        {"beyond the right and bottom edges", 100000, 100000, 300, 200},
        {"partly beyond the edges", 700, 500, 300, 200},
        {"huge at a huge position", 2147483647, 2147483647, 65535, 65535},
    };
    // Each case writes its own config.ini and opens a fresh window.
    for (const auto& c : pripady) {
        okno.reset();
        Konfig("[VZHLED]\r\nOknoMax=0\r\nOknoPozX=" + std::to_string(c.x) + "\r\nOknoPozY=" + std::to_string(c.y) +
               "\r\nOknoSirka=" + std::to_string(c.sirka) + "\r\nOknoVyska=" + std::to_string(c.vyska) + "\r\n");
        auto& w = Otevri();
        // Bounds are judged against the screen's available area, not its full size.
        const QRect volno = w.screen()->availableGeometry();
        // The frame, title bar included, must lie inside the available area.
        EXPECT_TRUE(volno.contains(w.frameGeometry())) << c.jak << ": " << w.geometry().x() << "," << w.geometry().y()
                                                  << " " << w.width() << "x" << w.height();
        EXPECT_LE(w.width(), volno.width()) << c.jak;
        // The frame width minus the client width is the decoration. For example, a stored width of
        // 300 plus a small frame fits in 800, so the width stays 300 while the position moves.
        if (c.sirka + w.frameGeometry().width() - w.width() <= volno.width()) {
            EXPECT_EQ(w.width(), c.sirka) << c.jak << ": a size that fits stays";
        }
        // Closing writes the shown bounds back, so every stored value must lie within the screen.
        okno.reset();
        TIniSoubor ini;
        ASSERT_EQ(ini.Nacti(Cesta("config.ini")), TIniSoubor::Stav::Ok);
        EXPECT_LE(std::stoi(ini.Cti("VZHLED", "OknoSirka", "0")), volno.width()) << c.jak;
        EXPECT_LE(std::stoi(ini.Cti("VZHLED", "OknoVyska", "0")), volno.height()) << c.jak;
        EXPECT_LE(std::stoi(ini.Cti("VZHLED", "OknoPozX", "0")), volno.right()) << c.jak;
        EXPECT_LE(std::stoi(ini.Cti("VZHLED", "OknoPozY", "0")), volno.bottom()) << c.jak;
    }
}

// Installed read-only: the sample opens from the program's folder, and every
// save of it asks for a place that starts in the user's folder.
TEST_F(OknoTest, TheInstalledSampleIsSavedIntoTheUsersFolder) {
    KopirujVzor();
    // The user's data folder lies apart from the folder the sample is read from.
    slozkaDat = Cesta("home/Documents/Tabulon");
    auto& w = Otevri();
    EXPECT_EQ(w.windowTitle(), "vzor.dat[*]");
    // The output file name points into the user's folder at start.
    EXPECT_EQ(w.Nastaveni().JmSoubVystup, (slozkaDat / "rozvrhy.txt").string());
    // Each save of the sample, including the second plain save after a cancel, opens a save dialog
    // rather than writing in place.
    for (const char* prikaz : {"MS_ulozvstup", "MS_ulozvstupjako", "MS_ulozvstup"}) {
        vyber.Volani.clear();
        vyber.Volba.reset();  // cancelled: nothing written anywhere
        A(prikaz).trigger();
        ASSERT_EQ(vyber.Volani.size(), 1u) << prikaz;
        EXPECT_FALSE(vyber.Posledni().Otevrit);
        // The suggested name lies in the user's folder and has no extension.
        EXPECT_EQ(vyber.Posledni().Jmeno, (slozkaDat / "vzor").string()) << prikaz;
        EXPECT_TRUE(zpravy.Zpravy.empty()) << prikaz << ": no failed save";
    }
    // The user's folder exists even though every dialog was cancelled.
    EXPECT_TRUE(std::filesystem::is_directory(slozkaDat));
    vyber.Volba = TVybranySoubor{(slozkaDat / "skola").string(), 1};
    A("MS_ulozvstup").trigger();
    // The chosen name gets the .dat extension added, and the title follows it.
    EXPECT_TRUE(std::filesystem::is_regular_file(slozkaDat / "skola.dat"));
    EXPECT_EQ(w.windowTitle(), "skola.dat[*]");
    EXPECT_TRUE(zpravy.Zpravy.empty());
}

// A last problem that cannot be read was replaced silently and forgotten.
TEST_F(OknoTest, AnUnreadableLastProblemIsNamedInTheStatusBarAndKept) {
    KopirujVzor();
    const std::string rozbity = Cesta("rozbity.dat").string();
    // Contents too short to be read as input data.
    Zapis(rozbity, "kratky");
    Konfig("[CONFIG]\r\nJmSoubVstup=" + rozbity + "\r\n");
    auto& w = Otevri();
    // Status panel 1 names the path and then the reason.
    const QString stav = w.TextPanelu(1);
    EXPECT_TRUE(stav.startsWith(QString::fromUtf8(" Poslední vstupní data ") + QString::fromStdString(rozbity) +
                                QString::fromUtf8(" se nepodařilo otevřít: ")))
        << stav.toStdString();
    EXPECT_TRUE(zpravy.Zpravy.empty());
    // The unreadable file is left untouched.
    EXPECT_EQ(Precti(rozbity), "kratky");
    okno.reset();
    TIniSoubor ini;
    ASSERT_EQ(ini.Nacti(Cesta("config.ini")), TIniSoubor::Stav::Ok);
    // config.ini still names the unreadable file after the window closes.
    EXPECT_EQ(ini.CtiText("CONFIG", "JmSoubVstup", ""), rozbity);
}

TEST_F(OknoTest, PrepinaceZobrazeniMeniNastaveniAZapisujiSe) {
    // Error warnings start off here so that the test can switch them on.
    Konfig("[VZHLED]\r\nUpozornitNaChyby=0\r\n");
    auto& w = Otevri();
    EXPECT_FALSE(A("MZ_chyby").isChecked());
    A("MZ_chyby").trigger();
    EXPECT_TRUE(A("MZ_chyby").isChecked());
    EXPECT_TRUE(w.Nastaveni().UpozornitNaChyby);

    const struct {
        const char* akce;
        // A pointer to member lets one loop check each toggle's setting.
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
    // Each toggle starts checked under the defaults, and one trigger clears both the mark and the
    // setting.
    for (const auto& p : pripady) {
        EXPECT_TRUE(A(p.akce).isChecked()) << p.akce;
        A(p.akce).trigger();
        EXPECT_FALSE(A(p.akce).isChecked()) << p.akce;
        EXPECT_FALSE(w.Nastaveni().*p.pole) << p.akce;
    }
    // The toolbar and progress toggles hide their toolbars.
    EXPECT_TRUE(w.findChild<QToolBar*>("Toolbar1")->isHidden());
    EXPECT_TRUE(w.findChild<QToolBar*>("Toolbar2")->isHidden());
    okno.reset();
    const std::string k = Obsah("config.ini");
    // Every cleared toggle is written as its key with the value 0.
    for (const auto& p : pripady) EXPECT_NE(k.find(std::string(p.klic) + "=0"), std::string::npos) << p.klic;
    // The next start shows no progress window and the toggles unchecked.
    auto& w2 = Otevri();
    EXPECT_TRUE(w2.findChild<QToolBar*>("Toolbar2")->isHidden());
    EXPECT_FALSE(A("MZ_prubeh").isChecked());
}

TEST_F(OknoTest, SkrytyPanelSamOdskrtnePrepinac) {
    auto& w = Otevri();
    auto* t2 = w.findChild<QToolBar*>("Toolbar2");
    // Hiding the toolbar from outside must clear both the toggle and the setting.
    t2->hide();  // as the close button of a floating toolbar does
    EXPECT_FALSE(A("MZ_prubeh").isChecked());
    EXPECT_FALSE(w.Nastaveni().PrubehGA);
    // Triggering the toggle shows the toolbar again and sets the setting.
    A("MZ_prubeh").trigger();
    EXPECT_FALSE(t2->isHidden());
    EXPECT_TRUE(w.Nastaveni().PrubehGA);
}

}  // namespace
}  // namespace tabulon::testy
