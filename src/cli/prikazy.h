#pragma once
// The commands of tabulon-cli, one file each. Each takes the arguments after
// the command's name and returns the process exit code.
#include <string>
#include <vector>

namespace tabulon::cli {

using TArgumenty = std::vector<std::string>;

// Exit codes of the tool.
inline constexpr int kBezTezkych = 0;      // solve: no hard conflict; check: nothing reported
inline constexpr int kSTezkymi = 1;        // solve: some hard conflicts; check: warnings only
inline constexpr int kSpatnyVstup = 2;     // unreadable input, a failed write or bad options
inline constexpr int kTridyOdmitnuty = 3;  // the class check refuses the problem
inline constexpr int kNelzeSestavit = 4;   // solve: the first population cannot be built, or no thread for the search

// The first line of each command's help, printed too when its arguments are wrong.
inline constexpr const char* kPouzitiConvert = "Použití: tabulon-cli convert IN OUT\n";
inline constexpr const char* kPouzitiShow = "Použití: tabulon-cli show IN\n";
inline constexpr const char* kPouzitiCheck = "Použití: tabulon-cli check IN [--config SOUBOR]\n";
inline constexpr const char* kPouzitiExport = "Použití: tabulon-cli export ROZVRH.txt OUT.html [--plain]\n";
inline constexpr const char* kNeznamaVolba = "Neznámá volba: ";

int PrikazConvert(const TArgumenty& a);
int PrikazShow(const TArgumenty& a);
int PrikazCheck(const TArgumenty& a);
int PrikazSolve(const TArgumenty& a);
int PrikazExport(const TArgumenty& a);

}  // namespace tabulon::cli
