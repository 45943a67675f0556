// What the planner sees of the grids and the window: editing a cell by hand,
// long names, unused hours, the hint of the empty grids, the first size of
// the window, the progress of a search and the title.
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>

#include "model/konfig.h"
#include "okno_fixture.h"
#include "ui/model_tabulky.h"
#include "parametry_ga.h"

namespace tabulon::testy {
namespace {

class VzhledTest : public OknoTest {
protected:
    void SetUp() override {
        KopirujVzor();
        Konfig("[VZHLED]\r\nOknoMax=0\r\nOknoPozX=0\r\nOknoPozY=0\r\nOknoSirka=1000\r\nOknoVyska=700\r\n"
               "ZobrazitInfo=0\r\nDotazUlozitVystup=0\r\nDotazUlozitVstup=0\r\n");
    }
    TTabulkaRozvrhu& Tab(const char* jmeno = "Tab1") {
        auto* t = okno->findChild<TTabulkaRozvrhu*>(jmeno);
        EXPECT_NE(t, nullptr) << jmeno;
        return *t;
    }
    void Hledej(int generaci = 15) {
        KratkeHledani(generaci);
        A("MG_start").trigger();
        ASSERT_TRUE(CekejNaKonec());
    }
    // Opens the cell's editor as the user does: a click, then a double-click.
    QPlainTextEdit* Uprav(int r, int c) {
        QTableView& tab = Tab();
        const QPoint kde = tab.visualRect(tab.model()->index(r, c)).center();
        QTest::mouseClick(tab.viewport(), Qt::LeftButton, {}, kde);
        QTest::mouseDClick(tab.viewport(), Qt::LeftButton, {}, kde);
        QPlainTextEdit* editor = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (editor = tab.findChild<QPlainTextEdit*>()) != nullptr; }, 3000));
        return editor;
    }
    bool EditorZavren() {
        return QTest::qWaitFor([&] { return Tab().findChild<QPlainTextEdit*>() == nullptr; }, 3000);
    }
    // A cell's text changed by the user: the editor opened, cleared, typed, Enter.
    void Prepis(int r, int c, const QString& text) {
        QPlainTextEdit* e = Uprav(r, c);
        ASSERT_NE(e, nullptr);
        e->clear();
        e->insertPlainText(text);
        QTest::keyClick(e, Qt::Key_Return);
        ASSERT_TRUE(EditorZavren());
    }
};

// ------------------------------------------------------------ hand editing

TEST_F(VzhledTest, EnterAndTabStoreAnEditShiftEnterBreaksTheLine) {
    Otevri();
    Hledej();
    QPlainTextEdit* e = Uprav(2, 1);
    ASSERT_NE(e, nullptr);
    e->clear();
    QTest::keyClicks(e, "Fyz");
    QTest::keyClick(e, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(e, "Nova");
    QTest::keyClick(e, Qt::Key_Return);
    ASSERT_TRUE(EditorZavren());
    EXPECT_EQ(okno->Rozvrhy().Tab1.Text(2, 1), "Fyz\r\nNova");
    EXPECT_EQ(Tab().currentIndex(), Tab().model()->index(2, 1));

    // Tab stores the edit and goes on to edit the next cell.
    e = Uprav(2, 1);
    ASSERT_NE(e, nullptr);
    QTest::keyClicks(e, "k");
    QTest::keyClick(e, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return okno->Rozvrhy().Tab1.Text(2, 1) == "Fyz\r\nNovak"; }, 3000));
    EXPECT_EQ(Tab().currentIndex(), Tab().model()->index(2, 2));
    // Esc in the next cell's editor drops what was typed there.
    const std::string dalsi = okno->Rozvrhy().Tab1.Text(2, 2);
    QPlainTextEdit* e2 = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (e2 = qobject_cast<QPlainTextEdit*>(Tab().indexWidget(Tab().model()->index(2, 2)))) != nullptr; },
        3000));
    QTest::keyClicks(e2, "xyz");
    QTest::keyClick(e2, Qt::Key_Escape);
    ASSERT_TRUE(EditorZavren());
    EXPECT_EQ(okno->Rozvrhy().Tab1.Text(2, 2), dalsi);
}

