#pragma once
// Code page 1250 <-> UTF-8. Every file the program writes holds cp1250
// bytes; in memory, in the widgets and on the console text is UTF-8 of the
// characters cp1250 can hold.
#include <cstddef>
#include <string>
#include <string_view>

namespace tabulon {

// cp1250 bytes -> UTF-8. The bytes that cp1250 leaves undefined (81 83 88 90
// 98) become the control characters U+0081 .. U+0098 and convert back.
std::string Cp1250NaUtf8(std::string_view cp);

// UTF-8 -> cp1250 bytes. Characters cp1250 cannot hold, and malformed
// UTF-8 sequences, become '?'.
std::string Utf8NaCp1250(std::string_view utf8);

// Lower- and upper-casing of UTF-8 text as the cp1250 functions below case
// it; characters outside cp1250 become '?'.
std::string MalaPismena(std::string_view utf8);
std::string VelkaPismena(std::string_view utf8);

// Lower-casing of cp1250 text, Czech (and other Central European) letters included.
char MalePismenoCp1250(char c);
std::string MalaPismenaCp1250(std::string_view cp);

// Upper-casing of cp1250 text, the inverse of the above ("ß" has no
// single-letter capital and stays).
char VelkePismenoCp1250(char c);
std::string VelkaPismenaCp1250(std::string_view cp);

}  // namespace tabulon
