// The user's work is never lost: a save prompt whose save is cancelled or
// fails stops its command, Delete edits a cell instead of touching the
// search, a failed save says which file, why and what to do; and what the
// file commands say about missing, foreign and mismatched files.
#include <QKeySequence>
#include <QLabel>
#include <QTableView>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>

#include "model/kontrola_vstupu.h"
#include "model/vystup.h"
#include "okno_fixture.h"

namespace tabulon::testy {
namespace {

namespace fs = std::filesystem;

// These are the exact prompt texts with CRLF breaks. Whole message texts are compared against
// them.
constexpr const char* kDotazVstup = "Vstupní data nejsou uložena.\r\nChcete je nejprve uložit?";
constexpr const char* kDotazVystup = "Rozvrhy nejsou uloženy.\r\nChcete je nejprve uložit?";
// This content is written into both old files beforehand. A cancelled or failed save must leave it
// byte for byte.
const std::string kStary = "předchozí obsah\r\n";

// The saves' write(2): the disk is full while gPlnyDisk is set.
bool gPlnyDisk = false;
// SetUp installs this through zapis, so the saves write through it. While gPlnyDisk is set, every
// call fails with ENOSPC before touching the descriptor; otherwise it passes straight on to
// write(2).
ssize_t MoznaPlnyDisk(int fd, const void* p, std::size_t n) {
    if (gPlnyDisk) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, p, n);
}

// Splits on CRLF only, and a lone LF stays inside a line. The rest after the last separator is
// always pushed: "a\r\nb" gives {"a","b"}, "a\r\n" gives {"a",""}, and "" gives one empty line.
std::vector<std::string> Radky(const std::string& text) {
    std::vector<std::string> r;
    std::size_t zac = 0;
    // The start moves two characters past each separator found.
    for (auto k = text.find("\r\n"); k != std::string::npos; zac = k + 2, k = text.find("\r\n", zac))
        r.push_back(text.substr(zac, k - zac));
    r.push_back(text.substr(zac));
    return r;
}

class PraceTest : public OknoTest {
protected:
    // The wizard callback handed to Otevri increments this. The Novy case reads it to tell whether
    // the command went on to the wizard.
    int pruvodce = 0;

