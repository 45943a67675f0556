#pragma once
// Shared by the fuzz targets: the way a broken round trip is reported, and
// the round trips of a problem through both input formats. Everything runs
// in memory: the readers' file layer is the same for every format and is
// tested on its own, and disk traffic would cost most of each execution.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/data.h"
#include "model/ini_soubor.h"
#include "stejny_problem.h"

namespace tabulon::fuzz {

// libFuzzer keeps the input that aborts as a crash.
[[noreturn]] inline void Selhani(std::string_view co) {
    std::fprintf(stderr, "\n*** round trip broken: %.*s\n", static_cast<int>(co.size()), co.data());
    std::abort();
}

inline void Over(bool podminka, std::string_view co) {
    if (!podminka) Selhani(co);
}

inline std::string_view Bajty(const std::uint8_t* data, std::size_t velikost) {
    return {reinterpret_cast<const char*>(data), velikost};
}

// Reads the input with cti into a fresh problem. False when it is refused,
// in which case the live record must be as it was. An accepted problem is
// stamped as every save of the program stamps it: version 3.1.
template <typename Cteni>
bool Precti(TData& d, Cteni cti) {
    const TVstupniData puvodni = d.Vstup;
    if (cti(d)) {
        d.Vstup.Verze.Nastav("3.1");
        return true;
    }
    Over(std::memcmp(&puvodni, &d.Vstup, sizeof puvodni) == 0, "a refused file changed the live record");
    return false;
}

// The accepted problem saved as .dat reads back as the same bytes.
inline void OverDat(const TData& d) {
    TData z;
    Over(z.CtiDat(d.ObsahDat()).Ok(), "the saved .dat is refused");
    Over(std::memcmp(&z.Vstup, &d.Vstup, sizeof d.Vstup) == 0, "the saved .dat reads back different bytes");
}

// The accepted problem saved as .ini reads back as the same problem.
inline void OverIni(const TData& d) {
    TIniSoubor ini;
    d.ZapisIni(ini, TOddily::Vse());
    TIniSoubor zpet;
    Over(zpet.NactiText(ini.Obsah()) == TIniSoubor::Stav::Ok, "the saved .ini is not an INI text");
    TData i;
    Over(i.CtiIni(zpet).Ok(), "the saved .ini is refused");
    if (const auto rozdil = RozdilProblemu(d.Vstup, i.Vstup); !rozdil.empty())
        Selhani("the saved .ini reads back a different " + rozdil);
}

}  // namespace tabulon::fuzz
