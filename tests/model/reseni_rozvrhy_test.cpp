// The solved sample problem in the grids, the timetable file and the page:
// in process as the window does it, and through tabulon-cli solve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/kontroly.h"
#include "ga/ga.h"
#include "ga/stavove_texty.h"
#include "model/html_export.h"
#include "model/konfig.h"
#include "model/vystup.h"
#include "docasna_slozka.h"
#include "rozvrhy_fixture.h"
#include "spust_cli.h"
#include "parametry_ga.h"

namespace tabulon::testy {
namespace {

const std::string kVzor = std::string(TABULON_SAMPLE_DATA) + "/vzor.ini";

// The one difference a trip through the file makes to a page: a lunch cell
// holds a lone line break when drawn ("<td></td>") and nothing when read
// back ("<td><br>&nbsp"); both show an empty cell.
std::string ObedyJakoPrazdne(std::string stranka) {
    const std::string obed = "<td></td>";
    for (auto i = stranka.find(obed); i != std::string::npos; i = stranka.find(obed, i))
        stranka.replace(i, obed.size(), "<td><br>&nbsp");
    return stranka;
}

// The window's part in a search: every drawing goes into its grids, the
// status texts into its status bar. It keeps every report and reads them
// when asked.
class OknoBehu final {
public:
    OknoBehu(TData& d, const TNastaveni& n) : d_(d), n_(n) {}
    void Cti() {
        if (!Kanal.Vyber(davka_)) return;
        davka_.ProKazdy([this](const TZaznamBehu& z) {
            if (z.Druh == THlaseni::Stav) Okno.NastavStav(*z.Text);
            if (z.Druh == THlaseni::Prvni || z.Druh == THlaseni::Nejlepsi)
                Rozvrhy.ZobrazRozvrhy(z.Jedinec->Rozvrh, d_, n_);
        });
    }

    TKanalBehu Kanal{TRezimKanalu::Vse};
    TRozvrhy Rozvrhy;
    TFalesneOkno Okno;

private:
    TData& d_;
    const TNastaveni& n_;
    TDavkaBehu davka_;
};

TEST(ResenyVzor, DrawnAsTheWindowDrawsItAndReadBackFromItsFile) {
    for (const bool zvyraznit : {true, false}) {
        SCOPED_TRACE(zvyraznit);
        TNastaveni n;
        RozdelZahlavi(n);
        n.PrubehReseni = true;
        n.ZvyraznitKonf = n.ZvyraznitDef = zvyraznit;
        TData d;
        ASSERT_TRUE(d.NactiIni(kVzor).Ok());
        TParametryGA{}.Behu(2).Generaci(15).Nastav(d.Vstup);
        TPriprava p;
        SpoctiHodinyTrid(d, p);
        OknoBehu okno(d, n);
        {
            TGA ga(d, n, p, okno.Kanal, nullptr, TVolbyHledani{5});
            ga.CekejNaKonec();
            okno.Cti();
            ASSERT_EQ(ga.Chyba(), "");
            // The window's grids after many drawings are those of one
            // drawing of the best into cleared grids.
            TRozvrhy jednou;
            jednou.ZobrazRozvrhy(ga.Nejlepsi().Rozvrh, d, n);
            EXPECT_EQ(okno.Rozvrhy, jednou);
            EXPECT_EQ(okno.Okno.StavText, TextVysledku(ga.Nejlepsi(), n.VahaTezkych()));
        }
        ASSERT_EQ(okno.Rozvrhy.Tab1.Radku(), std::max(35, d.Vstup.PocTr * (d.PocDnu + 2)));
        bool pevny = false;
        for (int r = 0; r < okno.Rozvrhy.Tab1.Radku(); ++r)
            for (int c = 1; c < TTabulka::kSloupcu; ++c) pevny = pevny || okno.Rozvrhy.Tab1.Text(r, c).starts_with("$");
        EXPECT_TRUE(pevny) << "the sample has fixed subjects";

        TDocasnaSlozka tmp;
        ASSERT_TRUE(ZapisVystup(okno.Rozvrhy, tmp / "r.txt", d, TRozhrani{nullptr, nullptr, &okno.Okno}));
        TNactenyVystup nacteny;
        ASSERT_TRUE(NactiVystup(tmp / "r.txt", n, nacteny).Ok());
        EXPECT_EQ(RozdilTabulek(nacteny.Rozvrhy.Tab1, okno.Rozvrhy.Tab1), "");
        EXPECT_EQ(RozdilTabulek(nacteny.Rozvrhy.Tab2, okno.Rozvrhy.Tab2), "");
        EXPECT_EQ(nacteny.Stav, okno.Okno.StavText);
        // The page of the file read back is the page of the grids.
        EXPECT_EQ(StrankaHTML(nacteny.Rozvrhy, "r.html", zvyraznit, n),
                  ObedyJakoPrazdne(StrankaHTML(okno.Rozvrhy, "r.html", zvyraznit, n)));
    }
}

struct CliReseni : ::testing::Test {
    TDocasnaSlozka tmp;
    int kod = -1;
    std::string out, err;

