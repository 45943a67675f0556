// Splash, about and help windows.
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include "ui/napoveda.h"
#include "ui/o_programu.h"
#include "ui/uvod.h"
#include "okno_fixture.h"

namespace tabulon::testy {
namespace {

// Building the window with Uvod set must put up a TSplashForm child as soon as the window is
// shown. The wait polls findChild for nullptr, so the splash must be destroyed and not just
// hidden, and this must happen within 5000 ms.
TEST_F(OknoTest, UvodniOknoZmiziPoSekunde) {
    TVolbyOkna v;
    v.SlozkaProgramu = slozka.Cesta();
    v.Zpravy = &zpravy;
    v.Vyber = &vyber;
    v.Uvod = true;
    okno = std::make_unique<THlavniForm>(std::move(v));
    okno->show();
    auto* uvod = okno->findChild<TSplashForm*>();
    ASSERT_NE(uvod, nullptr);
    EXPECT_TRUE(uvod->isVisible());
    EXPECT_EQ(uvod->findChild<QLabel*>("VerzeLabel")->text(), "Verze 3.1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return okno->findChild<TSplashForm*>() == nullptr; }, 5000));
}

TEST_F(OknoTest, OProgramuSeZavreEscAJeUprostredOkna) {
    // The window is fixed unmaximized at 100,100 with a size of 900x700, so the expected dialog
    // position is derived from a known frame.
    Konfig("[VZHLED]\r\nOknoMax=0\r\nOknoPozX=100\r\nOknoPozY=100\r\nOknoSirka=900\r\nOknoVyska=700\r\n");
    Otevri();
    // Two passes close the same dialog two ways: first with Escape, then, for the value 0, with
    // the OkSpeed button.
    for (int klavesa : {int(Qt::Key_Escape), 0}) {
        QRect kde;
        QString verze, barva;
        // The handler runs while the dialog is modal. It copies everything out because the checks
        // after trigger run once the dialog is closed.
        PriModalnim<TAboutForm>([&, klavesa](TAboutForm* o) {
            kde = o->frameGeometry();
            verze = o->findChild<QLabel*>("VerzeLabel")->text();
            barva = o->findChild<QLabel*>("VerzeLabel")->styleSheet();
            if (klavesa)
                QTest::keyClick(o, Qt::Key(klavesa));
            else
                o->findChild<QPushButton*>("OkSpeed")->click();
        });
        A("MH_about").trigger();
        EXPECT_EQ(verze, "Verze 3.1");
        EXPECT_TRUE(barva.contains("#023d68")) << barva.toStdString();
        // The dialog's top-left corner must be the point PoziceDialogu computes from the window's
        // frame and the dialog's own size.
        EXPECT_EQ(kde.topLeft(), PoziceDialogu(okno->frameGeometry(), kde.size()));
    }
}

TEST_F(OknoTest, NapovedaJedinymOknemSCeskymTextem) {
    Otevri();
    A("MH_napov").trigger();
    // The second trigger must not add a window: the check below demands exactly one THelpForm
    // child.
    A("MH_napov").trigger();
    const auto okna = okno->findChildren<THelpForm*>();
    ASSERT_EQ(okna.size(), 1);
    THelpForm* h = okna[0];
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->windowTitle(), "Tabulon - nápověda");
    const QString text = h->findChild<QTextBrowser*>("HelpText")->toPlainText();
    for (const char* kus : {"Zadání úlohy", "Hledání rozvrhů", "Čtení výsledku", "Úpravy rozvrhu", "Uložení a export",
                            "Nastavení zobrazení", "Informace o řešení"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(kus))) << kus;
    // The wait requires the help child to be gone, not just hidden, within 3000 ms.
    h->findChild<QPushButton*>("ZavriBtn")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return okno->findChildren<THelpForm*>().isEmpty(); }, 3000));
}

}  // namespace
}  // namespace tabulon::testy
