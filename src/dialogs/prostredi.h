#pragma once
// What every data-entry dialog works with: the problem, the settings, the
// window's run-state flags (the wizard's two flags among them), the boxes and
// file choices of the core's interfaces, and the few things only the main
// window can do (place a dialog, redraw or clear a running search's grids,
// start a search).
#include "model/data.h"
#include "model/nastaveni.h"
#include "model/rozhrani.h"

class QWidget;

namespace tabulon {

class IHlavniOkno {
public:
    virtual ~IHlavniOkno() = default;
    // Places a dialog over the main window just before it is shown.
    virtual void UmistiDialog(QWidget& dialog) = 0;
    // A search exists and has not finished; whether it is paused.
    virtual bool BehNedokoncen() const = 0;
    virtual bool BehPozastaven() const = 0;
    // The best solution so far drawn again into the grids; the grids' bodies cleared.
    virtual void ZobrazRozvrhy() = 0;
    virtual void SmazRozvrhy() = 0;
    // The display switches changed: the menu's check marks follow them.
    virtual void ZmenaVzhledu() = 0;
    // The Start command, with its checks, as the window's own command runs it.
    virtual void SpustGenerovani() = 0;
};

struct TProstredi {
    TData& Data;
    TNastaveni& Nastaveni;
    TStavProgramu& Stav;
    IZpravy& Zpravy;
    IVyberSouboru& Vyber;
    IOkno& Okno;
    IHlavniOkno* Hlavni = nullptr;  // absent: dialogs centre themselves, no search exists

    // The interfaces for one call of a core flow.
    TRozhrani Rozhrani() const;
};

}  // namespace tabulon
