// The table of the program's data-entry dialogs: each entry runs its dialog
// over the window's context.
#include "dialogs/dialogy.h"
#include "ui/dialogy_okna.h"
#include "ui/qt_rozhrani.h"

namespace tabulon {

namespace {

// What the dialogs need of the main window, done with what the window lends
// for one dialog.
class TOknoDialogu final : public IHlavniOkno {
public:
    explicit TOknoDialogu(const TKontextDialogu& k) : k_(k) {}

    void UmistiDialog(QWidget& dialog) override {
        if (k_.Rodic) tabulon::UmistiDialog(dialog, *k_.Rodic->window());
    }
    bool BehNedokoncen() const override { return k_.Dok->BehNedokoncen(); }
    // The window tells a paused run from a running one itself: both requests
    // below go to its redraw, which draws the best so far or clears the
    // cells by the run's real state and the display settings just stored.
    bool BehPozastaven() const override { return false; }
    void ZobrazRozvrhy() override { Prekresli(); }
    void SmazRozvrhy() override { Prekresli(); }
    void ZmenaVzhledu() override { k_.Dok->Oznam(TZmena::Nastaveni); }
    void SpustGenerovani() override {
        if (k_.Start) k_.Start();
    }

private:
    void Prekresli() { k_.Dok->Oznam(TZmena::Nastaveni); }
    const TKontextDialogu& k_;
};

// Runs one dialog command with the context turned into the dialogs' own.
template <class F>
std::function<void(const TKontextDialogu&)> Prikaz(F spust) {
    return [spust](const TKontextDialogu& k) {
        if (!k.Dok) return;
        TOknoDialogu okno(k);
        TProstredi p{k.Dok->Data(),  k.Dok->Nastaveni(), k.Dok->StavProgramu(), k.Rozhrani.Z(),
                     k.Rozhrani.V(), k.Rozhrani.O(),     &okno};
        spust(k.Rodic, p);
    };
}

}  // namespace

TDialogyOkna DialogyProgramu() {
    TDialogyOkna d;
    d.NovyRozvrh = Prikaz([](QWidget* r, TProstredi& p) { SpustPruvodce(r, p); });
    d.NastaveniGA = Prikaz([](QWidget* r, TProstredi& p) { SpustNastaveniGA(r, p); });
    d.Ucitele = Prikaz([](QWidget* r, TProstredi& p) { SpustUcitele(r, p); });
    d.Predmety = Prikaz([](QWidget* r, TProstredi& p) { SpustTridy(r, p); });
    d.Skupiny = Prikaz([](QWidget* r, TProstredi& p) { SpustSkupiny(r, p); });
    d.Cas = Prikaz([](QWidget* r, TProstredi& p) { SpustCas(r, p); });
    d.Vzhled = Prikaz([](QWidget* r, TProstredi& p) { SpustVzhled(r, p); });
    return d;
}

}  // namespace tabulon
