#pragma once
// The program settings (config.ini). Texts are UTF-8 in memory; the file
// holds cp1250.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "model/pole.h"
#include "model/verze.h"

namespace tabulon {

// Colour values as the settings file stores them: red in the low byte.
using TBarva = std::uint32_t;

inline constexpr const char* kVychoziZahlDny = "Pondělí|Úterý|Středa|Čtvrtek|Pátek|Sobota|Neděle";
inline constexpr const char* kVychoziZahlHod =
    "8:00|9:00|10:00|11:00|12:00|13:00|14:00|15:00|16:00|17:00|18:00|19:00|20:00|21:00";

// The program settings, one field per key of config.ini. Every field takes
// its default from the table PoleNastaveni() when the object is made; the
// table (nastaveni.cpp) is the one place of the keys, defaults and limits.
struct TNastaveni {
    TNastaveni();

    // The program's own folder: the sample data/vzor.* lives there.
    std::filesystem::path SlozkaProgramu;
    // Where config.ini is read and written, and the default folder of the
    // user's problems, timetables, pages and run reports (model/umisteni.h).
    // Empty: beside the program, config.ini and data/.
    std::filesystem::path SouborKonfigu;
    std::filesystem::path SlozkaDat;
    // The last problem that could not be opened at start-up, and the name
    // used instead: while the user stays on that stand-in, config.ini keeps
    // naming the problem that could not be opened.
    std::string NeotevrenyVstup;
    std::string NahradniVstup;

    // [CONFIG]
    std::string JmSoubVstup;
    std::string JmSoubVystup;
    std::string JmSoubHTML;
    std::uint16_t StartFit;
    std::uint16_t StartKonfl;
    std::uint8_t VahaPenal1;
    std::uint8_t VahaPenal2;
    std::uint8_t PocPokusuTr;
    std::uint8_t PocPokusuMut;
    bool Testovat;
    // Search with the local search (tabu, then annealing) instead of the GA.
    bool LokalniHledani;

    // [VZHLED]
    bool OknoMax;
    std::int32_t OknoPozX;  // never negative
    std::int32_t OknoPozY;  // never negative
    std::uint16_t OknoSirka;  // 0 (with OknoVyska): no size saved yet
    std::uint16_t OknoVyska;
    std::uint8_t BunkaSirka;
    std::uint8_t BunkaVyska;
    TBarva BarvaZahl1;
    TBarva BarvaTab1;
    TBarva BarvaZahl2;
    TBarva BarvaTab2;
    TBarva BarvaKonf;
    TBarva BarvaDef;
    bool ZvyraznitKonf;
    bool ZvyraznitDef;
    std::string ZahlDny;  // "|"-separated day labels
    std::string ZahlHod;  // "|"-separated hour labels
    std::int32_t Prodleva;
    bool PrubehReseni;
    bool PanelNastroju;
    bool PrubehGA;
    bool ZobrazitInfo;
    bool UpozornitNaChyby;
    bool DotazUlozitVstup;
    bool DotazUlozitVystup;

    // Labels split from ZahlDny / ZahlHod, 1-based (element 0 unused).
    std::array<std::string, 8> NazvyDnu;
    std::array<std::string, 15> NazvyHod;

    // The hard-conflict weight as the figures divide by it: a 0 from a
    // hand-edited config.ini would divide by zero.
    std::uint8_t VahaTezkych() const { return VahaPenal1 == 0 ? 1 : VahaPenal1; }
    // SlozkaDat, or data/ beside the program when it is not set.
    std::filesystem::path SlozkaDatUzivatele() const {
        return SlozkaDat.empty() ? SlozkaProgramu / "data" : SlozkaDat;
    }
};

// The keys of config.ini, in the order they are written: section, key,
// field, default and range.
std::span<const TPole<TNastaveni>> PoleNastaveni();

}  // namespace tabulon
