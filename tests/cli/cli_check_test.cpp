// tabulon-cli check, run as a process on small problem files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/cp1250.h"
#include "model/data.h"
#include "spust_cli.h"

namespace tabulon::testy {
namespace {

namespace fs = std::filesystem;

// Result of one run: kod starts at -1 only as a default, and Spust always fills both fields from
// the run.
struct Vysledek {
    int kod = -1;
    std::string vystup;
};

// Its exit code and stdout.
Vysledek Spust(const std::vector<std::string>& argumenty) {
    // The run's stderr (Err) is dropped here; tests that need it call SpustCli directly.
    const TBehCli b = SpustCli(argumenty);
    return {b.Kod, b.Out};
}

// Each test starts from data with version 3.1, one teacher Černý as teacher 1 and one class 1.A;
// the helpers below then add subjects to it.
class CliCheck : public ::testing::Test {
protected:
    void SetUp() override {
        d.Vstup.Verze.Nastav("3.1");
        d.Vstup.PocUc = 1;
        d.Vstup.Ucitel(1).Nastav("Černý");
        d.Vstup.Trida(1).Nazev.Nastav("1.A");
    }

    // Returns a reference into d, so the helpers edit the data in place; the class defaults to 1.
    TPredmet& Predmet(int s, int t = 1) { return d.Vstup.Trida(t).Predmet(s); }
    // Every ordinary subject is "Mat", taught by teacher 1, one hour long, with tydne lessons a
    // week; calling it again for the same slot replaces that slot's count rather than adding to
    // it.
    void Bezny(int s, int tydne, int t = 1) {
        Predmet(s, t).Nazev.Nastav("Mat");
        Predmet(s, t).Uc = 1;
        Predmet(s, t).Delka = 1;
        Predmet(s, t).Tydne = static_cast<std::uint8_t>(tydne);
    }
    // Ordinary hours of class t spread over slots od.. (10 lessons a slot at most).
    void Hodiny(int hodin, int t = 1, int od = 1) {
        // hodin drops by 10 each slot, and the last slot gets the rest: Hodiny(40) fills slots 1
        // to 4 with 10 each, and Hodiny(11, 2) fills slot 1 of class 2 with 10 and slot 2 with 1.
        for (int s = od; hodin > 0; ++s, hodin -= 10) Bezny(s, std::min(hodin, 10), t);
    }
    // A single lesson of class 1 fixed to day den and hour hod; two such subjects with the same
    // day and hour overlap.
    void Pevny(int s, int den, int hod) {
        Bezny(s, 1);
        Predmet(s).Den = static_cast<std::uint8_t>(den);
        Predmet(s).Hod = static_cast<std::uint8_t>(hod);
    }
    // Writes d as it stands at the time of the call, so it must come after the edits; saving again
    // under the same name overwrites the earlier image.
    std::string UlozDat(const char* jmeno = "uloha.dat") {
        const fs::path cesta = slozka / jmeno;
        std::ofstream f(cesta, std::ios::binary);
        const std::string obraz = d.ObsahDat();
        f.write(obraz.data(), static_cast<std::streamsize>(obraz.size()));
        return cesta.string();
    }
    // The UTF-8 test text is converted to cp1250 before it is written, so the file holds cp1250
    // bytes.
    std::string UlozText(const char* jmeno, const std::string& utf8) {
        const fs::path cesta = slozka / jmeno;
        std::ofstream f(cesta, std::ios::binary);
        const std::string cp = Utf8NaCp1250(utf8);
        f.write(cp.data(), static_cast<std::streamsize>(cp.size()));
        return cesta.string();
    }

