// tabulon-cli against a hostile user: pipes and devices for files, links as
// output names, control characters in names; and what a user expects of
// --help and --version.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "model/cp1250.h"
#include "pomocne_soubory.h"
#include "ukazka_dat.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;
// Path of the built tabulon-cli binary, set at compile time by TABULON_CLI.
const std::string kCli = TABULON_CLI;
const std::string kVzor = TABULON_SAMPLE_DATA;

struct Vysledek {
    int kod;
    std::string out, err;
};

// Runs the binary through the shell with the arguments pasted in unquoted, so paths must hold no
// spaces. Stdin comes from /dev/null so a command cannot wait for input. An exit by signal is
// reported as -1.
Vysledek Spust(const std::string& argumenty, const test::DocasnaSlozka& tmp) {
    const auto out = tmp / "stdout.txt";
    const auto err = tmp / "stderr.txt";
    const int r = std::system((kCli + " " + argumenty + " >" + out + " 2>" + err + " </dev/null").c_str());
    return {WIFEXITED(r) ? WEXITSTATUS(r) : -1, test::Precti(out), test::Precti(err)};
}

// A FIFO hung export and solve --config for ever; /dev/zero was taken for a
// config.ini by solve while check refused it.
TEST(CliOdolnost, PipesAndDevicesAreRefusedAtOnceWithOneMessage) {
    test::DocasnaSlozka tmp;
    const auto roura = tmp / "roura";
    // A named pipe with no writer: a command that opened it for reading would block, so each
    // command must refuse it before opening.
    ASSERT_EQ(::mkfifo(roura.c_str(), 0600), 0);
    const std::string ini = kVzor + "/vzor.ini";
    const std::string prikazy[] = {
        "export " + roura + " " + (tmp / "x.html"),
        "solve " + ini + " --generations 1 --runs 1 --quiet --config " + roura,
        "solve " + ini + " --generations 1 --runs 1 --quiet --config /dev/zero",
        "check " + ini + " --config " + roura,
        "check " + ini + " --config /dev/zero",
        "show " + roura,
        "check /dev/zero",
        "convert " + roura + " " + (tmp / "y.ini"),
    };
    // Every command must exit 2 with the same open-failure message on stderr.
    for (const auto& p : prikazy) {
        const auto r = Spust(p, tmp);
        EXPECT_EQ(r.kod, 2) << p;
        EXPECT_NE(r.err.find("Soubor se nepodařilo otevřít."), std::string::npos) << p << "\n" << r.err;
    }
    // Refused exports and converts must not create their outputs.
    EXPECT_FALSE(fs::exists(tmp.Cesta() / "x.html"));
    EXPECT_FALSE(fs::exists(tmp.Cesta() / "y.ini"));
}

// A dangling link as the output was replaced by a regular file.
TEST(CliOdolnost, OutputsThroughADanglingLinkCreateItsTargetAndKeepTheLink) {
    test::DocasnaSlozka tmp;
    const std::string ini = kVzor + "/vzor.ini";
    struct Pripad {
        const char* odkaz;
        std::string prikaz;
    };
    const Pripad pripady[] = {
        {"a.ini", "convert " + kVzor + "/vzor.dat " + (tmp / "a.ini")},
        {"a.dat", "convert " + ini + " " + (tmp / "a.dat")},
        {"r.txt", "solve " + ini + " --seed 1 --runs 1 --generations 3 --quiet --txt " + (tmp / "r.txt")},
        {"r.html", "solve " + ini + " --seed 1 --runs 1 --generations 3 --quiet --html " + (tmp / "r.html")},
    };
    for (const auto& p : pripady) {
        // Each link points to a not-yet-existing relative target, resolved inside the temporary
        // folder.
        fs::create_symlink(std::string("cil-") + p.odkaz, tmp.Cesta() / p.odkaz);
        const auto r = Spust(p.prikaz, tmp);
        // solve may leave conflicts, so an exit code of 1 counts as success.
        EXPECT_LE(r.kod, 1) << p.prikaz << "\n" << r.err;
        EXPECT_TRUE(fs::is_symlink(tmp.Cesta() / p.odkaz)) << p.odkaz;
        EXPECT_TRUE(fs::is_regular_file(tmp.Cesta() / (std::string("cil-") + p.odkaz))) << p.odkaz;
    }
    // Exports the r.txt written by the solve case above, so that case must run before this line.
    fs::create_symlink("cil-e.html", tmp.Cesta() / "e.html");
    EXPECT_EQ(Spust("export " + (tmp / "r.txt") + " " + (tmp / "e.html"), tmp).kod, 0);
    EXPECT_TRUE(fs::is_symlink(tmp.Cesta() / "e.html"));
    EXPECT_TRUE(fs::is_regular_file(tmp.Cesta() / "cil-e.html"));
}

