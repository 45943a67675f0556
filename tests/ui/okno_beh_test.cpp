// The search from the window: run states and their controls, checks before
// a start, pause and resume, stop, restart, the information window, closing.
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>

#include <cstring>
#include <vector>

#include "bez_vlaken.h"
#include "ga/ga.h"
#include "ga/stavove_texty.h"
#include "okno_fixture.h"
#include "ui/info_form.h"

namespace tabulon::testy {
namespace {

class BehTest : public OknoTest {
protected:
    void SetUp() override {
        KopirujVzor();
        Konfig("[VZHLED]\r\nZobrazitInfo=0\r\nDotazUlozitVystup=0\r\nDotazUlozitVstup=0\r\n");
        Otevri();
    }
    // Enabled state of the controls of the run-state table, in its order.
    std::vector<bool> Ovladani() {
        std::vector<bool> v;
        // The toolbar's buttons (first) and the menu's items share their actions.
        const std::pair<const char*, bool> ovladani[] = {
            {"MG_start", true},        {"MG_start", false},       {"MG_pauza", true},     {"MG_pauza", false},
            {"MG_stop", true},         {"MG_stop", false},        {"MG_restart", false},  {"MS_novy", true},
            {"MS_novy", false},        {"MS_otevrivstup", true},  {"MS_otevrivstup", false}, {"MS_ulozvstup", true},
            {"MS_ulozvstup", false}};
        for (const auto& [j, tlacitko] : ovladani) v.push_back(tlacitko ? Tlacitko(j).isEnabled() : A(j).isEnabled());
        // Always on.
        for (const char* j : {"MS_ulozvstupjako", "MS_otevrivystup", "MS_ulozvystup", "MS_ulozvystupjako",
                              "MS_export", "MS_konec", "MZ_info", "MH_napov", "MH_about"})
            EXPECT_TRUE(A(j).isEnabled()) << j;
        return v;
    }
    const std::vector<bool> klid{true, true, false, false, false, false, false, true, true, true, true, true, true};
    const std::vector<bool> bezi{false, false, true, true, true, true, true, false, false, false, false, false, false};
    const std::vector<bool> pauza{true, true, false, false, true, true, true, false, false, false, false, false, false};
};

TEST_F(BehTest, StartAzDoKonceAStavyOvladani) {
    // Long enough to be looked at while running, short enough to end by itself.
    KratkeHledani(40);
    okno->Data().Vstup.PocJed = 300;
    EXPECT_EQ(Ovladani(), klid);
    A("MG_start").trigger();
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Bezi);
    EXPECT_TRUE(okno->Dokument().BehNedokoncen());
    EXPECT_EQ(Ovladani(), bezi);
    ASSERT_TRUE(CekejNaKonec());
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Dokonceno);
    EXPECT_EQ(Ovladani(), klid);
    EXPECT_TRUE(okno->TextPanelu(1).startsWith(" Nejlepší nalezené řešení   >>   Těžkých konfliktů: "))
        << okno->TextPanelu(1).toStdString();
    EXPECT_FALSE(okno->Dokument().TabulkyPrazdne());
    EXPECT_FALSE(okno->Data().VystupUlozen);
    EXPECT_EQ(okno->findChild<QProgressBar*>("UkPrubehu")->value(), 0);
    // Start after a finished search releases it and starts the next one.
    KratkeHledani(5000);
    A("MG_start").trigger();
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Bezi);
    // The grids and the status of the finished search were cleared first.
    EXPECT_FALSE(okno->TextPanelu(1).startsWith(" Nejlepší"));
    A("MG_stop").trigger();
}

// The system gives no thread for the search: a message, and the window goes
// on idle with its problem (the program once ended there).
TEST_F(BehTest, StartWithoutAThreadShowsTheReasonAndStaysIdle) {
    KratkeHledani();
    const auto vstup = okno->Data().Vstup;
    {
        TBezVlaken bezVlaken;
        A("MG_start").trigger();
    }
    ASSERT_EQ(zpravy.Zpravy.size(), 1u);
    EXPECT_EQ(zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba);
    EXPECT_EQ(zpravy.Zpravy[0].Text, kChybaVlakna);
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Klid);
    EXPECT_FALSE(okno->Dokument().BehNedokoncen());
    EXPECT_EQ(Ovladani(), klid);
    EXPECT_EQ(std::memcmp(&vstup, &okno->Data().Vstup, sizeof vstup), 0);
    // With threads again, Start starts (a search this short may be over already).
    A("MG_start").trigger();
    EXPECT_NE(okno->Rizeni().Stav(), TStavBehu::Klid);
    ASSERT_TRUE(CekejNaKonec());
    EXPECT_EQ(zpravy.Zpravy.size(), 1u);
}

