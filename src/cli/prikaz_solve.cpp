#include <iostream>

#include "cli/prikazy.h"

namespace tabulon::cli {

int PrikazSolve(const Argumenty&) {
    std::cerr << "Příkaz solve zatím není k dispozici.\n";
    return 2;
}

}  // namespace tabulon::cli
