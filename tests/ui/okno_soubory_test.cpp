// File commands of the window: the save prompts on every path, the timetable
// save refused on empty grids, a hand-edited cell reaching file and page.
#include <QAbstractItemModelTester>
#include <QPlainTextEdit>
#include <QTableView>

#include "model/vystup.h"
#include "okno_fixture.h"
#include "ui/model_tabulky.h"

namespace tabulon::testy {
namespace {

// These are the exact prompt texts, CRLF included, as the message stub records them.
constexpr const char* kDotazVstup = "Vstupní data nejsou uložena.\r\nChcete je nejprve uložit?";
constexpr const char* kDotazVystup = "Rozvrhy nejsou uloženy.\r\nChcete je nejprve uložit?";

// SetUp opens the window with a wizard stub that only counts its calls. This lets a test tell
// whether a New command got past its prompts.
class SouboryTest : public OknoTest {
protected:
    int pruvodce = 0;
    void SetUp() override {
        KopirujVzor();
        Konfig("[VZHLED]\r\nZobrazitInfo=0\r\n");
        Otevri(true, Pruvodce([this] { ++pruvodce; }));
        KratkeHledani();
    }
    // Timetables in the grids, not yet saved.
    void Vygeneruj() {
        A("MG_start").trigger();
        ASSERT_TRUE(CekejNaKonec());
        ASSERT_FALSE(okno->Dokument().TabulkyPrazdne());
    }
    // Counts the file dialogs that were save dialogs; each Yes to a prompt opens one.
    int Ulozeni() const {
        int n = 0;
        for (const auto& v : vyber.Volani) n += !v.Otevrit;
        return n;
    }
    // Counts open dialogs, including the one a command opens for its own file after its prompts
    // pass.
    int Otevreni() const {
        int n = 0;
        for (const auto& v : vyber.Volani) n += v.Otevrit;
        return n;
    }
};

TEST_F(SouboryTest, DotazyNaUlozeniPredPrikazy) {
    enum Prikaz { Novy, OtevriVstup, OtevriVystup, Start, Zavri };
    // Each row is one command and the answers queued for its prompts. For example, Novy with Ano
    // but no chosen file cancels the save dialog, so the command stops before the timetable
    // prompt. Zavri with Ano then Ne saves once and still closes. OtevriVystup and Start ask only
    // about the timetables.
    const struct {
        Prikaz prikaz;
        std::vector<TOdpoved> odpovedi;
        std::vector<const char*> dotazy;
        int ulozeni;  // save-as dialogs opened by a Yes
        // Whether the command went on after its prompts.
        bool pokracoval;
        bool vybrano = false;  // those dialogs choose a file (else they are cancelled)
    } pripady[] = {
        {Novy, {TOdpoved::Ano, TOdpoved::Ano}, {kDotazVstup, kDotazVystup}, 2, true, true},
        {Novy, {TOdpoved::Ano}, {kDotazVstup}, 1, false},
        {Novy, {TOdpoved::Ne, TOdpoved::Ano}, {kDotazVstup, kDotazVystup}, 1, false},
        {Novy, {TOdpoved::Ne, TOdpoved::Ne}, {kDotazVstup, kDotazVystup}, 0, true},
        {Novy, {TOdpoved::Storno}, {kDotazVstup}, 0, false},
        {Novy, {TOdpoved::Ne, TOdpoved::Storno}, {kDotazVstup, kDotazVystup}, 0, false},
        {OtevriVstup, {TOdpoved::Ano, TOdpoved::Ano}, {kDotazVstup, kDotazVystup}, 2, true, true},
        {OtevriVstup, {TOdpoved::Ano}, {kDotazVstup}, 1, false},
        {OtevriVstup, {TOdpoved::Ne, TOdpoved::Ano}, {kDotazVstup, kDotazVystup}, 1, false},
        {OtevriVstup, {TOdpoved::Ne, TOdpoved::Ne}, {kDotazVstup, kDotazVystup}, 0, true},
        {OtevriVstup, {TOdpoved::Storno}, {kDotazVstup}, 0, false},
        {OtevriVstup, {TOdpoved::Ne, TOdpoved::Storno}, {kDotazVstup, kDotazVystup}, 0, false},
        {OtevriVystup, {TOdpoved::Ano}, {kDotazVystup}, 1, true, true},
        {OtevriVystup, {TOdpoved::Ano}, {kDotazVystup}, 1, false},
        {OtevriVystup, {TOdpoved::Ne}, {kDotazVystup}, 0, true},
        {OtevriVystup, {TOdpoved::Storno}, {kDotazVystup}, 0, false},
        {Start, {TOdpoved::Ano}, {kDotazVystup}, 1, true, true},
        {Start, {TOdpoved::Ano}, {kDotazVystup}, 1, false},
        {Start, {TOdpoved::Ne}, {kDotazVystup}, 0, true},
        {Start, {TOdpoved::Storno}, {kDotazVystup}, 0, false},
        {Zavri, {TOdpoved::Ano, TOdpoved::Ne}, {kDotazVstup, kDotazVystup}, 1, true, true},
        {Zavri, {TOdpoved::Ano}, {kDotazVstup}, 1, false},
        {Zavri, {TOdpoved::Ne, TOdpoved::Ano}, {kDotazVstup, kDotazVystup}, 1, false},
        {Zavri, {TOdpoved::Storno}, {kDotazVstup}, 0, false},
        {Zavri, {TOdpoved::Ne, TOdpoved::Storno}, {kDotazVstup, kDotazVystup}, 0, false},
    };
    // Filled grids are needed for the timetable prompt to appear at all.
    Vygeneruj();
    int i = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(i++);
        // Both flags are reset each time because a save in the previous case may have set them.
        okno->Data().VstupUlozen = false;
        okno->Data().VystupUlozen = false;
        zpravy.Zpravy.clear();
        // Answers are handed out in order, one per prompt shown.
        zpravy.Odpovedi.assign(p.odpovedi.begin(), p.odpovedi.end());
        vyber.Volani.clear();
        // The save dialogs choose a file when the case says so; every other
        // dialog (the command's own open dialog too) is cancelled.
        vyber.Odpovedi.clear();
        // One chosen file per expected save, so every save dialog in the case succeeds.
        if (p.vybrano)
            for (int u = 0; u < p.ulozeni; ++u) vyber.Odpovedi.push_back(TVybranySoubor{Cesta("ulozeno").string(), 1});
        pruvodce = 0;
        bool pokracoval = false;
        switch (p.prikaz) {
            case Novy:
                A("MS_novy").trigger();
                // The wizard stub runs only if the New command got through its prompts.
                pokracoval = pruvodce == 1;
                break;
            case OtevriVstup:
                A("MS_otevrivstup").trigger();
                pokracoval = Otevreni() == 1;
                break;
            case OtevriVystup:
                A("MS_otevrivystup").trigger();
                pokracoval = Otevreni() == 1;
                break;
            case Start:
                A("MG_start").trigger();
                // The short search may already have finished by this point, so Dokonceno also
                // counts as having started.
                pokracoval = okno->Rizeni().Stav() == TStavBehu::Bezi || okno->Rizeni().Stav() == TStavBehu::Dokonceno;
                // The search is stopped and awaited so that the next case begins idle.
                if (okno->Rizeni().Stav() == TStavBehu::Bezi) A("MG_stop").trigger();
                EXPECT_TRUE(CekejNaKonec());
                break;
            case Zavri:
                // close() returns false when a prompt's answer refuses the close.
                pokracoval = okno->close();
                break;
        }
        std::vector<std::string> ocekavane(p.dotazy.begin(), p.dotazy.end());
        EXPECT_EQ(zpravy.Texty(), ocekavane);
        EXPECT_EQ(Ulozeni(), p.ulozeni);
        EXPECT_EQ(pokracoval, p.pokracoval);
        if (p.prikaz == Zavri && pokracoval) {
            // A closed window comes back for the next case.
            okno.reset();
            Otevri(true, Pruvodce([this] { ++pruvodce; }));
            KratkeHledani();
            // The new window needs filled grids again for its timetable prompt.
            Vygeneruj();
        }
    }
    // With both prompts switched off nothing is asked.
    A("MZ_ulozvstup").trigger();
    A("MZ_ulozvystup").trigger();
    okno->Data().VstupUlozen = false;
    okno->Data().VystupUlozen = false;
    zpravy.Zpravy.clear();
    A("MS_novy").trigger();
    EXPECT_TRUE(zpravy.Zpravy.empty());
}

TEST_F(SouboryTest, UlozeniRozvrhuSPrazdnouTabulkouSeOdmitne) {
    // A file left under the kept output name shows that a refused save never touches it.
    std::filesystem::create_directories(Cesta("data"));
    const std::string stare = "stare rozvrhy";
    std::ofstream(Cesta("data/rozvrhy.txt"), std::ios::binary) << stare;
    // MS_ulozvystup runs before and after save-as, so the refusal cannot be one earlier failure
    // repeating. Each command warns by itself.
    for (const char* akce : {"MS_ulozvystup", "MS_ulozvystupjako", "MS_ulozvystup", "MS_export"}) {
        zpravy.Zpravy.clear();
        A(akce).trigger();
        ASSERT_EQ(zpravy.Zpravy.size(), 1u) << akce;
        EXPECT_EQ(zpravy.Zpravy[0].Druh, TDruhZpravy::Varovani);
        EXPECT_EQ(zpravy.Zpravy[0].Text, "Nejprve musíte vygenerovat rozvrhy!");
    }
    // No file dialog is opened before the refusal.
    EXPECT_TRUE(vyber.Volani.empty());
    EXPECT_EQ(Obsah("data/rozvrhy.txt"), stare);

    // With timetables drawn, Ctrl+R writes them under the kept name.
    A("MG_start").trigger();
    ASSERT_TRUE(CekejNaKonec());
    zpravy.Zpravy.clear();
    A("MS_ulozvystup").trigger();
    EXPECT_TRUE(zpravy.Zpravy.empty());
    // rfind with position 0 is a starts-with test: the file must begin with the version header.
    EXPECT_EQ(Obsah("data/rozvrhy.txt").rfind(";[Verze 3.1]", 0), 0u);
    EXPECT_TRUE(okno->Data().VystupUlozen);
}

TEST_F(SouboryTest, RucneUpravenaBunkaJeVSouboruIVeStrance) {
    A("MG_start").trigger();
    ASSERT_TRUE(CekejNaKonec());
    auto* tab = okno->findChild<QTableView*>("Tab1");
    ASSERT_NE(tab, nullptr);
    // The tester watches the model during the edit and reports breaches as warnings.
    QAbstractItemModelTester tester(tab->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // Row 2, column 1 is a body cell; row 0 and column 0 are headers and cannot be edited.
    const QModelIndex bunka = tab->model()->index(2, 1);
    const QPoint kde = tab->visualRect(bunka).center();
    // A click followed by a double click opens the cell's editor.
    QTest::mouseClick(tab->viewport(), Qt::LeftButton, {}, kde);
    QTest::mouseDClick(tab->viewport(), Qt::LeftButton, {}, kde);
    QPlainTextEdit* editor = nullptr;
    // The editor appears asynchronously; the test waits up to 3 s for it to become a child of the
    // view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (editor = tab->findChild<QPlainTextEdit*>()) != nullptr; }, 3000));
    editor->setPlainText("Ruční\nzápis");
    // These are the delegate's own signals, as an editor emits them when editing ends.
    emit tab->itemDelegate()->commitData(editor);
    emit tab->itemDelegate()->closeEditor(editor);
    // The core grid stores line breaks as CRLF while the view shows LF, so the same edit has two
    // forms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return okno->Rozvrhy().Tab1.Text(2, 1) == "Ruční\r\nzápis"; }, 3000));
    EXPECT_EQ(bunka.data().toString(), "Ruční\nzápis");
    // A hand edit is no drawing: the saved flag stays as it was.
    EXPECT_FALSE(okno->Data().VystupUlozen);

    // The answers are consumed in order: the first by save-as, the second by the export.
    vyber.Odpovedi = {TVybranySoubor{Cesta("upravene.txt").string(), 1},
                      TVybranySoubor{Cesta("upravene.html").string(), 1}};
    A("MS_ulozvystupjako").trigger();
    A("MS_export").trigger();
    // The files are searched for byte strings rather than the view's text. In the text file the
    // cell's two lines are joined by a bar.
    const std::string cp1250 = "Ru\xe8n\xed";
    EXPECT_NE(Obsah("upravene.txt").find(cp1250 + "|z\xe1pis"), std::string::npos);
    EXPECT_NE(Obsah("upravene.html").find(cp1250), std::string::npos);
    // The file read back shows the edit again.
    okno->Data().VystupUlozen = true;
    vyber.Odpovedi = {TVybranySoubor{Cesta("upravene.txt").string(), 1}};
    A("MS_otevrivystup").trigger();
    EXPECT_EQ(okno->Rozvrhy().Tab1.Text(2, 1), "Ruční\r\nzápis");
    EXPECT_EQ(tab->model()->index(2, 1).data().toString(), "Ruční\nzápis");
}

// setData changes t itself, so the model works on the grid it was given.
TEST(ModelTabulky, CteAPiseJadroBezKopie) {
    TTabulka t;
    TModelTabulky m(t);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
    // Obnov is needed after any change to the core grid; an empty grid shows 35 rows.
    m.Obnov();
    EXPECT_EQ(m.rowCount(), 35);
    t.NastavRadku(70);
    // The stored colour 0x99FFFF comes back as red FF, green FF, blue 99, so its low byte is red.
    t.Nastav(1, 0, TBunka{"\r\n1.A", 0x99FFFF, true});
    m.Obnov();
    EXPECT_EQ(m.rowCount(), 70);
    // The CRLF in the core grid is shown as LF.
    EXPECT_EQ(m.index(1, 0).data().toString(), "\n1.A");
    EXPECT_EQ(m.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0x99));
    EXPECT_TRUE(m.index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    // Header cells are not editable; body cells write into the core grid.
    EXPECT_FALSE(m.flags(m.index(0, 3)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.flags(m.index(3, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.setData(m.index(3, 0), "x", Qt::EditRole));
    EXPECT_TRUE(m.setData(m.index(3, 4), "a\nb", Qt::EditRole));
    EXPECT_EQ(t.Text(3, 4), "a\r\nb");
    // With 70 rows the last valid row is 69.
    EXPECT_FALSE(m.index(70, 0).isValid());
}

}  // namespace
}  // namespace tabulon::testy