    // The global flag is reset first because it outlives each test. zapis is set before the window
    // is opened.
    void SetUp() override {
        gPlnyDisk = false;
        KopirujVzor();
        Konfig("[VZHLED]\r\nZobrazitInfo=0\r\n");
        zapis = &MoznaPlnyDisk;
        Otevri(true, Pruvodce([this] { ++pruvodce; }));
        KratkeHledani();
    }
    // This clears the flag even when an assertion ended a case mid-command, so the next test never
    // starts with a "full" disk.
    void TearDown() override {
        gPlnyDisk = false;
        OknoTest::TearDown();
    }
    // Runs a whole short search to its end. An ASSERT in a void helper returns only from the
    // helper, so the calling test carries on after a failure here.
    void Vygeneruj() {
        A("MG_start").trigger();
        ASSERT_TRUE(CekejNaKonec());
        ASSERT_FALSE(okno->Dokument().TabulkyPrazdne());
    }
    // Returns true only if some recorded file-dialog call was an open dialog. Save dialogs alone
    // give false.
    bool Otevreno() const {
        for (const auto& v : vyber.Volani)
            if (v.Otevrit) return true;
        return false;
    }
    // A cell of the class grid that holds a lesson.
    QModelIndex BunkaSHodinou(QTableView& tab) const {
        // Rows and columns start at 1, and rows whose column-0 cell is bold are skipped. The first
        // non-empty cell wins. With no such cell the index is invalid, which callers test with
        // isValid.
        const TTabulka& t = okno->Rozvrhy().Tab1;
        for (int r = 1; r < t.Radku(); ++r)
            for (int c = 1; c < TTabulka::kSloupcu; ++c)
                if (!t.Bunka(r, 0).Tucne && !t.Text(r, c).empty()) return tab.model()->index(r, c);
        return {};
    }
};

TEST_F(PraceTest, ACancelledOrFailedSaveInAPromptStopsTheCommandAndKeepsTheWork) {
    enum Prikaz { Zavri, Start, Novy, OtevriVstup, OtevriVystup };
    const char* nazvy[] = {"close", "start", "new", "open problem", "open timetables"};
    const struct {
        Prikaz prikaz;
        bool vstup;  // the input-data prompt is the one answered Yes, else the timetables' prompt
    } pripady[] = {
        {Zavri, true},  {Zavri, false},       {Start, false},       {Novy, true},
        {Novy, false},  {OtevriVstup, true}, {OtevriVstup, false}, {OtevriVystup, false},
    };
    // Both old files exist before any prompt, so a failed save targets an existing file that must
    // survive.
    Vygeneruj();
    Zapis(Cesta("stara.dat"), kStary);
    Zapis(Cesta("stara.txt"), kStary);
    // With selze false the chooser has no answer and the save dialog is cancelled. With it true
    // the old file is chosen and the write fails with ENOSPC.
    for (const bool selze : {false, true}) {
        for (const auto& p : pripady) {
            SCOPED_TRACE(std::string(nazvy[p.prikaz]) + (p.vstup ? ", data" : ", timetables") +
                         (selze ? ", the save fails" : ", the save is cancelled"));
            // Exactly one flag is false, so one prompt is asked. For example, p.vstup true leaves
            // VstupUlozen false and gives the input-data prompt.
            okno->Data().VstupUlozen = !p.vstup;
            okno->Data().VystupUlozen = p.vstup;
            const std::string data = okno->Data().ObsahDat();
            const TTabulka tab1 = okno->Rozvrhy().Tab1;
            const TTabulka tab2 = okno->Rozvrhy().Tab2;
            const std::string soubor = Cesta(p.vstup ? "stara.dat" : "stara.txt").string();
            zpravy.Zpravy.clear();
            // Yes to the prompt leads into the save dialog, whose outcome then decides the
            // command.
            zpravy.Odpovedi = {TOdpoved::Ano};
            vyber.Volani.clear();
            vyber.Odpovedi.clear();
            if (selze) vyber.Odpovedi.push_back(TVybranySoubor{soubor, 1});
            pruvodce = 0;

            // The disk is "full" only during the command, so the checks below read files normally.
            gPlnyDisk = selze;
            bool pokracoval = false;
            switch (p.prikaz) {
                case Zavri: pokracoval = okno->close(); break;
                case Start:
                    A("MG_start").trigger();
                    // A short search may already be done, so Dokonceno also counts as started. It
                    // is stopped so the next case begins idle.
                    pokracoval = okno->Rizeni().Stav() == TStavBehu::Bezi ||
                                 okno->Rizeni().Stav() == TStavBehu::Dokonceno;
                    if (pokracoval) A("MG_stop").trigger();
                    EXPECT_TRUE(CekejNaKonec());
                    break;
                case Novy:
                    A("MS_novy").trigger();
                    pokracoval = pruvodce > 0;
                    break;
                case OtevriVstup:
                    A("MS_otevrivstup").trigger();
                    pokracoval = Otevreno();
                    break;
                case OtevriVystup:
                    A("MS_otevrivystup").trigger();
                    pokracoval = Otevreno();
                    break;
            }
            gPlnyDisk = false;

            EXPECT_FALSE(pokracoval);
            EXPECT_TRUE(okno->isVisible());
            // Exactly one file dialog, and a save one: the command never reached its own open
            // dialog or wizard.
            ASSERT_EQ(vyber.Volani.size(), 1u);
            EXPECT_FALSE(vyber.Volani[0].Otevrit);
            const auto texty = zpravy.Texty();
            // A cancelled save shows only the prompt. A failed one adds an error whose first line
            // is the headline and which names the file.
            ASSERT_EQ(texty.size(), selze ? 2u : 1u);
            EXPECT_EQ(texty[0], p.vstup ? kDotazVstup : kDotazVystup);
            if (selze) {
                EXPECT_EQ(Radky(texty[1])[0], "Soubor se nepodařilo uložit.");
                EXPECT_NE(texty[1].find(soubor), std::string::npos) << texty[1];
            }
            EXPECT_EQ(okno->Data().ObsahDat(), data);
            EXPECT_TRUE(okno->Rozvrhy().Tab1 == tab1);
            EXPECT_TRUE(okno->Rozvrhy().Tab2 == tab2);
            EXPECT_FALSE(okno->Dokument().TabulkyPrazdne());
            EXPECT_EQ(okno->Data().VstupUlozen, !p.vstup);
            EXPECT_EQ(okno->Data().VystupUlozen, p.vstup);
            // Both old files still hold kStary, so the failed write left the existing file intact.
            EXPECT_EQ(Obsah("stara.dat"), kStary);
            EXPECT_EQ(Obsah("stara.txt"), kStary);
        }
    }
    // A save that succeeds lets the closing go on.
    okno->Data().VstupUlozen = false;
    okno->Data().VystupUlozen = true;
    zpravy.Odpovedi = {TOdpoved::Ano};
    vyber.Odpovedi = {TVybranySoubor{Cesta("nova.dat").string(), 1}};
    EXPECT_TRUE(okno->close());
    EXPECT_EQ(Obsah("nova.dat"), okno->Data().ObsahDat());
}

TEST_F(PraceTest, DeleteInACellClearsItAndTheSearchGoesOn) {
    KratkeHledani(5000);
    // With this off the grids stay empty while the search runs, and no cell with a lesson would be
    // found.
    ASSERT_TRUE(okno->Nastaveni().PrubehReseni);
    auto* tab = okno->findChild<QTableView*>("Tab1");
    ASSERT_NE(tab, nullptr);
    A("MG_start").trigger();
    // Waits up to 30000 ms for the running search to draw a lesson into the class grid.
    ASSERT_TRUE(QTest::qWaitFor([&] { return BunkaSHodinou(*tab).isValid(); }, 30000));

    // Running: the key is handled at once, before the search may draw again.
    QModelIndex bunka = BunkaSHodinou(*tab);
    tab->setFocus();
    tab->setCurrentIndex(bunka);
    QTest::keyClick(tab, Qt::Key_Delete);
    // The cell must be empty both in the document's grid and in the view's model.
    EXPECT_EQ(okno->Rozvrhy().Tab1.Text(bunka.row(), bunka.column()), "");
    EXPECT_EQ(bunka.data().toString(), "");
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Bezi);

