#include <iostream>

#include "cli/prikazy.h"

namespace tabulon::cli {

int PrikazExport(const Argumenty&) {
    std::cerr << "Příkaz export zatím není k dispozici.\n";
    return 2;
}

}  // namespace tabulon::cli
