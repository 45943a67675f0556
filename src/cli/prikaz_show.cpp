#include <iostream>

#include "cli/prikazy.h"

namespace tabulon::cli {

int PrikazShow(const Argumenty&) {
    std::cerr << "Příkaz show zatím není k dispozici.\n";
    return 2;
}

}  // namespace tabulon::cli
