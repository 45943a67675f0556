#include "dialogs/zakladni_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "model/toky_vstupu.h"
#include "ui/titulek.h"

namespace tabulon {

namespace {
constexpr const char* kOpustitPruvodce =
    "Ukončením průvodce přijdete o všechna dosud zadaná data.\r\nOpravdu chcete pokračovat?";
}  // namespace

TRozhrani TProstredi::Rozhrani() const { return TRozhrani{&Zpravy, &Vyber, &Okno}; }

bool UlozVstupSoubor(TProstredi& p, TOddily oddily) {
    return UlozVstupNaMiste(p.Data, p.Nastaveni, oddily, p.Rozhrani());
}

TZakladniDialog::TZakladniDialog(TProstredi& p, const QString& titulek, QWidget* rodic, bool vPruvodci)
    : QDialog(rodic), p_(p), vPruvodci_(vPruvodci) {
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
    connect(okBtn_, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(stornoBtn_, &QPushButton::clicked, this, [this] { StornoBtnClick(); });
    connect(ulozBtn_, &QPushButton::clicked, this, [this] { UlozBtnClick(); });
    return radek;
}

void TZakladniDialog::PotvrdAZavri(bool zpet) {
    potvrzeno_ = true;
    if (Pruvodce()) p_.Stav.PruvodceZpet = zpet;
    accept();
}

void TZakladniDialog::OkBtnClick() {
    if (!UlozZmeny()) return;
    PotvrdAZavri(true);
}

void TZakladniDialog::UlozBtnClick() {
    if (!UlozZmeny()) return;
    if (Pruvodce()) {
        PotvrdAZavri(false);
        return;
    }
    UlozVstupSoubor(p_, SekceUlozeni());
}

bool TZakladniDialog::FormCloseQuery() {
    if (potvrzeno_ || !Pruvodce()) return true;
    if (p_.Zpravy.Zobraz(TDruhZpravy::Potvrzeni, kOpustitPruvodce) != TOdpoved::Ano) return false;
    p_.Stav.PruvodceAktivni = false;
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
    if (umisten_) return;
    umisten_ = true;
    if (p_.Hlavni) p_.Hlavni->UmistiDialog(*this);
}

void TZakladniDialog::keyPressEvent(QKeyEvent* e) {
    // Keys that reach the window itself go no further; Esc is Storno.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)
        reject();
    e->accept();
}

}  // namespace tabulon