    // Paused: the worker is parked, so a restart asked for would still be pending.
    A("MG_pauza").trigger();
    ASSERT_EQ(okno->Rizeni().Stav(), TStavBehu::Pozastaveno);
    // The cell is looked up again because the first one is now empty.
    bunka = BunkaSHodinou(*tab);
    ASSERT_TRUE(bunka.isValid());
    tab->setCurrentIndex(bunka);
    QTest::keyClick(tab, Qt::Key_Delete);
    EXPECT_EQ(okno->Rozvrhy().Tab1.Text(bunka.row(), bunka.column()), "");
    // The restart flag stays false: Delete cleared only the cell and asked nothing of the search.
    EXPECT_FALSE(okno->Rizeni().Ga()->Restart.load());
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Pozastaveno);
    // A header cell is not the user's to clear.
    const QModelIndex zahlavi = tab->model()->index(bunka.row(), 0);
    const std::string den = okno->Rozvrhy().Tab1.Text(bunka.row(), 0);
    tab->setCurrentIndex(zahlavi);
    QTest::keyClick(tab, Qt::Key_Delete);
    EXPECT_EQ(okno->Rozvrhy().Tab1.Text(bunka.row(), 0), den);

    // Restart keeps a key of its own, which does reach the search.
    QTest::keyClick(okno.get(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(okno->Rizeni().Ga()->Restart.load());
    A("MG_start").trigger();
    EXPECT_EQ(okno->Rizeni().Stav(), TStavBehu::Bezi);
    A("MG_stop").trigger();
}

TEST_F(PraceTest, NoTwoCommandsShareAKeyAndNoneTakesAnEditingKey) {
    std::map<QString, QString> klavesy;
    for (QAction* a : okno->findChildren<QAction*>()) {
        // Actions without a shortcut are skipped, since all their empty sequences would clash.
        if (a->shortcut().isEmpty()) continue;
        const QString k = a->shortcut().toString();
        // emplace fails for a second action with the same key text. The message then names the
        // first owner kept in the map.
        EXPECT_TRUE(klavesy.emplace(k, a->objectName()).second)
            << k.toStdString() << ": " << a->objectName().toStdString() << " and " << klavesy[k].toStdString();
        for (const QKeySequence& upravy : {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace),
                                          QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Escape)})
            EXPECT_NE(a->shortcut(), upravy) << a->objectName().toStdString();
    }
    EXPECT_EQ(A("MG_restart").shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
}

