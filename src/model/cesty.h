#pragma once
// File names as the program handles them: UTF-8 strings in memory, with the
// extension rules of the file dialogs (exact, case-sensitive, dot included).
#include <filesystem>
#include <string>
#include <string_view>

namespace tabulon {

// The extension including its dot, taken after the last folder separator:
// "a/b.ini" -> ".ini", "a.b/c" -> "", ".ini" -> ".ini".
std::string PriponaSouboru(std::string_view jmeno);
// The name with its extension removed ("a/b.ini" -> "a/b").
std::string BezPripony(std::string_view jmeno);
// A save dialog's default extension: added when the chosen name has none
// ("a/rozvrhy" -> "a/rozvrhy.txt"), otherwise the name stays.
std::string SVychoziPriponou(std::string_view jmeno, std::string_view pripona);
// The name without its folder.
std::string JmenoBezSlozky(std::string_view jmeno);
// Settings written on another system may hold '\' separators.
std::string SJednotnymiLomitky(std::string_view jmeno);

// A file name as a message shows it: control characters (C0, DEL, and C1
// written in UTF-8) become blanks, so a hostile name cannot drive a terminal.
std::string CistaCesta(std::string_view jmeno);

std::filesystem::path CestaZUtf8(std::string_view jmeno);
std::string Utf8ZCesty(const std::filesystem::path& cesta);

// The folder of the running executable (/proc/self/exe), or the working
// folder when that cannot be found.
std::filesystem::path SlozkaSpustitelneho();

}  // namespace tabulon
