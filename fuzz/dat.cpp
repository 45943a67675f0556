// The .dat reader: whatever it accepts is saved as .dat (the same bytes come
// back) and as .ini (the same problem comes back).
#include "spolecne.h"

using namespace tabulon;
using namespace tabulon::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    TData d;
    if (!Precti(d, [&](TData& z) { return z.CtiDat(Bajty(data, velikost)).Ok(); })) return 0;
    OverDat(d);
    OverIni(d);
    return 0;
}
