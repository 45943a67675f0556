#pragma once
// The run report: statistics for tuning the GA, written only when the setting
// Testovat is on. File 0 summarises the problem when a search starts; file r
// lists the average fitness of every generation of run r.
#include <array>
#include <cstdint>
#include <filesystem>

#include "checks/priprava.h"
#include "ga/jedinec.h"
#include "model/data.h"

namespace tabulon {

// Generations whose averages a run keeps; later ones are not recorded.
inline constexpr int kMaxPrumeru = 1001;

// citatel / jmenovatel rounded to the nearest integer, halves to the even
// neighbour; 0 when the divisor is 0.
std::int64_t ZaokrouhliPodil(std::int64_t citatel, std::int64_t jmenovatel);

// "<slozka>/_test<cislo>.txt": slozka is the folder of the user's files
// (TNastaveni::SlozkaDatUzivatele), data/ beside the program when it can be written.
std::filesystem::path SouborTestu(const std::filesystem::path& slozka, int cislo);

struct TTest {
    std::int64_t Soucet = 0;          // sum of Fit of the non-elite after the classic pass
    std::uint16_t HodinCelkem = 0;    // weekly hours of all classes
    std::uint16_t HodinPevnych = 0;   // fixed-lesson cells of the last preparation
    std::array<std::uint8_t, kMaxUcitelu + 1> HodinyUcitele{};   // 1-based
    std::array<std::uint8_t, kMaxUcitelu + 1> RezervaUcitele{};  // 1-based
    // Element g: rounded average fitness of generation g of the current run;
    // element 0: how many generations are recorded (at most kMaxPrumeru).
    std::array<std::uint16_t, kMaxPrumeru + 1> Prumery{};
    // The write(2) the report's files go through (model/soubory.h).
    TFunkceZapisu Zapis = nullptr;

    // A run begins: nothing recorded yet.
    void ZacniBeh();
    // Generation g ended with `soucet` over a population of `pocJed`:
    // Prumery[g] := round(soucet / pocJed), Prumery[0] := g. Generations
    // outside 1..kMaxPrumeru are ignored, so a long run never writes past the table.
    void ZapisPrumer(int g, std::int64_t soucet, int pocJed);

    // File 0, when a search starts (after the preparation p). Refreshes
    // HodinyUcitele, RezervaUcitele, HodinCelkem and HodinPevnych first.
    // The folder is created when missing. False when the file could not be
    // written; callers ignore it.
    bool ZapisSouhrn(const std::filesystem::path& slozka, const TData& d, const TPriprava& p);
    // File `beh`, after that run: the recorded averages, "----", then `fit`
    // (the Fit of Populace[1]). The report's figures are 16-bit: a larger
    // one is written as 65535, never wrapped round to a small one.
    bool ZapisBeh(const std::filesystem::path& slozka, int beh, TSkore fit) const;
};

}  // namespace tabulon