TEST_F(BehTest, TridaKteraSeNevejdeStartOdmitne) {
    auto& v = okno->Data().Vstup;
    v.Trida(1).Predmet(1).Tydne = 90;
    A("MG_start").trigger();
    ASSERT_EQ(zpravy.Zpravy.size(), 1u);
    EXPECT_EQ(zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba);
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Klid);
    EXPECT_EQ(Ovladani(), klid);
    EXPECT_TRUE(okno->Dokument().TabulkyPrazdne());
}

TEST_F(BehTest, VarovaniAnoSpustiNeNespusti) {
    KratkeHledani();
    // One teacher for every subject of every class: overloaded.
    auto& v = okno->Data().Vstup;
    for (int t = 1; t <= v.PocTr; ++t)
        for (int s = 1; s <= 20; ++s)
            if (v.Trida(t).Predmet(s).Uc != 0) v.Trida(t).Predmet(s).Uc = 1;
    zpravy.Odpovedi = {TOdpoved::Ne};
    A("MG_start").trigger();
    ASSERT_FALSE(zpravy.Zpravy.empty());
    EXPECT_EQ(zpravy.Zpravy[0].Druh, TDruhZpravy::Potvrzeni);
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Klid);

    zpravy.Zpravy.clear();
    zpravy.Odpovedi = {TOdpoved::Ano, TOdpoved::Ano};
    A("MG_start").trigger();
    EXPECT_NE(okno->Rizeni().Ga(), nullptr);  // started (a short search may be over already)
    ASSERT_TRUE(CekejNaKonec());

    // With the warnings off nothing is asked.
    A("MZ_chyby").trigger();
    zpravy.Zpravy.clear();
    A("MG_start").trigger();
    EXPECT_TRUE(zpravy.Zpravy.empty());
    ASSERT_TRUE(CekejNaKonec());
}

TEST_F(BehTest, PauzaAPokracovaniSPrubehemIBezNej) {
    for (bool prubeh : {true, false}) {
        SCOPED_TRACE(prubeh);
        okno->Nastaveni().PrubehReseni = prubeh;
        A("MZ_prubeh_res").setChecked(prubeh);
        KratkeHledani(5000);
        A("MG_start").trigger();
        QTest::qWait(100);
        A("MG_pauza").trigger();
        EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Pozastaveno);
        EXPECT_EQ(Ovladani(), pauza);
        // The grids show the current run's best, whatever PrubehReseni says.
        EXPECT_FALSE(okno->Dokument().TabulkyPrazdne());
        EXPECT_FALSE(okno->Rozvrhy().Tab1.Text(2, 1).empty() && okno->Rozvrhy().Tab1.Text(2, 2).empty());
        const TRozvrhy ukazane = okno->Rozvrhy();
        QTest::qWait(100);
        EXPECT_TRUE(okno->Rozvrhy() == ukazane);  // parked: nothing changes

        zpravy.Zpravy.clear();
        A("MG_start").trigger();  // resume: no prompt, no check
        EXPECT_TRUE(zpravy.Zpravy.empty());
        EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Bezi);
        EXPECT_EQ(Ovladani(), bezi);
        if (!prubeh) {
            EXPECT_TRUE(okno->Dokument().TabulkyPrazdne());
            EXPECT_EQ(okno->Rozvrhy().Tab1.Text(2, 1), "");
        }
        A("MG_stop").trigger();
        EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Klid);
    }
}

