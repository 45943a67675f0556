#pragma once
// Writing a whole file so that a failure never destroys the previous one:
// the bytes go to a temporary file in the same folder, which then replaces
// the old file in one rename.
#include <string>
#include <string_view>

namespace tabulon {

// jmeno: a UTF-8 path ('\' read as a separator too). True when the file now
// holds exactly obsah.
bool ZapisSouborBezpecne(const std::string& jmeno, std::string_view obsah);

// The file name without its folder, as captions and titles show it.
std::string JmenoBezSlozky(std::string_view jmeno);

// A UTF-8 path with '\' separators (settings written elsewhere) made usable here.
std::string NormalizujCestu(std::string_view jmeno);

}  // namespace tabulon
