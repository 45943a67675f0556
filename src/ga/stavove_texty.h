#pragma once
// The status texts of a search, as the status bar and tabulon-cli show them.
// The builders write into a string the caller keeps, so a run that reports
// every improvement does not allocate once the string has grown.
#include <cstdint>
#include <string>

#include "ga/jedinec.h"
#include "model/zpravy.h"

namespace tabulon {

inline constexpr const char* kStavVytvarimPopulaci = " Vytvářím počáteční populaci...";
inline constexpr const char* kStavNelzeSestavit = kZpravaNelzeSestavit;

// " 3. běh   |   17. generace   |   Těžkých konfliktů: 0   |   Lehkých konfliktů: 4"
void TextGenerace(std::string& stav, int beh, int generace, const TJedinec& j, std::uint8_t vahaTezkych);

// " Nejlepší nalezené řešení   >>   Těžkých konfliktů: 0   |   Lehkých konfliktů: 4"
void TextVysledku(std::string& stav, const TJedinec& j, std::uint8_t vahaTezkych);
std::string TextVysledku(const TJedinec& j, std::uint8_t vahaTezkych);

}  // namespace tabulon
