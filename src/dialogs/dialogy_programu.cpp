// The program's data forms as command rows, and the wizard.
#include "dialogs/cas_form.h"
#include "dialogs/dialogy.h"
#include "dialogs/nastav_form.h"
#include "dialogs/pr_form.h"
#include "dialogs/pruvodce_form.h"
#include "dialogs/sk_form.h"
#include "dialogs/uc_form.h"
#include "dialogs/vzhled_form.h"
#include "ui/dialogy_okna.h"

namespace tabulon {

namespace {

template <class TForm>
void Otevri(const TKontextDialogu& k) {
    if (!k.Dok) return;
    TForm f(k);
    f.exec();
}

}  // namespace

std::vector<TPrikaz> PrikazyDialogu() {
    // The data forms stay closed while a search exists; the display ones do not.
    constexpr TKdyPovoleno kKlid = TKdy::Klid;
    constexpr TKdyPovoleno kVzdy = TKdy::Vzdy;
    return {
        {"MG_nastav", "MGA", QStringLiteral("&Nastavení GA..."), QStringLiteral("Změnit nastavení genetického algoritmu"),
         QKeySequence(Qt::Key_F5), kKlid, true, Otevri<TNastavForm>},
        {"MD_sezuc", "MData", QStringLiteral("&Seznam vyučujících..."), QStringLiteral("Editovat seznam vyučujících"),
         QKeySequence(Qt::Key_F7), kKlid, false, Otevri<TUcForm>},
        {"MD_predmety", "MData", QStringLiteral("&Třídy a předměty..."), QStringLiteral("Editovat vstupní data"),
         QKeySequence(Qt::Key_F8), kKlid, false, Otevri<TPrForm>},
        {"MD_nastav", "MData", QStringLiteral("&Nastavení rozvrhů..."), QStringLiteral("Změnit nastavení rozvrhů"),
         QKeySequence(Qt::Key_F6), kKlid, true, Otevri<TSkForm>},
        {"MZ_cas", "MZobrazit", QStringLiteral("&Nastavení času..."), QStringLiteral("Změnit časové údaje v záhlaví"),
         QKeySequence(), kVzdy, true, Otevri<TCasForm>},
        {"MZ_moznosti", "MZobrazit", QStringLiteral("&Možnosti zobrazení..."),
         QStringLiteral("Nastavit parametry zobrazení"), QKeySequence(Qt::Key_F9), kVzdy, false, Otevri<TVzhledForm>},
    };
}

std::function<void(const TKontextDialogu&)> PruvodceProgramu() {
    return [](const TKontextDialogu& k) {
        if (!k.Dok) return;
        TPruvodceForm f(k);
        f.Spust();
    };
}

// The window's table of its dialogs until it builds its commands from the rows.
TDialogyOkna DialogyProgramu() {
    TDialogyOkna d;
    d.NovyRozvrh = PruvodceProgramu();
    const std::pair<const char*, std::function<void(const TKontextDialogu&)> TDialogyOkna::*> pole[] = {
        {"MG_nastav", &TDialogyOkna::NastaveniGA}, {"MD_sezuc", &TDialogyOkna::Ucitele},
        {"MD_predmety", &TDialogyOkna::Predmety},  {"MD_nastav", &TDialogyOkna::Skupiny},
        {"MZ_cas", &TDialogyOkna::Cas},            {"MZ_moznosti", &TDialogyOkna::Vzhled},
    };
    for (const TPrikaz& p : PrikazyDialogu())
        for (const auto& [jmeno, clen] : pole)
            if (p.Jmeno == jmeno) d.*clen = p.Otevri;
    return d;
}

}  // namespace tabulon
