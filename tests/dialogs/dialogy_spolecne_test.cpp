// The pattern every data-entry dialog shares: OK, Uložit, Storno, Esc and the
// close box, outside and inside the wizard.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <memory>

#include "dialogs/nastav_form.h"
#include "dialogs/pr_form.h"
#include "dialogs/sk_form.h"
#include "dialogs/uc_form.h"
#include "dialogy_pomocne.h"
#include "docasna_slozka.h"
#include "model/cp1250.h"
#include "ui/qt_rozhrani.h"

namespace tabulon::testy {
namespace {

// The wizard's abandon question. It is asked only in KrokPruvodce mode, since the standalone tests
// expect no messages on leaving.
constexpr const char* kOtazkaPruvodce =
    "Ukončením průvodce přijdete o všechna dosud zadaná data.\r\nOpravdu chcete pokračovat?";

// One dialog kind for the parameterized suite: a name for the test name, a factory taking the
// context and mode, one edit made through the widgets, and a check that this edit reached the
// data.
struct TDruhDialogu {
    const char* jmeno;
    std::function<std::unique_ptr<TZakladniDialog>(const TKontextDialogu&, TRezimDialogu)> vytvor;
    std::function<void(TZakladniDialog&)> zmen;           // one edit through the widgets
    std::function<bool(const TVstupniData&)> zmeneno;     // the edit reached the data
};

// A function-local static shared by the tests and the instantiation's name generator. Its order
// gives the indices 0 to 3 that both the Range and UlozitSekce's druh numbers use.
const std::vector<TDruhDialogu>& Druhy() {
    static const std::vector<TDruhDialogu> druhy = {
        {"TUcForm", [](const TKontextDialogu& k, TRezimDialogu r) { return std::make_unique<TUcForm>(k, r); },
         [](TZakladniDialog& d) {
             Najdi<QLineEdit>(&d, "UcEdit")->setText(QStringLiteral("Nová"));
             // The teacher name counts only after Pridej puts it in the list. The check expects
             // PocUc 6, so it relies on NaplnSkolu loading five teachers.
             Klik(&d, "PridejBtn");
         },
         [](const TVstupniData& v) { return v.PocUc == 6 && v.Ucitel(6).Str() == "Nová"; }},
        {"TSkForm", [](const TKontextDialogu& k, TRezimDialogu r) { return std::make_unique<TSkForm>(k, r); },
         [](TZakladniDialog& d) { Najdi<QLineEdit>(&d, "SkEdit")->setText(QStringLiteral("Ranní")); },
         [](const TVstupniData& v) { return v.Skupina(1).Nazev.Str() == "Ranní"; }},
        {"TPrForm", [](const TKontextDialogu& k, TRezimDialogu r) { return std::make_unique<TPrForm>(k, r); },
         [](TZakladniDialog& d) { Najdi<QLineEdit>(&d, "TrEdit")->setText(QStringLiteral("Prima")); },
         [](const TVstupniData& v) { return v.Trida(1).Nazev.Str() == "Prima"; }},
        {"TNastavForm", [](const TKontextDialogu& k, TRezimDialogu r) { return std::make_unique<TNastavForm>(k, r); },
         [](TZakladniDialog& d) { Najdi<QSpinBox>(&d, "PocOpakSpin")->setValue(9); },
         [](const TVstupniData& v) { return v.PocOpak == 9; }},
    };
    return druhy;
}

enum class Vychod { Storno, Esc, Zavrit };

// The three ways of leaving without confirming: the Storno button, the Escape key and a close
// request.
void Odejdi(TZakladniDialog& d, Vychod v) {
    switch (v) {
        case Vychod::Storno: Klik(&d, "StornoBtn"); break;
        case Vychod::Esc: QTest::keyClick(&d, Qt::Key_Escape); break;
        case Vychod::Zavrit: d.close(); break;
    }
}

class Spolecne : public ::testing::TestWithParam<int> {
protected:
    // Each test starts from the filled school, and pred records that state for the comparisons.
    void SetUp() override {
        NaplnSkolu(t.Data);
        pred = t.V();
    }
    const TDruhDialogu& Druh() const { return Druhy()[static_cast<std::size_t>(GetParam())]; }
    // Standalone mode is the default, and the wizard tests pass KrokPruvodce explicitly.
    std::unique_ptr<TZakladniDialog> Vytvor(TRezimDialogu r = TRezimDialogu::Samostatne) {
        return Druh().vytvor(t.K, r);
    }