TEST_F(BehTest, StopBezicihoDokonciKonecBehuPredNavratem) {
    KratkeHledani(5000);
    A("MG_start").trigger();
    QTest::qWait(200);
    ASSERT_EQ(okno->Rizeni().Stav(), TStavBehu::Bezi);
    ZobrazovatInfo();
    bool infoVidel = false;
    QString tezkych;
    PriModalnim<TInfoForm>([&](TInfoForm* f) {
        infoVidel = true;
        tezkych = f->findChild<QLabel*>("Label8")->text();
        f->accept();
    });
    A("MG_stop").trigger();
    // Stop returned: the controls are idle, the search is gone, its end was shown.
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Klid);
    EXPECT_FALSE(okno->Dokument().BehNedokoncen());
    EXPECT_EQ(Ovladani(), klid);
    EXPECT_TRUE(infoVidel);
    EXPECT_TRUE(okno->TextPanelu(1).startsWith(" Nejlepší nalezené řešení   >>   Těžkých konfliktů: " + tezkych))
        << okno->TextPanelu(1).toStdString();
}

TEST_F(BehTest, StopPozastavenehoUkazeJehoReseniASvoje) {
    KratkeHledani(5000);
    A("MG_start").trigger();
    QTest::qWait(300);
    A("MG_pauza").trigger();
    ASSERT_EQ(okno->Rizeni().Stav(), TStavBehu::Pozastaveno);
    ZobrazovatInfo();
    const TJedinec prvni = okno->Rizeni().Ga()->Prvni();
    const TRozvrhy ukazane = okno->Rozvrhy();
    QString tezkych, lehkych, beh;
    PriModalnim<TInfoForm>([&](TInfoForm* f) {
        tezkych = f->findChild<QLabel*>("Label8")->text();
        lehkych = f->findChild<QLabel*>("Label9")->text();
        beh = f->findChild<QLabel*>("Label6")->text();
        f->accept();
    });
    A("MG_stop").trigger();
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Klid);
    EXPECT_EQ(Ovladani(), klid);
    const auto vaha = okno->Nastaveni().VahaTezkych();
    EXPECT_EQ(okno->TextPanelu(1), QStr(TextVysledku(prvni, vaha)));
    EXPECT_EQ(tezkych, QString::number(prvni.Tezke / vaha));
    EXPECT_EQ(lehkych, prvni.Tezke == 0 ? QString::number(prvni.Lehke) : QString("-"));
    // Still in its only run: the figures are those of the solution shown.
    EXPECT_EQ(beh, "1.");
    EXPECT_TRUE(okno->Rozvrhy() == ukazane);  // not redrawn
}

TEST_F(BehTest, RestartNemeniStavOvladani) {
    KratkeHledani(5000);
    A("MG_start").trigger();
    A("MG_restart").trigger();
    EXPECT_EQ(Ovladani(), bezi);
    QTest::qWait(100);
    A("MG_pauza").trigger();
    A("MG_restart").trigger();
    EXPECT_EQ(Ovladani(), pauza);
    A("MG_start").trigger();
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Bezi);
    A("MG_stop").trigger();
}

TEST_F(BehTest, ZapnutiPrubehuBehemHledaniHnedKresli) {
    Bez(&TNastaveni::PrubehReseni);
    A("MZ_prubeh_res").setChecked(false);
    KratkeHledani(5000);
    A("MG_start").trigger();
    QTest::qWait(100);
    EXPECT_TRUE(okno->Dokument().TabulkyPrazdne());
    A("MZ_prubeh_res").trigger();
    EXPECT_FALSE(okno->Dokument().TabulkyPrazdne());
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Bezi);
    A("MZ_prubeh_res").trigger();
    EXPECT_TRUE(okno->Dokument().TabulkyPrazdne());
    EXPECT_EQ(okno->Rozvrhy().Tab1.Text(2, 1), "");
    A("MG_stop").trigger();
}

TEST_F(BehTest, ZavreniBehemHledaniIPauzyUkonciHledani) {
    for (bool pauza : {false, true}) {
        KratkeHledani(5000);
        A("MG_start").trigger();
        QTest::qWait(100);
        if (pauza) A("MG_pauza").trigger();
        EXPECT_TRUE(okno->close());
        EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Klid);
        okno.reset();  // FormDestroy: the settings are written, nothing reads freed data
        EXPECT_FALSE(Obsah("config.ini").empty());
        Otevri();
    }
}

