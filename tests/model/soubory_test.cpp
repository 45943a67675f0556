// Outside files: one reading policy for every reader, and saves that follow
// a symbolic link to its target without ever replacing the link.
#include "model/soubory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "docasna_slozka.h"
#include "falesne_rozhrani.h"
#include "model/data.h"
#include "model/ini_soubor.h"
#include "model/vystup.h"
#include "ukazka_dat.h"
#include "ukladace.h"

namespace tabulon::testy {
namespace {

namespace fs = std::filesystem;

// A FIFO without a writer blocked the export and solve --config for ever;
// /dev/zero was read as a config.ini. Every reader now refuses anything but a
// regular file, without blocking, and says the same.
TEST(Soubory, ReadersRefuseAnythingButARegularFileWithoutBlocking) {
    TDocasnaSlozka tmp;
    ASSERT_EQ(::mkfifo((tmp / "roura").c_str(), 0600), 0);
    fs::create_directory(tmp.Cesta() / "slozka");
    fs::create_symlink(tmp.Cesta() / "roura", tmp.Cesta() / "odkaz");
    for (const std::string& jmeno : {tmp / "roura", std::string("/dev/zero"), tmp / "slozka", tmp / "odkaz"}) {
        SCOPED_TRACE(jmeno);
        std::string obsah;
        EXPECT_EQ(NactiSoubor(jmeno, 1 << 20, obsah), TStavCteni::NeniSoubor);

        TData d;
        for (const TVysledek& v : {d.NactiDat(jmeno), d.NactiIni(jmeno)}) {
            EXPECT_EQ(v.Druh(), TChyba::NelzeOtevrit);
            EXPECT_EQ(v.Zprava(), kZpravaNelzeOtevrit);
        }
        TNactenyVystup vystup;
        const TVysledek v = NactiVystup(jmeno, TNastaveni{}, vystup);
        EXPECT_EQ(v.Druh(), TChyba::NelzeOtevrit);
        EXPECT_EQ(v.Zprava(), kZpravaNelzeOtevrit);
        TIniSoubor ini;
        EXPECT_EQ(ini.Nacti(jmeno), TIniSoubor::Stav::NelzeCist);
    }
    std::string obsah;
    EXPECT_EQ(NactiSoubor(tmp / "chybi", 10, obsah), TStavCteni::Chybi);
    Zapis(tmp / "velky", std::string(11, 'x'));
    EXPECT_EQ(NactiSoubor(tmp / "velky", 10, obsah), TStavCteni::PrilisVelky);
    EXPECT_EQ(obsah, "");
    EXPECT_EQ(NactiSoubor(tmp / "velky", 11, obsah), TStavCteni::Ok);
    EXPECT_EQ(obsah, std::string(11, 'x'));
}

// A dangling link given as the output file was replaced by a regular file:
// the link was lost and its target never created.
TEST(Soubory, ASaveThroughALinkWritesItsTargetAndKeepsTheLink) {
    TDocasnaSlozka tmp;
    TNastaveni n;
    TFalesneRozhrani ui;
    TData d;
    NaplnUkazku(d);
    const TRozvrhy rozvrhy = MaleRozvrhy();

    int i = 0;
    for (const auto& z : Ukladace(d, n, rozvrhy, ui.Ui())) {
        SCOPED_TRACE(z.Popis);
        const auto slozka = tmp.Cesta() / std::to_string(i++);
        fs::create_directories(slozka / "cil");
        // dangling, relative, and a chain of two links
        fs::create_symlink("cil/novy", slozka / "visici");
        fs::create_symlink(slozka / "visici", slozka / "retez");
        ASSERT_TRUE(z.Uloz((slozka / "retez").string()));
        EXPECT_TRUE(fs::is_symlink(slozka / "retez"));
        EXPECT_TRUE(fs::is_symlink(slozka / "visici"));
        EXPECT_TRUE(fs::is_regular_file(slozka / "cil" / "novy"));
        const auto prvni = Precti(slozka / "cil" / "novy");
        EXPECT_FALSE(prvni.empty());
        // an existing target is replaced, the link again stays
        ASSERT_TRUE(z.Uloz((slozka / "retez").string()));
        EXPECT_TRUE(fs::is_symlink(slozka / "visici"));
        EXPECT_EQ(Precti(slozka / "cil" / "novy"), prvni);

        // A link into a folder that does not exist: the save fails, the link stays.
        fs::create_symlink(slozka / "nic" / "x", slozka / "do_nikam");
        ui.Zpravy.Zpravy.clear();
        EXPECT_FALSE(z.Uloz((slozka / "do_nikam").string()));
        EXPECT_TRUE(fs::is_symlink(slozka / "do_nikam"));
        EXPECT_FALSE(fs::exists(slozka / "nic"));
        ASSERT_EQ(ui.Zpravy.Zpravy.size(), 1u);
        EXPECT_EQ(ui.Zpravy.Zpravy[0].Text.rfind("Soubor se nepodařilo uložit.\r\nSoubor: " + (slozka / "do_nikam").string() +
                                                     "\r\nPříčina: složka „" + (slozka / "nic").string() + "“ neexistuje.",
                                                 0),
                  0u)
            << ui.Zpravy.Zpravy[0].Text;
        // A loop of links: refused, nothing written.
        fs::create_symlink(slozka / "smycka2", slozka / "smycka1");
        fs::create_symlink(slozka / "smycka1", slozka / "smycka2");
        EXPECT_FALSE(z.Uloz((slozka / "smycka1").string()));
        EXPECT_TRUE(fs::is_symlink(slozka / "smycka1"));
    }
}

}  // namespace
}  // namespace tabulon::testy