TEST_F(PraceTest, AFailedSaveSaysWhichFileWhyAndWhatToDo) {
    Vygeneruj();
    struct Pricina {
        std::string popis;
        fs::path zaklad;  // the chosen name without its extension
        bool plnyDisk;
        std::string duvod;
    };
    // A folder named slozka plus each extension makes the chosen name, with any of the three
    // extensions, a folder.
    for (const char* pripona : {".dat", ".txt", ".html"})
        fs::create_directories(Cesta(std::string("slozka") + pripona));
    std::vector<Pricina> priciny = {
        {"a folder", Cesta("slozka"), false, "pod tímto jménem je složka, ne soubor"},
        {"a missing folder", Cesta("chybi") / "soubor", false, "složka „" + Cesta("chybi").string() + "“ neexistuje"},
        {"a full disk", Cesta("soubor"), true, "na disku není dost volného místa"},
    };
    // A read-only folder: root writes into any folder, so for root it is a
    // small file system mounted read-only.
    const fs::path jenCteni = Cesta("jen_cteni");
    fs::create_directory(jenCteni);
    // At scope end the destructor detaches the tmpfs if one was mounted, even when an ASSERT
    // leaves the test early.
    struct Odpoj {
        fs::path bod;
        bool pripojeno = false;
        ~Odpoj() {
            if (pripojeno) ::umount2(bod.c_str(), MNT_DETACH);
        }
    } odpoj{jenCteni};
    // A non-root user gets a folder without write permission. Root gets a 64k read-only tmpfs. If
    // both fail, a failure is recorded and the other causes still run.
    if (::geteuid() != 0) {
        fs::permissions(jenCteni, fs::perms::owner_read | fs::perms::owner_exec);
        priciny.push_back({"a read-only folder", jenCteni / "soubor", false,
                           "do složky „" + jenCteni.string() + "“ nemáte právo zapisovat"});
    } else if (::mount("tabulon-test", jenCteni.c_str(), "tmpfs", MS_RDONLY, "size=64k") == 0) {
        odpoj.pripojeno = true;
        priciny.push_back({"a read-only folder", jenCteni / "soubor", false,
                           "disk se složkou „" + jenCteni.string() + "“ je připojen jen pro čtení"});
    } else {
        ADD_FAILURE() << "no read-only folder can be made here";
    }

    const struct {
        const char* akce;
        const char* pripona;
    } prikazy[] = {{"MS_ulozvstupjako", ".dat"}, {"MS_ulozvystupjako", ".txt"}, {"MS_export", ".html"}};
    for (const auto& p : priciny) {
        for (const auto& k : prikazy) {
            SCOPED_TRACE(p.popis + ", " + k.akce);
            // Each save command appends its own extension to the cause's base name.
            const std::string soubor = p.zaklad.string() + k.pripona;
            zpravy.Zpravy.clear();
            vyber.Odpovedi = {TVybranySoubor{soubor, 1}};
            gPlnyDisk = p.plnyDisk;
            A(k.akce).trigger();
            gPlnyDisk = false;
            ASSERT_EQ(zpravy.Zpravy.size(), 1u);
            EXPECT_EQ(zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba);
            const auto radky = Radky(zpravy.Zpravy[0].Text);
            // The message must be exactly four CRLF lines: headline, file, cause with a final full
            // stop, and a non-empty last line whose text is not checked.
            ASSERT_EQ(radky.size(), 4u) << zpravy.Zpravy[0].Text;
            EXPECT_EQ(radky[0], "Soubor se nepodařilo uložit.");
            EXPECT_EQ(radky[1], "Soubor: " + soubor);
            EXPECT_EQ(radky[2], "Příčina: " + p.duvod + ".");
            EXPECT_FALSE(radky[3].empty());
            // No regular file may remain under the chosen name after the failure.
            EXPECT_FALSE(fs::is_regular_file(soubor));
        }
    }
}