    TKontextTestu t;
    TVstupniData pred{};
};

TEST_P(Spolecne, OkWritesTheChangeAnnouncesItOnceAndCloses) {
    // Opened from the window: a child of it, placed over it.
    QWidget okno;
    okno.setGeometry(200, 150, 900, 700);
    t.K.Rodic = &okno;
    auto d = Vytvor();
    d->show();
    EXPECT_EQ(d->parentWidget(), &okno);
    EXPECT_EQ(d->pos(), PoziceDialogu(okno.frameGeometry(), d->frameGeometry().size()));
    EXPECT_EQ(d->OkBtn()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(d->UlozBtn()->text(), QStringLiteral("&Uložit"));
    Druh().zmen(*d);
    // Editing alone announces nothing. OK then stores the edit, marks the input unsaved and
    // announces Uloha exactly once.
    EXPECT_TRUE(t.Volani.empty());  // nothing is announced before it is stored
    Klik(d.get(), "OkBtn");
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(d->Potvrzeno());
    EXPECT_TRUE(Druh().zmeneno(t.V()));
    EXPECT_FALSE(t.Data.VstupUlozen);
    EXPECT_EQ(t.Volani, std::vector<std::string>{"Uloha"});
    EXPECT_TRUE(t.Zpravy.Zpravy.empty());
}

TEST_P(Spolecne, OkWithoutChangeWritesNothing) {
    auto d = Vytvor();
    d->show();
    // Without an edit OK writes nothing, keeps VstupUlozen set and announces nothing.
    EXPECT_FALSE(d->ByloZmeneno());
    Klik(d.get(), "OkBtn");
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(StejnyZaznam(pred, t.V()));
    EXPECT_TRUE(t.Data.VstupUlozen);
    EXPECT_TRUE(t.Volani.empty());
}

TEST_P(Spolecne, StornoEscAndCloseBoxDiscardEveryEdit) {
    for (Vychod v : {Vychod::Storno, Vychod::Esc, Vychod::Zavrit}) {
        // A new dialog is made for each exit. The data must still equal pred every time, and no
        // exit asks anything outside the wizard.
        auto d = Vytvor();
        d->show();
        Druh().zmen(*d);
        Odejdi(*d, v);
        EXPECT_FALSE(d->isVisible()) << static_cast<int>(v);
        EXPECT_FALSE(d->Potvrzeno());
        EXPECT_TRUE(StejnyZaznam(pred, t.V())) << static_cast<int>(v);
        EXPECT_TRUE(t.Data.VstupUlozen);
    }
    EXPECT_TRUE(t.Zpravy.Zpravy.empty());
    EXPECT_TRUE(t.Volani.empty());
}

TEST_P(Spolecne, UlozitWritesTheFileAndStaysOpen) {
    TDocasnaSlozka slozka;
    const std::string jmeno = slozka / "dialog.dat";
    // Uložit writes to the file named in JmSoubVstup, so pointing it into the temporary folder
    // keeps the test's file isolated.
    t.Nastaveni.JmSoubVstup = jmeno;
    auto d = Vytvor();
    d->show();
    Druh().zmen(*d);
    Klik(d.get(), "UlozBtn");
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(Druh().zmeneno(t.V()));
    EXPECT_TRUE(t.Data.VstupUlozen);  // saved
    // The dialog stays open after storing and saving, and the two produce a single Uloha.
    EXPECT_EQ(t.Volani, std::vector<std::string>{"Uloha"});  // stored and saved: one announcement

    TData zpet;
    // Reading the file back into a separate TData shows the edit was written, not only stored in
    // memory.
    ASSERT_TRUE(zpet.NactiDat(jmeno));
    EXPECT_TRUE(Druh().zmeneno(zpet.Vstup));
}

TEST_P(Spolecne, WizardButtonsCloseAndGiveTheDirection) {
    for (bool zpet : {true, false}) {
        auto d = Vytvor(TRezimDialogu::KrokPruvodce);
        // In wizard mode the same two buttons read Zpět and Další. Both confirm and store, and
        // Konec records which was used.
        EXPECT_EQ(d->OkBtn()->text(), QStringLiteral("< &Zpět"));
        EXPECT_EQ(d->UlozBtn()->text(), QStringLiteral("&Další >"));
        d->show();
        Druh().zmen(*d);
        Klik(d.get(), zpet ? "OkBtn" : "UlozBtn");
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(d->Potvrzeno());
        EXPECT_EQ(d->Konec(), zpet ? TKonecKroku::Zpet : TKonecKroku::Dalsi);
        EXPECT_TRUE(Druh().zmeneno(t.V()));
        // Restoring pred between iterations keeps the second iteration's check from passing on the
        // first one's edit.
        t.V() = pred;
    }
    EXPECT_TRUE(t.Zpravy.Zpravy.empty());
    // Each step stores and announces what it stored, and writes no file.
    EXPECT_EQ(t.Volani, std::vector<std::string>(2, "Uloha"));
}

// The window's command never relabels its dialog.
TEST_P(Spolecne, OnItsOwnTheButtonsKeepTheirCaptions) {
    auto d = Vytvor();
    EXPECT_EQ(d->OkBtn()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(d->UlozBtn()->text(), QStringLiteral("&Uložit"));
}

TEST_P(Spolecne, WizardExitAsksAndNoKeepsTheDialogWithItsEdits) {
    for (Vychod v : {Vychod::Storno, Vychod::Esc, Vychod::Zavrit}) {
        t.Zpravy.Zpravy.clear();
        auto d = Vytvor(TRezimDialogu::KrokPruvodce);
        d->show();
        Druh().zmen(*d);
        // Ne keeps the dialog open with its edits, which Další then stores. With Ano the dialog
        // closes unconfirmed as Opusten and stores nothing.
        t.Zpravy.Odpovedi = {TOdpoved::Ne};
        Odejdi(*d, v);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(t.Zpravy.Zpravy.size(), 1u);
        EXPECT_EQ(t.Zpravy.Zpravy[0].Text, kOtazkaPruvodce);
        EXPECT_EQ(t.Zpravy.Zpravy[0].Druh, TDruhZpravy::Potvrzeni);
        // The edits are still there: the next step stores them.
        Klik(d.get(), "UlozBtn");
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->Konec(), TKonecKroku::Dalsi);
        EXPECT_TRUE(Druh().zmeneno(t.V()));
        t.V() = pred;

        // Assigning d destroys the previous dialog before the Ano half opens a new one.
        d = Vytvor(TRezimDialogu::KrokPruvodce);
        d->show();
        Druh().zmen(*d);
        t.Zpravy.Odpovedi = {TOdpoved::Ano};
        Odejdi(*d, v);
        EXPECT_FALSE(d->isVisible());
        EXPECT_FALSE(d->Potvrzeno());
        EXPECT_EQ(d->Konec(), TKonecKroku::Opusten);
        EXPECT_TRUE(StejnyZaznam(pred, t.V()));
    }
}

// Range's end is exclusive, so 0 to 3 covers the four entries of Druhy, and each instance is named
// by its jmeno.
INSTANTIATE_TEST_SUITE_P(Dialogy, Spolecne, ::testing::Range(0, 4),
                         [](const auto& info) { return std::string(Druhy()[info.param].jmeno); });

// Uložit writes only the dialog's sections of an .ini file.
TEST(UlozitSekce, EachDialogWritesItsOwnSections) {
    // For each dialog kind, the flags say which sections its Uložit rewrites from memory. The
    // sections are those of groups, teachers, classes and the GA value PrvdKriz.
    struct TPripad {
        int druh;
        bool skupiny, ucitele, tridy, ga;
    };
    const TPripad pripady[] = {
        {0, false, true, true, false},   // teachers: teachers and classes
        {1, true, false, true, false},   // groups: groups and classes
        {2, false, false, true, false},  // classes
        {3, true, false, false, true},   // GA: GA and groups
    };
    TDocasnaSlozka slozka;
    for (const TPripad& c : pripady) {
        TKontextTestu t;
        NaplnSkolu(t.Data);
        const std::string jmeno = slozka / ("sekce-" + std::to_string(c.druh) + ".ini");
        t.Nastaveni.JmSoubVstup = jmeno;
        // The file is written whole first, so every section exists. Later memory changes reach it
        // only through sections the dialog rewrites.
        ASSERT_TRUE(t.Data.UlozIni(jmeno, TOddily::Vse()));
        // Changed behind the dialog's back: a section the dialog writes carries these along.
        t.V().Skupina(2).Nazev.Nastav("Jina");
        t.V().Ucitel(4).Nastav("Jiny");
        t.V().Trida(3).Nazev.Nastav("Jina");
        t.V().PrvdKriz = 77;

        auto d = Druhy()[static_cast<std::size_t>(c.druh)].vytvor(t.K, TRezimDialogu::Samostatne);
        d->show();
        Druhy()[static_cast<std::size_t>(c.druh)].zmen(*d);
        Klik(d.get(), "UlozBtn");

        TData zpet;
        ASSERT_TRUE(zpet.NactiIni(jmeno)) << c.druh;
        EXPECT_EQ(zpet.Vstup.Skupina(2).Nazev.Str() == "Jina", c.skupiny) << c.druh;
        EXPECT_EQ(zpet.Vstup.Ucitel(4).Str() == "Jiny", c.ucitele) << c.druh;
        EXPECT_EQ(zpet.Vstup.Trida(3).Nazev.Str() == "Jina", c.tridy) << c.druh;
        EXPECT_EQ(zpet.Vstup.PrvdKriz == 77, c.ga) << c.druh;
    }
}

}  // namespace
}  // namespace tabulon::testy
