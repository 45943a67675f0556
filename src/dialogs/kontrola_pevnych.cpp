#include "dialogs/kontrola_pevnych.h"

#include <algorithm>
#include <span>

#include "checks/kontrola_pevnych.h"

namespace tabulon {

std::string KontrolaPevnych(const std::array<TTrida, kMaxTrid>& tridy, int pocTr, const TVstupniData& v,
                            const TNastaveni& n) {
    const auto pocet = static_cast<std::size_t>(std::clamp(pocTr, 0, kMaxTrid));
    const std::string text = NalezyPevnych(std::span<const TTrida>(tridy).first(pocet), v, n).Text();
    return text.empty() ? kPevneVPoradku : text;
}

}  // namespace tabulon
