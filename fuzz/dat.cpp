// The .dat reader: whatever it accepts is saved as .dat (the same bytes come
// back) and as .ini (the same problem comes back).
#include <cstring>

#include "model/data.h"
#include "spolecne.h"
#include "stejny_problem.h"

using namespace tabulon;
using namespace tabulon::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    const auto vstup = Zapis("vstup.dat", data, velikost);

    TData d;
    const TVstupniData puvodni = d.Vstup;
    if (!d.NactiDat(vstup)) {
        Over(std::memcmp(&puvodni, &d.Vstup, sizeof puvodni) == 0, "a refused file changed the live record");
        return 0;
    }

    const auto dat = Soubor("kopie.dat");
    Over(d.UlozVstup(dat, TOddily::Vse()).Ok(), "the accepted problem could not be saved as .dat");
    TData z;
    Over(z.NactiDat(dat).Ok(), "the saved .dat is refused");
    Over(std::memcmp(&z.Vstup, &d.Vstup, sizeof d.Vstup) == 0, "the saved .dat reads back different bytes");

    const auto ini = Soubor("kopie.ini");
    Over(d.UlozVstup(ini, TOddily::Vse()).Ok(), "the accepted problem could not be saved as .ini");
    TData i;
    Over(i.NactiIni(ini).Ok(), "the saved .ini is refused");
    if (const auto rozdil = RozdilProblemu(d.Vstup, i.Vstup); !rozdil.empty())
        Selhani("the saved .ini reads back a different " + rozdil);
    return 0;
}
