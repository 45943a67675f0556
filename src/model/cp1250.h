#pragma once
// Code page 1250 <-> UTF-8. The problem record and every file the program
// writes hold cp1250 bytes; the console and (later) the widgets speak UTF-8.
#include <string>
#include <string_view>

namespace tabulon {

// cp1250 bytes -> UTF-8. The bytes that cp1250 leaves undefined (81 83 88 90
// 98) become the control characters U+0081 .. U+0098 and convert back.
std::string Cp1250NaUtf8(std::string_view cp);

// UTF-8 -> cp1250 bytes. Characters cp1250 cannot hold, and malformed
// UTF-8 sequences, become '?'.
std::string Utf8NaCp1250(std::string_view utf8);

// Lower-casing of cp1250 text, Czech (and other Central European) letters included.
char MalePismenoCp1250(char c);
std::string MalaPismenaCp1250(std::string_view cp);

// Upper-casing of cp1250 text, the inverse of the above ("ß" has no
// single-letter capital and stays).
char VelkePismenoCp1250(char c);
std::string VelkaPismenaCp1250(std::string_view cp);

}  // namespace tabulon
