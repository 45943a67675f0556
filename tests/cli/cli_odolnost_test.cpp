// tabulon-cli against a hostile user: pipes and devices for files, links as
// output names, control characters in names; and what a user expects of
// --help and --version.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "docasna_slozka.h"
#include "model/cp1250.h"
#include "spust_cli.h"
#include "ukazka_dat.h"

namespace tabulon::testy {
namespace {

namespace fs = std::filesystem;
// Folder of the sample data, set at build time.
const std::string kVzor = TABULON_SAMPLE_DATA;

// A FIFO hung export and solve --config for ever; /dev/zero was taken for a
// config.ini by solve while check refused it.
TEST(CliOdolnost, PipesAndDevicesAreRefusedAtOnceWithOneMessage) {
    TDocasnaSlozka tmp;
    const auto roura = tmp / "roura";
    // A named pipe: opening it for reading would block until a writer appears.
    ASSERT_EQ(::mkfifo(roura.c_str(), 0600), 0);
    // The problem's readers take only .dat and .ini names: the same pipe and
    // device under such names.
    const auto rouraDat = tmp / "roura.dat";
    // The readers accept files only by their .dat and .ini names, so links with those names lead
    // to the pipe and to /dev/zero.
    ASSERT_EQ(::symlink(roura.c_str(), rouraDat.c_str()), 0);
    const auto nula = tmp / "nula.dat";
    ASSERT_EQ(::symlink("/dev/zero", nula.c_str()), 0);
    const std::string ini = kVzor + "/vzor.ini";
    const std::vector<std::string> prikazy[] = {
        {"export", roura, tmp / "x.html"},
        {"solve", ini, "--generations", "1", "--runs", "1", "--quiet", "--config", roura},
        {"solve", ini, "--generations", "1", "--runs", "1", "--quiet", "--config", "/dev/zero"},
        {"check", ini, "--config", roura},
        {"check", ini, "--config", "/dev/zero"},
        {"show", rouraDat},
        {"check", nula},
        {"convert", rouraDat, tmp / "y.ini"},
    };
    // Every command must exit 2 with the open-failure message rather than blocking on the pipe or
    // reading the device.
    for (const auto& p : prikazy) {
        const auto r = SpustCli(p);
        EXPECT_EQ(r.Kod, 2) << p[0] << " " << p[1];
        EXPECT_NE(r.Err.find("Soubor se nepodařilo otevřít."), std::string::npos) << p[0] << "\n" << r.Err;
    }
    // Refusal happens before any output file is created.
    EXPECT_FALSE(fs::exists(tmp.Cesta() / "x.html"));
    EXPECT_FALSE(fs::exists(tmp.Cesta() / "y.ini"));
}

// A dangling link as the output was replaced by a regular file.
TEST(CliOdolnost, OutputsThroughADanglingLinkCreateItsTargetAndKeepTheLink) {
    TDocasnaSlozka tmp;
    const std::string ini = kVzor + "/vzor.ini";
    struct Pripad {
        const char* odkaz;
        std::vector<std::string> prikaz;
    };
    const std::vector<std::string> reseni = {"solve", ini, "--seed", "1", "--runs", "1", "--generations", "3",
                                             "--quiet"};
    // Copies the base solve command and appends one output option with its file.
    auto solve = [&](const char* volba, const std::string& soubor) {
        auto p = reseni;
        p.insert(p.end(), {volba, soubor});
        return p;
    };
    const Pripad pripady[] = {
        {"a.ini", {"convert", kVzor + "/vzor.dat", tmp / "a.ini"}},
        {"a.dat", {"convert", ini, tmp / "a.dat"}},
        {"r.txt", solve("--txt", tmp / "r.txt")},
        {"r.html", solve("--html", tmp / "r.html")},
    };
    for (const auto& p : pripady) {
        // The relative target "cil-…" does not exist yet and resolves inside tmp, so the link
        // dangles until the command writes through it.
        fs::create_symlink(std::string("cil-") + p.odkaz, tmp.Cesta() / p.odkaz);
        const auto r = SpustCli(p.prikaz);
        // Exit 1 is allowed, since solve may finish with warnings.
        EXPECT_LE(r.Kod, 1) << p.odkaz << "\n" << r.Err;
        // The link must still be a link, and its target must now be a regular file.
        EXPECT_TRUE(fs::is_symlink(tmp.Cesta() / p.odkaz)) << p.odkaz;
        EXPECT_TRUE(fs::is_regular_file(tmp.Cesta() / (std::string("cil-") + p.odkaz))) << p.odkaz;
    }
    fs::create_symlink("cil-e.html", tmp.Cesta() / "e.html");
    // Reads the r.txt that the solve case above wrote through its link, so it depends on that case
    // running first.
    EXPECT_EQ(SpustCli({"export", tmp / "r.txt", tmp / "e.html"}).Kod, 0);
    EXPECT_TRUE(fs::is_symlink(tmp.Cesta() / "e.html"));
    EXPECT_TRUE(fs::is_regular_file(tmp.Cesta() / "cil-e.html"));
}

// convert of a .dat whose subject name held "|" wrote an .ini the program
// then refused.
TEST(CliOdolnost, ConvertOfNamesWithSeparatorsReadsBack) {
    TDocasnaSlozka tmp;
    TData d;
    NaplnUkazku(d);
    d.Vstup.Verze.Nastav("3.1");
    // A "|" in a subject name and a leading ";" in a class name.
    d.Vstup.Trida(1).Predmet(1).Nazev.Nastav("Fy|zika");
    d.Vstup.Trida(1).Nazev.Nastav(";6.A");
    Zapis(tmp / "a.dat", Bajty(d.Vstup));
    ASSERT_EQ(SpustCli({"convert", tmp / "a.dat", tmp / "b.ini"}).Kod, 0);
    const auto r = SpustCli({"show", tmp / "b.ini"});
    ASSERT_EQ(r.Kod, 0) << r.Err;
    // show of the converted .ini shows them as "/" and ",", so the file reads back.
    EXPECT_NE(r.Out.find("Fy/zika"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find(",6.A"), std::string::npos) << r.Out;
}

TEST(CliOdolnost, ShowPrintsControlCharactersEscaped) {
    TDocasnaSlozka tmp;
    TData d;
    NaplnUkazku(d);
    d.Vstup.Verze.Nastav("3\x1B" "1");
    d.Vstup.Ucitel(1).Nastav("\x1B]0;titulek\x07" "Eva");
    d.Vstup.Trida(1).Nazev.Nastav("A\xC2\x90\xC2\x98" "B");  // undefined cp1250 bytes: C1 controls
    Zapis(tmp / "a.dat", Bajty(d.Vstup));
    const auto r = SpustCli({"show", tmp / "a.dat"});
    ASSERT_EQ(r.Kod, 0) << r.Err;
    EXPECT_NE(r.Out.find("A\\u0090\\u0098B"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("verze 3\\x1B1"), std::string::npos) << r.Out;
    // Every output byte must be printable or a newline, and no 0xC2 byte may be followed by one up
    // to 0x9F, the UTF-8 form of a C1 control.
    for (std::size_t i = 0; i < r.Out.size(); ++i) {
        const auto b = static_cast<unsigned char>(r.Out[i]);
        EXPECT_TRUE(b >= 0x20 || b == '\n') << "control byte " << +b << " at " << i;
        if (b == 0xC2 && i + 1 < r.Out.size()) {
            EXPECT_FALSE(static_cast<unsigned char>(r.Out[i + 1]) <= 0x9F) << "C1 control at " << i;
        }
    }
}

// Every byte of a message is text: no control but the line ends.
void BezRidicichZnaku(const std::string& s, const std::string& popis) {
    // Like the loop above, and it also rejects DEL (0x7F).
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        EXPECT_TRUE((b >= 0x20 && b != 0x7F) || b == '\n') << popis << ": control byte " << +b << " at " << i;
        if (b == 0xC2 && i + 1 < s.size()) {
            EXPECT_FALSE(static_cast<unsigned char>(s[i + 1]) <= 0x9F) << popis << ": C1 control at " << i;
        }
    }
}

// An argument echoed in a message could clear the screen or retitle the
// terminal; its controls become blanks, as in names.
TEST(CliOdolnost, ArgumentsEchoedInMessagesHaveControlsCleaned) {
    TDocasnaSlozka tmp;
    const std::string vzor = kVzor + "/vzor.ini";
    const std::string esc = "\x1B[2J";
    // Two bytes that form a single C1 character.
    const std::string c1 = "\xC2\x9B" "31m";  // CSI as one C1 character
    const struct {
        std::vector<std::string> argumenty;
        std::string ocekavano;  // in stderr
    } pripady[] = {
        {{"x" + esc + "y"}, "Neznámý příkaz: x [2Jy"},
        {{"solve", vzor, "--bogus" + esc}, "Volbě --bogus [2J chybí hodnota."},
        {{"solve", vzor, "--bell\a", "1"}, "Neznámá volba: --bell "},
        {{"solve", vzor, "extra\t" + c1}, "Nadbytečný argument: extra  31m"},
        {{"solve", vzor, "--seed", "1" + esc}, "ne \"1 [2J\"."},
        {{"solve", vzor, "--runs", "\x7F"}, "ne \" \"."},
        {{"solve", vzor, "--method", "ga\r"}, "ne \"ga \"."},
        {{"solve", vzor, "--time-limit", c1}, "ne \" 31m\"."},
        {{"solve", vzor, "--config", tmp / ("c" + esc + ".ini")}, "c [2J.ini: "},
        {{"check", tmp / ("chybi" + esc + ".dat")}, "chybi [2J.dat: "},
        {{"show", tmp / ("chybi\n" + c1 + ".ini")}, "chybi  31m.ini: "},
        {{"convert", vzor, (tmp / ("neni" + esc)) + "/x.ini"}, "Soubor: " + (tmp / "neni [2J/x.ini")},
        {{"export", "a.txt", "b.html", "--x" + esc}, "Neznámá volba: --x [2J"},
    };
    // Every case must exit 2, contain the cleaned text in stderr, and leave no control byte in
    // stderr.
    for (const auto& p : pripady) {
        const auto r = SpustCli(p.argumenty);
        const std::string popis = ::testing::PrintToString(p.argumenty);
        EXPECT_EQ(r.Kod, 2) << popis;
        EXPECT_NE(r.Err.find(p.ocekavano), std::string::npos) << popis << "\n" << r.Err;
        BezRidicichZnaku(r.Err, popis);
    }
}

TEST(CliOdolnost, HelpAndVersion) {
    auto r = SpustCli({"--version"});
    EXPECT_EQ(r.Kod, 0);
    EXPECT_EQ(r.Out, std::string("tabulon-cli ") + TABULON_VERZE + "\n");
    // For each command, --help, -h and --help after an input argument all exit 0, print the usage
    // on stdout and leave stderr empty.
    for (const std::string prikaz : {"convert", "show", "check", "solve", "export"}) {
        for (const std::vector<std::string>& volby :
             {std::vector<std::string>{"--help"}, std::vector<std::string>{"-h"}, std::vector<std::string>{"IN", "--help"}}) {
            std::vector<std::string> argumenty{prikaz};
            argumenty.insert(argumenty.end(), volby.begin(), volby.end());
            r = SpustCli(argumenty);
            EXPECT_EQ(r.Kod, 0) << prikaz << " " << volby.back();
            // rfind from position 0 tests that the output starts with the usage line for that
            // command.
            EXPECT_EQ(r.Out.rfind("Použití: tabulon-cli " + prikaz, 0), 0u) << r.Out;
            EXPECT_EQ(r.Err, "");
        }
    }
    // The top-level help must mention --version.
    r = SpustCli({"--help"});
    EXPECT_EQ(r.Kod, 0);
    EXPECT_NE(r.Out.find("--version"), std::string::npos);
}

}  // namespace
}  // namespace tabulon::testy
