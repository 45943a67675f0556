#include "model/toky_vstupu.h"

#include <filesystem>
#include <system_error>

#include "model/cesty.h"
#include "model/kontrola_vstupu.h"

namespace tabulon {
namespace {

bool JeSoubor(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::string Titulek(const std::string& jmeno) {
    return std::string(kTitulProgramu) + " - " + JmenoBezSlozky(jmeno);
}

void NactiPriStartu(TData& d, TNastaveni& n, const TRozhrani& ui) {
    d.VstupUlozen = true;
    d.VystupUlozen = true;

    std::string jmeno = n.JmSoubVstup;
    bool nalezen = JeSoubor(CestaZUtf8(jmeno));
    for (const char* vzor : {"data/vzor.dat", "data/vzor.ini"}) {
        if (nalezen) break;
        const auto p = n.SlozkaProgramu / vzor;
        if (JeSoubor(p)) {
            jmeno = Utf8ZCesty(p);
            nalezen = true;
        }
    }

    // No message at start-up: a file that cannot be read just gives a new problem.
    if (nalezen && d.NactiVstup(jmeno)) {
        ui.O().NastavTitulek(Titulek(jmeno));
    } else {
        d.NovaData();
        const auto pripona = PriponaSouboru(n.JmSoubVstup);
        ui.O().NastavTitulek(std::string(kTitulProgramu) + " - novy_rozvrh" + pripona);
        jmeno = Utf8ZCesty(n.SlozkaProgramu / ("data/novy_rozvrh" + pripona));
    }
    n.JmSoubVstup = jmeno;
}

bool UlozVstup(TData& d, const std::string& jmeno, TOddily oddily, const TRozhrani& ui) {
    const TVysledek v = d.UlozVstup(jmeno, oddily, [&ui] { ui.O().ZpracujUdalosti(); }, ui.Zapis);
    ui.O().NastavTitulek(Titulek(jmeno));
    return ui.Ohlas(v);
}

bool OtevriVstup(TData& d, std::string& jmeno, const TRozhrani& ui) {
    const int filtr = PriponaSouboru(jmeno) == ".dat" ? 1 : 2;
    const auto volba = ui.V().Otevrit(kFiltryVstupu, filtr, BezPripony(jmeno));
    if (!volba) return false;

    const bool jakoDat = volba->Filtr == 1 || (volba->Filtr != 2 && PriponaSouboru(volba->Jmeno) == ".dat");
    const TVysledek v = jakoDat ? d.NactiDat(volba->Jmeno) : d.NactiIni(volba->Jmeno);
    if (!v) {
        // Each failure says what it is: a missing or unreadable file, another
        // version, a file outside the format.
        ui.Ohlas(v);
        return false;
    }
    d.VstupUlozen = true;
    jmeno = volba->Jmeno;
    ui.O().NastavTitulek(Titulek(jmeno));
    return true;
}

bool UlozVstupJako(TData& d, std::string& jmeno, const TRozhrani& ui) {
    const int filtr = PriponaSouboru(jmeno) == ".ini" ? 2 : 1;
    const auto volba = ui.V().Ulozit(kFiltryVstupu, filtr, BezPripony(jmeno));
    if (!volba) return false;
    jmeno = BezPripony(volba->Jmeno) + (volba->Filtr == 2 ? ".ini" : ".dat");
    return UlozVstup(d, jmeno, TOddily::Vse(), ui);
}

}  // namespace tabulon
