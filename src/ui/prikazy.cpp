// The table of the window's commands, and how the forms' rows join it.
#include "ui/prikazy.h"

#include <QToolBar>
#include <algorithm>

#include "ui/hlavni_form.h"

namespace tabulon {

// For each form row, a window row with the same Jmeno receives only its Otevri, and the rest of
// the form row is dropped. Otherwise the form row goes behind the last row of its menu. If no row
// of that menu exists yet, rend().base() is begin(), so the row goes first and later rows of that
// menu follow it. A second form row with the same name as an already inserted one only replaces
// that row's Otevri.
std::vector<TPrikaz> SlozPrikazy(std::vector<TPrikaz> okna, std::vector<TPrikaz> dialogu) {
    for (TPrikaz& d : dialogu) {
        const auto vlastni = std::find_if(okna.begin(), okna.end(), [&](const TPrikaz& p) { return p.Jmeno == d.Jmeno; });
        if (vlastni != okna.end()) {
            vlastni->Otevri = std::move(d.Otevri);
            continue;
        }
        // Behind the last row of its menu, so that the menu keeps its order.
        const auto za = std::find_if(okna.rbegin(), okna.rend(), [&](const TPrikaz& p) { return p.Menu == d.Menu; });
        // base() of a reverse iterator points one past the element it found, which is the slot
        // right behind the menu's last row.
        okna.insert(za.base(), std::move(d));
    }
    return okna;
}

// jmeno and menu are kept as raw bytes in std::string; popis and napoveda are decoded from UTF-8.
// Proved, Otevri, Prepinac, Ikona and NaListe stay at their defaults.
TPrikaz NovyPrikaz(const char* jmeno, const char* menu, const char* popis, const char* napoveda,
                   const QKeySequence& zkratka, TKdyPovoleno povoleno) {
    TPrikaz p;
    p.Jmeno = jmeno;
    p.Menu = menu;
    p.Popis = QString::fromUtf8(popis);
    p.Napoveda = QString::fromUtf8(napoveda);
    p.Zkratka = zkratka;
    p.Povoleno = povoleno;
    return p;
}

// A row with no action, no form and no switch is disabled in every state. Otherwise it is a
// testFlag on Povoleno. testFlag needs every bit of stav, so stav should be a single state such as
// TKdy::Bezi.
bool Povolen(const TPrikaz& p, TKdy stav) {
    if (!p.Proved && !p.Otevri && !p.Prepinac) return false;
    return p.Povoleno.testFlag(stav);
}

// The window's own commands, in the order of their menus. The data forms'
// rows come from the dialogs layer and are merged in (SlozPrikazy).
std::vector<TPrikaz> THlavniForm::PrikazyOkna() {
    // Each wrapped slot captures this, so the returned rows call into this form and are valid only
    // while it exists.
    const auto slot = [this](void (THlavniForm::*s)()) { return std::function<void()>([this, s] { (this->*s)(); }); };
    const TKdyPovoleno vzdy = TKdy::Vzdy;
    const TKdyPovoleno klid = TKdy::Klid;
    std::vector<TPrikaz> r;
    // Returns a reference to the row just emplaced. The next emplace_back may reallocate and
    // invalidate it, so the chained .Ikona or .OddelovacPred is set within the same statement, and
    // later statements reach the row through r.back().
    const auto radek = [&r](const char* jmeno, const char* menu, const char* popis, const char* napoveda,
                            QKeySequence zkratka, TKdyPovoleno povoleno, std::function<void()> proved) -> TPrikaz& {
        TPrikaz p = NovyPrikaz(jmeno, menu, popis, napoveda, zkratka, povoleno);
        p.Proved = std::move(proved);
        return r.emplace_back(std::move(p));
    };
    // Every switch sits in MZobrazit, has no shortcut and is enabled in all states. Its Proved may
    // stay empty, because Povolen still enables it through Prepinac.
    const auto prepinac = [&](const char* jmeno, const char* popis, const char* napoveda, bool TNastaveni::*pole,
                              std::function<void()> proved = {}) -> TPrikaz& {
        TPrikaz& p = radek(jmeno, "MZobrazit", popis, napoveda, {}, vzdy, std::move(proved));
        p.Prepinac = pole;
        return p;
    };

    // The toolbar's hints: the short part is the button's tooltip.
    radek("MS_novy", "MSoubor", "&Nový rozvrh...", "Nový rozvrh|Spustit průvodce pro sestavení nových rozvrhů",
          Qt::CTRL | Qt::Key_N, klid, slot(&THlavniForm::NovyBtnClick))
        .Ikona = TIkona::Novy;
    // The toolbar places used here are 1–3, 10–12, 30–31 and 40. Each jump to a new ten, such as 3
    // to 10, starts a group behind a separator.
    r.back().NaListe = 1;
    radek("MS_otevrivstup", "MSoubor", "N&ačíst data...", "Načíst data|Načíst vstupní data pro vygenerování rozvrhu",
          Qt::CTRL | Qt::Key_A, klid, slot(&THlavniForm::OtevriVstupBtnClick))
        .Ikona = TIkona::Otevrit;
    r.back().NaListe = 2;
    radek("MS_ulozvstup", "MSoubor", "&Uložit data", "Uložit data|Uložit vstupní data do souboru", Qt::CTRL | Qt::Key_U,
          klid, slot(&THlavniForm::MS_ulozvstupClick))
        .Ikona = TIkona::Ulozit;
    r.back().NaListe = 3;
    radek("MS_ulozvstupjako", "MSoubor", "Uložit &data jako...", "Uložit vstupní data do jiného souboru",
          Qt::CTRL | Qt::Key_D, vzdy, slot(&THlavniForm::MS_ulozvstupjakoClick));
    radek("MS_otevrivystup", "MSoubor", "&Otevřít rozvrhy...", "Otevřít rozvrhy|Otevřít soubor s hotovými rozvrhy",
          Qt::CTRL | Qt::Key_O, vzdy, slot(&THlavniForm::OtevriVystupBtnClick))
        .OddelovacPred = true;
    r.back().Ikona = TIkona::OtevritRozvrhy;
    r.back().NaListe = 30;
    radek("MS_ulozvystup", "MSoubor", "Uložit &rozvrhy", "Uložit rozvrhy|Uložit vygenerované rozvrhy do souboru",
          Qt::CTRL | Qt::Key_R, vzdy, slot(&THlavniForm::MS_ulozvystupClick))
        .Ikona = TIkona::UlozitRozvrhy;
    r.back().NaListe = 31;
    radek("MS_ulozvystupjako", "MSoubor", "Uložit rozvrhy jako...", "Uložit vygenerované rozvrhy do jiného souboru",
          Qt::CTRL | Qt::Key_S, vzdy, slot(&THlavniForm::MS_ulozvystupjakoClick));
    radek("MS_export", "MSoubor", "&Export do HTML...", "Uložit rozvrhy jako webovou stránku", Qt::CTRL | Qt::Key_E,
          vzdy, slot(&THlavniForm::MS_exportClick));
    // close() goes through the window's normal close handling, so closeEvent runs before the
    // program ends.
    radek("MS_konec", "MSoubor", "&Konec", "Ukončit program", Qt::CTRL | Qt::Key_X, vzdy, [this] { close(); })
        .OddelovacPred = true;

    // Start is enabled while idle or paused, Pauza only while running, and Stop while running or
    // paused.
    radek("MG_start", "MGA", "&Start", "Start|Zahájit generování rozvrhů", Qt::Key_F2, TKdy::Klid | TKdy::Pozastaveno,
          slot(&THlavniForm::StartBtnClick))
        .Ikona = TIkona::Start;
    r.back().NaListe = 10;
    radek("MG_pauza", "MGA", "&Pauza", "Pauza|Pozastavit generování rozvrhů", Qt::Key_F3, TKdy::Bezi,
          slot(&THlavniForm::PauzaBtnClick))
        .Ikona = TIkona::Pauza;
    r.back().NaListe = 11;
    radek("MG_stop", "MGA", "S&top", "Stop|Ukončit generování rozvrhů", Qt::Key_F4, TKdy::Bezi | TKdy::Pozastaveno,
          slot(&THlavniForm::StopBtnClick))
        .Ikona = TIkona::Stop;
    r.back().NaListe = 12;
    // Not Delete: that key clears a cell, and editing must never end a search.
    radek("MG_restart", "MGA", "&Restart", "Znovu spustit tento běh GA", Qt::CTRL | Qt::SHIFT | Qt::Key_R,
          TKdy::Bezi | TKdy::Pozastaveno, slot(&THlavniForm::MG_restartClick));

    // The toolbars: their check marks follow whether they are shown (PanelViditelny).
    prepinac("MZ_panel", "&Panel nástrojů", "Zobrazit panel nástrojů", &TNastaveni::PanelNastroju,
             [this] { toolbar1_->setVisible(toolbar1_->isHidden()); });
    prepinac("MZ_prubeh", "Panel s průběhem &GA", "Zobrazit panel informující o průběhu GA", &TNastaveni::PrubehGA,
             [this] { toolbar2_->setVisible(toolbar2_->isHidden()); });
    prepinac("MZ_info", "&Informace o řešení", "Zobrazit informace o výsledném řešení", &TNastaveni::ZobrazitInfo)
        .OddelovacPred = true;
    prepinac("MZ_chyby", "&Upozornit na chyby v zadání ", "Upozornit na nesrovnalosti ve vstupních datech",
             &TNastaveni::UpozornitNaChyby);
    prepinac("MZ_ulozvstup", "Dotaz na uložení &vstup. dat", "Dotázat se na uložení vstupních dat",
             &TNastaveni::DotazUlozitVstup);
    prepinac("MZ_ulozvystup", "Dotaz na uložení &rozvrhů", "Dotázat se na uložení rozvrhů",
             &TNastaveni::DotazUlozitVystup);
    prepinac("MZ_prubeh_res", "&Zobrazovat průběh řešení", "Průběžně zobrazovat nejlepší řešení",
             &TNastaveni::PrubehReseni, slot(&THlavniForm::MZ_prubeh_resClick))
        .OddelovacPred = true;
    prepinac("MZ_konf", "Zvýraznit těžké &konflikty", "Zvýraznit těžké konflikty", &TNastaveni::ZvyraznitKonf);
    prepinac("MZ_def", "Zvýraznit pevně &def. před.", "Zvýraznit předměty s pevně stanov. dobou výuky",
             &TNastaveni::ZvyraznitDef);

    // F1 opens the help, and place 40 puts its button in a group of its own at the end of the
    // toolbar.
    radek("MH_napov", "MHelp", "&Nápověda...", "Nápověda|Zobrazit nápovědu k Tabulonu", Qt::Key_F1, vzdy,
          slot(&THlavniForm::MH_napovClick))
        .Ikona = TIkona::Napoveda;
    r.back().NaListe = 40;
    radek("MH_about", "MHelp", "&O programu...", "Zobrazit informace o Tabulonu", {}, vzdy,
          slot(&THlavniForm::MH_aboutClick));
    return r;
}

}  // namespace tabulon
