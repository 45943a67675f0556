// The timetable file reader: the grids read from any accepted file are
// written as a timetable file and read back the same (texts, colours, bold
// headers, row counts, status line).
#include "model/vystup.h"
#include "spolecne.h"

using namespace tabulon;
using namespace tabulon::fuzz;

namespace {

std::string Rozdil(const TTabulka& a, const TTabulka& b, const char* jmeno) {
    if (a.Radku() != b.Radku())
        return std::string(jmeno) + " row count " + std::to_string(a.Radku()) + " -> " + std::to_string(b.Radku());
    for (int r = 0; r < a.Radku(); ++r)
        for (int c = 0; c < TTabulka::kSloupcu; ++c)
            if (!(a.Bunka(r, c) == b.Bunka(r, c)))
                return std::string(jmeno) + " cell " + std::to_string(r) + "," + std::to_string(c) + " \"" +
                       a.Text(r, c) + "\" -> \"" + b.Text(r, c) + "\"";
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    static const TNastaveni nastaveni;
    const std::string_view obsah(reinterpret_cast<const char*>(data), velikost);
    TNactenyVystup prvni;
    if (!CtiVystup(obsah, nastaveni, prvni)) return 0;

    const std::string stav = prvni.Stav.value_or("");
    const std::string zapsany = TextVystupu(prvni.Rozvrhy, stav);
    TNactenyVystup druhy;
    Over(CtiVystup(zapsany, nastaveni, druhy).Ok(), "the written file is refused");
    for (const auto& rozdil : {Rozdil(prvni.Rozvrhy.Tab1, druhy.Rozvrhy.Tab1, "class table"),
                               Rozdil(prvni.Rozvrhy.Tab2, druhy.Rozvrhy.Tab2, "teacher table")})
        if (!rozdil.empty()) Selhani(rozdil);
    Over(druhy.Stav.value_or("") == stav, "the status line reads back different");
    return 0;
}
