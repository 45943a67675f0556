// The new-timetable wizard driven through its real step dialogs: every way
// out restores the record byte for byte; finishing saves and starts. Volani
// holds what the document announced and the Start request, in order: the
// steps announce what they stored, the wizard the problem it leaves behind.
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "dialogs/pruvodce_form.h"
#include "docasna_slozka.h"
#include "dialogy_pomocne.h"

namespace tabulon::testy {
namespace {

// The question each Storno asks while the wizard holds entered data; answered No, the wizard stays
// open.
constexpr const char* kOtazkaKonce =
    "Ukončením průvodce přijdete o všechna dosud zadaná data.\r\nOpravdu chcete pokračovat?";

// A script step that clicks the named button of the dialog it is handed.
std::function<void(QWidget*)> Klikni(const char* jmeno) {
    return [jmeno](QWidget* w) { Klik(w, QString::fromLatin1(jmeno)); };
}

class Pruvodce : public ::testing::Test {
protected:
    // Saves the school to skola.ini, then makes the live record differ from the file, with
    // PrvdKriz 33 against the file's 50, so every restore must bring back the live edits and not
    // re-read the file.
    void SetUp() override {
        docasna.emplace();
        slozka = docasna->Cesta();
        NaplnSkolu(t.Data);
        t.Nastaveni.JmSoubVstup = (slozka / "skola.ini").string();
        ASSERT_TRUE(t.Data.UlozVstup(t.Nastaveni.JmSoubVstup, TOddily::Vse()));
        t.Data.VstupUlozen = false;  // unsaved edits before the wizard: restored as they were
        t.V().PrvdKriz = 33;
        pred = t.V();
        // The colour chooser always answers no colour.
        f = std::make_unique<TPruvodceForm>(t.K, [](TBarva, QWidget*) { return std::nullopt; });
        // Cleared after the form is built, so only what the scripts cause is compared.
        t.Volani.clear();
    }
    // Destroys the temporary folder object; FailedSaveAtTheEnd calls SetUp and TearDown itself for
    // each of its rounds.
    void TearDown() override { docasna.reset(); }

    // Runs the wizard with the script; the wizard itself is the first modal.
    void Spust() { Spust(scenar); }
    // The script is armed before the wizard's own modal run, which returns only when the wizard
    // closes; afterwards the script must neither have stalled on a dialog it waited for nor have
    // steps left.
    void Spust(TScenar& s) {
        s.Spust();
        f->Spust();
        EXPECT_FALSE(s.Zaseknut()) << "stalled waiting for " << s.Cekal().toStdString() << "; last box: "
                                   << (t.Zpravy.Zpravy.empty() ? "" : t.Zpravy.Zpravy.back().Text);
        EXPECT_TRUE(s.Hotovo()) << "left waiting for " << s.Cekal().toStdString();
    }
    // The state every abandoned wizard must leave: the record equal to pred, still unsaved, five
    // days of eight hours, no Start requested, and the caption back on skola.ini.
    void Obnoveno() {
        EXPECT_TRUE(StejnyZaznam(pred, t.V()));
        EXPECT_FALSE(t.Data.VstupUlozen);
        EXPECT_EQ(t.Data.PocDnu, 5);
        EXPECT_EQ(t.Data.PocHod, 8);
        EXPECT_EQ(std::count(t.Volani.begin(), t.Volani.end(), "Start"), 0);
        EXPECT_EQ(t.Okno.Titulek, "Tabulon 3.1 - skola.ini");
    }

