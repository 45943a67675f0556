#pragma once
// The commands of tabulon-cli, one file each. Each takes the arguments after
// the command's name and returns the process exit code.
#include <string>
#include <vector>

namespace tabulon::cli {

using Argumenty = std::vector<std::string>;

int PrikazConvert(const Argumenty& a);
int PrikazShow(const Argumenty& a);
int PrikazCheck(const Argumenty& a);
int PrikazSolve(const Argumenty& a);
int PrikazExport(const Argumenty& a);

}  // namespace tabulon::cli
