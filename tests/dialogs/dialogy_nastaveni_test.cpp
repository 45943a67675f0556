// The GA settings checks, the time header's join, and the display dialog's
// colours; what each stores is announced as a settings or a problem change.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "dialogs/cas_form.h"
#include "dialogs/nastav_form.h"
#include "dialogs/vzhled_form.h"
#include "dialogy_pomocne.h"

namespace tabulon::testy {
namespace {

// Checks the spin boxes' limits and steps, then how OK's checks work: too many elite individuals
// is refused outright, a lower mutation bound above the upper one only asks, and nothing is stored
// until every check passes.
TEST(NastaveniGA, RangesStepsAndChecks) {
    TKontextTestu t;
    TNastavForm f(t.K);
    f.show();
    QSpinBox* jed = Najdi<QSpinBox>(&f, "PocJedSpin");
    QSpinBox* elit = Najdi<QSpinBox>(&f, "PocElitSpin");
    EXPECT_EQ(jed->maximum(), 1000);
    EXPECT_EQ(jed->singleStep(), 10);
    EXPECT_EQ(elit->maximum(), 500);
    EXPECT_EQ(Najdi<QSpinBox>(&f, "PrerusitPoSpin")->minimum(), 0);
    EXPECT_EQ(Najdi<QSpinBox>(&f, "PocOpakSpin")->maximum(), 255);
    EXPECT_EQ(Najdi<QSpinBox>(&f, "PrvdKrizSpin")->singleStep(), 5);
    EXPECT_EQ(Najdi<QSpinBox>(&f, "PrvdMutKlasikSpin")->singleStep(), 1);

    jed->setValue(20);
    // 21 elite against 20 individuals: OK is refused with one message and the form stays open.
    elit->setValue(21);
    Klik(&f, "OkBtn");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>{"Počet elitních jedinců nesmí být vyšší než počet jedinců."});
    // The refused OK stored nothing: PocJed is still the context's 100, not the 20 typed in.
    EXPECT_EQ(t.V().PocJed, 100);
    elit->setValue(20);  // equal passes
    Najdi<QSpinBox>(&f, "PrvdMutHorniSpin")->setValue(20);
    Najdi<QSpinBox>(&f, "PrvdMutDolniSpin")->setValue(30);
    Klik(&f, "OkBtn");  // No
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(t.Zpravy.Zpravy.back().Text, "Opravdu chcete nastavit dolní\r\nhranici mutace vyšší než horní?");
    // The question answered No leaves the problem still marked saved, so nothing was written into
    // it.
    EXPECT_TRUE(t.Data.VstupUlozen);
    // One Yes queued for the next question lets the second OK through, storing the equal elite
    // count and the reversed bounds as typed.
    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    Klik(&f, "OkBtn");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(t.V().PocElit, 20);
    EXPECT_EQ(t.V().PrvdMutDolni, 30);
    EXPECT_EQ(t.V().PrvdMutHorni, 20);
}

// An odd pair already in the record, lower 90 above upper 10, is not questioned when OK stores
// unchanged values: no message, the form closes and the problem stays saved.
TEST(NastaveniGA, UnchangedValuesPassWithoutChecks) {
    TKontextTestu t;
    t.V().PrvdMutDolni = 90;
    t.V().PrvdMutHorni = 10;
    TNastavForm f(t.K);
    f.show();
    Klik(&f, "OkBtn");
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(t.Zpravy.Zpravy.empty());
    EXPECT_TRUE(t.Data.VstupUlozen);
}

// The engine is a program setting: switching it alone stores the setting
// and leaves the problem saved and its checks unasked; a refused change of
// the numbers stores neither.
TEST(NastaveniGA, LocalSearchBoxIsAProgramSetting) {
    // Both starting states, so switching on and switching off are each covered.
    for (bool puvodne : {false, true}) {
        TKontextTestu t;
        t.Nastaveni.LokalniHledani = puvodne;
        t.V().PrvdMutDolni = 90;  // a file's odd pair: unchanged, not asked about
        t.V().PrvdMutHorni = 10;
        const TVstupniData pred = t.V();

        TNastavForm storno(t.K);
        storno.show();
        QCheckBox* box = Najdi<QCheckBox>(&storno, "LokalniHledaniBox");
        EXPECT_EQ(box->isChecked(), puvodne);
        // Storno throws the toggled box away: the setting keeps its starting value.
        box->setChecked(!puvodne);
        Klik(&storno, "StornoBtn");
        EXPECT_EQ(t.Nastaveni.LokalniHledani, puvodne);

        TNastavForm odmitnuto(t.K);
        odmitnuto.show();
        Najdi<QCheckBox>(&odmitnuto, "LokalniHledaniBox")->setChecked(!puvodne);
        // 200 elite exceeds the 100 individuals, so OK is refused, and the box toggled in the same
        // form is not stored either.
        Najdi<QSpinBox>(&odmitnuto, "PocElitSpin")->setValue(200);
        Klik(&odmitnuto, "OkBtn");
        EXPECT_TRUE(odmitnuto.isVisible());
        EXPECT_EQ(t.Nastaveni.LokalniHledani, puvodne);
        odmitnuto.reject();
        // The refusal's message is dropped so the last form can be checked for asking nothing.
        t.Zpravy.Zpravy.clear();

        TNastavForm f(t.K);
        f.show();
        Najdi<QCheckBox>(&f, "LokalniHledaniBox")->setChecked(!puvodne);
        EXPECT_TRUE(f.ByloZmeneno());
        Klik(&f, "OkBtn");
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(t.Nastaveni.LokalniHledani, !puvodne);
        EXPECT_TRUE(t.Zpravy.Zpravy.empty());
        // Compared with the copy taken before the three forms: the problem record is untouched by
        // the switch.
        EXPECT_TRUE(StejnyZaznam(pred, t.V()));
        EXPECT_TRUE(t.Data.VstupUlozen);
        // Storno and the refused change announced nothing; the switch is a setting.
        EXPECT_EQ(t.Volani, std::vector<std::string>{"Nastaveni"});
    }
}

// Day 1 set to combo index 5 stores Sobota as the first of seven |-joined day labels; clearing
// hour 2 leaves an empty field, 8:00||10:00; the split arrays hold day 1 at [1] and hour 2 at [2].
TEST(CasZahlavi, JoinsTheLabels) {
    TKontextTestu t;
    TCasForm f(t.K);
    f.show();
    Najdi<QComboBox>(&f, "Den1Box")->setCurrentIndex(5);
    Najdi<QLineEdit>(&f, "Hod2Edit")->clear();
    QLineEdit* h14 = Najdi<QLineEdit>(&f, "Hod14Edit");
    // The hour edits take at most 10 characters; poslední fits with its 8.
    EXPECT_EQ(h14->maxLength(), 10);
    h14->setText(QStringLiteral("poslední"));
    Klik(&f, "OkBtn");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(t.Nastaveni.ZahlDny, "Sobota|Úterý|Středa|Čtvrtek|Pátek|Sobota|Neděle");
    EXPECT_EQ(t.Nastaveni.ZahlHod, "8:00||10:00|11:00|12:00|13:00|14:00|15:00|16:00|17:00|18:00|19:00|20:00|poslední");
    EXPECT_EQ(t.Nastaveni.NazvyDnu[1], "Sobota");
    EXPECT_EQ(t.Nastaveni.NazvyHod[2], "");
    EXPECT_EQ(t.Volani, std::vector<std::string>{"Nastaveni"});
}

// Day labels missing from the combo boxes show as no selection (index -1); defaults confirmed and
// then Storno store and announce nothing.
TEST(CasZahlavi, UnknownDayLabelStoresEmptyAndDefaultsComeBackOnlyAtOk) {
    TKontextTestu t;
    t.Nastaveni.ZahlDny = "Po|Út";
    RozdelZahlavi(t.Nastaveni);
    {
        TCasForm f(t.K);
        f.show();
        EXPECT_EQ(Najdi<QComboBox>(&f, "Den1Box")->currentIndex(), -1);
        t.Zpravy.Odpovedi = {TOdpoved::Ano};
        Klik(&f, "DefaultBtn");
        EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>{"Opravdu se chcete vrátit k původnímu nastavení?"});
        Klik(&f, "StornoBtn");
        EXPECT_EQ(t.Nastaveni.ZahlDny, "Po|Út");
        EXPECT_TRUE(t.Volani.empty());
    }
    TCasForm f(t.K);
    f.show();
    Klik(&f, "OkBtn");
    // An untouched form with every day unselected stores seven empty labels, six separators,
    // instead of the defaults: those existed only in the cancelled form.
    EXPECT_EQ(t.Nastaveni.ZahlDny, "||||||");
}

