// Every dialog and small window: its title whole at the size it opens with,
// and none of the misspellings once found in the program's texts.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextBrowser>

#include "dialogs/cas_form.h"
#include "ui/napoveda.h"
#include "dialogs/nastav_form.h"
#include "ui/o_programu.h"
#include "dialogs/pr_form.h"
#include "dialogs/pruvodce_form.h"
#include "dialogs/sk_form.h"
#include "dialogs/uc_form.h"
#include "dialogs/vzhled_form.h"
#include "dialogy_pomocne.h"
#include "okno_fixture.h"
#include "ui/info_form.h"
#include "ui/titulek.h"

namespace tabulon::testy {
namespace {

std::vector<std::unique_ptr<QWidget>> VsechnaOkna(TKontextTestu& t) {
    // bezBarev answers every call with std::nullopt.
    const auto bezBarev = [](TBarva, QWidget*) -> std::optional<TBarva> { return std::nullopt; };
    std::vector<std::unique_ptr<QWidget>> okna;
    okna.push_back(std::make_unique<TUcForm>(t.K));
    okna.push_back(std::make_unique<TSkForm>(t.K));
    okna.push_back(std::make_unique<TPrForm>(t.K));
    okna.push_back(std::make_unique<TNastavForm>(t.K));
    okna.push_back(std::make_unique<TCasForm>(t.K));
    okna.push_back(std::make_unique<TVzhledForm>(t.K, bezBarev));
    okna.push_back(std::make_unique<TPruvodceForm>(t.K, bezBarev));
    okna.push_back(std::make_unique<TAboutForm>(nullptr));
    okna.push_back(std::make_unique<THelpForm>(nullptr));
    okna.push_back(std::make_unique<TInfoForm>(TUdajeReseni{2, 17, std::chrono::milliseconds(65000), 0, 4, 1}));
    return okna;
}

TEST(TitulkyOken, EveryWindowOpensWideEnoughForItsTitle) {
    TKontextTestu t;
    NaplnSkolu(t.Data);
    for (auto& w : VsechnaOkna(t)) {
        SCOPED_TRACE(w->metaObject()->className());
        ASSERT_FALSE(w->windowTitle().isEmpty());
        w->show();
        // Processing events before measuring lets the window settle at the size it opens with.
        QApplication::processEvents();
        // The plain text alone is a floor that does not depend on the
        // helper's allowance for the frame's buttons.
        EXPECT_GT(w->width(), QFontMetrics(w->font()).horizontalAdvance(w->windowTitle()));
        EXPECT_GE(w->width(), SirkaTitulku(*w)) << w->windowTitle().toStdString();
        w->hide();
    }
}

// Every text a window shows: its title, labels, buttons, group titles, tabs,
// list items, hints and documents, and the texts of its actions.
QStringList TextyOkna(QWidget& w) {
    // Empty texts are collected as well, and BezPreklepu skips them.
    QStringList t{w.windowTitle(), w.toolTip(), w.statusTip()};
    for (QWidget* c : w.findChildren<QWidget*>()) {
        t << c->toolTip() << c->statusTip() << c->accessibleName() << c->windowTitle();
        if (auto* l = qobject_cast<QLabel*>(c)) t << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(c)) t << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(c)) t << g->title();
        if (auto* x = qobject_cast<QTextBrowser*>(c)) t << x->toPlainText();
        // Tab captions and combo items are not child widgets, so they are read item by item.
        if (auto* tb = qobject_cast<QTabBar*>(c))
            for (int i = 0; i < tb->count(); ++i) t << tb->tabText(i);
        if (auto* cb = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < cb->count(); ++i) t << cb->itemText(i);
    }
    for (QAction* a : w.findChildren<QAction*>()) t << a->text() << a->toolTip() << a->statusTip();
    return t;
}

void BezPreklepu(const QStringList& texty) {
    // Besides the listed words, the pattern matches exactly two dots that are not part of a
    // three-dot ellipsis. It also matches two single & mnemonic markers in one text. A doubled &&
    // is a literal ampersand and does not count as a marker.
    static const QRegularExpression kPreklepy(QStringLiteral(
        "Nastvení|kofliktů|eltiních|travající|rozvhů|následujícíh|zadavání|Vyučovaní|Šírka|Maximalní|tévo|"
        "příjdete|vygenerovaní|Editovat seznamu|(?<!\\.)\\.\\.(?!\\.)|&[^&\\s][^&]*&[^&\\s]"));
    int textu = 0;
    for (const QString& s : texty) {
        if (s.isEmpty()) continue;
        ++textu;
        const QRegularExpressionMatch m = kPreklepy.match(s);
        EXPECT_FALSE(m.hasMatch()) << '"' << m.captured().toStdString() << "\" in: " << s.toStdString();
    }
    // Requiring at least one non-empty text stops the check passing on a window whose texts were
    // never collected.
    EXPECT_GT(textu, 0);
}

TEST(TitulkyOken, NoDialogTextCarriesAKnownMisspelling) {
    TKontextTestu t;
    NaplnSkolu(t.Data);
    for (auto& w : VsechnaOkna(t)) {
        SCOPED_TRACE(w->metaObject()->className());
        BezPreklepu(TextyOkna(*w));
    }
}

class TextyHlavnihoOkna : public OknoTest {};

TEST_F(TextyHlavnihoOkna, NoMenuOrToolbarTextCarriesAKnownMisspelling) {
    BezPreklepu(TextyOkna(Otevri(false)));
}

}  // namespace
}  // namespace tabulon::testy