// The editor stores its text as the window goes away: into grids that must
// still be there (the sanitizer build sees a use after free otherwise).
TEST_F(VzhledTest, ClosingTheWindowWithACellBeingEditedIsSafe) {
    Otevri();
    Hledej();
    QPlainTextEdit* e = Uprav(2, 1);
    ASSERT_NE(e, nullptr);
    QTest::keyClicks(e, "rozepsano");
    okno.reset();
    SUCCEED();
}

TEST_F(VzhledTest, ControlCharactersOfAnEditNeverReachTheFileOrThePage) {
    Otevri();
    Hledej();
    Prepis(2, 1, QStringLiteral("Mat\tA\x01\x1b[1m\nNov\u0085ák"));
    EXPECT_EQ(okno->Rozvrhy().Tab1.Text(2, 1), "Mat A[1m\r\nNovák");
    EXPECT_EQ(Tab().model()->index(2, 1).data().toString(), QStringLiteral("Mat A[1m\nNovák"));

    vyber.Odpovedi = {TVybranySoubor{Cesta("upravene.txt").string(), 1},
                      TVybranySoubor{Cesta("upravene.html").string(), 1}};
    A("MS_ulozvystupjako").trigger();
    A("MS_export").trigger();
    for (const char* soubor : {"upravene.txt", "upravene.html"}) {
        const std::string obsah = Obsah(soubor);
        ASSERT_FALSE(obsah.empty()) << soubor;
        EXPECT_NE(obsah.find("Mat A[1m"), std::string::npos) << soubor;
        for (char z : obsah) {
            const auto b = static_cast<unsigned char>(z);
            EXPECT_TRUE(b >= 0x20 || z == '\r' || z == '\n') << soubor << ": byte " << int(b);
        }
    }
}

TEST_F(VzhledTest, AHandEditOfAShownSolutionIsNotedInTheStatusBarUntilTheNextDrawing) {
    Otevri();
    // Empty grids hold no solution that an edit could spoil.
    Prepis(2, 1, QStringLiteral("nic"));
    EXPECT_EQ(okno->TextPanelu(1), QString());

    Hledej();
    const QString vysledek = okno->TextPanelu(1);
    ASSERT_TRUE(vysledek.startsWith(" Nejlepší")) << vysledek.toStdString();
    // Opening and leaving a cell unchanged is no edit.
    QPlainTextEdit* e = Uprav(2, 1);
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Return);
    ASSERT_TRUE(EditorZavren());
    EXPECT_EQ(okno->TextPanelu(1), vysledek);

    // A teacher typed in by hand is not looked for in her grid: the figures
    // and marks no longer describe the timetable, and the status says so.
    Prepis(2, 1, QStringLiteral("Mat\nNová učitelka"));
    EXPECT_EQ(okno->TextPanelu(1), QString::fromUtf8(kStavRucniUprava));

    // Timetables read from a file replace the edited ones: the note goes.
    vyber.Odpovedi = {TVybranySoubor{Cesta("r.txt").string(), 1}, TVybranySoubor{Cesta("r.txt").string(), 1}};
    A("MS_ulozvystupjako").trigger();
    ASSERT_EQ(okno->TextPanelu(1), QString::fromUtf8(kStavRucniUprava));
    A("MS_otevrivystup").trigger();
    EXPECT_EQ(okno->TextPanelu(1), QString());

    // So does the next search's drawing, described by the search again.
    Prepis(2, 1, QStringLiteral("Mat\nJiná"));
    EXPECT_EQ(okno->TextPanelu(1), QString::fromUtf8(kStavRucniUprava));
    Hledej();
    EXPECT_TRUE(okno->TextPanelu(1).startsWith(" Nejlepší")) << okno->TextPanelu(1).toStdString();
}

// ------------------------------------------------------------ the grids