TEST_F(PraceTest, MissingAndForeignFilesSaySoAndChangeNothing) {
    Vygeneruj();
    okno->Data().VstupUlozen = true;
    okno->Data().VystupUlozen = true;
    // One file is ordinary text, one is empty, and one holds problem data rather than timetables;
    // all three must be refused as timetables. The last starts with an older version's header.
    Zapis(Cesta("cizi.txt"), "Milý deníčku,\r\ndnes pršelo.\r\n");
    Zapis(Cesta("prazdny.txt"), "");
    Zapis(Cesta("binarni.txt"), okno->Data().ObsahDat());
    Zapis(Cesta("stara.txt"), ";[Verze 2.9]\r\n;\r\n");
    // Builds the exact three-line message expected for a file that does not exist.
    const auto chybi = [this](const std::string& jmeno) {
        return "Soubor neexistuje.\r\nSoubor: " + Cesta(jmeno).string() + "\r\nZkontrolujte jméno souboru a složku.";
    };
    const struct {
        const char* akce;
        std::string soubor;
        // The same missing .ini name is tried under filters 2 and 3, and both must give the
        // missing-file message.
        int filtr;
        std::string zprava;
    } pripady[] = {
        {"MS_otevrivstup", "nic.dat", 1, chybi("nic.dat")},
        {"MS_otevrivstup", "nic.ini", 2, chybi("nic.ini")},
        {"MS_otevrivstup", "nic.ini", 3, chybi("nic.ini")},
        {"MS_otevrivystup", "nic.txt", 1, chybi("nic.txt")},
        {"MS_otevrivystup", "cizi.txt", 1, kZpravaNeniVystup},
        {"MS_otevrivystup", "prazdny.txt", 1, kZpravaNeniVystup},
        {"MS_otevrivystup", "binarni.txt", 1, kZpravaNeniVystup},
        {"MS_otevrivystup", "stara.txt", 2, kZpravaVerzeVystupu},
    };
    // These snapshots must match after every refused open, window title included.
    const std::string data = okno->Data().ObsahDat();
    const TTabulka tab1 = okno->Rozvrhy().Tab1;
    const std::string titulek = okno->windowTitle().toStdString();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        zpravy.Zpravy.clear();
        vyber.Odpovedi = {TVybranySoubor{Cesta(p.soubor).string(), p.filtr}};
        A(p.akce).trigger();
        ASSERT_EQ(zpravy.Zpravy.size(), 1u);
        EXPECT_EQ(zpravy.Zpravy[0].Druh, TDruhZpravy::Chyba);
        EXPECT_EQ(zpravy.Zpravy[0].Text, p.zprava);
        EXPECT_EQ(okno->Data().ObsahDat(), data);
        EXPECT_TRUE(okno->Rozvrhy().Tab1 == tab1);
        EXPECT_FALSE(okno->Dokument().TabulkyPrazdne());
        EXPECT_EQ(okno->windowTitle().toStdString(), titulek);
    }
}

