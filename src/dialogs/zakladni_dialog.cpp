/*
 * Implements the behaviour shared by the data-entry dialogs: the bottom button row wired to
 * virtual handlers, storing with an optional file write, and the close and key rules. OK stores
 * and accepts. The third button stores and, outside the wizard, also writes the input file; it
 * gathers what the store announces, so the document hears one combined change. Every close other
 * than accept goes through reject, which in a wizard step first asks whether to abandon the
 * wizard.
 */
#include "dialogs/zakladni_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "model/toky_vstupu.h"
#include "ui/qt_rozhrani.h"
#include "ui/titulek.h"

namespace tabulon {

namespace {
constexpr const char* kOpustitPruvodce =
    "Ukončením průvodce přijdete o všechna dosud zadaná data.\r\nOpravdu chcete pokračovat?";
}  // namespace

bool UlozVstupSoubor(const TKontextDialogu& k, TOddily oddily) {
    return UlozVstupNaMiste(k.Dok->Data(), k.Dok->Nastaveni(), oddily, k.Rozhrani);
}

void UmistiNadOknem(QWidget& dialog, const TKontextDialogu& k) {
    if (k.Rodic) UmistiDialog(dialog, *k.Rodic->window());
}

TZakladniDialog::TZakladniDialog(const TKontextDialogu& k, const QString& titulek, TRezimDialogu rezim,
                                 QWidget* rodic)
    : QDialog(rodic ? rodic : k.Rodic), k_(k), rezim_(rezim) {
    setWindowTitle(titulek);
    setModal(true);
}

QHBoxLayout* TZakladniDialog::VytvorTlacitka(const QString& tretiText, const QString& tretiJmeno) {
    auto* radek = new QHBoxLayout;
    radek->addStretch(1);
    okBtn_ = new QPushButton(Pruvodce() ? QStringLiteral("< &Zpět") : QStringLiteral("&OK"), this);
    okBtn_->setObjectName(QStringLiteral("OkBtn"));
    stornoBtn_ = new QPushButton(QStringLiteral("&Storno"), this);
    stornoBtn_->setObjectName(QStringLiteral("StornoBtn"));
    ulozBtn_ = new QPushButton(Pruvodce() ? QStringLiteral("&Další >") : tretiText, this);
    ulozBtn_->setObjectName(tretiJmeno);
    for (QPushButton* b : {okBtn_, stornoBtn_, ulozBtn_}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        radek->addWidget(b);
    }
    // The lambdas call the virtual handlers, so a subclass's override receives the click.
    connect(okBtn_, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(stornoBtn_, &QPushButton::clicked, this, [this] { StornoBtnClick(); });
    connect(ulozBtn_, &QPushButton::clicked, this, [this] { UlozBtnClick(); });
    return radek;
}

void TZakladniDialog::PotvrdAZavri(bool zpet) {
    potvrzeno_ = true;
    konec_ = zpet ? TKonecKroku::Zpet : TKonecKroku::Dalsi;
    accept();
}

void TZakladniDialog::OkBtnClick() {
    if (!UlozZmeny()) return;
    PotvrdAZavri(true);
}

void TZakladniDialog::Oznam(TZmeny co) {
    // While gathering, changes are OR-ed into sebrane_; otherwise an empty set is not announced at
    // all.
    if (sbirat_)
        sebrane_ |= co;
    else if (co)
        Dok().Oznam(co);
}

void TZakladniDialog::UlozBtnClick() {
    if (Pruvodce()) {
        if (UlozZmeny()) PotvrdAZavri(false);
        return;
    }
    // Example: a store that announces X while gathering leaves sebrane_ = X, and if the file is
    // also written, one Oznam sends X | Uloha. If UlozZmeny fails, no file is written, and
    // whatever was gathered is still announced.
    sbirat_ = true;
    sebrane_ = {};
    const bool ulozeno = UlozZmeny() && UlozVstupSoubor(k_, SekceUlozeni());
    sbirat_ = false;
    // The file written: the problem's saved flag changed.
    Oznam(ulozeno ? sebrane_ | TZmena::Uloha : sebrane_);
}

bool TZakladniDialog::FormCloseQuery() {
    if (potvrzeno_ || !Pruvodce()) return true;
    // Any answer but Ano keeps the step open; Ano marks the whole wizard as abandoned.
    if (Zpravy().Zobraz(TDruhZpravy::Potvrzeni, kOpustitPruvodce) != TOdpoved::Ano) return false;
    konec_ = TKonecKroku::Opusten;
    return true;
}

void TZakladniDialog::reject() {
    if (FormCloseQuery()) QDialog::reject();
}

void TZakladniDialog::setVisible(bool visible) {
    // The subclass builds its layout after this constructor: the first show
    // is the first moment the layout is there.
    if (visible && !sirkaTitulku_) {
        sirkaTitulku_ = true;
        ZajistiSirkuTitulku(*this);
    }
    QDialog::setVisible(visible);
}

void TZakladniDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first show places the dialog, so showing it again does not move it back.
    if (umisten_) return;
    umisten_ = true;
    UmistiNadOknem(*this, k_);
}

void TZakladniDialog::keyPressEvent(QKeyEvent* e) {
    // Keys that reach the window itself go no further; Esc is Storno.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)
        reject();
    // QDialog's own key handling is never called, so Enter does not press any default button.
    e->accept();
}

}  // namespace tabulon
