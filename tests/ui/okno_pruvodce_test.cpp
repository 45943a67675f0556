// A whole school entered from nothing through the wizard in the real window,
// saved, solved; the saved file read back by tabulon-cli and the solved
// class timetables looked at.
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>

#include "dialogy_pomocne.h"
#include "okno_fixture.h"
#include "spust_cli.h"
#include "dialogs/dialogy.h"

namespace tabulon::testy {
namespace {

// A missing field is skipped rather than failing here; the text is read as UTF-8, so accented
// names arrive intact.
void Text(QWidget* w, const char* jmeno, const char* text) {
    if (auto* e = Najdi<QLineEdit>(w, QString::fromLatin1(jmeno))) e->setText(QString::fromUtf8(text));
}
void Vyber(QWidget* w, const QString& jmeno, int index) {
    if (auto* c = Najdi<QComboBox>(w, jmeno)) c->setCurrentIndex(index);
}
void Cislo(QWidget* w, const QString& jmeno, int hodnota) {
    if (auto* s = Najdi<QSpinBox>(w, jmeno)) s->setValue(hodnota);
}
// One ordinary or fixed subject slot of the class shown.
void Predmet(QWidget* w, int s, const char* nazev, int uc, int delka, int tydne) {
    // Field names carry the slot number, so slot 21 addresses PrNazev21, PrUc21, PrDelka21 and
    // PrTydne21. The name is read as Latin-1, unlike Text, and the field is dereferenced without a
    // check.
    Najdi<QLineEdit>(w, QStringLiteral("PrNazev%1").arg(s))->setText(QString::fromLatin1(nazev));
    Vyber(w, QStringLiteral("PrUc%1").arg(s), uc);
    Cislo(w, QStringLiteral("PrDelka%1").arg(s), delka);
    Cislo(w, QStringLiteral("PrTydne%1").arg(s), tydne);
}

// Cells of the class grid that name the subject.
int Bunek(const TTabulka& t, const std::string& nazev) {
    // Column 0 is left out because the loop starts at 1. A match is a substring, so a cell counts
    // once however often the name appears in it.
    int n = 0;
    for (int r = 0; r < t.Radku(); ++r)
        for (int c = 1; c < TTabulka::kSloupcu; ++c)
            if (t.Text(r, c).find(nazev) != std::string::npos) ++n;
    return n;
}

class PruvodceOkna : public OknoTest {};

TEST_F(PruvodceOkna, ASchoolEnteredThroughTheWizardIsSavedAndSolved) {
    // With the prompts and error warnings off, no message box interrupts the chain of wizard
    // forms.
    Konfig("[VZHLED]\r\nZobrazitInfo=0\r\nDotazUlozitVystup=0\r\nDotazUlozitVstup=0\r\nUpozornitNaChyby=0\r\n");
    Otevri(true, PrikazyDialogu());
    const std::string soubor = Cesta("skola.ini").string();
    // The next file dialog answers with this path, so the wizard's save lands in the test folder.
    vyber.Volba = TVybranySoubor{soubor, 2};

    // Each Pak step names a form class and what to do once that form is shown. Spust arms the
    // chain before MS_novy is triggered, so the steps run as the forms appear.
    TScenar sc;
    sc.Pak("TPruvodceForm", [](QWidget* w) { Klik(w, "OkBtn"); })
        .Pak("TSkForm", [](QWidget* w) {
            Text(w, "SkEdit", "Nižší");
            Klik(w, "PridejBtn");
            Text(w, "SkEdit", "Vyšší");
            Vyber(w, "KonVyucHodBox", 5);  // hours 1..6
            Klik(w, "UlozBtn");
        })
        .Pak("TUcForm", [](QWidget* w) {
            for (const char* u : {"Nová", "Král", "Malá"}) {
                Text(w, "UcEdit", u);
                Klik(w, "PridejBtn");
            }
            Klik(w, "UlozBtn");
        })
        .Pak("TPrForm", [](QWidget* w) {
            Text(w, "TrEdit", "1.A");
            Predmet(w, 1, "Mat", 1, 1, 4);
            Predmet(w, 2, "Tel", 2, 2, 1);  // a double lesson
            Predmet(w, 21, "Inf", 3, 1, 1);  // fixed: Tuesday, 3rd hour
            // The combo index is the day and hour number itself: indices 2 and 3 come back from
            // show as "den 2, od 3. hodiny".
            Vyber(w, "PrDen21", 2);
            Vyber(w, "PrHod21", 3);
            Klik(w, "PridejBtn");
            Text(w, "TrEdit", "2.A");
            // The group index is zero-based: index 1 is shown as "skupina 2".
            Vyber(w, "SkBox", 1);
            Predmet(w, 1, "Fyz", 3, 1, 3);
            Predmet(w, 2, "Bio", 1, 1, 2);
            Klik(w, "UlozBtn");
        })
        .Pak("TNastavForm", [](QWidget* w) {
            // One run of 60 generations with 30 individuals keeps the search short. show reports
            // these values as "běhů 1, generací 60, jedinců 30".
            Cislo(w, "PocOpakSpin", 1);
            Cislo(w, "PocGenSpin", 60);
            Cislo(w, "PocJedSpin", 30);
            Klik(w, "UlozBtn");
        })
        .Pak("TVzhledForm", [](QWidget* w) { Klik(w, "DefaultBtn"); });
    sc.Spust();
    A("MS_novy").trigger();
    // Zaseknut reports a step that waited in vain. Hotovo reports that every step ran.
    EXPECT_FALSE(sc.Zaseknut()) << "stalled waiting for " << sc.Cekal().toStdString();
    ASSERT_TRUE(sc.Hotovo()) << "left waiting for " << sc.Cekal().toStdString();

    // Saved under the chosen name, and the search started on it.
    EXPECT_EQ(okno->Nastaveni().JmSoubVstup, soubor);
    EXPECT_TRUE(okno->Data().VstupUlozen);
    // The title is the file's name plus the [*] placeholder that Qt replaces with the modified
    // mark.
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("skola.ini[*]"));
    // A state other than Klid means saving the wizard's data also started the search.
    ASSERT_NE(okno->Rizeni().Stav(), TStavBehu::Klid);
    ASSERT_TRUE(CekejNaKonec());
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Dokonceno);
    EXPECT_TRUE(okno->TextPanelu(1).contains(QStringLiteral("Těžkých konfliktů: 0")))
        << okno->TextPanelu(1).toStdString();