    std::optional<TDocasnaSlozka> docasna;
    std::filesystem::path slozka;
    TKontextTestu t;
    TVstupniData pred{};
    std::unique_ptr<TPruvodceForm> f;
    TScenar scenar;
};

// Creation alone switches the caption to the new name; the file name edit stays off until
// NactiVstupBox is checked.
TEST_F(Pruvodce, CreationSetsTheNewCaption) {
    EXPECT_EQ(t.Okno.Titulek, "Tabulon 3.1 - novy_rozvrh.ini");
    EXPECT_FALSE(Najdi<QCheckBox>(f.get(), "Krok3Box")->isEnabled());
    EXPECT_TRUE(Najdi<QCheckBox>(f.get(), "Krok4Box")->isEnabled());
    EXPECT_FALSE(Najdi<QLineEdit>(f.get(), "JmSoubEdit")->isEnabled());
}

TEST_F(Pruvodce, StornoOnTheStartPageChangesNothing) {
    scenar.Pak("TPruvodceForm", Klikni("StornoBtn"));
    Spust();
    Obnoveno();
    EXPECT_TRUE(t.Zpravy.Zpravy.empty());
    EXPECT_TRUE(t.Volani.empty());  // nothing changed, nothing to tell
}

TEST_F(Pruvodce, BackFromStepOneThenStornoYesRestores) {
    // In a step form OkBtn goes back a step and UlozBtn forward; here the group is renamed and OK
    // returns to the start page.
    scenar.Pak("TPruvodceForm", Klikni("OkBtn"))
        .Pak("TSkForm", [](QWidget* w) { Najdi<QLineEdit>(w, "SkEdit")->setText("Nová"); Klik(w, "OkBtn"); })
        .Pak("TPruvodceForm", [this](QWidget* w) {
            EXPECT_TRUE(f->RozpracovanaData());
            // The wizard's new problem, with one group, has replaced the school while the wizard
            // runs.
            EXPECT_EQ(t.V().PocSk, 1);  // the new problem, unfinished
            EXPECT_EQ(t.V().Skupina(1).Nazev.Str(), "Nová");
            t.Zpravy.Odpovedi = {TOdpoved::Ne};
            Klik(w, "StornoBtn");  // No: stays
            EXPECT_TRUE(w->isVisible());
            t.Zpravy.Odpovedi = {TOdpoved::Ano};
            Klik(w, "StornoBtn");
        });
    Spust();
    Obnoveno();
    // The question came once for the refused Storno and once for the accepted one.
    EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>(2, kOtazkaKonce));
    // The step's edit, then the problem put back.
    EXPECT_EQ(t.Volani, std::vector<std::string>(2, "Uloha"));
}

TEST_F(Pruvodce, BackThenForwardKeepsTheUnfinishedData) {
    scenar.Pak("TPruvodceForm", Klikni("OkBtn"))
        .Pak("TSkForm", [](QWidget* w) { Najdi<QLineEdit>(w, "SkEdit")->setText("Nová"); Klik(w, "OkBtn"); })
        .Pak("TPruvodceForm", Klikni("OkBtn"))
        .Pak("TSkForm", [](QWidget* w) {
            EXPECT_EQ(Najdi<QLineEdit>(w, "SkEdit")->text(), QStringLiteral("Nová"));
            Klik(w, "StornoBtn");  // the fake answers No
            // Storno refused, UlozBtn moves on to the teachers' step.
            Klik(w, "UlozBtn");
        })
        .Pak("TUcForm", [this](QWidget* w) {
            t.Zpravy.Odpovedi = {TOdpoved::Ano};
            // Escape in a step with Yes queued abandons the whole wizard.
            QTest::keyClick(w, Qt::Key_Escape);
        });
    Spust();
    Obnoveno();
    EXPECT_EQ(t.Volani, std::vector<std::string>(2, "Uloha"));
}

TEST_F(Pruvodce, AbandoningInStepFourRestoresEveryField) {
    // The problem is read from the file named in the edit, skola.ini, rather than built anew.
    Najdi<QCheckBox>(f.get(), "NactiVstupBox")->setChecked(true);
    scenar.Pak("TPruvodceForm", Klikni("OkBtn"))
        .Pak("TSkForm", Klikni("UlozBtn"))
        .Pak("TUcForm", Klikni("UlozBtn"))
        .Pak("TPrForm", Klikni("UlozBtn"))
        .Pak("TNastavForm", [this](QWidget* w) {
            EXPECT_EQ(t.V().PrvdKriz, 50);  // read from the file, not the live edit
            t.Zpravy.Odpovedi = {TOdpoved::Ano};
            // Closing the step's window with Yes queued abandons the wizard.
            w->close();
        });
    Spust();
    Obnoveno();
    EXPECT_EQ(t.Volani, std::vector<std::string>{"Uloha"});  // the file read, then put back: told once
}

TEST_F(Pruvodce, OptionalStepsOffAreSkippedBothWays) {
    // Steps four to seven off: saving in the subjects' step finishes, and going back from it lands
    // on the teachers' step.
    for (const char* k : {"Krok4Box", "Krok5Box", "Krok6Box", "Krok7Box"}) Najdi<QCheckBox>(f.get(), k)->setChecked(false);
    scenar.Pak("TPruvodceForm", Klikni("OkBtn"))
        .Pak("TSkForm", Klikni("UlozBtn"))
        .Pak("TUcForm", Klikni("UlozBtn"))
        .Pak("TPrForm", Klikni("OkBtn"))
        .Pak("TUcForm", Klikni("UlozBtn"))
        .Pak("TPrForm", [](QWidget* w) {
            Najdi<QLineEdit>(w, "TrEdit")->setText("Prima");
            Klik(w, "UlozBtn");
        });
    Spust();
    // Finished without saving: the new problem under novy_rozvrh with the old extension, in the old folder.
    EXPECT_EQ(t.Nastaveni.JmSoubVstup, (slozka / "novy_rozvrh.ini").string());
    EXPECT_FALSE(t.Data.VstupUlozen);
    EXPECT_EQ(t.V().PocTr, 1);
    EXPECT_EQ(t.V().Trida(1).Nazev.Str(), "Prima");
    // No display step, no start: the class entered, then the finished problem.
    EXPECT_EQ(t.Volani, std::vector<std::string>(2, "Uloha"));
    EXPECT_EQ(t.Okno.Titulek, "Tabulon 3.1 - novy_rozvrh.ini");
    // No file chooser was offered when finishing without a save.
    EXPECT_TRUE(t.Vyber.Volani.empty());
}

TEST_F(Pruvodce, FinishingSavesUnderTheChosenNameAndStarts) {
    const std::string cil = (slozka / "nova").string();
    // The chooser will answer the name nova with filter 1, which the saved file gets as .dat.
    t.Vyber.Volba = TVybranySoubor{cil, 1};
    scenar.Pak("TPruvodceForm", Klikni("OkBtn"))
        .Pak("TSkForm", Klikni("UlozBtn"))
        .Pak("TUcForm", [](QWidget* w) {
            Najdi<QLineEdit>(w, "UcEdit")->setText("Novák");
            // PridejBtn adds the typed teacher, so the saved problem has one teacher.
            Klik(w, "PridejBtn");
            Klik(w, "UlozBtn");
        })
        .Pak("TPrForm", Klikni("UlozBtn"))
        .Pak("TNastavForm", Klikni("UlozBtn"))
        .Pak("TVzhledForm", Klikni("DefaultBtn"));
    Spust();
    ASSERT_EQ(t.Vyber.Volani.size(), 1u);
    EXPECT_EQ(t.Vyber.Volani[0].Jmeno, (slozka / "novy_rozvrh").string());
    // The chooser is offered novy_rozvrh without extension in the old folder, with filter 2.
    EXPECT_EQ(t.Vyber.Volani[0].Filtr, 2);
    EXPECT_EQ(t.Nastaveni.JmSoubVstup, cil + ".dat");
    EXPECT_TRUE(std::filesystem::exists(cil + ".dat"));
    EXPECT_TRUE(t.Data.VstupUlozen);
    EXPECT_EQ(t.V().PocUc, 1);
    // The teacher, the display step, the saved problem, and only then the start.
    EXPECT_EQ(t.Volani, (std::vector<std::string>{"Uloha", "Nastaveni", "Uloha", "Start"}));
    EXPECT_EQ(t.Okno.Titulek, "Tabulon 3.1 - nova.dat");
}

TEST_F(Pruvodce, FailedSaveAtTheEnd) {
    for (TOdpoved ponechat : {TOdpoved::Ano, TOdpoved::Ne}) {
        // Each round rebuilds the fixture, the form, the record and the folder, and then clears
        // messages and announcements.
        SetUp();
        t.Zpravy.Zpravy.clear();
        t.Volani.clear();
        t.Zpravy.Odpovedi = {ponechat};  // the save is cancelled: keep the new data?
        TScenar sc;
        // With steps four and five off, UlozBtn in the subjects' step ends the wizard and leads to
        // the cancelled save.
        for (const char* k : {"Krok4Box", "Krok5Box"}) Najdi<QCheckBox>(f.get(), k)->setChecked(false);
        sc.Pak("TPruvodceForm", Klikni("OkBtn"))
            .Pak("TSkForm", Klikni("UlozBtn"))
            .Pak("TUcForm", Klikni("UlozBtn"))
            .Pak("TPrForm", Klikni("UlozBtn"));
        Spust(sc);
        EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>{"Chcete ponechat nově zadaná vstupní data?"});
        if (ponechat == TOdpoved::Ano) {
            EXPECT_EQ(t.Nastaveni.JmSoubVstup, (slozka / "novy_rozvrh.ini").string());
            EXPECT_EQ(t.V().PocSk, 1);
            EXPECT_FALSE(t.Data.VstupUlozen);
            // Keeping the data leaves the new problem unsaved under novy_rozvrh.ini and still
            // requests Start.
            EXPECT_EQ(t.Volani, (std::vector<std::string>{"Uloha", "Start"}));
        } else {
            Obnoveno();
            EXPECT_EQ(t.Volani, std::vector<std::string>{"Uloha"});  // restoring cancels the start
        }
        TearDown();
    }
}

