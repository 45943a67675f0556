#pragma once
// The program settings (config.ini), one field per key, with the defaults a
// missing key takes. Texts are UTF-8 in memory; the file holds cp1250.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tabulon {

// Colour values as the settings file stores them: red in the low byte.
using TBarva = std::uint32_t;

inline constexpr const char* kTitulProgramu = "Tabulon 3.1";
inline constexpr const char* kVychoziZahlDny = "Pondělí|Úterý|Středa|Čtvrtek|Pátek|Sobota|Neděle";
inline constexpr const char* kVychoziZahlHod =
    "8:00|9:00|10:00|11:00|12:00|13:00|14:00|15:00|16:00|17:00|18:00|19:00|20:00|21:00";

struct TNastaveni {
    // The program's own folder: config.ini, data/vzor.* and relative defaults live there.
    std::filesystem::path SlozkaProgramu;

    // [CONFIG]
    std::string JmSoubVstup = "data/vzor.dat";
    std::string JmSoubVystup = "data/rozvrhy.txt";
    std::string JmSoubHTML = "data/rozvrhy.html";
    std::uint16_t StartFit = 10000;
    std::uint16_t StartKonfl = 1000;
    std::uint8_t VahaPenal1 = 10;
    std::uint8_t VahaPenal2 = 2;
    std::uint8_t PocPokusuTr = 40;
    std::uint8_t PocPokusuMut = 15;
    bool Testovat = false;
    // Search with the local search (tabu, then annealing) instead of the GA.
    bool LokalniHledani = false;

    // [VZHLED]
    bool OknoMax = true;
    std::int32_t OknoPozX = 75;
    std::int32_t OknoPozY = 75;
    std::uint16_t OknoSirka = 640;
    std::uint16_t OknoVyska = 480;
    std::uint8_t BunkaSirka = 64;
    std::uint8_t BunkaVyska = 30;
    TBarva BarvaZahl1 = 0x99FFFF;
    TBarva BarvaTab1 = 0xCCFFFF;
    TBarva BarvaZahl2 = 0xFFCC99;
    TBarva BarvaTab2 = 0xFFFFCC;
    TBarva BarvaKonf = 0x8080FF;
    TBarva BarvaDef = 0xDEDEDE;
    std::string ZahlDny = kVychoziZahlDny;
    std::string ZahlHod = kVychoziZahlHod;
    std::int32_t Prodleva = 0;
    bool PrubehReseni = true;
    bool ZvyraznitKonf = true;
    bool ZvyraznitDef = true;
    bool PanelNastroju = true;
    bool PrubehGA = true;
    bool ZobrazitInfo = true;
    bool UpozornitNaChyby = true;
    bool DotazUlozitVstup = true;
    bool DotazUlozitVystup = true;

    // Labels split from ZahlDny / ZahlHod, 1-based (element 0 unused).
    std::array<std::string, 8> NazvyDnu;
    std::array<std::string, 15> NazvyHod;

    // The hard-conflict weight as the figures divide by it: a 0 from a
    // hand-edited config.ini would divide by zero.
    std::uint8_t VahaTezkych() const { return VahaPenal1 == 0 ? 1 : VahaPenal1; }
};

// Run-state flags of the window that the settings loader resets at start-up.
struct TStavProgramu {
    bool GAExistuje = false;
    bool TabulkyPrazdne = true;
    bool PruvodceAktivni = false;
    bool PruvodceZpet = false;
};

}  // namespace tabulon