    void Spust(const std::vector<std::string>& argumenty) {
        std::vector<std::string> a = {"solve", kVzor, "--seed", "11", "--runs", "1", "--generations", "20", "--quiet"};
        a.insert(a.end(), argumenty.begin(), argumenty.end());
        TBehCli b = SpustCli(a);
        kod = b.Kod;
        out = std::move(b.Out);
        err = std::move(b.Err);
    }
};

TEST_F(CliReseni, TxtAndHtmlHoldTheSameGridsAndTheFinalStatus) {
    Spust({"--txt", tmp / "r.txt", "--html", tmp / "r.html"});
    ASSERT_LE(kod, 1) << err;
    const std::string soubor = Precti(tmp / "r.txt");
    TNastaveni n;
    TNactenyVystup nacteny;
    ASSERT_TRUE(CtiVystup(soubor, n, nacteny).Ok());
    ASSERT_TRUE(nacteny.Stav);
    EXPECT_EQ(*nacteny.Stav + "\n", out);  // the last (only) line of stdout
    EXPECT_EQ(TextVystupu(nacteny.Rozvrhy, *nacteny.Stav), soubor);
    EXPECT_EQ(ObedyJakoPrazdne(Precti(tmp / "r.html")), StrankaHTML(nacteny.Rozvrhy, "r.html", true, n));
    EXPECT_EQ(nacteny.Rozvrhy.Tab1.Radku(), 70);  // ten classes of five days

    Spust({"--html", tmp / "t.html", "--plain"});
    ASSERT_LE(kod, 1) << err;
    EXPECT_EQ(ObedyJakoPrazdne(Precti(tmp / "t.html")), StrankaHTML(nacteny.Rozvrhy, "t.html", false, n));
}

TEST_F(CliReseni, HighlightSettingsComeFromTheConfig) {
    Zapis(tmp.Cesta() / "config.ini", "[VZHLED]\r\nZvyraznitDef=0\r\nBarvaTab1=16777215\r\n");
    Spust({"--config", tmp / "config.ini", "--html", tmp / "r.html"});
    ASSERT_LE(kod, 1) << err;
    const std::string s = Precti(tmp / "r.html");
    EXPECT_NE(s.find("   .tridy .xdef, .ucitele .xdef { background-color: #DEDEDE }\r\n"), std::string::npos);
    EXPECT_NE(s.find("   .tridy TD { background-color: White }\r\n"), std::string::npos);
}

TEST_F(CliReseni, AFileThatCannotBeWrittenExitsTwoAndNamesIt) {
    Spust({"--txt", tmp / "chybi/r.txt"});
    EXPECT_EQ(kod, 2);
    EXPECT_EQ(err, "Soubor se nepodařilo uložit. Soubor: " + tmp / "chybi/r.txt" + " Příčina: složka „" + tmp / "chybi" +
                       "“ neexistuje. Složku nejprve vytvořte, nebo soubor uložte do jiné složky.\n");
    // Of two files, the one that failed is named, and the other is written.
    std::filesystem::create_directory(tmp.Cesta() / "slozka.html");
    for (const bool htmlSelze : {true, false}) {
        const std::string txt = tmp / (htmlSelze ? "r.txt" : "slozka.html");
        const std::string html = tmp / (htmlSelze ? "slozka.html" : "r.html");
        std::filesystem::remove(tmp.Cesta() / "r.txt");
        std::filesystem::remove(tmp.Cesta() / "r.html");
        Spust({"--txt", txt, "--html", html});
        EXPECT_EQ(kod, 2);
        const std::string spatny = htmlSelze ? html : txt;
        const std::string dobry = htmlSelze ? txt : html;
        EXPECT_NE(err.find("Soubor se nepodařilo uložit. Soubor: " + spatny +
                           " Příčina: pod tímto jménem je složka, ne soubor."),
                  std::string::npos)
            << err;
        EXPECT_EQ(err.find(dobry), std::string::npos) << err;
        EXPECT_TRUE(std::filesystem::is_regular_file(dobry));
    }
    Spust({"--plain"});
    EXPECT_EQ(kod, 2);
    EXPECT_NE(err.find("--plain"), std::string::npos);
}

}  // namespace
}  // namespace tabulon::testy