    // slozka is initialised from tmp in declaration order, so tmp must stay declared before it.
    TDocasnaSlozka tmp;
    fs::path slozka = tmp.Cesta();
    TData d;
};

TEST_F(CliCheck, ExitCodesAndTexts) {
    // 40 ordinary hours are exactly the class maximum: exit 0 with nothing printed.
    Hodiny(40);
    EXPECT_EQ(Spust({"check", UlozDat()}).kod, 0);
    EXPECT_EQ(Spust({"check", UlozDat()}).vystup, "");

    // Two fixed lessons on Thursday at the same hour, and the teacher
    // overloaded by a second class: the texts come in Start's order.
    Hodiny(40);
    // Slot 4 drops from 10 to 8 lessons, so with the two fixed lessons below class 1.A has exactly
    // 40 hours and only the teacher and overlap warnings remain.
    Bezny(4, 8);  // 38 hours
    Pevny(21, 4, 2);
    Pevny(22, 4, 2);
    // A second class in group 1 adds 11 more hours for the same teacher.
    d.Vstup.PocTr = 2;
    d.Vstup.Trida(2).Nazev.Nastav("1.B");
    d.Vstup.Trida(2).Sk = 1;
    Hodiny(11, 2);
    // Exit 1 means warnings only; both warning texts are expected in full.
    const Vysledek varovani = Spust({"check", UlozDat()});
    EXPECT_EQ(varovani.kod, 1);
    EXPECT_EQ(varovani.vystup,
              "Varování! Následující vyučující jsou přetíženi:\n\n"
              "- Vyučující Černý má v rozvrhu 50 hodin.\n"
              "(Maximální kapacita je 40 hodin týdně!)\n"
              " ____________________\n\n"
              "Chcete přesto pokračovat?\n"
              "\n"
              "Tyto pevně definované předměty se překrývají:\n\n"
              "- Předměty Mat (učí Černý) a Mat (učí Černý), tř. 1.A, čtvrtek\n"
              " ____________________\n\n"
              "Chcete přesto pokračovat?\n");

    // The class check refuses, and nothing else is asked.
    Bezny(5, 1);
    // One more lesson puts 1.A at 41 hours, over the 40 maximum: exit 3, and the output holds only
    // the class text, with no teacher or overlap warnings.
    const Vysledek odmitnuto = Spust({"check", UlozDat()});
    EXPECT_EQ(odmitnuto.kod, 3);
    EXPECT_EQ(odmitnuto.vystup,
              "Chyba! Pro následující třídy je naplánováno \npříliš mnoho vyučovacích hodin:\n\n"
              "- Tř. 1.A má v rozvrhu 41 hodin (max. 40 hod).\n\nRozvrh nelze sestavit!\n");
}

// What solve could not build, check refuses: both exit 3 with the same
// text, and solve starts no search. What check passes, solve builds.
TEST_F(CliCheck, RefusesWhatSolveCannotBuildAsSolveDoes) {
    // A subject of two lessons whose length is set to 9, longer than the 8-hour day.
    Bezny(1, 2);
    Predmet(1).Delka = 9;  // in days of 8 hours
    // Each file is a separate snapshot: dlouha.dat keeps length 9, while dobra.dat is saved after
    // the length is set back to 1.
    const std::string dlouha = UlozDat("dlouha.dat");
    Predmet(1).Delka = 1;
    const std::string dobra = UlozDat("dobra.dat");
    // A config allowing zero attempts, so a valid problem still cannot be built.
    const std::string bezPokusu = UlozText("bez_pokusu.ini", "[CONFIG]\r\nPocPokusuTr=0\r\n");
    const struct {
        std::vector<std::string> argumenty;
        std::string text;
    } pripady[] = {
        {{dlouha}, "- Předmět Mat, tř. 1.A: hodina trvá 9 hod, nejdelší volný úsek dne má 8 hod.\n"},
        {{dobra, "--config", bezPokusu}, "(PocPokusuTr=0 v souboru config.ini).\n\nRozvrh nelze sestavit!\n"},
    };
    // The same arguments are run once as check and once as solve.
    for (const auto& p : pripady) {
        std::vector<std::string> check = {"check"};
        check.insert(check.end(), p.argumenty.begin(), p.argumenty.end());
        std::vector<std::string> solve = {"solve"};
        solve.insert(solve.end(), p.argumenty.begin(), p.argumenty.end());
        const TBehCli c = SpustCli(check);
        const TBehCli s = SpustCli(solve);
        EXPECT_EQ(c.Kod, 3) << p.text;
        EXPECT_EQ(s.Kod, 3) << p.text;
        // check prints the reason on stdout, while solve prints it on stderr and leaves stdout
        // empty.
        EXPECT_NE(c.Out.find(p.text), std::string::npos) << c.Out;
        EXPECT_NE(s.Err.find(p.text), std::string::npos) << s.Err;
        EXPECT_EQ(s.Out, "");
    }
    // The good file passes check; solve is kept short with --quiet and two generations.
    EXPECT_EQ(SpustCli({"check", dobra}).Kod, 0);
    EXPECT_EQ(SpustCli({"solve", dobra, "--quiet", "--generations", "2"}).Kod, 0);
}

TEST_F(CliCheck, ConfigSwitchesWarningsAndNamesTheDays) {
    Pevny(21, 4, 2);
    Pevny(22, 4, 2);
    const std::string dat = UlozDat();
    // Day labels come from [VZHLED] ZahlDny, seven labels separated by "|".
    const std::string labels = UlozText("labels.ini", "[VZHLED]\r\nZahlDny=PO|ÚT|ST|ČT|PÁ|SO|NE\r\n");
    const Vysledek v = Spust({"check", dat, "--config", labels});
    EXPECT_EQ(v.kod, 1);
    // The overlap line ends with Thursday's label from the config, expected here as "čt".
    EXPECT_NE(v.vystup.find("tř. 1.A, čt\n"), std::string::npos) << v.vystup;
    // UpozornitNaChyby=0 turns the warnings off, so the same overlap gives exit 0.
    const std::string vypnuto = UlozText("off.ini", "[VZHLED]\r\nUpozornitNaChyby=0\r\n");
    EXPECT_EQ(Spust({"check", dat, "--config", vypnuto}).kod, 0);
}

// Without --config the tool reads the config.ini the window keeps: here a
// copy of the program in a folder it can write, so beside it.
TEST_F(CliCheck, UnreadableInputAndBadArguments) {
    // Every failure here exits 2: a missing .dat, an .ini of version 2.1, a .dat too short to hold
    // an image, no input, an unknown option, --config without a value and a missing config file.
    EXPECT_EQ(Spust({"check", (slozka / "chybi.dat").string()}).kod, 2);
    EXPECT_EQ(Spust({"check", UlozText("spatna.ini", "[POCTY]\r\nVerze=2.1\r\n")}).kod, 2);
    EXPECT_EQ(Spust({"check", UlozText("kratka.dat", "3.1")}).kod, 2);
    EXPECT_EQ(Spust({"check"}).kod, 2);
    EXPECT_EQ(Spust({"check", UlozDat(), "--bogus"}).kod, 2);
    EXPECT_EQ(Spust({"check", UlozDat(), "--config"}).kod, 2);
    EXPECT_EQ(Spust({"check", UlozDat(), "--config", (slozka / "chybi.ini").string()}).kod, 2);
}

TEST_F(CliCheck, IniInputByItsExtension) {
    const std::string ini = UlozText("uloha.ini",
                                     "[POCTY]\r\nVerze=3.1\r\nPocSk=1\r\nPocUc=1\r\nPocTr=1\r\n"
                                     "[SKUPINA1]\r\nNazev=A\r\nZacVyucDen=1\r\nZacVyucHod=1\r\n"
                                     "KonVyucDen=5\r\nKonVyucHod=8\r\n"
                                     "[UCITELE]\r\nUc1=Černý\r\n"
                                     "[TRIDA1]\r\nNazev=1.A\r\nSk=1\r\nPr1=Mat|1|1|14\r\nPr2=Mat|1|2|14\r\n");
    // The .ini extension makes the tool read the input as INI text.
    const Vysledek v = Spust({"check", ini});
    EXPECT_EQ(v.kod, 3);
    // 42 hours are over the 40 maximum: Pr1 and Pr2 each have 14 lessons, and the 42 matches
    // lengths of 1 and 2 in their third fields (14 + 28).
    EXPECT_NE(v.vystup.find("- Tř. 1.A má v rozvrhu 42 hodin (max. 40 hod)."), std::string::npos) << v.vystup;
}

TEST_F(CliCheck, MissingNamesAndTeachersWarn) {
    // A teacher of spaces, a subject whose teacher was never chosen and a
    // subject without a name, as a planner might leave them in a file.
    const std::string ini = UlozText("jmena.ini",
                                     "[POCTY]\r\nVerze=3.1\r\nPocSk=1\r\nPocUc=2\r\nPocTr=1\r\n"
                                     "[SKUPINA1]\r\nNazev=A\r\nZacVyucDen=1\r\nZacVyucHod=1\r\n"
                                     "KonVyucDen=5\r\nKonVyucHod=8\r\n"
                                     "[UCITELE]\r\nUc1=Černý\r\nUc2=   \r\n"
                                     "[TRIDA1]\r\nNazev=1.A\r\nSk=1\r\nPr1=Mat|1|1|4\r\nPr2=Fyzika|0|1|2\r\n"
                                     "Pr3=|2|1|3\r\n");
    // Missing names and teachers only warn: exit 1, with the texts in the order shown.
    const Vysledek v = Spust({"check", ini});
    EXPECT_EQ(v.kod, 1);
    EXPECT_EQ(v.vystup,
              "Tito vyučující nemají jméno:\n\n- Vyučující č. 2\n"
              " ____________________\n\n"
              "Tyto předměty nemají název, v rozvrhu budou jako hodiny bez názvu:\n\n"
              "- Předmět č. 3, tř. 1.A\n"
              " ____________________\n\n"
              "Tyto předměty nemají vyučujícího, do rozvrhu nebudou zařazeny:\n\n- Předmět Fyzika, tř. 1.A\n"
              " ____________________\n\n"
              "Chcete přesto pokračovat?\n");
    // With warnings turned off in the config, the same file gives exit 0.
    const std::string vypnuto = UlozText("off.ini", "[VZHLED]\r\nUpozornitNaChyby=0\r\n");
    EXPECT_EQ(Spust({"check", ini, "--config", vypnuto}).kod, 0);
}

}  // namespace
}  // namespace tabulon::testy
