// tabulon-cli: the program's main jobs without a window.
#include <algorithm>
#include <iostream>
#include <string>

#include "cli/konzole.h"
#include "cli/prikazy.h"
#include "model/verze.h"

namespace {

// The general usage text: printed on err when no command is given, and on out for the help words.
constexpr const char* kPouziti =
    "Použití: tabulon-cli PŘÍKAZ ...\n"
    "  convert IN OUT            převede vstupní data (.dat / .ini)\n"
    "  show IN                   vypíše zadání rozvrhu\n"
    "  check IN [--config F]     zkontroluje vstupní data jako Start\n"
    "  solve IN [volby]          sestaví rozvrhy (genetickým algoritmem, s --method local\n"
    "                            lokálním hledáním)\n"
    "  export ROZVRH.txt OUT.html [--plain]\n"
    "                            exportuje soubor rozvrhů do HTML\n"
    "Nápověda k příkazu: tabulon-cli PŘÍKAZ --help; verze: tabulon-cli --version\n";

// Links a command word to its handler, whose return value becomes the exit code, and to the usage
// line and help text printed for --help.
struct TPrikaz {
    const char* jmeno;
    int (*spust)(const tabulon::cli::TArgumenty&);
    const char* pouziti;
    const char* napoveda;  // after the usage line
};

using namespace tabulon::cli;

// Searched in order by exact name. Each help text lists the exit codes its command returns.
const TPrikaz kPrikazy[] = {
    {"convert", PrikazConvert, kPouzitiConvert,
     "Převede vstupní data: formát výstupu určuje přípona OUT (.dat nebo .ini, velikost\n"
     "písmen nerozhoduje), vstup se čte podle své přípony; jinou příponu odmítne.\n"
     "Kódy ukončení: 0 převedeno, 2 vstup nejde přečíst nebo výstup uložit.\n"},
    {"show", PrikazShow, kPouzitiShow,
     "Vypíše zadání rozvrhu: skupiny tříd, vyučující, třídy a jejich předměty.\n"
     "Kódy ukončení: 0 vypsáno, 2 vstup nejde přečíst.\n"},
    {"check", PrikazCheck, kPouzitiCheck,
     "Spočítá přípravu a provede kontroly, které spouští Start.\n"
     "  --config SOUBOR   nastavení programu (config.ini), jinak výchozí\n"
     "Kódy ukončení: 0 bez hlášení, 1 jen varování, 3 kontroly zadání odmítají\n"
     "(rozvrh z něj nelze sestavit), 2 vstup nejde přečíst nebo chybné volby.\n"},
    {"solve", PrikazSolve, "Použití: tabulon-cli solve IN [volby]\n",
     "Sestaví rozvrhy; poslední řádek výstupu je výsledný stav.\n"
     "  --config SOUBOR      nastavení programu (config.ini), jinak výchozí\n"
     "  --seed N             semínko náhodného generátoru (stejné semínko, stejný výsledek)\n"
     "  --runs N             počet nezávislých běhů (1 až 255)\n"
     "  --generations N      počet generací jednoho běhu (1 až 10000)\n"
     "  --population N       počet jedinců (1 až 1000)\n"
     "  --time-limit SEKUNDY nejdelší doba hledání\n"
     "  --quiet              bez průběžných zpráv\n"
     "  --method ga|local    genetický algoritmus, nebo lokální hledání\n"
     "  --until-clash-free   skončí prvním rozvrhem bez těžkých konfliktů\n"
     "  --txt SOUBOR         uloží nejlepší řešení jako soubor rozvrhů\n"
     "  --html SOUBOR        exportuje nejlepší řešení jako webovou stránku\n"
     "  --plain              stránka pro tisk (k volbě --html)\n"
     "Kódy ukončení:\n"
     "  0  rozvrh bez těžkých konfliktů\n"
     "  1  v rozvrhu zůstaly těžké konflikty (vyučující ve dvou třídách najednou)\n"
     "  2  vstup nejde přečíst, chybné volby, nebo rozvrh nejde uložit (--txt, --html)\n"
     "  3  kontroly zadání odmítají: rozvrh z něj nelze sestavit\n"
     "  4  první populaci nejde sestavit, nebo hledání nelze spustit (systém\n"
     "     nedovolil vytvořit vlákno)\n"},
    {"export", PrikazExport, kPouzitiExport,
     "Exportuje soubor rozvrhů (i ručně upravený) jako webovou stránku.\n"
     "  --plain   stránka pro tisk, bez barev\n"
     "Kódy ukončení: 0 exportováno, 2 soubor nejde přečíst nebo stránku uložit.\n"},
};

// Any argument "--help" or "-h" after the command word asks for help, even where it would be an
// option's value: "solve a.dat --txt -h" prints help instead of running.
bool ChceNapovedu(const tabulon::cli::TArgumenty& a) {
    return std::any_of(a.begin(), a.end(), [](const std::string& x) { return x == "--help" || x == "-h"; });
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tabulon::cli;
    // With no command word, the usage goes to err and the code is kSpatnyVstup.
    if (argc < 2) {
        std::cerr << kPouziti;
        return kSpatnyVstup;
    }
    const std::string prikaz = argv[1];
    // The handler gets only the words after the command word; the program name and the command
    // itself are not passed.
    const TArgumenty a(argv + 2, argv + argc);
    for (const auto& p : kPrikazy) {
        if (prikaz != p.jmeno) continue;
        // Help comes before the handler and exits with kBezTezkych, the success code.
        if (ChceNapovedu(a)) {
            std::cout << p.pouziti << p.napoveda;
            return kBezTezkych;
        }
        return p.spust(a);
    }
    // The general help and version words are tried only after no command has matched.
    if (prikaz == "--help" || prikaz == "-h" || prikaz == "help") {
        std::cout << kPouziti;
        return kBezTezkych;
    }
    if (prikaz == "--version" || prikaz == "-V") {
        std::cout << "tabulon-cli " << tabulon::kVerzeProgramu << "\n";
        return kBezTezkych;
    }
    // The unknown word passes through CistyArgument before it is echoed, followed by the usage
    // text.
    std::cerr << "Neznámý příkaz: " << tabulon::cli::CistyArgument(prikaz) << "\n" << kPouziti;
    return kSpatnyVstup;
}
