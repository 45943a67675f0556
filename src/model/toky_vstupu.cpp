#include "model/toky_vstupu.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "model/cesty.h"
#include "model/druh_vstupu.h"
#include "model/kontrola_vstupu.h"
#include "model/navrh_ulozeni.h"

namespace tabulon {
namespace {

bool JeSoubor(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Why the last problem did not open, for one line of the status bar.
std::string ProcNelzeOtevrit(const std::string& jmeno, const TVysledek& v) {
    std::error_code ec;
    const auto p = CestaZUtf8(jmeno);
    if (!std::filesystem::exists(p, ec)) return "soubor neexistuje.";
    if (!std::filesystem::is_regular_file(p, ec)) return "není to soubor.";
    if (::access(p.c_str(), R_OK) != 0) return "chybí právo soubor číst.";
    if (v.Ok() || v.Druh() == TChyba::NelzeOtevrit) return "soubor nelze přečíst.";
    std::string duvod = v.Zprava();
    for (std::size_t i; (i = duvod.find("\r\n")) != std::string::npos;) duvod.replace(i, 2, " ");
    return duvod;
}

}  // namespace

std::string Titulek(const std::string& jmeno) {
    return std::string(kTitulProgramu) + " - " + JmenoBezSlozky(jmeno);
}

void NactiPriStartu(TData& d, TNastaveni& n, const TRozhrani& ui) {
    d.VstupUlozen = true;
    d.VystupUlozen = true;

    n.NeotevrenyVstup.clear();
    n.NahradniVstup.clear();
    const std::string posledni = n.JmSoubVstup;
    std::string jmeno = posledni;
    bool nalezen = JeSoubor(CestaZUtf8(jmeno));
    for (const char* vzor : {"data/vzor.dat", "data/vzor.ini"}) {
        if (nalezen) break;
        const auto p = n.SlozkaProgramu / vzor;
        if (JeSoubor(p)) {
            jmeno = Utf8ZCesty(p);
            nalezen = true;
        }
    }

    TVysledek precteno;
    if (nalezen && (precteno = d.NactiVstup(jmeno))) {
        ui.O().NastavTitulek(Titulek(jmeno));
    } else {
        d.NovaData();
        // The stand-in keeps the last problem's format; a name of neither
        // format gets the program's own.
        const std::string pripona = Pripona(DruhVstupu(posledni).value_or(TDruhVstupu::Dat));
        ui.O().NastavTitulek(std::string(kTitulProgramu) + " - novy_rozvrh" + pripona);
        jmeno = Utf8ZCesty(n.SlozkaDatUzivatele() / ("novy_rozvrh" + pripona));
    }
    n.JmSoubVstup = jmeno;

    // The last problem could not be read: the user learns which and why, and
    // config.ini keeps its name while the stand-in is not saved elsewhere
    // (ZapisKonfig). The sample itself missing is no news.
    const auto vzor = (n.SlozkaProgramu / "data/vzor.dat").lexically_normal();
    if (jmeno != posledni && !posledni.empty() && CestaZUtf8(posledni).lexically_normal() != vzor) {
        n.NeotevrenyVstup = posledni;
        n.NahradniVstup = jmeno;
        ui.O().NastavStav(" Poslední vstupní data " + posledni + " se nepodařilo otevřít: " +
                          ProcNelzeOtevrit(posledni, precteno));
    }
}

bool UlozVstup(TData& d, const std::string& jmeno, TOddily oddily, const TRozhrani& ui) {
    const TVysledek v = d.UlozVstup(jmeno, oddily, ui.Zapis);
    ui.O().NastavTitulek(Titulek(jmeno));
    return ui.Ohlas(v);
}

bool UlozVstupNaMiste(TData& d, TNastaveni& n, TOddily oddily, const TRozhrani& ui) {
    if (!VeSlozceProgramu(n.JmSoubVstup, n)) {
        PripravSlozku(n.JmSoubVstup, n);
        return UlozVstup(d, n.JmSoubVstup, oddily, ui);
    }
    // The program's folder cannot be written: the user picks a place of their own.
    std::string jmeno = NavrhUlozeni(n.JmSoubVstup, n);
    const std::string navrh = jmeno;
    const bool ulozeno = UlozVstupJako(d, jmeno, ui);
    if (ulozeno || jmeno != navrh) n.JmSoubVstup = jmeno;
    return ulozeno;
}

int FiltrVstupu(const std::string& jmeno) { return DruhVstupu(jmeno) == TDruhVstupu::Ini ? 2 : 1; }

bool OtevriVstup(TData& d, std::string& jmeno, const TRozhrani& ui) {
    const auto volba = ui.V().Otevrit(kFiltryVstupu, FiltrVstupu(jmeno), BezPripony(jmeno));
    if (!volba) return false;

    // The name decides the reader, whichever filter showed it.
    const TVysledek v = d.NactiVstup(volba->Jmeno);
    if (!v) {
        // Each failure says what it is: a missing or unreadable file, another
        // version, a file outside the format, a name of neither format.
        ui.Ohlas(v);
        return false;
    }
    d.VstupUlozen = true;
    jmeno = volba->Jmeno;
    ui.O().NastavTitulek(Titulek(jmeno));
    return true;
}

bool UlozVstupJako(TData& d, std::string& jmeno, const TRozhrani& ui) {
    const auto volba = ui.V().Ulozit(kFiltryVstupu, FiltrVstupu(jmeno), BezPripony(jmeno));
    if (!volba) return false;
    jmeno = BezPripony(volba->Jmeno) + (volba->Filtr == 2 ? ".ini" : ".dat");
    return UlozVstup(d, jmeno, TOddily::Vse(), ui);
}

}  // namespace tabulon
