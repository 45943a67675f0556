#pragma once
// TData: the timetable problem — the problem record, its saved-state flags,
// the dimensions derived from it, and reading and writing the input files.
//
// A plain value: it holds no settings and no user interface, so it can be
// copied (a search takes its own copy) and used without a window. The flows
// that ask the user (open, save as, the start-up fallback chain) are free
// functions in model/toky_vstupu.h that take the interfaces for each call.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/soubory.h"
#include "model/vstupni_data.h"
#include "model/vysledek.h"

namespace tabulon {

class TIniSoubor;

// Which optional sections an .ini save writes ([POCTY] is always written;
// a .dat save always writes the whole record).
struct TOddily {
    bool Ga = true;
    bool Skupiny = true;
    bool Ucitele = true;
    bool Tridy = true;

    static constexpr TOddily Vse() { return {}; }
};

// The timetable grid every class shares, with the counts kept inside the
// record's arrays whatever the record says: the one place that clamps them.
struct TRozmery {
    int PocTr = 0;   // 0..kMaxTrid
    int PocUc = 0;   // 0..kMaxUcitelu
    int PocDnu = 0;  // 0..kMaxDnu
    int PocHod = 0;  // 0..kMaxHodin
    int PocPoli = 0; // PocDnu x PocHod

    // Cell k (1-based) is day (k - 1) div PocHod + 1, hour (k - 1) mod PocHod + 1.
    int Den(int k) const { return (k - 1) / PocHod + 1; }
    int Hodina(int k) const { return (k - 1) % PocHod + 1; }
};

class TData {
public:
    // A new problem (NovaData), both saved-state flags set.
    TData();

    TVstupniData Vstup{};
    bool VstupUlozen = true;   // the problem is as last read or saved
    bool VystupUlozen = true;  // the grids are as last written or read

    // Derived dimensions, valid after every successful read and NovaData.
    std::array<std::uint8_t, kMaxSkupin + 1> KapacitaSk{};  // 1-based
    std::uint8_t PocDnu = 0;
    std::uint8_t PocHod = 0;
    std::uint8_t PocPoli = 0;

    // The counts and dimensions clamped to the fixed arrays.
    TRozmery Rozmery() const;

    // Resets the record to the new problem; groups 2..7, teacher names and
    // classes 2..25 keep their old contents, hidden by the counts.
    void NovaData();
    // Sentinel slots, PocElit >= 1, derived dimensions: after every read.
    void Normalizuj();
    void SpoctiRozmery();

    // Input files; the names are UTF-8 paths. A failed read leaves the live
    // record as it was and says why (TChyba::NelzeOtevrit, SpatnaVerze or
    // NeplatnaData). The flags are not touched: the flows set them.
    TVysledek NactiDat(const std::string& jmeno);
    TVysledek NactiIni(const std::string& jmeno);
    // By the extension (model/druh_vstupu.h); another extension is refused
    // (TChyba::NeznamaPripona) and nothing is read. UlozVstup likewise.
    TVysledek NactiVstup(const std::string& jmeno);
    // The same from what was read: a .dat file's bytes, an .ini file's keys.
    TVysledek CtiDat(std::string_view obsah);
    TVysledek CtiIni(const TIniSoubor& ini);

    // Writes the record as it is (TChyba::NelzeUlozit on failure, the old
    // file untouched). UlozIni rewrites the chosen sections key by key and
    // keeps the file's other lines.
    // zapis: see model/soubory.h.
    TVysledek UlozDat(const std::string& jmeno, TFunkceZapisu zapis = nullptr) const;
    TVysledek UlozIni(const std::string& jmeno, TOddily oddily, TFunkceZapisu zapis = nullptr) const;
    // What they write: the .dat bytes; the keys set in an .ini (its other
    // lines kept).
    std::string ObsahDat() const;
    void ZapisIni(TIniSoubor& ini, TOddily oddily) const;
    // Stamps Verze "3.1", writes by the extension rule and sets VstupUlozen
    // on success. The caption and the message are the flow's (UlozVstup in
    // model/toky_vstupu.h).
    TVysledek UlozVstup(const std::string& jmeno, TOddily oddily, TFunkceZapisu zapis = nullptr);
};

// The subject parser of the .ini reader: value of key Pr<s> (UTF-8, as the
// reader decoded it) -> slot s.
// False (and p untouched) for a value with a missing, empty or non-numeric
// field, or a number that does not fit its byte.
bool NactiPredmet(std::string_view hodnota, int s, TPredmet& p);
// The value written for slot s (UTF-8): 4 fields for slots 1..20, 6 for 21..25.
std::string ZapisPredmet(const TPredmet& p, int s);

}  // namespace tabulon