TEST(BunkaDelegat, ALineWiderThanItsCellEndsInAnEllipsis) {
    QFont f;
    const QFontMetrics fm(f);
    const int radek = fm.lineSpacing();
    const int sirokaDost = fm.horizontalAdvance(QStringLiteral("Matematika")) + 1;
    const QSize dvaRadky(sirokaDost, fm.ascent() + radek);
    struct Pripad {
        QString text;
        QSize misto;
        QStringList viditelne;
        bool zkraceny;
    };
    const Pripad pripady[] = {
        {QStringLiteral("Mat\nNovák"), dvaRadky, {QStringLiteral("Mat"), QStringLiteral("Novák")}, false},
        {QStringLiteral("\n1.A"), dvaRadky, {QString(), QStringLiteral("1.A")}, false},
        {QStringLiteral("\n"), dvaRadky, {QString(), QString()}, false},
        {QStringLiteral("Matematika"), dvaRadky, {QStringLiteral("Matematika")}, false},
        // One line more than the cell's height: the last shown line says so.
        {QStringLiteral("Mat\nNovák\nDvořák"), dvaRadky, {QStringLiteral("Mat"), QStringLiteral("Novák…")}, true},
        // Only empty lines below: nothing is missing.
        {QStringLiteral("Mat\nNovák\n"), dvaRadky, {QStringLiteral("Mat"), QStringLiteral("Novák")}, false},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(TBunkaDelegat::ViditelneRadky(p.text, fm, p.misto), p.viditelne) << p.text.toStdString();
        EXPECT_EQ(TBunkaDelegat::Zkraceny(p.text, fm, p.misto), p.zkraceny) << p.text.toStdString();
    }
    // Too narrow for the name: cut, ending in "…", no wider than the cell.
    const QSize uzka(fm.horizontalAdvance(QStringLiteral("Mate")), dvaRadky.height());
    const QStringList r = TBunkaDelegat::ViditelneRadky(QStringLiteral("Matematika\nNovák"), fm, uzka);
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0].endsWith(QStringLiteral("…"))) << r[0].toStdString();
    EXPECT_LE(fm.horizontalAdvance(r[0]), uzka.width());
    EXPECT_TRUE(TBunkaDelegat::Zkraceny(QStringLiteral("Matematika\nNovák"), fm, uzka));
}

