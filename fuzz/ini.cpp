// The .ini problem reader: whatever it accepts is saved as .ini and as .dat,
// and each reads back as the same problem.
#include "spolecne.h"

using namespace tabulon;
using namespace tabulon::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    TIniSoubor ini;
    if (ini.NactiText(Bajty(data, velikost)) != TIniSoubor::Stav::Ok) return 0;
    TData d;
    if (!Precti(d, [&](TData& z) { return z.CtiIni(ini).Ok(); })) return 0;
    OverIni(d);
    OverDat(d);
    return 0;
}
