/*
 * Collects GA parameters as optional ints through chained setters, each returning the builder, and
 * writes into a TVstupniData only those that were given, leaving every other field of the record
 * as it was. Nastav is const and returns the builder, so one chain can be applied to several
 * records.
 */
#pragma once
// The GA parameters of a test's problem in one expression, only those named:
//   TParametryGA{}.Behu(2).Generaci(15).Jedincu(20).Elit(2).Nastav(d.Vstup);
#include <cstdint>
#include <optional>

#include "model/vstupni_data.h"

namespace tabulon::testy {

class TParametryGA {
public:
    TParametryGA& Behu(int n) { return Dej(pocOpak_, n); }           // PocOpak
    TParametryGA& Generaci(int n) { return Dej(pocCyklu_, n); }      // PocCyklu
    TParametryGA& Jedincu(int n) { return Dej(pocJed_, n); }         // PocJed
    TParametryGA& Elit(int n) { return Dej(pocElit_, n); }           // PocElit
    TParametryGA& PrerusitPo(int n) { return Dej(prerusitPo_, n); }  // stagnation limit, 0: none
    TParametryGA& Krizeni(int p) { return Dej(prvdKriz_, p); }       // PrvdKriz
    TParametryGA& MutHorni(int p) { return Dej(prvdMutHorni_, p); }
    TParametryGA& MutDolni(int p) { return Dej(prvdMutDolni_, p); }
    TParametryGA& MutDef(int p) { return Dej(prvdMutDef_, p); }
    TParametryGA& MutKlasik(int p) { return Dej(prvdMutKlasik_, p); }

    // Each given value is narrowed to its field's width by static_cast, so a value outside that
    // type's range wraps: Behu(300) would store 300 mod 256 = 44 in PocOpak.
    const TParametryGA& Nastav(TVstupniData& v) const {
        if (pocOpak_) v.PocOpak = static_cast<std::uint8_t>(*pocOpak_);
        if (pocCyklu_) v.PocCyklu = static_cast<std::uint16_t>(*pocCyklu_);
        if (pocJed_) v.PocJed = static_cast<std::uint16_t>(*pocJed_);
        if (pocElit_) v.PocElit = static_cast<std::uint16_t>(*pocElit_);
        if (prerusitPo_) v.PrerusitPo = static_cast<std::uint16_t>(*prerusitPo_);
        if (prvdKriz_) v.PrvdKriz = static_cast<std::uint8_t>(*prvdKriz_);
        if (prvdMutHorni_) v.PrvdMutHorni = static_cast<std::uint8_t>(*prvdMutHorni_);
        if (prvdMutDolni_) v.PrvdMutDolni = static_cast<std::uint8_t>(*prvdMutDolni_);
        if (prvdMutDef_) v.PrvdMutDef = static_cast<std::uint8_t>(*prvdMutDef_);
        if (prvdMutKlasik_) v.PrvdMutKlasik = static_cast<std::uint8_t>(*prvdMutKlasik_);
        return *this;
    }

private:
    // Overwrites any earlier value for the same field, so when a setter is called twice the last
    // call wins.
    TParametryGA& Dej(std::optional<int>& pole, int n) {
        pole = n;
        return *this;
    }
    // An empty optional means "leave the record's field alone"; a given 0 is written like any
    // other value.
    std::optional<int> pocOpak_, pocCyklu_, pocJed_, pocElit_, prerusitPo_;
    std::optional<int> prvdKriz_, prvdMutHorni_, prvdMutDolni_, prvdMutDef_, prvdMutKlasik_;
};

}  // namespace tabulon::testy
