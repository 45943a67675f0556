// The Qt side of the core's interfaces: filter lists, dialog placement,
// message boxes with Czech buttons, the file dialog's extension and overwrite rules.
#include "ui/qt_rozhrani.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "modalni.h"
#include "model/html_export.h"
#include "model/vystup.h"

namespace tabulon::testy {
namespace {

// Each case turns a program filter list of description|mask pairs into Qt filter strings: a mask
// of *.* becomes "(*)", and a description with no mask after it, like an empty list, gives no
// entry.
TEST(FiltryQt, ProgramovySeznamNaFiltryQt) {
    struct Pripad {
        const char* vstup;
        QStringList ocekavano;
    } pripady[] = {
        {"Vstupní data (*.dat)|*.dat|Vstupní data (*.ini)|*.ini|Všechny soubory|*.*",
         {"Vstupní data (*.dat)", "Vstupní data (*.ini)", "Všechny soubory (*)"}},
        {kFiltrVystupOtevrit, {"Vygenerované rozvrhy (*.txt)", "Všechny soubory (*)"}},
        {kFiltrHTML,
         {"Webová stránka - formátovaná (*.html *.htm)", "Webová stránka - neformátovaná (tisk) (*.html *.htm)"}},
        {"", {}},
        {"Bez masky", {}},
    };
    for (const auto& p : pripady) EXPECT_EQ(FiltryQt(p.vstup), p.ocekavano) << p.vstup;
    // The extension is taken from the first mask in the brackets ("*.html *.htm" gives "html"),
    // and a bare "*" gives none.
    EXPECT_EQ(PriponaFiltru("Webová stránka - neformátovaná (tisk) (*.html *.htm)"), "html");
    EXPECT_EQ(PriponaFiltru("Všechny soubory (*)"), "");
}

// The expected points are the window's centre for the dialog, moved 25 pixels lower and clamped to
// at least 0. Example from the first case: x = 100 + (800-200)/2 = 400 and y = 100 + (600-100)/2 +
// 25 = 375.
TEST(UmistiDialog, StredNadOknemONizeADoObrazovky) {
    struct Pripad {
        QRect hlavni;
        QSize dialog;
        QPoint ocekavano;
    } pripady[] = {
        {{100, 100, 800, 600}, {200, 100}, {400, 375}},
        {{0, 0, 801, 601}, {200, 100}, {300, 275}},      // 601/2 and 501/2 truncate
        {{10, 10, 100, 100}, {400, 400}, {0, 0}},        // larger than the window: at the edge
        {{50, -200, 300, 100}, {100, 50}, {150, 0}},     // above the screen: at the top
        {{-31, 0, 40, 60}, {41, 10}, {0, 50}},           // -31 + (-1)/2 = -31 -> 0
    };
    for (const auto& p : pripady) EXPECT_EQ(PoziceDialogu(p.hlavni, p.dialog), p.ocekavano);
}

// A colour value holds red in its low byte, so 0x0000FF is pure red, and ZQBarvy packs the
// channels back in that order.
TEST(Barvy, CervenaVNizkemBajtu) {
    EXPECT_EQ(QBarva(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(QBarva(0x683D02), QColor(0x02, 0x3D, 0x68));
    EXPECT_EQ(ZQBarvy(QColor(0x12, 0x34, 0x56)), 0x563412u);
    // Shown text uses "\n", stored text uses "\r\n". A "\r\n" that is already there stays single
    // on the way back.
    EXPECT_EQ(ProZobrazeni("a\r\nb"), "a\nb");
    EXPECT_EQ(ZeZobrazeni("a\nb\r\nc"), "a\r\nb\r\nc");
}

// Presses the box's button with the given text and records what the box showed.
struct ZaznamBoxu {
    QString titulek, text;
    QStringList tlacitka;
};

// Must be called before the box opens, because PriModalnim acts on the next modal QMessageBox. The
// '&' mnemonic marks are removed so that names compare as the user reads them.
void StiskniVBoxu(const QString& tlacitko, ZaznamBoxu& z) {
    PriModalnim<QMessageBox>([tlacitko, &z](QMessageBox* box) {
        z.titulek = box->windowTitle();
        z.text = box->text();
        for (auto* b : box->buttons()) z.tlacitka << b->text().remove(QLatin1Char('&'));
        for (auto* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == tlacitko) return b->click();
        box->reject();  // no such button: the test fails, but does not hang
    });
}

TEST(QtZpravy, CeskaTlacitkaAOdpovedi) {
    TQtZpravy zpravy(nullptr);
    struct Pripad {
        TDruhZpravy druh;
        const char* stisk;
        TOdpoved odpoved;
        QString titulek;
        QStringList tlacitka;
    } pripady[] = {
        {TDruhZpravy::Chyba, "OK", TOdpoved::Ok, "Chyba", {"OK"}},
        {TDruhZpravy::Varovani, "OK", TOdpoved::Ok, "Upozornění", {"OK"}},
        {TDruhZpravy::Informace, "OK", TOdpoved::Ok, "Informace", {"OK"}},
        {TDruhZpravy::Potvrzeni, "Ne", TOdpoved::Ne, "Potvrzení", {"Ano", "Ne"}},
        {TDruhZpravy::PotvrzeniStorno, "Ano", TOdpoved::Ano, "Potvrzení", {"Ano", "Ne", "Storno"}},
        {TDruhZpravy::PotvrzeniStorno, "Storno", TOdpoved::Storno, "Potvrzení", {"Ano", "Ne", "Storno"}},
    };
    for (const auto& p : pripady) {
        ZaznamBoxu z;
        StiskniVBoxu(p.stisk, z);
        // The stored "\r\n" in the message must reach the box as "\n", as the check below shows.
        EXPECT_EQ(zpravy.Zobraz(p.druh, "Vstupní data nejsou uložena.\r\nChcete je nejprve uložit?"), p.odpoved);
        EXPECT_EQ(z.titulek, p.titulek);
        EXPECT_EQ(z.text, "Vstupní data nejsou uložena.\nChcete je nejprve uložit?");
        // Both lists are sorted, so only which buttons exist is compared, not their order.
        QStringList serazene = z.tlacitka;
        serazene.sort();
        QStringList ocekavane = p.tlacitka;
        ocekavane.sort();
        EXPECT_EQ(serazene, ocekavane);
    }
}

TEST(QtZpravy, ZavrenyDotazSeStornemJeStorno) {
    TQtZpravy zpravy(nullptr);
    // Escape counts as Storno where a Storno button exists, and as Ne in a plain yes/no question.
    PriModalnim<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(zpravy.Zobraz(TDruhZpravy::PotvrzeniStorno, "?"), TOdpoved::Storno);
    PriModalnim<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(zpravy.Zobraz(TDruhZpravy::Potvrzeni, "?"), TOdpoved::Ne);
}

// Types a name into Qt's file dialog and accepts it.
void ZadejJmeno(QFileDialog* d, const QString& jmeno, QString* filtrPriOtevreni = nullptr) {
    // The filter is read before any typing, so it is the one the dialog opened with.
    if (filtrPriOtevreni) *filtrPriOtevreni = d->selectedNameFilter();
    // Looks up Qt's own dialog's name field by its object name. If it is not found, the ASSERT
    // only leaves this helper.
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(jmeno);
    QMetaObject::invokeMethod(d, "accept");
}

// Index 2 in the call picks the second filter, and the chosen filter's extension is added to the
// bare name typed in the starting folder.
TEST(QtVyberSouboru, UlozeniPridaPriponuFiltruAPredvybereFiltr) {
    QTemporaryDir slozka;
    TQtVyberSouboru vyber(nullptr);
    QString filtr;
    PriModalnim<QFileDialog>([&](QFileDialog* d) { ZadejJmeno(d, "rozvrhy", &filtr); });
    const auto v = vyber.Ulozit(kFiltrHTML, 2, Utf8(slozka.filePath("stare")));
    ASSERT_TRUE(v);
    EXPECT_EQ(filtr, "Webová stránka - neformátovaná (tisk) (*.html *.htm)");
    EXPECT_EQ(v->Filtr, 2);
    EXPECT_EQ(QStr(v->Jmeno), slozka.filePath("rozvrhy.html"));
}

TEST(QtVyberSouboru, PrepsaniSeNejprvePtaAStornoNicNevybere) {
    QTemporaryDir slozka;
    QFile f(slozka.filePath("rozvrhy.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TQtVyberSouboru vyber(nullptr);

    bool zeptalSe = false;
    // The answer for the overwrite question is set up inside the file dialog's handler and before
    // the name is accepted, because the question only opens when accept meets the existing file.
    PriModalnim<QFileDialog>([&](QFileDialog* d) {
        // The overwrite question is a box over the dialog: answer No, then give up.
        PriModalnim<QMessageBox>([&, d](QMessageBox* box) {
            zeptalSe = true;
            box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->reject();
            // The file dialog is closed 50 ms later from the timer, after the question has
            // returned, so Ulozit ends with nothing chosen.
            QTimer::singleShot(50, d, &QFileDialog::reject);
        });
        ZadejJmeno(d, "rozvrhy.txt");
    });
    EXPECT_FALSE(vyber.Ulozit(kFiltrVystupUlozit, 1, Utf8(slozka.filePath("rozvrhy"))));
    EXPECT_TRUE(zeptalSe);
}

// Opening uses the same 1-based filter index and keeps the typed file. A rejected dialog returns
// an empty result.
TEST(QtVyberSouboru, OtevreniVratiExistujiciSouborAZrusenyNic) {
    QTemporaryDir slozka;
    QFile f(slozka.filePath("vzor.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TQtVyberSouboru vyber(nullptr);
    PriModalnim<QFileDialog>([&](QFileDialog* d) { ZadejJmeno(d, "vzor.ini"); });
    const auto v = vyber.Otevrit("Vstupní data (*.dat)|*.dat|Vstupní data (*.ini)|*.ini|Všechny soubory|*.*", 2,
                                 Utf8(slozka.filePath("vzor")));
    ASSERT_TRUE(v);
    EXPECT_EQ(QStr(v->Jmeno), slozka.filePath("vzor.ini"));
    EXPECT_EQ(v->Filtr, 2);

    PriModalnim<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(vyber.Otevrit(kFiltrVystupOtevrit, 1, ""));
}

}  // namespace
}  // namespace tabulon::testy