TEST_F(PraceTest, OpeningOtherDataClearsTheTimetablesOfThePreviousOne) {
    Vygeneruj();
    const std::string stav = okno->TextPanelu(1).toStdString();
    ASSERT_FALSE(stav.empty());
    okno->Data().VystupUlozen = true;
    // Cancelled, or a file that cannot be read: nothing changes.
    const std::optional<TVybranySoubor> volby[] = {std::nullopt, TVybranySoubor{Cesta("nic.dat").string(), 1}};
    for (const auto& volba : volby) {
        zpravy.Zpravy.clear();
        vyber.Odpovedi = {volba};
        A("MS_otevrivstup").trigger();
        EXPECT_FALSE(okno->Dokument().TabulkyPrazdne());
        // Row 2's heading cell is still filled, so the grid was not blanked.
        EXPECT_FALSE(okno->Rozvrhy().Tab1.Text(2, 0).empty());
        EXPECT_EQ(okno->TextPanelu(1).toStdString(), stav);
    }

    // Opening other problem data must discard the old timetables and the search along with them.
    vyber.Odpovedi = {TVybranySoubor{Cesta("data/vzor.ini").string(), 2}};
    A("MS_otevrivstup").trigger();
    EXPECT_EQ(okno->windowTitle().toStdString(), "vzor.ini[*]");
    EXPECT_TRUE(okno->Dokument().TabulkyPrazdne());
    // Every cell of both grids, headings included, must be blank.
    for (const TTabulka* t : {&okno->Rozvrhy().Tab1, &okno->Rozvrhy().Tab2})
        for (int r = 0; r < t->Radku(); ++r)
            for (int c = 0; c < TTabulka::kSloupcu; ++c) EXPECT_EQ(t->Text(r, c), "") << r << "," << c;
    EXPECT_EQ(okno->TextPanelu(1).toStdString(), "");
    EXPECT_EQ(okno->findChild<QLabel*>("Panel1")->text().toStdString(), kBannerProgramu);
    // No search object is kept after the other data are opened.
    EXPECT_EQ(okno->Rizeni().Ga(), nullptr);
    // Nothing is left to save: Start asks nothing.
    zpravy.Zpravy.clear();
    // The input counts as saved and the grids are empty, so Start has nothing to prompt about.
    okno->Data().VstupUlozen = true;
    A("MG_start").trigger();
    A("MG_stop").trigger();
    EXPECT_TRUE(CekejNaKonec());
    EXPECT_TRUE(zpravy.Zpravy.empty());
}

TEST_F(PraceTest, TimetablesOfOtherClassesOrTeachersOpenWithANote) {
    Vygeneruj();
    const std::string soubor = Cesta("rozvrhy.txt").string();
    vyber.Odpovedi = {TVybranySoubor{soubor, 1}};
    // Saved first, so the file matches the current classes and teachers.
    A("MS_ulozvystupjako").trigger();
    const std::string stav = okno->TextPanelu(1).toStdString();
    ASSERT_FALSE(stav.empty());
    std::optional<TTabulka> nacteno;  // the grid as the matching file opened

    auto& v = okno->Data().Vstup;
    // The saved names are copied, so the cases given null restore them after an earlier case
    // changed them.
    const std::string trida(v.Trida(1).Nazev.Text());
    const std::string ucitel(v.Ucitel(1).Text());
    const struct {
        const char* trida;  // class 1's name for the case, null: as saved
        const char* ucitel;
        std::string poznamka;
    } pripady[] = {
        {nullptr, nullptr, ""},
        {"Jina", nullptr, "jiné třídy"},
        {nullptr, "Jiny", "jiní vyučující"},
        {"Jina", "Jiny", "jiné třídy i vyučující"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.poznamka);
        v.Trida(1).Nazev.Nastav(p.trida ? std::string_view(p.trida) : std::string_view(trida));
        v.Ucitel(1).Nastav(p.ucitel ? std::string_view(p.ucitel) : std::string_view(ucitel));
        okno->Data().VystupUlozen = true;
        zpravy.Zpravy.clear();
        vyber.Odpovedi = {TVybranySoubor{soubor, 1}};
        A("MS_otevrivystup").trigger();
        EXPECT_TRUE(zpravy.Zpravy.empty());
        EXPECT_FALSE(okno->Dokument().TabulkyPrazdne());
        // The matching first case records the grid. Each mismatched case must open the very same
        // grid.
        if (!nacteno) nacteno = okno->Rozvrhy().Tab1;
        EXPECT_TRUE(okno->Rozvrhy().Tab1 == *nacteno) << "it opens, as texts";
        // A mismatch only appends a note after "   |   " to the saved status. A matching file
        // shows the status alone.
        EXPECT_EQ(okno->TextPanelu(1).toStdString(),
                  p.poznamka.empty() ? stav
                                     : stav + "   |   Pozor: rozvrhy neodpovídají načteným datům – " + p.poznamka + ".");
    }
    // The note is no part of the solution's status: saved again, the file keeps the status alone.
    vyber.Odpovedi = {TVybranySoubor{Cesta("znovu.txt").string(), 1}};
    // Saved again after the mismatched opens, the file must equal the original, so the note was
    // never stored with the status.
    A("MS_ulozvystupjako").trigger();
    EXPECT_EQ(Obsah("znovu.txt"), Obsah("rozvrhy.txt"));
}

}  // namespace
}  // namespace tabulon::testy
