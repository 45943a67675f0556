#pragma once
// One class of 2 days x 3 hours with a clash mark, a fixed subject, an empty
// cell and a lunch cell: small enough to spell out whole files and pages.
#include "rozvrhy_fixture.h"

namespace tabulon::testy {

struct MalyRozvrh {
    Prostredi P{2, 3};

    MalyRozvrh() {
        const int novak = P.Ucitel("Novák");
        const int dvorak = P.Ucitel("Dvořák");
        const int a = P.Trida("1.A");
        P.Predmet(a, 1, "Mat", novak);
        P.Predmet(a, 2, "Čj", dvorak);
        P.Predmet(a, 21, "Tv", dvorak);
        TChromozom r{};
        TZnacky z{};
        r[a][P.Pole(1, 1)] = 1;
        z[a][P.Pole(1, 1)] = true;
        r[a][P.Pole(1, 2)] = 2;
        r[a][P.Pole(2, 1)] = 21;
        r[a][P.Pole(2, 3)] = -1;
        P.Zobraz(r, z);
        P.Okno.StavText = " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 1";
    }

    // The file's lines in UTF-8, without the line ends.
    static constexpr const char* kSoubor[] = {
        ";[Verze 3.1]",
        ";1. hod;2. hod;3. hod;",
        "1.A;|8:00;|9:00;|10:00;",
        "Pondělí;#Mat|Novák;Čj|Dvořák;;",
        "Úterý;$Tv|Dvořák;;;",
        "",
        ";1. hod;2. hod;3. hod;",
        "Novák;|8:00;|9:00;|10:00;",
        "Pondělí;#Mat|1.A;;;",
        "Úterý;;;;",
        "",
        "Dvořák;|8:00;|9:00;|10:00;",
        "Pondělí;;Čj|1.A;;",
        "Úterý;$Tv|1.A;;;",
        "",
        "| Nejlepší nalezené řešení   >>   Těžkých konfliktů: 1",
    };
};

// UTF-8 lines joined with CR LF and turned into the file's cp1250.
template <std::size_t N>
std::string SouborCp1250(const char* const (&radky)[N]) {
    std::string s;
    for (const char* r : radky) s += std::string(r) + "\r\n";
    return Utf8NaCp1250(s);
}

}  // namespace tabulon::testy
