// tabulon-cli: the program's main jobs without a window.
#include <cstring>
#include <iostream>
#include <string>

#include "cli/prikazy.h"

namespace {

constexpr const char* kPouziti =
    "Použití: tabulon-cli PŘÍKAZ ...\n"
    "  convert IN OUT            převede vstupní data (.dat / .ini)\n"
    "  show IN                   vypíše zadání rozvrhu\n"
    "  check IN [--config F]     zkontroluje vstupní data jako Start\n"
    "  solve IN [volby]          sestaví rozvrhy (genetickým algoritmem, s --method local\n"
    "                            lokálním hledáním)\n"
    "  export ROZVRH.txt OUT.html [--plain]\n"
    "                            exportuje soubor rozvrhů do HTML\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace tabulon::cli;
    if (argc < 2) {
        std::cerr << kPouziti;
        return 2;
    }
    const std::string prikaz = argv[1];
    const Argumenty a(argv + 2, argv + argc);
    if (prikaz == "convert") return PrikazConvert(a);
    if (prikaz == "show") return PrikazShow(a);
    if (prikaz == "check") return PrikazCheck(a);
    if (prikaz == "solve") return PrikazSolve(a);
    if (prikaz == "export") return PrikazExport(a);
    if (prikaz == "--help" || prikaz == "-h" || prikaz == "help") {
        std::cout << kPouziti;
        return 0;
    }
    std::cerr << "Neznámý příkaz: " << prikaz << "\n" << kPouziti;
    return 2;
}
