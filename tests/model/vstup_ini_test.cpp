// The .ini input file: round trip, the exact lines, version, defaults,
// the subject parser and partial saves.
#include <gtest/gtest.h>

#include "model/cp1250.h"
#include "model/data.h"
#include "model/toky_vstupu.h"
#include "model/ini_soubor.h"
#include "docasna_slozka.h"
#include "falesne_rozhrani.h"
#include "ukazka_dat.h"

namespace tabulon::testy {
namespace {


// The meaningful part of a record, field by field.
void OcekavejStejne(const TVstupniData& a, const TVstupniData& b) {
    EXPECT_EQ(a.Verze.Str(), b.Verze.Str());
    // ASSERT so that a count mismatch stops here, before the loops below index b by a's counts;
    // unused slots and padding are never compared.
    ASSERT_EQ(a.PocSk, b.PocSk);
    ASSERT_EQ(a.PocUc, b.PocUc);
    ASSERT_EQ(a.PocTr, b.PocTr);
    EXPECT_EQ(a.PrerusitPo, b.PrerusitPo);
    EXPECT_EQ(a.PocOpak, b.PocOpak);
    EXPECT_EQ(a.PocCyklu, b.PocCyklu);
    EXPECT_EQ(a.PocJed, b.PocJed);
    EXPECT_EQ(a.PocElit, b.PocElit);
    EXPECT_EQ(a.PrvdKriz, b.PrvdKriz);
    EXPECT_EQ(a.PrvdMutHorni, b.PrvdMutHorni);
    EXPECT_EQ(a.PrvdMutDolni, b.PrvdMutDolni);
    EXPECT_EQ(a.PrvdMutDef, b.PrvdMutDef);
    EXPECT_EQ(a.PrvdMutKlasik, b.PrvdMutKlasik);
    for (int g = 1; g <= a.PocSk; ++g) {
        const auto& x = a.Skupina(g);
        const auto& y = b.Skupina(g);
        EXPECT_EQ(x.Nazev.Str(), y.Nazev.Str());
        // Every byte after the name: days, hours, switches, tolerances.
        EXPECT_EQ(std::memcmp(&x.ZacVyucDen, &y.ZacVyucDen, 16), 0) << "group " << g;
    }
    for (int u = 1; u <= a.PocUc; ++u) EXPECT_EQ(a.Ucitel(u).Str(), b.Ucitel(u).Str());
    for (int t = 1; t <= a.PocTr; ++t) {
        EXPECT_EQ(a.Trida(t).Nazev.Str(), b.Trida(t).Nazev.Str());
        EXPECT_EQ(a.Trida(t).Sk, b.Trida(t).Sk);
        // Den and Hod are compared only from kPrvniPevny on, matching the parser below, where slot
        // 21 takes two more fields and slot 1 does not.
        for (int s = -1; s <= kPosledniSlot; ++s) {
            const auto& p = a.Trida(t).Predmet(s);
            const auto& q = b.Trida(t).Predmet(s);
            EXPECT_EQ(p.Nazev.Str(), q.Nazev.Str()) << t << "/" << s;
            EXPECT_EQ(p.Uc, q.Uc) << t << "/" << s;
            EXPECT_EQ(p.Delka, q.Delka) << t << "/" << s;
            EXPECT_EQ(p.Tydne, q.Tydne) << t << "/" << s;
            if (s >= kPrvniPevny) {
                EXPECT_EQ(p.Den, q.Den) << t << "/" << s;
                EXPECT_EQ(p.Hod, q.Hod) << t << "/" << s;
            }
        }
    }
}

TEST(VstupIni, RoundTripGivesTheSameProblem) {
    TDocasnaSlozka tmp;
    TFalesneOkno okno;
    TData a;
    NaplnUkazku(a);
    // The third interface slot is the fake window, whose title the save sets to the file name.
    ASSERT_TRUE(UlozVstup(a, tmp / "a.ini", TOddily::Vse(), {nullptr, nullptr, &okno}));
    EXPECT_EQ(okno.Titulek, "Tabulon 3.1 - a.ini");

    TData b;
    ASSERT_TRUE(b.NactiIni(tmp / "a.ini"));
    OcekavejStejne(a.Vstup, b.Vstup);
    EXPECT_EQ(b.PocDnu, 6);
    // 48 equals the 6 days times 8 hours that the .dat test reads for the same sample.
    EXPECT_EQ(b.PocPoli, 48);

    ASSERT_TRUE(b.UlozIni(tmp / "b.ini", TOddily::Vse()));
    // Saving the re-read data must give the very same bytes, so the writer depends only on the
    // data.
    EXPECT_EQ(Precti(tmp / "b.ini"), Precti(tmp / "a.ini"));
}

TEST(VstupIni, LinesAreCp1250WithCrLfInTheDocumentedOrder) {
    TDocasnaSlozka tmp;
    TData a;
    NaplnUkazku(a);
    ASSERT_TRUE(a.UlozVstup(tmp / "a.ini", TOddily::Vse()));
    const auto text = Precti(tmp / "a.ini");
    // The first 52 characters cover the whole POCTY section and the opening of the next header,
    // which proves VOLBY follows POCTY directly.
    EXPECT_EQ(text.substr(0, 52), "[POCTY]\r\nVerze=3.1\r\nPocSk=2\r\nPocUc=3\r\nPocTr=2\r\n\r\n[VO");
    // The other blocks only need to occur somewhere. Subject lines carry
    // name|teacher|length|weeks, the later slots add two more fields, and an empty subject is
    // written as "|0|1|1". Names are CP1250 bytes, printed through Cp1250NaUtf8 on failure. One
    // literal is split in two because a hex escape would otherwise take in the following letter
    // 'a' as a hex digit.
    for (const char* radek : {
             "[VOLBY_GA]\r\nPrerusitPo=1000\r\nPocOpak=5\r\nPocCyklu=250\r\nPocJed=120\r\nPocElit=3\r\n"
             "PrvdKriz=70\r\nPrvdMutHorni=100\r\nPrvdMutDolni=25\r\nPrvdMutDef=65\r\nPrvdMutKlasik=5\r\n\r\n",
             "[SKUPINA2]\r\nNazev=Vy\x9A\x9A\xED ro\xE8n\xEDky\r\nZacVyucDen=1\r\nZacVyucHod=2\r\nKonVyucDen=6\r\n"
             "KonVyucHod=8\r\nPrestavka=1\r\nPrestavOd=6\r\nPenal1=0\r\nPenal2=0\r\nPenal3=1\r\nPenal4=0\r\n"
             "Penal5=0\r\nPripustMaxHod=8\r\nPripustMinHod=1\r\nPripustDira=0\r\nPripustDiraZac=2\r\n"
             "PripustOpakPrDen=2\r\n\r\n[UCITELE]\r\nUc1=Jana Nov\xE1kov\xE1\r\nUc2=Petr \x8A\x9D" "astn\xFD\r\n",
             "[TRIDA1]\r\nNazev=6.A\r\nSk=1\r\nPr1=\xC8j|1|1|4\r\nPr2=Tv|2|2|1\r\nPr3=|0|1|1\r\n",
             "Pr20=P\xF8|3|1|2\r\nPr21=P\xE8|2|2|1|3|4\r\nPr22=|0|1|1|0|0\r\n",
             "Pr25=Plav\xE1n\xED|1|2|1|5|2\r\n",
         })
        EXPECT_NE(text.find(radek), std::string::npos) << Cp1250NaUtf8(radek);
    // Nothing beyond the counts is written: no third class or group, no fourth teacher.
    EXPECT_EQ(text.find("TRIDA3"), std::string::npos);
    EXPECT_EQ(text.find("SKUPINA3"), std::string::npos);
    EXPECT_EQ(text.find("Uc4"), std::string::npos);
}

// Key case and spaces around "=" do not matter ("verze = 3.1"); a missing Verze key counts as a
// wrong version, as does an empty one.
TEST(VstupIni, VersionTable) {
    TDocasnaSlozka tmp;
    const std::pair<const char*, bool> pripady[] = {
        {"Verze=3.0\r\n", true},  {"Verze=3x\r\n", true},   {"verze = 3.1\r\n", true},
        {"Verze=3abcdefg\r\n", true}, {"Verze=2.1\r\n", false}, {"Verze=\r\n", false},
        {"PocSk=1\r\n", false},   {"Verze= 4.0\r\n", false},
    };
    for (const auto& [radek, prijmout] : pripady) {
        Zapis(tmp / "v.ini", std::string("[POCTY]\r\n") + radek);
        TData d;
        const auto pred = Bajty(d.Vstup);
        const TVysledek v = d.NactiIni(tmp / "v.ini");
        EXPECT_EQ(v.Ok(), prijmout) << radek;
        if (prijmout) {
            // A long version is accepted but kept to at most five characters.
            EXPECT_LE(d.Vstup.Verze.Text().size(), 5u);
        } else {
            EXPECT_EQ(Bajty(d.Vstup), pred) << radek;
            EXPECT_EQ(v.Druh(), TChyba::SpatnaVerze) << radek;  // the version message covers it
        }
    }
    TData d;
    EXPECT_FALSE(d.NactiIni(tmp / "chybi.ini").Ok());
}

TEST(VstupIni, MissingKeysTakeTheirDefaults) {
    TDocasnaSlozka tmp;
    // Bare LF line ends, a non-numeric PocSk, sections out of the usual order, an empty Pr21 and
    // PocElit=0.
    Zapis(tmp / "d.ini", "[POCTY]\nVerze=3.1\nPocSk=x\n[TRIDA1]\nPr21=\n[VOLBY_GA]\nPocElit=0\n");
    TData d;
    // The 7 set here must be replaced by the default 5, proving defaults overwrite old values and
    // not only fill gaps.
    d.Vstup.Skupina(1).KonVyucDen = 7;
    ASSERT_TRUE(d.NactiIni(tmp / "d.ini"));
    const auto& v = d.Vstup;
    EXPECT_EQ(v.PocSk, 1);
    EXPECT_EQ(v.PocUc, 1);
    EXPECT_EQ(v.PocTr, 1);
    // PocElit 0 is raised to 1, as in the .dat reader.
    EXPECT_EQ(v.PocElit, 1);
    EXPECT_EQ(v.PrvdMutDef, 65);
    EXPECT_EQ(v.Skupina(1).Nazev.Str(), "Skupina 1");
    EXPECT_EQ(v.Skupina(1).KonVyucDen, 5);
    EXPECT_EQ(v.Skupina(1).PripustDiraZac, 2);
    EXPECT_EQ(v.Ucitel(1).Str(), "");
    EXPECT_EQ(v.Trida(1).Nazev.Str(), "Třída 1");
    // Every slot of the missing class falls back to teacher 0, hour 1, day 0.
    for (int s = 1; s <= 25; ++s) {
        const auto& p = v.Trida(1).Predmet(s);
        EXPECT_EQ(p.Uc, 0);
        EXPECT_EQ(p.Hod, 1);
        EXPECT_EQ(p.Den, 0);
    }
    // 40 here against 48 for the sample, with the last day now 5 instead of 6.
    EXPECT_EQ(d.PocPoli, 40);
}

// One parser case: the slot, the value text, whether parsing must succeed, then the fields
// expected after it.
struct PripadPredmetu {
    int slot;
    const char* hodnota;
    bool ok;
    const char* nazev;
    int uc, delka, tydne, den, hod;
};

TEST(VstupIni, SubjectParser) {
    // An empty value resets every field, Den and Hod included, even in slot 1. Otherwise slot 1
    // leaves Den and Hod alone (they stay 9). Length or weeks of 0 become 1, extra fields are
    // ignored, spaces around numbers are allowed and names are cut to 25 characters. Too few
    // fields, an empty last field, a non-number, 256 or -1 all fail; slot 21 needs six fields.
    const PripadPredmetu pripady[] = {
        {1, "", true, "", 0, 1, 1, 0, 1},
        {21, "", true, "", 0, 1, 1, 0, 1},
        {1, "Čj|3|1|4", true, "Čj", 3, 1, 4, 9, 9},
        {1, "M|2|0|0", true, "M", 2, 1, 1, 9, 9},
        {1, "M|2|1|4|7|8|extra", true, "M", 2, 1, 4, 9, 9},
        {1, "M| 2 |1|4", true, "M", 2, 1, 4, 9, 9},
        {1, "Dlouhy nazev predmetu pres 25 znaku|1|1|1", true, "Dlouhy nazev predmetu pre", 1, 1, 1, 9, 9},
        {21, "Tv|5|2|1|3|4", true, "Tv", 5, 2, 1, 3, 4},
        {21, "Tv|5|0|0|3|4|x", true, "Tv", 5, 1, 1, 3, 4},
        {1, "M|2|1", false},
        {1, "M|2|1|", false},
        {1, "M|2|x|4", false},
        {1, "M|2|1|256", false},
        {1, "M|-1|1|4", false},
        {21, "Tv|5|2|1|3", false},
        {21, "Tv|5|2|1|3|", false},
    };
    for (const auto& c : pripady) {
        // The preset name and the 9s show which fields the parser touches.
        TPredmet p{};
        p.Nazev.Nastav("puvodni");
        p.Den = 9;
        p.Hod = 9;
        const std::string hodnota = c.hodnota;
        ASSERT_EQ(NactiPredmet(hodnota, c.slot, p), c.ok) << c.hodnota;
        if (!c.ok) {
            // A failed parse leaves the subject untouched.
            EXPECT_EQ(p.Nazev.Str(), "puvodni") << c.hodnota;
            continue;
        }
        EXPECT_EQ(p.Nazev.Text(), c.nazev) << c.hodnota;
        EXPECT_EQ(p.Uc, c.uc) << c.hodnota;
        EXPECT_EQ(p.Delka, c.delka) << c.hodnota;
        EXPECT_EQ(p.Tydne, c.tydne) << c.hodnota;
        EXPECT_EQ(p.Den, c.den) << c.hodnota;
        EXPECT_EQ(p.Hod, c.hod) << c.hodnota;
    }
}

TEST(VstupIni, AnUnparsableSubjectFailsTheReadAndKeepsTheLiveData) {
    TDocasnaSlozka tmp;
    TData a;
    NaplnUkazku(a);
    ASSERT_TRUE(a.UlozVstup(tmp / "a.ini", TOddily::Vse()));
    auto text = Precti(tmp / "a.ini");
    const auto p = text.find("Pr21=");
    // Pr21 gets only five fields, one short of what that slot needs.
    text.replace(p, text.find("\r\n", p) - p, "Pr21=P|2|2|1|3");
    Zapis(tmp / "a.ini", text);

    TData b;
    const auto pred = Bajty(b.Vstup);
    const TVysledek v = b.NactiIni(tmp / "a.ini");
    EXPECT_FALSE(v.Ok());
    EXPECT_EQ(Bajty(b.Vstup), pred);
    // The message must name both the section and the key of the bad line.
    EXPECT_NE(v.Zprava().find("[TRIDA1]"), std::string::npos) << v.Zprava();
    EXPECT_NE(v.Zprava().find("Pr21"), std::string::npos) << v.Zprava();
}

TEST(VstupIni, PartialSaveKeepsTheOtherSections) {
    TDocasnaSlozka tmp;
    TData d;
    NaplnUkazku(d);
    // A third class, copied from the first, so that the full save writes a TRIDA3 section.
    d.Vstup.PocTr = 3;
    d.Vstup.Trida(3) = d.Vstup.Trida(1);
    ASSERT_TRUE(d.UlozVstup(tmp / "a.ini", TOddily::Vse()));
    const auto puvodni = Precti(tmp / "a.ini");
    // Cuts a section from its "[name]" header up to the blank line that ends it; empty when the
    // header is absent.
    auto sekce = [](const std::string& text, const std::string& jmeno) {
        const auto z = text.find("[" + jmeno + "]");
        return z == std::string::npos ? std::string() : text.substr(z, text.find("\r\n\r\n", z) - z);
    };

    // The classes dialog saves classes only.
    d.Vstup.PocTr = 2;
    d.Vstup.PocJed = 300;
    d.Vstup.Skupina(1).KonVyucHod = 6;
    d.Vstup.Ucitel(1).Nastav("Jiny");
    d.Vstup.Trida(1).Nazev.Nastav("6.C");
    // Only the fourth flag is set: POCTY and the classes are rewritten, while everything changed
    // above in the other sections must stay as first saved.
    ASSERT_TRUE(d.UlozVstup(tmp / "a.ini", TOddily{false, false, false, true}));
    const auto nove = Precti(tmp / "a.ini");
    for (const char* s : {"VOLBY_GA", "SKUPINA1", "SKUPINA2", "UCITELE", "TRIDA3"})
        EXPECT_EQ(sekce(nove, s), sekce(puvodni, s)) << s;
    EXPECT_NE(sekce(nove, "POCTY").find("PocTr=2"), std::string::npos);
    EXPECT_NE(sekce(nove, "TRIDA1").find("Nazev=6.C"), std::string::npos);

    // The stale TRIDA3 is ignored: the count says two classes.
    TData e;
    ASSERT_TRUE(e.NactiIni(tmp / "a.ini"));
    EXPECT_EQ(e.Vstup.PocTr, 2);
    // VOLBY_GA was kept from the first save, so the 300 set above never reached the file.
    EXPECT_EQ(e.Vstup.PocJed, 120);
    EXPECT_EQ(e.Vstup.Ucitel(1).Str(), "Jana Nováková");
}

}  // namespace
}  // namespace tabulon::testy
