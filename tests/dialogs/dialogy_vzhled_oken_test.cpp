// Every dialog and the wizard's start page fit their texts at the default
// font: no label, button or box is narrower than its text needs. With
// TABULON_SNIMKY set to a folder, each is also saved there as a picture.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <cstdlib>

#include "dialogs/cas_form.h"
#include "dialogs/nastav_form.h"
#include "dialogs/pr_form.h"
#include "dialogs/pruvodce_form.h"
#include "dialogs/sk_form.h"
#include "dialogs/uc_form.h"
#include "dialogs/vzhled_form.h"
#include "dialogy_pomocne.h"

namespace tabulon::testy {
namespace {

void Zkontroluj(QWidget& w, const QString& jmeno) {
    w.show();
    QApplication::processEvents();
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (!c->isVisible()) continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c)) text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c)) text = b->text();
        else continue;
        if (text.isEmpty()) continue;
        EXPECT_GE(c->width(), c->minimumSizeHint().width())
            << jmeno.toStdString() << ": " << text.toStdString() << " is cut off";
    }
    if (const char* slozka = std::getenv("TABULON_SNIMKY")) {
        QDir().mkpath(QString::fromLocal8Bit(slozka));
        w.grab().save(QString::fromLocal8Bit(slozka) + "/" + jmeno + ".png");
    }
}

TEST(VzhledOken, EveryDialogFitsItsTexts) {
    TKontextTestu t;
    NaplnSkolu(t.Data);
    { TUcForm f(t.K); Zkontroluj(f, "ucitele"); }
    { TSkForm f(t.K); Zkontroluj(f, "skupiny"); }
    { TPrForm f(t.K); Zkontroluj(f, "tridy"); }
    { TNastavForm f(t.K); Zkontroluj(f, "nastaveni_ga"); }
    { TCasForm f(t.K); Zkontroluj(f, "cas"); }
    { TVzhledForm f(t.K, {}); Zkontroluj(f, "vzhled"); }
    { TPruvodceForm f(t.K, {}); Zkontroluj(f, "pruvodce_start"); f.hide(); }
    constexpr TRezimDialogu kKrok = TRezimDialogu::KrokPruvodce;
    { TSkForm f(t.K, kKrok); Zkontroluj(f, "pruvodce_1_skupiny"); }
    { TUcForm f(t.K, kKrok); Zkontroluj(f, "pruvodce_2_ucitele"); }
    { TPrForm f(t.K, kKrok); Zkontroluj(f, "pruvodce_3_tridy"); }
    { TNastavForm f(t.K, kKrok); Zkontroluj(f, "pruvodce_4_nastaveni_ga"); }
    { TVzhledForm f(t.K, {}, kKrok); Zkontroluj(f, "pruvodce_5_vzhled"); }
}

}  // namespace
}  // namespace tabulon::testy
