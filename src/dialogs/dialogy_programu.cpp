// The program's data forms as command rows, and the wizard.
#include "dialogs/cas_form.h"
#include "dialogs/dialogy.h"
#include "dialogs/nastav_form.h"
#include "dialogs/pr_form.h"
#include "dialogs/pruvodce_form.h"
#include "dialogs/sk_form.h"
#include "dialogs/uc_form.h"
#include "dialogs/vzhled_form.h"

namespace tabulon {

namespace {

// Nothing opens without a document in the context. Otherwise the form runs modally and its outcome
// is not used.
template <class TForm>
void Otevri(const TKontextDialogu& k) {
    if (!k.Dok) return;
    TForm f(k);
    f.exec();
}

// Adds to the row from NovyPrikaz the two things that call does not take: OddelovacPred and the
// function that opens the dialog.
TPrikaz Radek(const char* jmeno, const char* menu, const char* popis, const char* napoveda, QKeySequence zkratka,
              TKdyPovoleno povoleno, bool oddelovacPred, std::function<void(const TKontextDialogu&)> otevri) {
    TPrikaz r = NovyPrikaz(jmeno, menu, popis, napoveda, zkratka, povoleno);
    r.OddelovacPred = oddelovacPred;
    r.Otevri = std::move(otevri);
    return r;
}

}  // namespace

std::vector<TPrikaz> PrikazyDialogu() {
    // The data forms stay closed while a search exists; the display ones do not.
    const TKdyPovoleno klid = TKdy::Klid, vzdy = TKdy::Vzdy;
    std::vector<TPrikaz> r;
    // Lends the wizard to the window's own "new" command, which asks about unsaved work first.
    r.push_back(Radek("MS_novy", "MSoubor", "", "", {}, klid, false, PruvodceProgramu()));
    r.push_back(Radek("MG_nastav", "MGA", "&Nastavení GA...", "Změnit nastavení genetického algoritmu", Qt::Key_F5,
                      klid, true, Otevri<TNastavForm>));
    r.push_back(Radek("MD_sezuc", "MData", "&Seznam vyučujících...", "Editovat seznam vyučujících", Qt::Key_F7, klid,
                      false, Otevri<TUcForm>));
    r.push_back(Radek("MD_predmety", "MData", "&Třídy a předměty...", "Editovat vstupní data", Qt::Key_F8, klid, false,
                      Otevri<TPrForm>));
    r.push_back(Radek("MD_nastav", "MData", "&Nastavení rozvrhů...", "Změnit nastavení rozvrhů", Qt::Key_F6, klid, true,
                      Otevri<TSkForm>));
    // This is the only dialog row with no shortcut; the others use F5 to F9.
    r.push_back(Radek("MZ_cas", "MZobrazit", "&Nastavení času...", "Změnit časové údaje v záhlaví", {}, vzdy, true,
                      Otevri<TCasForm>));
    r.push_back(Radek("MZ_moznosti", "MZobrazit", "&Možnosti zobrazení...", "Nastavit parametry zobrazení",
                      Qt::Key_F9, vzdy, false, Otevri<TVzhledForm>));
    return r;
}

// Uses the same document guard as Otevri, but runs the wizard through Spust instead of exec.
std::function<void(const TKontextDialogu&)> PruvodceProgramu() {
    return [](const TKontextDialogu& k) {
        if (!k.Dok) return;
        TPruvodceForm f(k);
        f.Spust();
    };
}

}  // namespace tabulon
