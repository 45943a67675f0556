// Installed read-only, the program offers the user's own folder for saving
// and keeps naming a last problem it could not open.
#include <gtest/gtest.h>

#include "model/cesty.h"
#include "model/data.h"
#include "model/ini_soubor.h"
#include "model/konfig.h"
#include "model/navrh_ulozeni.h"
#include "model/toky_vstupu.h"
#include "docasna_slozka.h"
#include "falesne_rozhrani.h"
#include "ukazka_dat.h"

namespace tabulon::testy {
namespace {

namespace fs = std::filesystem;

// A program folder holding the sample, and the user's documents folder,
// not yet made, as the installed program sees them.
class SlozkaUzivatele : public ::testing::Test {
protected:
    TDocasnaSlozka tmp;
    TNastaveni n;
    TFalesneRozhrani ui;
    fs::path program = tmp.Cesta() / "usr/lib/tabulon";
    fs::path dokumenty = tmp.Cesta() / "home/Documents/Tabulon";

    void SetUp() override {
        fs::create_directories(program / "data");
        TData d;
        NaplnUkazku(d);
        ASSERT_TRUE(d.UlozVstup(Utf8ZCesty(program / "data/vzor.dat"), TOddily::Vse()));
        n.SlozkaProgramu = program;
        n.SlozkaDat = dokumenty;
        n.SouborKonfigu = tmp.Cesta() / "home/.config/tabulon/config.ini";
    }
    std::string V(const fs::path& p) const { return Utf8ZCesty(p); }
};

TEST_F(SlozkaUzivatele, SaveDialogsStartInTheUsersFolderWhichAppearsThen) {
    const struct {
        fs::path jmeno;
        fs::path navrh;
    } pripady[] = {
        {program / "data/vzor", dokumenty / "vzor"},
        {program / "data/novy_rozvrh.ini", dokumenty / "novy_rozvrh.ini"},
        {program / "rozvrhy", dokumenty / "rozvrhy"},
        {program / "data/../data/vzor", dokumenty / "vzor"},
        {dokumenty / "moje", dokumenty / "moje"},
        {tmp.Cesta() / "jinde/moje", tmp.Cesta() / "jinde/moje"},  // the user's own choice stays
    };
    for (const auto& c : pripady) EXPECT_EQ(NavrhUlozeni(V(c.jmeno), n), V(c.navrh)) << c.jmeno;
    EXPECT_TRUE(fs::is_directory(dokumenty));
    EXPECT_FALSE(fs::exists(tmp.Cesta() / "jinde"));

    // Beside a program the user can write, nothing moves.
    n.SlozkaDat.clear();
    EXPECT_EQ(NavrhUlozeni(V(program / "data/vzor"), n), V(program / "data/vzor"));
}

TEST_F(SlozkaUzivatele, TheWindowsFileChoiceOffersTheUsersFolder) {
    TVyberVeSlozceUzivatele vyber(ui.Vyber, n);
    (void)vyber.Otevrit(kFiltryVstupu, 1, V(program / "data/vzor"));
    EXPECT_EQ(ui.Vyber.Posledni().Jmeno, V(program / "data/vzor")) << "no folder of the user's yet: the samples' one";
    (void)vyber.Ulozit(kFiltryVstupu, 1, V(program / "data/vzor"));
    EXPECT_FALSE(ui.Vyber.Posledni().Otevrit);
    EXPECT_EQ(ui.Vyber.Posledni().Jmeno, V(dokumenty / "vzor"));
    (void)vyber.Otevrit(kFiltryVstupu, 1, V(program / "data/vzor"));
    EXPECT_EQ(ui.Vyber.Posledni().Jmeno, V(dokumenty) + "/");
}

TEST_F(SlozkaUzivatele, SavingTheInstalledSampleAsksForAPlaceInTheUsersFolder) {
    TData d;
    ASSERT_TRUE(d.NactiVstup(V(program / "data/vzor.dat")));
    n.JmSoubVstup = V(program / "data/vzor.dat");
    ui.Vyber.Volba = TVybranySoubor{V(dokumenty / "skola"), 1};
    EXPECT_TRUE(UlozVstupNaMiste(d, n, TOddily::Vse(), ui.Ui()));
    ASSERT_EQ(ui.Vyber.Volani.size(), 1u);
    EXPECT_EQ(ui.Vyber.Posledni().Jmeno, V(dokumenty / "vzor"));
    EXPECT_EQ(n.JmSoubVstup, V(dokumenty / "skola.dat"));
    EXPECT_TRUE(fs::is_regular_file(dokumenty / "skola.dat"));
    EXPECT_TRUE(d.VstupUlozen);

    // From then on a plain save writes there without asking.
    ui.Vyber.Volani.clear();
    EXPECT_TRUE(UlozVstupNaMiste(d, n, TOddily::Vse(), ui.Ui()));
    EXPECT_TRUE(ui.Vyber.Volani.empty());

    // A cancelled dialog keeps the sample's name and writes nothing.
    n.JmSoubVstup = V(program / "data/vzor.dat");
    ui.Vyber.Volba.reset();
    EXPECT_FALSE(UlozVstupNaMiste(d, n, TOddily::Vse(), ui.Ui()));
    EXPECT_EQ(n.JmSoubVstup, V(program / "data/vzor.dat"));
    EXPECT_TRUE(ui.Zpravy.Zpravy.empty());
}

// Nothing readable at start: the new problem is named in the user's folder,
// which a plain save then makes.
TEST_F(SlozkaUzivatele, APlainSaveOfANewProblemMakesTheUsersFolder) {
    fs::remove(program / "data/vzor.dat");
    n.JmSoubVstup = V(program / "data/vzor.dat");
    TData d;
    NactiPriStartu(d, n, ui.Ui());
    EXPECT_EQ(n.JmSoubVstup, V(dokumenty / "novy_rozvrh.dat"));
    EXPECT_EQ(ui.Okno.StavText, "") << "the sample missing is no news";
    EXPECT_FALSE(fs::exists(dokumenty));
    EXPECT_TRUE(UlozVstupNaMiste(d, n, TOddily::Vse(), ui.Ui()));
    EXPECT_TRUE(ui.Vyber.Volani.empty());
    EXPECT_TRUE(fs::is_regular_file(dokumenty / "novy_rozvrh.dat"));
    PripravSlozku(V(tmp.Cesta() / "jinde/x.txt"), n);
    EXPECT_FALSE(fs::exists(tmp.Cesta() / "jinde")) << "only the user's folder is made";
}

TEST_F(SlozkaUzivatele, TheSettingsLiveInTheUsersConfigFolderAndNameTheUsersFiles) {
    NactiKonfig(n);
    EXPECT_EQ(n.JmSoubVstup, V(program / "data/vzor.dat")) << "the sample is read where it is installed";
    EXPECT_EQ(n.JmSoubVystup, V(dokumenty / "rozvrhy.txt"));
    EXPECT_EQ(n.JmSoubHTML, V(dokumenty / "rozvrhy.html"));

    n.PrubehReseni = false;
    ASSERT_TRUE(UlozKonfig(n));  // the folder ~/.config/tabulon is made at the first end
    ASSERT_TRUE(fs::is_regular_file(n.SouborKonfigu));
    EXPECT_FALSE(fs::exists(program / "config.ini"));
    TNastaveni znovu;
    znovu.SlozkaProgramu = program;
    znovu.SouborKonfigu = n.SouborKonfigu;
    NactiKonfig(znovu);
    EXPECT_FALSE(znovu.PrubehReseni);
}

TEST_F(SlozkaUzivatele, ALastProblemThatCannotBeOpenedIsNamedAndKept) {
    const fs::path rozbity = tmp.Cesta() / "home/rozbity.dat";
    Zapis(rozbity, "kratky");
    const fs::path slozka = tmp.Cesta() / "home/slozka.dat";
    fs::create_directories(slozka);
    const struct {
        fs::path posledni;
        const char* duvod;  // in the status bar; null: no message
    } pripady[] = {
        {tmp.Cesta() / "usb/skola.dat", "soubor neexistuje."},
        {rozbity, ""},  // the reader's own message follows the colon
        {slozka, "není to soubor."},
        {program / "data/vzor.dat", nullptr},  // the sample: it is read
    };
    for (const auto& c : pripady) {
        TFalesneRozhrani u;
        n.JmSoubVstup = V(c.posledni);
        TData d;
        NactiPriStartu(d, n, u.Ui());
        EXPECT_TRUE(u.Zpravy.Zpravy.empty()) << "no box at start-up";
        if (!c.duvod) {
            EXPECT_EQ(u.Okno.StavText, "") << c.posledni;
            EXPECT_TRUE(n.NeotevrenyVstup.empty());
            continue;
        }
        const std::string zacatek = " Poslední vstupní data " + V(c.posledni) + " se nepodařilo otevřít: ";
        EXPECT_EQ(u.Okno.StavText.substr(0, zacatek.size()), zacatek) << u.Okno.StavText;
        EXPECT_GT(u.Okno.StavText.size(), zacatek.size()) << c.posledni;
        if (*c.duvod) {
            EXPECT_EQ(u.Okno.StavText.substr(zacatek.size()), c.duvod);
        }
        EXPECT_EQ(u.Okno.StavText.find('\r'), std::string::npos);
        EXPECT_NE(n.JmSoubVstup, V(c.posledni)) << "a save goes to the stand-in, never over that file";

        // config.ini keeps the name while the user stays on the stand-in ...
        ASSERT_TRUE(UlozKonfig(n));
        TIniSoubor ini;
        ASSERT_EQ(ini.Nacti(n.SouborKonfigu), TIniSoubor::Stav::Ok);
        EXPECT_EQ(ini.CtiText("CONFIG", "JmSoubVstup", ""), V(c.posledni));
        // ... and names the problem the user moved on to.
        const std::string jine = V(dokumenty / "jine.dat");
        n.JmSoubVstup = jine;
        ASSERT_TRUE(UlozKonfig(n));
        ASSERT_EQ(ini.Nacti(n.SouborKonfigu), TIniSoubor::Stav::Ok);
        EXPECT_EQ(ini.CtiText("CONFIG", "JmSoubVstup", ""), jine);
    }
}

}  // namespace
}  // namespace tabulon::testy
