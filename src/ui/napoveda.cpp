/*
 * Supplies the program's help as fixed Czech HTML and shows it in one non-modal window. Zobraz
 * keeps a single window through a static QPointer and raises the window if it is already open.
 * Because WA_DeleteOnClose deletes a closed window, the QPointer then reads null, and the next
 * call builds a new one. The window places itself against its parent only on its first show, so a
 * user's later move is kept.
 */
#include "ui/napoveda.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/qt_rozhrani.h"
#include "ui/titulek.h"

namespace tabulon {

// Returns the HTML that the help browser renders: the menus, shortcuts, cell editing rules,
// markers and storage folders, written in Czech.
QString TextNapovedy() {
    return QStringLiteral(R"(
<h2>Tabulon – nápověda</h2>
<p>Tabulon sestaví týdenní rozvrhy všech tříd školy najednou. Zadáte skupiny tříd, vyučující
a třídy s předměty; genetický algoritmus (GA) pak hledá rozvrhy, ve kterých žádný vyučující
neučí dvě třídy současně a co nejméně se porušují další pravidla.</p>

<h3>1. Zadání úlohy</h3>
<ul>
<li><b>Soubor › Nový rozvrh…</b> (Ctrl+N) spustí průvodce, který vás provede celým zadáním.</li>
<li><b>Data › Nastavení rozvrhů…</b> (F6): skupiny tříd – vyučovací dny a hodiny, polední přestávka
a měkká pravidla (příliš mnoho či málo hodin denně, okna, pozdní začátek, opakování předmětu).</li>
<li><b>Data › Seznam vyučujících…</b> (F7): až 50 vyučujících.</li>
<li><b>Data › Třídy a předměty…</b> (F8): až 25 tříd, každá s až 20 běžnými předměty (název,
vyučující, délka jedné hodiny, počet hodin týdně) a až 5 předměty pevně určenými dnem a hodinou.</li>
<li><b>Soubor › Načíst data…</b> (Ctrl+A), <b>Uložit data</b> (Ctrl+U) a <b>Uložit data jako…</b>
(Ctrl+D) pracují se soubory <i>.dat</i> a <i>.ini</i>.</li>
</ul>

<h3>2. Hledání rozvrhů</h3>
<ul>
<li><b>Start</b> (F2) nejprve zkontroluje zadání: třída, jejíž hodiny se nevejdou do týdne, hledání
nedovolí; vyučující, třídy a předměty bez jména či názvu, předměty bez vyučujícího, přetížené
vyučující a sporné pevné předměty ohlásí dotazem (lze vypnout v nabídce
Zobrazit › Upozornit na chyby v zadání).</li>
<li><b>Pauza</b> (F3) hledání pozastaví a ukáže nejlepší rozvrh aktuálního běhu; <b>Start</b> pokračuje.</li>
<li><b>Stop</b> (F4) hledání ukončí a ukáže nejlepší nalezené řešení.</li>
<li><b>Restart</b> (Ctrl+Shift+R) začne aktuální běh znovu.</li>
<li>Průběh ukazuje panel <i>Průběh GA</i> a pravá část stavového řádku (běh, generace, počty konfliktů).</li>
<li><b>Ovládání GA › Nastavení GA…</b> (F5): velikost populace, počet generací a běhů, pravděpodobnosti křížení a mutací.</li>
</ul>

<h3>3. Čtení výsledku</h3>
<p>Karta <i>Rozvrhy tříd</i> má pro každou třídu blok řádků (dny) a sloupců (hodiny), karta
<i>Rozvrhy vyučujících</i> totéž pro každého vyučujícího. Buňka obsahuje předmět a na druhém
řádku vyučujícího (u vyučujících třídu).</p>
<ul>
<li><b>#</b> na začátku buňky: těžký konflikt – vyučující má ve stejnou dobu hodinu i v jiné třídě
(zvýrazněno barvou, lze vypnout: Zobrazit › Zvýraznit těžké konflikty).</li>
<li><b>$</b>: předmět s pevně stanovenou dobou výuky (Zobrazit › Zvýraznit pevně def. před.).</li>
</ul>
<p>Po skončení hledání se ukáže okno <i>Informace o řešení</i>: v kterém běhu a generaci bylo
nejlepší řešení nalezeno, jak dlouho hledání trvalo a kolik má těžkých a lehkých konfliktů.
Zaškrtnutím „Příště toto okno již nezobrazovat“ (nebo v nabídce Zobrazit) ho vypnete.</p>

<h3>4. Úpravy rozvrhu</h3>
<p>Buňku upravíte dvojklikem nebo psaním; úpravu potvrdí Enter, Tab (a přejde na další buňku) nebo
klepnutí jinam, Shift+Enter začne nový řádek, Esc úpravu zruší. Delete buňku vyprázdní (i během
hledání, které běží dál). Upravený text se uloží do souboru i do webové stránky. Ruční úpravy program
nekontroluje: značky konfliktů ani jejich počty se podle nich nepřepočítají a rozvrh vyučujícího se
nezmění.</p>

<h3>5. Uložení a export</h3>
<ul>
<li><b>Soubor › Uložit rozvrhy jako…</b> (Ctrl+S) uloží obě tabulky do textového souboru <i>.txt</i>,
<b>Uložit rozvrhy</b> (Ctrl+R) je uloží pod posledním jménem, <b>Otevřít rozvrhy…</b> (Ctrl+O) je načte.</li>
<li><b>Export do HTML…</b> (Ctrl+E) vytvoří webovou stránku – formátovanou (barevnou) nebo neformátovanou pro tisk.</li>
<li>Před akcemi, při kterých byste přišli o neuložená data, se program zeptá (Zobrazit › Dotaz na uložení…).</li>
</ul>

<h3>6. Nastavení zobrazení</h3>
<ul>
<li><b>Zobrazit › Panel nástrojů</b> a <b>Panel s průběhem GA</b> skryjí či ukážou panely.</li>
<li><b>Zobrazovat průběh řešení</b>: během hledání se kreslí každé zlepšení; vypnutím se hledání zrychlí.</li>
<li><b>Nastavení času…</b>: názvy dnů a časy hodin v záhlaví tabulek.</li>
<li><b>Možnosti zobrazení…</b> (F9): velikost buněk, barvy záhlaví, tabulek a zvýraznění, prodleva kreslení.</li>
</ul>
<h3>7. Kde program ukládá</h3>
<p>Nastavení programu se ukládá při jeho ukončení do souboru <i>config.ini</i> vedle programu,
pokud do složky programu smíte zapisovat (program spuštěný ze své složky nebo z flash disku).
Nainstalovaný program (složka <i>/usr/lib/tabulon</i>) ho ukládá do vaší složky nastavení
<i>~/.config/tabulon/</i> (nebo <i>$XDG_CONFIG_HOME/tabulon/</i>) a odtud ho také čte.</p>
<p>Zadání, rozvrhy, webové stránky a zprávy o bězích se pak nabízejí ve složce <i>Tabulon</i>
ve vašich dokumentech (<i>~/Documents/Tabulon</i>, nebo podle <i>XDG_DOCUMENTS_DIR</i>);
složka vznikne při prvním ukládání. Ukázkové zadání se otevírá z instalace a uložit ho
lze jen jinam: program se zeptá kam.</p>
)");
}

// Qt::Window makes the help a separate top-level window even though it has a parent, so it can
// stay open beside the main window.
THelpForm::THelpForm(QWidget* hlavni) : QDialog(hlavni, Qt::Window) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Tabulon - nápověda"));
    // Zobraz relies on this: a closed window is deleted, and its QPointer becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->setSpacing(0);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setAccessibleName(QStringLiteral("Nápověda"));
    // Clicked links are not handed to an external program.
    text_->setOpenExternalLinks(false);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHtml(TextNapovedy());
    // Stretch factor 1 gives the browser all extra height, leaving the button panel at its natural
    // height.
    svisle->addWidget(text_, 1);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* dole = new QHBoxLayout(panel);
    auto* zavri = new QPushButton(QStringLiteral("&Zavřít okno"), panel);
    zavri->setObjectName(QStringLiteral("ZavriBtn"));
    dole->addStretch();
    dole->addWidget(zavri);
    svisle->addWidget(panel);
    // close rather than accept, so closing goes through WA_DeleteOnClose as the title-bar button
    // does.
    connect(zavri, &QPushButton::clicked, this, &QWidget::close);
    // Initial size only; the window stays resizable.
    resize(620, 520);
    ZajistiSirkuTitulku(*this);
}

// The static pointer lives across calls. hlavni is used only when a window is created, so a later
// call with another parent returns the window that already exists.
THelpForm* THelpForm::Zobraz(QWidget* hlavni) {
    static QPointer<THelpForm> okno;
    if (!okno) okno = new THelpForm(hlavni);
    okno->show();
    okno->raise();
    // raise and activateWindow bring an open, possibly hidden or covered, window to the front and
    // give it focus.
    okno->activateWindow();
    return okno;
}

void THelpForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // umisteno_ limits placement to the first show. PoziceDialogu receives the parent top-level's
    // frame and this window's frame size, after the base showEvent has run.
    if (!umisteno_ && parentWidget()) {
        umisteno_ = true;
        move(PoziceDialogu(parentWidget()->window()->frameGeometry(), frameGeometry().size()));
    }
}

}  // namespace tabulon