TEST_F(VzhledTest, ACutCellShowsItsWholeTextAsTooltipAWholeOneNone) {
    Otevri();
    Hledej();
    QTableView& tab = Tab();
    // A class name too long for the narrow column 0, a short lesson beside it.
    okno->Rozvrhy().Tab1.NastavText(2, 1, "Mat\r\nNovák");
    okno->Rozvrhy().Tab1.NastavText(1, 0, "\r\nTřída s velmi dlouhým jménem");
    okno->Dokument().Oznam(TZmena::Rozvrhy);
    tab.horizontalHeader()->resizeSection(1, 200);
    const auto Tip = [&](int r, int c) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
        const QPoint kde = tab.visualRect(tab.model()->index(r, c)).center();
        QHelpEvent e(QEvent::ToolTip, kde, tab.viewport()->mapToGlobal(kde));
        QApplication::sendEvent(tab.viewport(), &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(Tip(1, 0), QStringLiteral("\nTřída s velmi dlouhým jménem"));
    EXPECT_EQ(Tip(2, 1), QString());
    EXPECT_EQ(tab.model()->index(2, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Mat\nNovák"));
    QToolTip::hideText();
}

TEST_F(VzhledTest, HourColumnsAfterTheLastTeachingHourOfEveryGroupAreHidden) {
    Otevri();
    // The sample's groups end their days at hours 6 and 8 of the 14.
    ASSERT_EQ(okno->Data().PocHod, 8);
    const auto Skryte = [&](const char* jmeno) {
        std::vector<int> skryte;
        for (int c = 0; c < TTabulka::kSloupcu; ++c)
            if (Tab(jmeno).isColumnHidden(c)) skryte.push_back(c);
        return skryte;
    };
    const std::vector<int> po8{9, 10, 11, 12, 13, 14};
    EXPECT_EQ(Skryte("Tab1"), po8);
    Hledej();
    EXPECT_EQ(Skryte("Tab1"), po8);
    EXPECT_EQ(Skryte("Tab2"), po8);

    // A timetable file that uses 10 hours shows them, whatever the problem says.
    okno->Rozvrhy().Tab1.NastavText(0, 10, "\r\n10. hod");
    okno->Dokument().Oznam(TZmena::Rozvrhy);
    EXPECT_EQ(Skryte("Tab1"), (std::vector<int>{11, 12, 13, 14}));

    // An empty grid of a problem whose groups end at hour 6.
    for (int g = 1; g <= okno->Data().Vstup.PocSk; ++g) okno->Data().Vstup.Skupina(g).KonVyucHod = 6;
    okno->Data().SpoctiRozmery();
    okno->Rozvrhy().SmazRozvrhyVse(okno->Data());
    okno->Dokument().Oznam(TZmena::Rozvrhy);
    EXPECT_EQ(Skryte("Tab1"), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(VzhledTest, TheEmptyGridsHintAtF2AndF8UntilTimetablesShow) {
    Otevri();
    for (const char* jmeno : {"Tab1", "Tab2"}) {
        const QString h = Tab(jmeno).ZobrazenaNapoveda();
        EXPECT_TRUE(h.contains(QStringLiteral("F2")) && h.contains(QStringLiteral("F8"))) << h.toStdString();
    }
    // A search without progress drawing keeps the grids empty on purpose.
    Bez(&TNastaveni::PrubehReseni);
    KratkeHledani(5000);
    A("MG_start").trigger();
    EXPECT_EQ(Tab().ZobrazenaNapoveda(), QString());
    A("MG_stop").trigger();
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Klid);
    EXPECT_EQ(Tab().ZobrazenaNapoveda(), QString());
    EXPECT_EQ(Tab("Tab2").ZobrazenaNapoveda(), QString());
}

// Whether the class grid shows column 0 with every hour and the rows of the
// first class's week (the hour header, its name row and its days) whole.
bool UkazujeTyden(QTableView& tab, const TData& d) {
    const QRect v = tab.viewport()->rect();
    const int vpravo = tab.columnViewportPosition(d.PocHod) + tab.columnWidth(d.PocHod);
    const int dole = tab.rowViewportPosition(1 + d.PocDnu) + tab.rowHeight(1 + d.PocDnu);
    return tab.horizontalScrollBar()->value() == 0 && vpravo <= v.width() && dole <= v.height();
}

TEST_F(VzhledTest, TheFirstStartOpensAtASizeShowingAWholeClassWeekThenTheSavedOne) {
    // Tall cells: the week does not fit the size the program used to start at.
    Konfig("[VZHLED]\r\nOknoMax=0\r\nZobrazitInfo=0\r\nBunkaVyska=60\r\n");
    Otevri();
    EXPECT_TRUE(QTest::qWaitFor([&] { return UkazujeTyden(Tab(), okno->Data()); }, 3000));
    const QSize prvni = okno->size();
    EXPECT_EQ(prvni, QSize(okno->Nastaveni().OknoSirka, okno->Nastaveni().OknoVyska));
    // A size that is too small for it, as the user may leave it.
    okno->resize(400, 300);
    okno.reset();
    const std::string k = Obsah("config.ini");
    EXPECT_NE(k.find("OknoSirka=400"), std::string::npos) << k;
    Otevri();
    EXPECT_EQ(okno->size(), QSize(400, 300));
    EXPECT_FALSE(UkazujeTyden(Tab(), okno->Data()));
    EXPECT_GT(prvni.width(), 400);
}

TEST_F(VzhledTest, AFirstStartMaximisedRestoresToAWholeClassWeek) {
    Konfig("[VZHLED]\r\nBunkaVyska=60\r\n");
    Otevri();
    ASSERT_TRUE(okno->isMaximized());
    okno->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !okno->isMaximized(); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return UkazujeTyden(Tab(), okno->Data()); }, 3000));
    EXPECT_EQ(okno->size(), QSize(okno->Nastaveni().OknoSirka, okno->Nastaveni().OknoVyska));
}

// ------------------------------------------------------------ progress

TEST_F(VzhledTest, TheProgressBarCoversAllRunsOfTheSearch) {
    Otevri();
    KratkeHledani(60);
    // every run goes through all its generations
    TParametryGA{}.Behu(3).PrerusitPo(0).Jedincu(60).Nastav(okno->Data().Vstup);
    auto* bar = okno->findChild<QProgressBar*>("UkPrubehu");
    QSignalSpy spy(bar, &QProgressBar::valueChanged);
    A("MG_start").trigger();
    ASSERT_TRUE(CekejNaKonec());
    std::vector<int> hodnoty;
    for (const auto& s : spy) hodnoty.push_back(s.at(0).toInt());
    ASSERT_GE(hodnoty.size(), 2u);
    // Up to 100 without ever falling back at a new run, then 0 at the end.
    EXPECT_EQ(hodnoty.back(), 0);
    hodnoty.pop_back();
    EXPECT_TRUE(std::is_sorted(hodnoty.begin(), hodnoty.end())) << ::testing::PrintToString(hodnoty);
    EXPECT_EQ(hodnoty.back(), 100);
}

// ------------------------------------------------------------ title

TEST_F(VzhledTest, TheTitleNamesTheFileAndMarksUnsavedWork) {
    Otevri();
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("vzor.dat[*]"));
    EXPECT_FALSE(okno->isWindowModified());
    Hledej();
    EXPECT_TRUE(okno->isWindowModified());
    vyber.Odpovedi = {TVybranySoubor{Cesta("r.txt").string(), 1}};
    A("MS_ulozvystupjako").trigger();
    EXPECT_FALSE(okno->isWindowModified());
    // Changed input data count as unsaved work as well.
    okno->Data().VstupUlozen = false;
    A("MZ_konf").trigger();
    EXPECT_TRUE(okno->isWindowModified());
    vyber.Odpovedi = {TVybranySoubor{Cesta("skola.ini").string(), 2}};
    A("MS_ulozvstupjako").trigger();
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("skola.ini[*]"));
    EXPECT_FALSE(okno->isWindowModified());
}