TEST_F(Pruvodce, AnotherFileChosenAfterGoingBackIsReadAfresh) {
    // A second problem with three teachers in another file.
    TData jina;
    jina.Vstup.PocUc = 3;
    // The second file has three teachers against the school's five, so PocUc shows which file is
    // live.
    for (int u = 1; u <= 3; ++u) jina.Vstup.Ucitel(u).Nastav("U" + std::to_string(u));
    const std::string druhy = (slozka / "druha.dat").string();
    ASSERT_TRUE(jina.UlozVstup(druhy, TOddily::Vse()));

    QCheckBox* box = Najdi<QCheckBox>(f.get(), "NactiVstupBox");
    box->setChecked(true);
    t.Vyber.Volba = TVybranySoubor{druhy, 1};
    scenar.Pak("TPruvodceForm", Klikni("OkBtn"))
        .Pak("TSkForm", [](QWidget* w) { Najdi<QLineEdit>(w, "SkEdit")->setText("Změna"); Klik(w, "OkBtn"); })
        .Pak("TPruvodceForm", [this](QWidget* w) {
            EXPECT_EQ(t.V().PocUc, 5);  // the first file, with the unfinished edit
            // OtevriBtn offers the current file's name without extension; the chooser answers
            // druha.dat, which OK then reads in place of the unfinished data.
            Klik(w, "OtevriBtn");
            EXPECT_EQ(t.Vyber.Volani.back().Filtr, 2);
            EXPECT_EQ(t.Vyber.Volani.back().Jmeno, (slozka / "skola").string());
            Klik(w, "OkBtn");
        })
        .Pak("TSkForm", [this](QWidget* w) {
            EXPECT_EQ(t.V().PocUc, 3);
            // The group shows Skupina 1, not the edit Změna: the record is the one read from
            // druha.dat.
            EXPECT_EQ(Najdi<QLineEdit>(w, "SkEdit")->text(), QStringLiteral("Skupina 1"));
            t.Zpravy.Odpovedi = {TOdpoved::Ano};
            Klik(w, "StornoBtn");
        });
    Spust();
    // The backup was taken from the unfinished data, as they were when the other file was read.
    EXPECT_EQ(t.V().Skupina(1).Nazev.Str(), "Změna");
    EXPECT_EQ(t.V().PocUc, 5);
}

