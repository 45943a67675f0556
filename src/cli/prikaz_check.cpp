#include <iostream>

#include "cli/prikazy.h"

namespace tabulon::cli {

int PrikazCheck(const Argumenty&) {
    std::cerr << "Příkaz check zatím není k dispozici.\n";
    return 2;
}

}  // namespace tabulon::cli
