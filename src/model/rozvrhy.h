#pragma once
// The two timetable grids of the main window — classes (Tab1) and teachers
// (Tab2) — and the operations that draw a candidate into them and clear them.
#include "model/chromozom.h"
#include "model/data.h"
#include "model/nastaveni.h"
#include "model/tabulka.h"

namespace tabulon {

class TRozvrhy {
public:

    TTabulka Tab1;  // one block per class
    TTabulka Tab2;  // one block per teacher
    // No timetable is shown: no candidate drawn and no file read since the
    // grids were cleared.
    bool Prazdne = true;

    // Draws a candidate's cells into both grids, its clashing cells marked
    // "#", with the names of d and the labels and colours of n. The headers
    // and row counts are written only while Prazdne is set; afterwards it
    // is cleared and d.VystupUlozen is false.
    void ZobrazRozvrhy(const TChromozom& rozvrh, TData& d, const TNastaveni& n);
    // The same with the hard-conflict marks given.
    void ZobrazRozvrhy(const TChromozom& rozvrh, const TZnacky& znacky, TData& d, const TNastaveni& n);

    // Both grids back to the cleared look, headers included; nothing is left
    // to save.
    void SmazRozvrhyVse(TData& d);
    // Lesson cells emptied, colours and headers kept; the next drawing
    // writes the headers again.
    void SmazRozvrhy();

    // The grids' contents: the same timetables, however they came there.
    bool operator==(const TRozvrhy& o) const { return Tab1 == o.Tab1 && Tab2 == o.Tab2; }
};

}  // namespace tabulon
