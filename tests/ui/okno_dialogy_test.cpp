// The window's dialog commands with the program's own dialogs: each opens its
// dialog over the window, and the run states switch them.
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>

#include "dialogs/dialogy.h"
#include "dialogs/zakladni_dialog.h"
#include "modalni.h"
#include "okno_fixture.h"

namespace tabulon::testy {
namespace {

struct TPrikazDialogu {
    const char* akce;
    const char* dialog;  // objectName of the dialog it opens
    bool vzdy;           // also while a search runs or is paused
};
constexpr TPrikazDialogu kPrikazy[] = {
    {"MG_nastav", "TNastavForm", false}, {"MD_sezuc", "TUcForm", false},  {"MD_predmety", "TPrForm", false},
    {"MD_nastav", "TSkForm", false},     {"MZ_cas", "TCasForm", true},    {"MZ_moznosti", "TVzhledForm", true},
    {"MS_novy", "TPruvodceForm", false},
};

class DialogyOkna : public OknoTest {
protected:
    void SetUp() override {
        KopirujVzor();
        Konfig("[VZHLED]\r\nZobrazitInfo=0\r\nDotazUlozitVystup=0\r\nDotazUlozitVstup=0\r\n");
        Otevri(true, PrikazyDialogu());
    }
    std::vector<bool> Zapnute() {
        std::vector<bool> v;
        for (const auto& p : kPrikazy) v.push_back(A(p.akce).isEnabled());
        return v;
    }
    std::vector<bool> VKlidu() const { return std::vector<bool>(std::size(kPrikazy), true); }
    std::vector<bool> BehemHledani() const {
        std::vector<bool> v;
        for (const auto& p : kPrikazy) v.push_back(p.vzdy);
        return v;
    }
    // Triggers the command; the dialog that opens is recorded and closed
    // through `akce` (Storno when none is given).
    QString OtevriPrikaz(const char* akce, std::function<void(QDialog*)> zavri = {}) {
        QString otevren;
        PriModalnim<QDialog>([&](QDialog* d) {
            otevren = d->objectName();
            EXPECT_EQ(d->parentWidget(), okno.get()) << akce;
            if (zavri)
                zavri(d);
            else if (auto* b = d->findChild<QPushButton*>(QStringLiteral("StornoBtn")))
                b->click();
            else
                d->reject();
        });
        A(akce).trigger();
        return otevren;
    }
};

TEST_F(DialogyOkna, EachCommandOpensItsDialogAndStornoKeepsTheProblem) {
    const TVstupniData pred = okno->Data().Vstup;
    for (const auto& p : kPrikazy) {
        // Leaving the wizard asks whether to drop what was entered.
        if (std::string_view(p.akce) == "MS_novy") zpravy.Odpovedi = {TOdpoved::Ano};
        EXPECT_EQ(OtevriPrikaz(p.akce), QString::fromLatin1(p.dialog)) << p.akce;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << p.akce;
    }
    EXPECT_EQ(std::memcmp(&pred, &okno->Data().Vstup, sizeof pred), 0);
    EXPECT_TRUE(okno->Data().VstupUlozen);
}

TEST_F(DialogyOkna, RunStatesSwitchTheCommands) {
    EXPECT_EQ(Zapnute(), VKlidu());
    KratkeHledani(5000);
    A("MG_start").trigger();
    ASSERT_EQ(okno->Rizeni().Stav(), TStavBehu::Bezi);
    EXPECT_EQ(Zapnute(), BehemHledani());
    // The display dialog works during a search; its OK redraws through the window.
    EXPECT_EQ(OtevriPrikaz("MZ_moznosti", [](QDialog* d) { d->findChild<QPushButton*>("OkBtn")->click(); }),
              QStringLiteral("TVzhledForm"));
    A("MG_pauza").trigger();
    ASSERT_EQ(okno->Rizeni().Stav(), TStavBehu::Pozastaveno);
    EXPECT_EQ(Zapnute(), BehemHledani());
    EXPECT_EQ(OtevriPrikaz("MZ_moznosti", [](QDialog* d) { d->findChild<QPushButton*>("OkBtn")->click(); }),
              QStringLiteral("TVzhledForm"));
    EXPECT_FALSE(okno->Dokument().TabulkyPrazdne());  // the paused run's best is shown
    A("MG_stop").trigger();
    ASSERT_TRUE(CekejNaKonec());
    EXPECT_EQ(Zapnute(), VKlidu());
}

TEST_F(DialogyOkna, StoredDialogChangesReachTheWindow) {
    // The display switch in the dialog moves the menu's check mark.
    ASSERT_TRUE(A("MZ_konf").isChecked());
    OtevriPrikaz("MZ_moznosti", [](QDialog* d) {
        d->findChild<QCheckBox*>("ZvyraznitKonfBox")->setChecked(false);
        d->findChild<QPushButton*>("OkBtn")->click();
    });
    EXPECT_FALSE(okno->Nastaveni().ZvyraznitKonf);
    EXPECT_FALSE(A("MZ_konf").isChecked());

    // The local search chosen in the GA settings is what the next start uses.
    OtevriPrikaz("MG_nastav", [](QDialog* d) {
        d->findChild<QCheckBox*>("LokalniHledaniBox")->setChecked(true);
        d->findChild<QPushButton*>("OkBtn")->click();
    });
    EXPECT_TRUE(okno->Nastaveni().LokalniHledani);
    EXPECT_TRUE(okno->Data().VstupUlozen);
}

// Pictures of every dialog as the window opens it, for a person to look at:
// TABULON_SNIMKY names the folder.
TEST_F(DialogyOkna, PicturesOfTheDialogsFromTheWindow) {
    const char* slozka = std::getenv("TABULON_SNIMKY");
    if (slozka == nullptr) GTEST_SKIP() << "TABULON_SNIMKY not set";
    QDir().mkpath(QString::fromLocal8Bit(slozka));
    for (const auto& p : kPrikazy) {
        if (std::string_view(p.akce) == "MS_novy") zpravy.Odpovedi = {TOdpoved::Ano};
        OtevriPrikaz(p.akce, [&](QDialog* d) {
            QTest::qWait(50);
            d->grab().save(QString::fromLocal8Bit(slozka) + "/okno_" + QString::fromLatin1(p.akce) + ".png");
            if (auto* b = d->findChild<QPushButton*>(QStringLiteral("StornoBtn"))) b->click();
        });
    }
}

}  // namespace
}  // namespace tabulon::testy