TEST(Vzhled, PanelsColoursAndOk) {
    TKontextTestu t;
    std::vector<TBarva> nabidnuto;
    // The colour chooser records each colour it is offered and always answers 0x0000FF.
    TVzhledForm f(t.K, [&](TBarva b, QWidget*) {
        nabidnuto.push_back(b);
        return std::optional<TBarva>(0x0000FF);
    });
    f.show();
    QPushButton* konf = Najdi<QPushButton>(&f, "BarvaKonfPanel");
    EXPECT_EQ(konf->text(), QString::fromStdString("#FF8080"));
    EXPECT_EQ(konf->toolTip(), QStringLiteral("Zvolte barvu"));
    konf->click();
    // The value keeps red in its low byte: the 0x8080FF offered shows as #FF8080, and the 0x0000FF
    // chosen is pure red.
    EXPECT_EQ(nabidnuto, std::vector<TBarva>{0x8080FF});
    EXPECT_EQ(konf->text(), QStringLiteral("Red"));  // a standard colour goes by its name
    Najdi<QCheckBox>(&f, "ZvyraznitKonfBox")->setChecked(false);
    // Turning the highlight off hides its colour button.
    EXPECT_FALSE(konf->isVisible());
    Najdi<QCheckBox>(&f, "PrubehReseniBox")->setChecked(false);
    // With PrubehReseni off the delay spin box is disabled.
    EXPECT_FALSE(Najdi<QSpinBox>(&f, "ProdlevaEdit")->isEnabled());
    Klik(&f, "OkBtn");
    EXPECT_EQ(t.Nastaveni.BarvaKonf, 0x0000FFu);
    EXPECT_FALSE(t.Nastaveni.ZvyraznitKonf);
    EXPECT_FALSE(t.Nastaveni.PrubehReseni);
    // OK announces one settings change for all of it.
    EXPECT_EQ(t.Volani, std::vector<std::string>{"Nastaveni"});
}