// convert of a .dat whose subject name held "|" wrote an .ini the program
// then refused.
TEST(CliOdolnost, ConvertOfNamesWithSeparatorsReadsBack) {
    test::DocasnaSlozka tmp;
    TNastaveni n;
    TData d(n, TRozhrani{}, NovyProblem);
    test::NaplnUkazku(d);
    d.Vstup.Verze.Nastav("3.1");
    // A "|" in a subject name and a leading ";" in a class name.
    d.Vstup.Trida(1).Predmet(1).Nazev.Nastav("Fy|zika");
    d.Vstup.Trida(1).Nazev.Nastav(";6.A");
    // Writes the problem as .dat bytes, bypassing any checks convert would do.
    test::Zapis(tmp / "a.dat", test::Bajty(d.Vstup));
    ASSERT_EQ(Spust("convert " + (tmp / "a.dat") + " " + (tmp / "b.ini"), tmp).kod, 0);
    const auto r = Spust("show " + (tmp / "b.ini"), tmp);
    ASSERT_EQ(r.kod, 0) << r.err;
    // After going through .ini, the names come back from show with "|" turned into "/" and ";"
    // into ",". The .ini is still readable.
    EXPECT_NE(r.out.find("Fy/zika"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(",6.A"), std::string::npos) << r.out;
}

TEST(CliOdolnost, ShowPrintsControlCharactersEscaped) {
    test::DocasnaSlozka tmp;
    TNastaveni n;
    TData d(n, TRozhrani{}, NovyProblem);
    test::NaplnUkazku(d);
    d.Vstup.Verze.Nastav("3\x1B" "1");
    // An escape sequence followed by a bell, embedded in a teacher name.
    d.Vstup.Ucitel(1).Nastav("\x1B]0;titulek\x07" "Eva");
    d.Vstup.Trida(1).Nazev.Nastav("A\x90" "\x98" "B");  // undefined cp1250 bytes: C1 controls
    test::Zapis(tmp / "a.dat", test::Bajty(d.Vstup));
    const auto r = Spust("show " + (tmp / "a.dat"), tmp);
    ASSERT_EQ(r.kod, 0) << r.err;
    EXPECT_NE(r.out.find("A\\u0090\\u0098B"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("verze 3\\x1B1"), std::string::npos) << r.out;
    // Apart from newline, no byte below 0x20 may reach stdout, and that includes tab.
    for (std::size_t i = 0; i < r.out.size(); ++i) {
        const auto b = static_cast<unsigned char>(r.out[i]);
        EXPECT_TRUE(b >= 0x20 || b == '\n') << "control byte " << +b << " at " << i;
        // In UTF-8 a 0xC2 lead byte followed by 0x80 to 0x9F encodes a C1 control. Any such pair
        // means a C1 character went out unescaped.
        if (b == 0xC2 && i + 1 < r.out.size()) {
            EXPECT_FALSE(static_cast<unsigned char>(r.out[i + 1]) <= 0x9F) << "C1 control at " << i;
        }
    }
}

TEST(CliOdolnost, HelpAndVersion) {
    test::DocasnaSlozka tmp;
    auto r = Spust("--version", tmp);
    EXPECT_EQ(r.kod, 0);
    // rfind with position 0 is a starts-with test.
    EXPECT_EQ(r.out.rfind("tabulon-cli 3.", 0), 0u) << r.out;
    for (const std::string prikaz : {"convert", "show", "check", "solve", "export"}) {
        // Help must work for each subcommand after it, as -h, and after a positional argument,
        // always on stdout with exit 0.
        for (const char* volba : {" --help", " -h", " IN --help"}) {
            r = Spust(prikaz + volba, tmp);
            EXPECT_EQ(r.kod, 0) << prikaz << volba;
            EXPECT_EQ(r.out.rfind("Použití: tabulon-cli " + prikaz, 0), 0u) << r.out;
            EXPECT_EQ(r.err, "");
        }
    }
    r = Spust("--help", tmp);
    EXPECT_EQ(r.kod, 0);
    EXPECT_NE(r.out.find("--version"), std::string::npos);
}

}  // namespace
}  // namespace tabulon