TEST_F(BehTest, InformaceSeZaskrtnutymBoxemVypneDalsiZobrazeni) {
    KratkeHledani();
    okno->Nastaveni().ZobrazitInfo = true;
    A("MZ_info").setChecked(true);
    int zobrazeno = 0;
    PriModalnim<TInfoForm>([&](TInfoForm* f) {
        ++zobrazeno;
        f->findChild<QCheckBox*>("NezobrazBox")->setChecked(true);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    A("MG_start").trigger();
    ASSERT_TRUE(CekejNaKonec());
    EXPECT_EQ(zobrazeno, 1);
    EXPECT_FALSE(A("MZ_info").isChecked());
    EXPECT_FALSE(okno->Nastaveni().ZobrazitInfo);
    A("MG_start").trigger();
    ASSERT_TRUE(CekejNaKonec());
    QTest::qWait(100);
    EXPECT_EQ(zobrazeno, 1);
}

// "Don't show again" is the document's setting: the menu's mark follows the
// information window's box through the document's announcement and the box
// follows the menu, while a paused search being stopped keeps the grids it
// drew (an announcement of the setting alone must not redraw them).
TEST_F(BehTest, InfoChoiceReachesMenuMarkThroughDocument) {
    KratkeHledani(5000);
    A("MG_start").trigger();
    QTest::qWait(300);
    A("MG_pauza").trigger();
    ASSERT_EQ(okno->Rizeni().Stav(), TStavBehu::Pozastaveno);
    A("MZ_info").trigger();
    ASSERT_TRUE(okno->Nastaveni().ZobrazitInfo);
    std::vector<TZmeny> oznameno;
    bool boxNaZacatku = true, znackaZaskrtnuto = true, znackaOdskrtnuto = false, boxPoMenu = false;
    PriModalnim<TInfoForm>([&](TInfoForm* f) {
        auto* box = f->findChild<QCheckBox*>("NezobrazBox");
        boxNaZacatku = box->isChecked();
        const auto spojeni = QObject::connect(&okno->Dokument(), &TDokument::Zmeneno,
                                              [&](TZmeny co) { oznameno.push_back(co); });
        box->setChecked(true);
        znackaZaskrtnuto = A("MZ_info").isChecked();
        box->setChecked(false);
        znackaOdskrtnuto = A("MZ_info").isChecked();
        A("MZ_info").trigger();
        boxPoMenu = box->isChecked();
        QObject::disconnect(spojeni);
        f->accept();
    });
    A("MG_stop").trigger();
    EXPECT_FALSE(boxNaZacatku);
    EXPECT_FALSE(znackaZaskrtnuto);
    EXPECT_TRUE(znackaOdskrtnuto);
    EXPECT_TRUE(boxPoMenu);
    EXPECT_FALSE(okno->Nastaveni().ZobrazitInfo);
    EXPECT_FALSE(A("MZ_info").isChecked());
    EXPECT_EQ(oznameno, (std::vector<TZmeny>(3, TZmena::Nastaveni)));
}

TEST(InfoForm, Udaje) {
    struct Pripad {
        TUdajeReseni u;
        const char* tezke;
        const char* lehke;
        const char* doba;
    } pripady[] = {
        {{3, 17, std::chrono::milliseconds(65000), 0, 4, 10}, "0", "4", "0:01:05"},
        {{1, 2, std::chrono::milliseconds(3723000), 30, 9, 10}, "3", "-", "1:02:03"},
        {{1, 2, std::chrono::milliseconds(10), 7, 9, 0}, "7", "-", "0:00:00"},  // weight 0 read as 1
    };
    for (const auto& p : pripady) {
        TInfoForm f(p.u, {});
        EXPECT_EQ(f.windowTitle(), "Tabulon - informace");
        EXPECT_EQ(f.findChild<QLabel*>("Label6")->text(), QString::number(p.u.NejBeh) + ".");
        EXPECT_EQ(f.findChild<QLabel*>("Label7")->text(), QString::number(p.u.NejGen) + ".");
        EXPECT_EQ(f.findChild<QLabel*>("Label8")->text(), p.tezke);
        EXPECT_EQ(f.findChild<QLabel*>("Label9")->text(), p.lehke);
        EXPECT_EQ(f.findChild<QLabel*>("Label11")->text(), p.doba);
    }
}

}  // namespace
}  // namespace tabulon::testy