// Switching NactiVstupBox with unfinished data asks; with nothing queued the answer is No and the
// box switches back, while Yes drops the unfinished data and puts back pred.
TEST_F(Pruvodce, SwitchingTheSourceWithUnfinishedDataAsks) {
    QCheckBox* box = Najdi<QCheckBox>(f.get(), "NactiVstupBox");
    scenar.Pak("TPruvodceForm", Klikni("OkBtn"))
        .Pak("TSkForm", Klikni("OkBtn"))
        .Pak("TPruvodceForm", [this, box](QWidget* w) {
            box->click();  // No: switched back
            EXPECT_FALSE(box->isChecked());
            EXPECT_FALSE(Najdi<QLineEdit>(w, "JmSoubEdit")->isEnabled());
            EXPECT_TRUE(f->RozpracovanaData());
            t.Zpravy.Odpovedi = {TOdpoved::Ano};
            box->click();
            EXPECT_TRUE(box->isChecked());
            EXPECT_TRUE(Najdi<QLineEdit>(w, "JmSoubEdit")->isEnabled());
            EXPECT_FALSE(f->RozpracovanaData());
            EXPECT_TRUE(StejnyZaznam(pred, t.V()));
            Klik(w, "StornoBtn");  // nothing unfinished: no question
        });
    Spust();
    Obnoveno();
    EXPECT_EQ(t.Volani, std::vector<std::string>{"Uloha"});
    EXPECT_EQ(Texty(t.Zpravy),
              std::vector<std::string>(2, "Provedením této volby ztratíte všechna dosud zadaná data.\r\n"
                                          "Opravdu chcete pokračovat?"));
}