// Whether a search's grids are drawn again or cleared is the window's
// decision on the announcement: the dialog stores and announces the same
// way whatever the search is doing.
TEST(Vzhled, DuringARunOkStoresAndAnnouncesOnce) {
    // Every pair of run state and new PrubehReseni value must give the same single announcement.
    for (bool beh : {false, true})
        for (bool prubeh : {false, true}) {
            TKontextTestu t;
            t.Dok.NastavStavBehu(beh ? TStavBehu::Bezi : TStavBehu::Klid);
            // Cleared after the run state is set, so only the dialog's announcements are compared.
            t.Volani.clear();
            t.Nastaveni.PrubehReseni = !prubeh;
            TVzhledForm f(t.K, {});
            f.show();
            Najdi<QCheckBox>(&f, "PrubehReseniBox")->setChecked(prubeh);
            Klik(&f, "OkBtn");
            EXPECT_EQ(t.Nastaveni.PrubehReseni, prubeh);
            EXPECT_EQ(t.Volani, std::vector<std::string>{"Nastaveni"}) << beh << prubeh;
        }
}

// Defaults reach the form only: BunkaSirka shows 64 and the hidden default-colour button appears,
// yet Storno leaves 99, the highlight off and nothing announced.
TEST(Vzhled, DefaultsThenStornoChangeNothing) {
    TKontextTestu t;
    t.Nastaveni.BunkaSirka = 99;
    t.Nastaveni.ZvyraznitDef = false;
    TNastaveni pred = t.Nastaveni;
    TVzhledForm f(t.K, {});
    f.show();
    EXPECT_FALSE(Najdi<QPushButton>(&f, "BarvaDefPanel")->isVisible());
    t.Zpravy.Odpovedi = {TOdpoved::Ano};
    Klik(&f, "DefaultBtn");
    EXPECT_EQ(Najdi<QSpinBox>(&f, "BunkaSirkaSpin")->value(), 64);
    EXPECT_TRUE(Najdi<QPushButton>(&f, "BarvaDefPanel")->isVisible());
    Klik(&f, "StornoBtn");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(t.Nastaveni.BunkaSirka, 99);
    EXPECT_FALSE(t.Nastaveni.ZvyraznitDef);
    EXPECT_TRUE(t.Volani.empty());
}

}  // namespace
}  // namespace tabulon::testy
