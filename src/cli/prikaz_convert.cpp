#include <iostream>

#include "cli/prikazy.h"

namespace tabulon::cli {

int PrikazConvert(const Argumenty&) {
    std::cerr << "Příkaz convert zatím není k dispozici.\n";
    return 2;
}

}  // namespace tabulon::cli