    // The weekly hours follow from the slots. For 1.A that is Mat 4 + Tel 1×2 + Inf 1 = 7; for 2.A
    // it is Fyz 3 + Bio 2 = 5.
    const TBehCli show = SpustCli({"show", soubor});
    ASSERT_EQ(show.Kod, 0) << show.Err;
    for (const char* radek : {"Skupin: 2, vyučujících: 3, tříd: 2", "1. Nižší", "2. Vyšší", "dny 1–5, hodiny 1–6",
                              "1. Nová", "2. Král", "3. Malá", "1.A (skupina 1), hodin týdně: 7",
                              "2.A (skupina 2), hodin týdně: 5", "délka 2, týdně 1", "den 2, od 3. hodiny",
                              "běhů 1, generací 60, jedinců 30"})
        EXPECT_NE(show.Out.find(radek), std::string::npos) << radek << "\n" << show.Out;

    // Every lesson placed once in the class timetables: a double lesson
    // fills two cells.
    const TTabulka& tab = okno->Rozvrhy().Tab1;
    // Each count is weekly lessons times length: Tel is one lesson of length 2, so it fills 2
    // cells.
    EXPECT_EQ(Bunek(tab, "Mat"), 4);
    EXPECT_EQ(Bunek(tab, "Tel"), 2);
    EXPECT_EQ(Bunek(tab, "Inf"), 1);
    EXPECT_EQ(Bunek(tab, "Fyz"), 3);
    EXPECT_EQ(Bunek(tab, "Bio"), 2);
}

}  // namespace
}  // namespace tabulon::testy
