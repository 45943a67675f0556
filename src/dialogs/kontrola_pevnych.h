#pragma once
// The classes dialog's check of the fixed subjects: the findings of
// checks/kontrola_pevnych.h over the dialog's working copy, or the sentence
// that there are none. Texts UTF-8 with CR LF.
#include <array>
#include <string>

#include "model/nastaveni.h"
#include "model/vstupni_data.h"

namespace tabulon {

// tridy: the dialog's working copy (classes 1..pocTr); groups and teacher
// names come from the record v.
std::string KontrolaPevnych(const std::array<TTrida, kMaxTrid>& tridy, int pocTr, const TVstupniData& v,
                            const TNastaveni& n);

}  // namespace tabulon
