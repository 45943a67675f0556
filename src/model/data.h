#pragma once
// TData: the one problem object of the program — the problem record, the
// saved-state flags, the derived dimensions and the input-file operations.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/nastaveni.h"
#include "model/rozhrani.h"
#include "model/vstupni_data.h"

namespace tabulon {

struct NovyProblem_t {
    explicit NovyProblem_t() = default;
};
inline constexpr NovyProblem_t NovyProblem{};

class TData {
public:
    // Start-up: reads the settings' JmSoubVstup, else data/vzor.dat, else
    // data/vzor.ini in the program's folder, else starts a new problem; sets
    // the caption and leaves the name used in nastaveni.JmSoubVstup.
    TData(TNastaveni& nastaveni, TRozhrani rozhrani);
    // A new problem, no file read.
    TData(TNastaveni& nastaveni, TRozhrani rozhrani, NovyProblem_t);

    TData(const TData&) = delete;
    TData& operator=(const TData&) = delete;

    TVstupniData Vstup{};
    bool VstupUlozen = true;
    bool VystupUlozen = true;

    // Derived dimensions, valid after every successful read and NovaData.
    std::array<std::uint8_t, kMaxSkupin + 1> KapacitaSk{};  // 1-based
    std::uint8_t PocDnu = 0;
    std::uint8_t PocHod = 0;
    std::uint8_t PocPoli = 0;

    void NovaData();
    // Sentinel slots, PocElit >= 1, derived dimensions: after every read.
    void Normalizuj();
    void SpoctiRozmery();

    // Input files. The names are UTF-8 paths. A failed read leaves the live
    // record as it was and says why in ChybaNacteni.
    bool NactiDat(const std::string& jmeno);
    bool NactiIni(const std::string& jmeno);
    // By the program's extension rule: exactly ".ini" -> NactiIni, else NactiDat.
    bool NactiVstup(const std::string& jmeno);
    bool UlozDat(const std::string& jmeno);
    bool UlozIni(const std::string& jmeno, bool ga, bool skupiny, bool ucitele, bool tridy);
    bool UlozVstup(const std::string& jmeno, bool ga, bool skupiny, bool ucitele, bool tridy);
    bool OtevriVstup(std::string& jmeno);
    bool UlozVstupJako(std::string& jmeno);

    // Why the last read failed, UTF-8, for a box: empty when the file was
    // missing or of a wrong version (the caller's version message covers
    // those); "Soubor se nepodařilo otevřít." when it is no regular file or
    // cannot be read; else the file's fault (not an INI text, values outside
    // the limits of the problem record).
    std::string ChybaNacteni;

    // "Tabulon 3.1 - " and the file's name without folder.
    static std::string Titulek(const std::string& jmeno);

    TNastaveni& Nastaveni() const { return nastaveni_; }
    const TRozhrani& Rozhrani() const { return rozhrani_; }
    void NastavRozhrani(TRozhrani r) { rozhrani_ = r; }

private:
    bool Neuspech(std::string duvod);

    TNastaveni& nastaveni_;
    TRozhrani rozhrani_;
};

// The subject parser of the .ini reader: value of key Pr<s> -> slot s.
// False (and p untouched) for a value with a missing, empty or non-numeric
// field, or a number that does not fit its byte.
bool NactiPredmet(std::string_view hodnota, int s, TPredmet& p);
// The value written for slot s: 4 fields for slots 1..20, 6 for 21..25.
std::string ZapisPredmet(const TPredmet& p, int s);

}  // namespace tabulon
