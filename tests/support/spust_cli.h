#pragma once
// Runs the built tabulon-cli with an argument vector (no shell: names with
// blanks, quotes or dollars reach it as they are) and collects its exit code,
// stdout and stderr. TABULON_CLI names the program (tests/CMakeLists.txt).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "docasna_slozka.h"

extern char** environ;

namespace tabulon::testy {

inline const std::string kCli = TABULON_CLI;

struct TBehCli {
    int Kod = -1;  // the exit code; -1 when the program did not exit normally
    std::string Out;
    std::string Err;
};

// Another build's tool too (a benchmark compares two).
inline TBehCli SpustProgram(const std::string& program, const std::vector<std::string>& argumenty) {
    TDocasnaSlozka tmp;
    const std::string out = tmp / "stdout.txt";
    const std::string err = tmp / "stderr.txt";

    posix_spawn_file_actions_t akce;
    posix_spawn_file_actions_init(&akce);
    posix_spawn_file_actions_addopen(&akce, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&akce, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&akce, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> slova{program};
    slova.insert(slova.end(), argumenty.begin(), argumenty.end());
    std::vector<char*> argv;
    for (auto& s : slova) argv.push_back(s.data());
    argv.push_back(nullptr);

    TBehCli vysledek;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &akce, nullptr, argv.data(), environ) == 0) {
        int stav = 0;
        while (waitpid(pid, &stav, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(stav)) vysledek.Kod = WEXITSTATUS(stav);
    }
    posix_spawn_file_actions_destroy(&akce);
    vysledek.Out = Precti(out);
    vysledek.Err = Precti(err);
    return vysledek;
}

inline TBehCli SpustCli(const std::vector<std::string>& argumenty) { return SpustProgram(kCli, argumenty); }

}  // namespace tabulon::testy
