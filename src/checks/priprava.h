#pragma once
// The per-class figures every run starts from: hours, free cells, lunch cells,
// the template of pre-occupied cells and the days of fixed lessons. Computed
// before every new run, only read during it.
#include <array>
#include <cstdint>

#include "model/vstupni_data.h"

namespace tabulon {

inline constexpr std::uint8_t kPrestavkaSablona = 255;  // lunch cell in ObsazeniTridy

struct TPriprava {
    // All 1-based by class (index 0 unused); cells 1..98, days 1..7.
    std::array<std::int16_t, kMaxTrid + 1> HodinyTridy{};
    std::array<std::int16_t, kMaxTrid + 1> VolnoTridy{};
    std::array<std::uint8_t, kMaxTrid + 1> PocetPredmetu{};
    std::array<std::uint8_t, kMaxTrid + 1> PrestavkyTridy{};
    std::array<std::array<std::uint8_t, kMaxPoli + 1>, kMaxTrid + 1> ObsazeniTridy{};
    std::array<std::array<std::uint8_t, kMaxDnu + 1>, kMaxTrid + 1> DnyPevnych{};
    // Fixed-lesson cells counted by the preparation (the run report shows it).
    std::uint16_t HodinPevnych = 0;
};

// Per-teacher figures, 1-based (index 0 unused).
struct THodinyUcitelu {
    std::array<std::uint8_t, kMaxUcitelu + 1> HodinyUcitele{};
    std::array<std::uint8_t, kMaxUcitelu + 1> RezervaUcitele{};
};

}  // namespace tabulon
