// tabulon-cli export, run as a process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "docasna_slozka.h"
#include "maly_rozvrh.h"
#include "spust_cli.h"
#include "model/html_export.h"
#include "model/vystup.h"

namespace tabulon::testy {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder; Spust puts "export" in front of the arguments and keeps
// the run's stderr in chyby for the message checks.
struct CliExport : ::testing::Test {
    TDocasnaSlozka tmp;
    fs::path slozka = tmp.Cesta();
    std::string chyby;

    // Taken by value, so inserting the command name leaves the caller's vector untouched.
    int Spust(std::vector<std::string> argumenty) {
        argumenty.insert(argumenty.begin(), "export");
        const TBehCli b = SpustCli(argumenty);
        chyby = b.Err;
        return b.Kod;
    }
    const std::string& Chyby() const { return chyby; }
    std::string Cesta(const char* jmeno) const { return (slozka / jmeno).string(); }
};

TEST_F(CliExport, ExportsAHandEditedFileFormattedOrForPrinting) {
    MalyRozvrh m;
    // Puts "&", "<", ">" and a CRLF into one cell, to check HTML escaping and the line break.
    m.P.Rozvrhy.Tab1.NastavText(2, 2, "Čj & <Sloh>\r\nDvořák");  // edited by hand
    std::ofstream(slozka / "r.txt", std::ios::binary) << TextVystupu(m.P.Rozvrhy, "stav");
    TNactenyVystup nacteny;
    // The expected page is built in-process from the same file with default settings, so the CLI's
    // output is compared with the library's.
    ASSERT_TRUE(NactiVystup((slozka / "r.txt").string(), TNastaveni{}, nacteny).Ok());

    // Without --plain, the page is the formatted one (true); with --plain it is the plain one
    // (false).
    ASSERT_EQ(Spust({Cesta("r.txt"), Cesta("r.html")}), 0) << Chyby();
    EXPECT_EQ(Precti(slozka / "r.html"), StrankaHTML(nacteny.Rozvrhy, "r.html", true, TNastaveni{}));
    // The cell appears escaped, with its CRLF turned into <br>.
    EXPECT_NE(Precti(slozka / "r.html").find("<td>\xC8j &amp; &lt;Sloh&gt;<br>Dvo\xF8\xE1k</td>"), std::string::npos);

    ASSERT_EQ(Spust({Cesta("r.txt"), Cesta("t.html"), "--plain"}), 0) << Chyby();
    EXPECT_EQ(Precti(slozka / "t.html"), StrankaHTML(nacteny.Rozvrhy, "t.html", false, TNastaveni{}));
}

TEST_F(CliExport, UnreadableOrWrongFilesExitTwoWithTheMessage) {
    // A file of version 2.9, refused because output files must be 3.x.
    std::ofstream(slozka / "stary.txt", std::ios::binary) << ";[Verze 2.9]\r\n";
    struct Pripad {
        std::vector<std::string> argumenty;
        std::string chyba;
    };
    const Pripad pripady[] = {
        {{Cesta("neni.txt"), Cesta("x.html")},
         "Soubor neexistuje. Soubor: " + Cesta("neni.txt") + " Zkontrolujte jméno souboru a složku.\n"},
        {{Cesta("stary.txt"), Cesta("x.html")}, "Špatná verze souboru! Výstupní soubor musí mít verzi 3.x.\n"},
        {{Cesta("stary.txt")}, ""},
        {{Cesta("stary.txt"), Cesta("x.html"), "--bold"}, ""},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(::testing::PrintToString(c.argumenty));
        EXPECT_EQ(Spust(c.argumenty), 2);
        if (!c.chyba.empty()) {
            EXPECT_EQ(Chyby(), c.chyba);
        }
        // No case may leave x.html behind.
        EXPECT_FALSE(fs::exists(slozka / "x.html"));
    }
    std::ofstream(slozka / "r.txt", std::ios::binary) << ";[Verze 3.1]\r\n";
    // An output folder that does not exist is named in the message.
    EXPECT_EQ(Spust({Cesta("r.txt"), Cesta("chybi/x.html")}), 2);
    EXPECT_EQ(Chyby(), "Soubor se nepodařilo uložit. Soubor: " + Cesta("chybi/x.html") + " Příčina: složka „" +
                           Cesta("chybi") + "“ neexistuje. Složku nejprve vytvořte, nebo soubor uložte do jiné složky.\n");
}

}  // namespace
}  // namespace tabulon::testy