// Pictures of the window at its first start, during and after a search,
// for a person to look at: TABULON_SNIMKY names the folder.
TEST_F(VzhledTest, PicturesOfTheWindowBeforeDuringAndAfterASearch) {
    const char* slozka = std::getenv("TABULON_SNIMKY");
    if (slozka == nullptr) GTEST_SKIP() << "TABULON_SNIMKY not set";
    const QString cesta = QString::fromLocal8Bit(slozka);
    QDir().mkpath(cesta);
    Konfig("[VZHLED]\r\nOknoMax=0\r\nZobrazitInfo=0\r\nDotazUlozitVystup=0\r\n");
    Otevri();
    EXPECT_TRUE(QTest::qWaitFor([&] { return UkazujeTyden(Tab(), okno->Data()); }, 3000));
    okno->grab().save(cesta + "/okno_1_prazdne.png");
    KratkeHledani(3000);
    okno->Data().Vstup.PocOpak = 3;
    A("MG_start").trigger();
    auto* bar = okno->findChild<QProgressBar*>("UkPrubehu");
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() >= 20; }, 60000));
    okno->grab().save(cesta + "/okno_2_hledani.png");
    A("MG_stop").trigger();
    okno->grab().save(cesta + "/okno_3_vysledek.png");
    Prepis(3, 2, QStringLiteral("Matematika\nRučně zapsaná učitelka"));
    okno->grab().save(cesta + "/okno_4_uprava.png");
    okno->findChild<QTabWidget*>("RozvrhyCtrl")->setCurrentIndex(1);
    okno->grab().save(cesta + "/okno_5_ucitele.png");
}

}  // namespace
}  // namespace tabulon::testy
