// Start-up: the last input file, else the sample problem, else a new one.
#include <system_error>

#include "model/cesty.h"
#include "model/data.h"

namespace tabulon {
namespace {
bool JeSoubor(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}
}  // namespace

TData::TData(TNastaveni& nastaveni, TRozhrani rozhrani) : nastaveni_(nastaveni), rozhrani_(rozhrani) {
    VstupUlozen = true;
    VystupUlozen = true;

    std::string jmeno = nastaveni_.JmSoubVstup;
    bool nalezen = JeSoubor(CestaZUtf8(jmeno));
    for (const char* vzor : {"data/vzor.dat", "data/vzor.ini"}) {
        if (nalezen) break;
        const auto p = nastaveni_.SlozkaProgramu / vzor;
        if (JeSoubor(p)) {
            jmeno = Utf8ZCesty(p);
            nalezen = true;
        }
    }

    // No message at start-up: a file that cannot be read just gives a new problem.
    if (nalezen && NactiVstup(jmeno)) {
        rozhrani_.O().NastavTitulek(Titulek(jmeno));
    } else {
        NovaData();
        const auto pripona = PriponaSouboru(nastaveni_.JmSoubVstup);
        rozhrani_.O().NastavTitulek(std::string(kTitulProgramu) + " - novy_rozvrh" + pripona);
        jmeno = Utf8ZCesty(nastaveni_.SlozkaProgramu / ("data/novy_rozvrh" + pripona));
    }
    ChybaNacteni.clear();
    nastaveni_.JmSoubVstup = jmeno;
}

}  // namespace tabulon
