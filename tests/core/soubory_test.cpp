// Outside files: one reading policy for every reader, and saves that follow
// a symbolic link to its target without ever replacing the link.
#include "model/soubory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "model/data.h"
#include "model/html_export.h"
#include "model/ini_soubor.h"
#include "model/konfig.h"
#include "model/vystup.h"
#include "pomocne_soubory.h"
#include "ukazka_dat.h"
#include "zapisovace.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;

// A FIFO without a writer blocked the export and solve --config for ever;
// /dev/zero was read as a config.ini. Every reader now refuses anything but a
// regular file, without blocking, and says the same.
TEST(Soubory, ReadersRefuseAnythingButARegularFileWithoutBlocking) {
    test::DocasnaSlozka tmp;
    ASSERT_EQ(::mkfifo((tmp / "roura").c_str(), 0600), 0);
    fs::create_directory(tmp.Cesta() / "slozka");
    fs::create_symlink(tmp.Cesta() / "roura", tmp.Cesta() / "odkaz");
    for (const std::string& jmeno : {tmp / "roura", std::string("/dev/zero"), tmp / "slozka", tmp / "odkaz"}) {
        SCOPED_TRACE(jmeno);
        std::string obsah;
        EXPECT_EQ(NactiSoubor(jmeno, 1 << 20, obsah), StavCteni::NeniSoubor);

        TNastaveni n;
        TData d(n, TRozhrani{}, NovyProblem);
        EXPECT_FALSE(d.NactiDat(jmeno));
        EXPECT_EQ(d.ChybaNacteni, kZpravaNelzeOtevritSoubor);
        EXPECT_FALSE(d.NactiIni(jmeno));
        EXPECT_EQ(d.ChybaNacteni, kZpravaNelzeOtevritSoubor);
        TNactenyVystup v;
        EXPECT_EQ(NactiVystup(jmeno, n, v), TCteniVystupu::NelzeOtevrit);
        EXPECT_STREQ(ZpravaCteni(TCteniVystupu::NelzeOtevrit), kZpravaNelzeOtevritSoubor);
        IniSoubor ini;
        EXPECT_EQ(ini.Nacti(jmeno), IniSoubor::Stav::NelzeCist);
    }
    std::string obsah;
    EXPECT_EQ(NactiSoubor(tmp / "chybi", 10, obsah), StavCteni::Chybi);
    test::Zapis(tmp / "velky", std::string(11, 'x'));
    EXPECT_EQ(NactiSoubor(tmp / "velky", 10, obsah), StavCteni::PrilisVelky);
    EXPECT_EQ(obsah, "");
    EXPECT_EQ(NactiSoubor(tmp / "velky", 11, obsah), StavCteni::Ok);
    EXPECT_EQ(obsah, std::string(11, 'x'));
}

// A dangling link given as the output file was replaced by a regular file:
// the link was lost and its target never created.
TEST(Soubory, ASaveThroughALinkWritesItsTargetAndKeepsTheLink) {
    test::DocasnaSlozka tmp;
    TNastaveni n;
    test::FalesneZpravy zpravy;
    TData d(n, TRozhrani{&zpravy}, NovyProblem);
    test::NaplnUkazku(d);
    const TRozvrhy rozvrhy = test::MaleRozvrhy();

    int i = 0;
    for (const auto& z : test::Zapisovace(d, rozvrhy)) {
        SCOPED_TRACE(z.popis);
        const auto slozka = tmp.Cesta() / std::to_string(i++);
        fs::create_directories(slozka / "cil");
        // dangling, relative, and a chain of two links
        fs::create_symlink("cil/novy", slozka / "visici");
        fs::create_symlink(slozka / "visici", slozka / "retez");
        ASSERT_TRUE(z.zapis((slozka / "retez").string()));
        EXPECT_TRUE(fs::is_symlink(slozka / "retez"));
        EXPECT_TRUE(fs::is_symlink(slozka / "visici"));
        EXPECT_TRUE(fs::is_regular_file(slozka / "cil" / "novy"));
        const auto prvni = test::Precti(slozka / "cil" / "novy");
        EXPECT_FALSE(prvni.empty());
        // an existing target is replaced, the link again stays
        ASSERT_TRUE(z.zapis((slozka / "retez").string()));
        EXPECT_TRUE(fs::is_symlink(slozka / "visici"));
        EXPECT_EQ(test::Precti(slozka / "cil" / "novy"), prvni);

        // A link into a folder that does not exist: the save fails, the link stays.
        fs::create_symlink(slozka / "nic" / "x", slozka / "do_nikam");
        zpravy.zpravy.clear();
        EXPECT_FALSE(z.zapis((slozka / "do_nikam").string()));
        EXPECT_TRUE(fs::is_symlink(slozka / "do_nikam"));
        EXPECT_FALSE(fs::exists(slozka / "nic"));
        if (std::string(z.popis) != "config.ini") {  // config.ini fails silently
            ASSERT_EQ(zpravy.zpravy.size(), 1u);
            EXPECT_EQ(zpravy.zpravy[0].text, "Soubor se nepodařilo uložit.");
        }
        // A loop of links: refused, nothing written.
        fs::create_symlink(slozka / "smycka2", slozka / "smycka1");
        fs::create_symlink(slozka / "smycka1", slozka / "smycka2");
        EXPECT_FALSE(z.zapis((slozka / "smycka1").string()));
        EXPECT_TRUE(fs::is_symlink(slozka / "smycka1"));
    }
}

}  // namespace
}  // namespace tabulon
