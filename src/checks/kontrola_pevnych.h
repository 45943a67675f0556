#pragma once
// The findings about fixed lessons, in one place for the start checks and for
// the classes dialog's button: lessons outside their group's window, over its
// lunch hour, overlapping within a class, one teacher's lessons in two
// classes at once, and groups whose lunch hour lies outside their teaching
// hours (such a lunch break is not laid at all). Texts UTF-8 with CR LF.
#include <span>
#include <string>

#include "model/nastaveni.h"
#include "model/vstupni_data.h"

namespace tabulon {

inline constexpr const char* kPevneVPoradku =
    "Kontrola naplánování pevně definovaných předmětů\r\nneodhalila žádné nesrovnalosti.";

struct TNalezyPevnych {
    std::string MimoRozvrh, PresPrestavku, Prekryvy, Soubezne, PrestavkyMimoHodiny;

    bool Zadne() const {
        return MimoRozvrh.empty() && PresPrestavku.empty() && Prekryvy.empty() && Soubezne.empty() &&
               PrestavkyMimoHodiny.empty();
    }
    // Each non-empty list under its heading, between rule lines; after them,
    // when there are concurrent lessons, the remark that they do not stop a
    // run. Empty when there is nothing.
    std::string Text() const;
};

// tridy: classes 1..n in order (the record's or a dialog's working copy);
// groups, teacher names and the group count come from v.
TNalezyPevnych NalezyPevnych(std::span<const TTrida> tridy, const TVstupniData& v, const TNastaveni& n);

}  // namespace tabulon