// A missing file and a version 2.1 file are each refused with their message; the wizard stays open
// and the record and its unsaved state are untouched.
TEST_F(Pruvodce, MissingAndUnreadableSourceFiles) {
    QCheckBox* box = Najdi<QCheckBox>(f.get(), "NactiVstupBox");
    box->setChecked(true);
    QLineEdit* edit = Najdi<QLineEdit>(f.get(), "JmSoubEdit");
    edit->setText(QString::fromStdString((slozka / "neni.ini").string()));
    f->show();
    f->OkBtnClick();
    EXPECT_TRUE(f->isVisible());
    std::ofstream((slozka / "spatny.ini").string()) << "[POCTY]\r\nVerze=2.1\r\n";
    edit->setText(QString::fromStdString((slozka / "spatny.ini").string()));
    f->OkBtnClick();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Texty(t.Zpravy), (std::vector<std::string>{"Zadaný soubor neexistuje!",
                                                          "Špatná verze souboru! Vstupní soubor musí mít verzi 3.x."}));
    // The version message is a plain box.
    EXPECT_EQ(t.Zpravy.Zpravy[1].Druh, TDruhZpravy::Prosta);
    EXPECT_TRUE(StejnyZaznam(pred, t.V()));
    EXPECT_FALSE(t.Data.VstupUlozen);
    f->hide();
}

// A whole problem under a name of neither format is refused by name, as at
// start-up and in the open flow; it was once read as an .ini file.
TEST_F(Pruvodce, ASourceOfNeitherFormatIsRefusedByName) {
    // A copy of the valid skola.ini under .txt: its content could be read, so only the name
    // refuses it.
    std::filesystem::copy_file(slozka / "skola.ini", slozka / "skola.txt");
    Najdi<QCheckBox>(f.get(), "NactiVstupBox")->setChecked(true);
    const std::string jmeno = (slozka / "skola.txt").string();
    Najdi<QLineEdit>(f.get(), "JmSoubEdit")->setText(QString::fromStdString(jmeno));
    f->show();
    f->OkBtnClick();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Texty(t.Zpravy), std::vector<std::string>{"Neznámý typ souboru.\r\nSoubor: " + jmeno +
                                                         "\r\nVstupní data lze číst a ukládat jen v souborech "
                                                         "s příponou .dat nebo .ini."});
    EXPECT_TRUE(StejnyZaznam(pred, t.V()));
    EXPECT_FALSE(t.Data.VstupUlozen);
    f->hide();
}

}  // namespace
}  // namespace tabulon::testy
