// The command rows of the program's data-entry dialogs: each row runs its
// dialog over the window's context.
#include "dialogs/dialogy.h"
#include "ui/prikazy.h"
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
        // These dialogs do not yet say what they changed: the problem or the
        // grids may have, and the title, the grids and the enabling follow.
        k.Dok->Oznam(TZmena::Uloha | TZmena::Rozvrhy);
    };
}

TPrikaz Radek(const char* jmeno, const char* menu, const char* popis, const char* napoveda, QKeySequence zkratka,
              TKdyPovoleno povoleno, bool oddelovacPred, std::function<void(const TKontextDialogu&)> otevri) {
    TPrikaz r;
    r.Jmeno = jmeno;
    r.Menu = menu;
    r.Popis = QString::fromUtf8(popis);
    r.Napoveda = QString::fromUtf8(napoveda);
    r.Zkratka = zkratka;
    r.Povoleno = povoleno;
    r.OddelovacPred = oddelovacPred;
    r.Otevri = std::move(otevri);
    return r;
}

}  // namespace

std::vector<TPrikaz> PrikazyDialogu() {
    const TKdyPovoleno klid = TKdy::Klid, vzdy = TKdy::Vzdy;
    std::vector<TPrikaz> r;
    // Lends its form to the window's own "new" command, which asks about unsaved work first.
    r.push_back(Radek("MS_novy", "MSoubor", "", "", {}, klid, false,
                      Prikaz([](QWidget* w, TProstredi& p) { SpustPruvodce(w, p); })));
    r.push_back(Radek("MG_nastav", "MGA", "&Nastavení GA...", "Změnit nastavení genetického algoritmu", Qt::Key_F5,
                      klid, true, Prikaz([](QWidget* w, TProstredi& p) { SpustNastaveniGA(w, p); })));
    r.push_back(Radek("MD_sezuc", "MData", "&Seznam vyučujících...", "Editovat seznam vyučujících", Qt::Key_F7, klid,
                      false, Prikaz([](QWidget* w, TProstredi& p) { SpustUcitele(w, p); })));
    r.push_back(Radek("MD_predmety", "MData", "&Třídy a předměty...", "Editovat vstupní data", Qt::Key_F8, klid, false,
                      Prikaz([](QWidget* w, TProstredi& p) { SpustTridy(w, p); })));
    r.push_back(Radek("MD_nastav", "MData", "&Nastavení rozvrhů...", "Změnit nastavení rozvrhů", Qt::Key_F6, klid, true,
                      Prikaz([](QWidget* w, TProstredi& p) { SpustSkupiny(w, p); })));
    // The display dialogs may open during a search.
    r.push_back(Radek("MZ_cas", "MZobrazit", "&Nastavení času...", "Změnit časové údaje v záhlaví", {}, vzdy, true,
                      Prikaz([](QWidget* w, TProstredi& p) { SpustCas(w, p); })));
    r.push_back(Radek("MZ_moznosti", "MZobrazit", "&Možnosti zobrazení...", "Nastavit parametry zobrazení", Qt::Key_F9,
                      vzdy, false, Prikaz([](QWidget* w, TProstredi& p) { SpustVzhled(w, p); })));
    return r;
}

}  // namespace tabulon
