// A search the system gives no thread for is refused with a message; the
// program goes on (it once ended with std::system_error, losing unsaved work).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "bez_vlaken.h"
#include "ga/ga.h"
#include "pozorovatele.h"
#include "spust_cli.h"
#include "ulohy.h"

namespace tabulon::testy {
namespace {

TEST(SpusteniHledani, WithoutAThreadTheSearchIsRefusedAndNothingIsPosted) {
    auto u = NahodnaUloha({}, 1);
    u->d.Vstup.PocCyklu = 3;
    TZapisovac o;
    {
        TBezVlaken bezVlaken;
        TGA ga(u->d, u->n, u->p, o, nullptr, TVolbyHledani{1});
        EXPECT_FALSE(ga.Spusteno());
        EXPECT_EQ(ga.Chyba(), kChybaVlakna);
        EXPECT_TRUE(ga.Dokonceno());
        EXPECT_TRUE(ga.Skonceno());
        EXPECT_FALSE(ga.Pauza());
        ga.CekejNaKonec();
        ga.Stop();
    }
    EXPECT_TRUE(o.Zaznam().empty());
    EXPECT_TRUE(o.Uzavren());
    // With threads again the same search runs to its end (a channel is one search's).
    TZapisovac o2;
    TGA ga(u->d, u->n, u->p, o2, nullptr, TVolbyHledani{1});
    EXPECT_TRUE(ga.Spusteno());
    ga.CekejNaKonec();
    EXPECT_EQ(ga.Chyba(), "");
    EXPECT_FALSE(o2.Zaznam().empty());
}

TEST(SpusteniHledani, TheCommandLineToolExitsFourWithTheMessage) {
    const std::string vzor = std::string(TABULON_SAMPLE_DATA) + "/vzor.ini";
    TBehCli r;
    {
        TPotomciBezVlaken bezVlaken;
        if (!bezVlaken.Plati()) GTEST_SKIP() << "RLIMIT_STACK cannot be raised here";
        r = SpustCli({"solve", vzor, "--seed", "1", "--generations", "2"});
    }
    EXPECT_EQ(r.Kod, 4);
    EXPECT_EQ(r.Err, std::string(kChybaVlakna) + "\n");
    EXPECT_EQ(r.Out, "");
    // Its help names the case under that code.
    const TBehCli napoveda = SpustCli({"solve", "--help"});
    EXPECT_THAT(napoveda.Out, ::testing::HasSubstr("  4  první populaci nejde sestavit, nebo hledání nelze spustit"));
}

}  // namespace
}  // namespace tabulon::testy
