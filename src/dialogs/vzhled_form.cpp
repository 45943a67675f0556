/*
 * Builds the display options dialog from the document's settings, lets the user edit them in check
 * boxes, spin boxes and six colour buttons, and writes them back into the settings in UlozZmeny.
 * Each colour button is a TPanel that pairs the button with the colour it shows. NastavBarvu is
 * where both are set, so the button's look and the stored value change together. Colour picking
 * goes through the injected vyberBarvy_ function, VyberBarvuQt by default, which converts between
 * the packed TBarva and QColor. Outside the wizard the third button resets the controls to fixed
 * defaults after a confirmation, and it writes no file.
 */
#include "dialogs/vzhled_form.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialogs/cas_form.h"
#include "dialogs/texty.h"
#include "model/html_export.h"
#include "model/zpravy.h"

namespace tabulon {

namespace {

// TBarva holds red in its lowest byte, then green, then blue: 0x8080FF gives red 255, green 128
// and blue 128. ZQColor packs the same way, so a round trip keeps the 24 colour bits and drops any
// alpha.
QColor DoQColor(TBarva b) { return QColor(int(b & 0xFF), int((b >> 8) & 0xFF), int((b >> 16) & 0xFF)); }
TBarva ZQColor(const QColor& c) {
    return TBarva(c.red()) | (TBarva(c.green()) << 8) | (TBarva(c.blue()) << 16);
}

}  // namespace

std::optional<TBarva> VyberBarvuQt(TBarva puvodni, QWidget* rodic) {
    // The static flag sets the eight custom colours only on the first call in the process; later
    // calls leave whatever the user has since changed in the dialog's custom slots.
    static bool vlastniNastaveny = false;
    if (!vlastniNastaveny) {
        vlastniNastaveny = true;
        // Six of these eight values are the same defaults that NastavPuvodniHodnoty gives the
        // colour panels.
        const TBarva vlastni[8] = {0x99FFFF, 0xCCFFFF, 0xFFCC99, 0xFFFFCC, 0x88D00F, 0xC4FBBB, 0x8080FF, 0xDEDEDE};
        for (int i = 0; i < 8; ++i) QColorDialog::setCustomColor(i, DoQColor(vlastni[i]));
    }
    // Qt's own dialog: it is translated with the application's Czech Qt texts.
    const QColor c = QColorDialog::getColor(DoQColor(puvodni), rodic, QString(), QColorDialog::DontUseNativeDialog);
    // getColor returns an invalid colour on cancel; that becomes nullopt, so the caller keeps its
    // colour.
    if (!c.isValid()) return std::nullopt;
    return ZQColor(c);
}

// Builds all the group boxes first and fills the controls from the settings last, because the
// filling relies on the signal connections made while building.
TVzhledForm::TVzhledForm(const TKontextDialogu& k, TVyberBarvy vyberBarvy, TRezimDialogu rezim)
    : TZakladniDialog(k, QStringLiteral("Tabulon - možnosti zobrazení"), rezim), vyberBarvy_(std::move(vyberBarvy)) {
    setObjectName(QStringLiteral("TVzhledForm"));
    const TNastaveni& n = Dok().Nastaveni();

    // The click lambda holds a reference to the member panel (zahl1_, tab1_, ...), so a chosen
    // colour lands in that member and not in a copy.
    auto panel = [this](TPanel& pn, const char* jmeno, QWidget* rodic) {
        pn.Tlacitko = new QPushButton(rodic);
        pn.Tlacitko->setObjectName(QString::fromLatin1(jmeno));
        pn.Tlacitko->setToolTip(QStringLiteral("Zvolte barvu"));
        pn.Tlacitko->setAutoDefault(false);
        pn.Tlacitko->setFlat(true);
        pn.Tlacitko->setAutoFillBackground(true);
        pn.Tlacitko->setMinimumWidth(90);
        connect(pn.Tlacitko, &QPushButton::clicked, this, [this, &pn] { PanelClick(pn); });
    };

    auto* prubehSk = new QGroupBox(QStringLiteral("Průběžná řešení"), this);
    auto* pm = new QGridLayout(prubehSk);
    prubehBox_ = new QCheckBox(QStringLiteral(" Zobrazovat průběh řešení"), prubehSk);
    prubehBox_->setObjectName(QStringLiteral("PrubehReseniBox"));
    prodlevaEdit_ = new QSpinBox(prubehSk);
    prodlevaEdit_->setObjectName(QStringLiteral("ProdlevaEdit"));
    prodlevaEdit_->setRange(0, 10000);
    prodlevaEdit_->setSingleStep(100);
    pm->addWidget(prubehBox_, 0, 0, 1, 2);
    pm->addWidget(new QLabel(QStringLiteral("Prodleva [ms]:"), prubehSk), 1, 0);
    pm->addWidget(prodlevaEdit_, 1, 1);
    // The delay can be edited only while drawing of solutions is switched on.
    connect(prubehBox_, &QCheckBox::toggled, prodlevaEdit_, &QWidget::setEnabled);

    // One group with a header colour and a table colour, used for the class timetables and for the
    // teacher timetables.
    auto dvojice = [&](const QString& nadpis, TPanel& a, const char* ja, TPanel& b, const char* jb) {
        auto* sk = new QGroupBox(nadpis, this);
        auto* m = new QGridLayout(sk);
        panel(a, ja, sk);
        panel(b, jb, sk);
        m->addWidget(new QLabel(QStringLiteral("Barva záhlaví:"), sk), 0, 0);
        m->addWidget(a.Tlacitko, 0, 1);
        m->addWidget(new QLabel(QStringLiteral("Barva tabulky:"), sk), 1, 0);
        m->addWidget(b.Tlacitko, 1, 1);
        return sk;
    };
    QGroupBox* tridySk = dvojice(QStringLiteral("Barva rozvrhů tříd"), zahl1_, "BarvaZahl1Panel", tab1_, "BarvaTab1Panel");
    QGroupBox* ucSk =
        dvojice(QStringLiteral("Barva rozvrhů vyučujících"), zahl2_, "BarvaZahl2Panel", tab2_, "BarvaTab2Panel");

    // A highlight group: a check box, and below it a label and a colour button that are visible
    // only while the box is checked.
    auto zvyrazneni = [&](const QString& nadpis, QCheckBox*& box, const QString& boxText, const char* boxJmeno,
                          QLabel*& label, const QString& labelText, TPanel& pn, const char* panelJmeno) {
        auto* sk = new QGroupBox(nadpis, this);
        auto* m = new QGridLayout(sk);
        box = new QCheckBox(boxText, sk);
        box->setObjectName(QString::fromLatin1(boxJmeno));
        label = new QLabel(labelText, sk);
        panel(pn, panelJmeno, sk);
        m->addWidget(box, 0, 0, 1, 2);
        m->addWidget(label, 1, 0);
        m->addWidget(pn.Tlacitko, 1, 1);
        // Row 1 keeps the button's height even while its widgets are hidden, so the group's height
        // does not change as the box is toggled.
        m->setRowMinimumHeight(1, pn.Tlacitko->sizeHint().height());
        connect(box, &QCheckBox::toggled, this, [this] { ZobrazPanely(); });
        return sk;
    };
    QGroupBox* defSk = zvyrazneni(QStringLiteral("Pevně definované předměty"), defBox_,
                                  QStringLiteral(" Zvýraznit pevně def. předměty"), "ZvyraznitDefBox", defLabel_,
                                  QStringLiteral("Barva předmětů:"), def_, "BarvaDefPanel");
    QGroupBox* konfSk = zvyrazneni(QStringLiteral("Těžké konflikty"), konfBox_,
                                   QStringLiteral(" Zvýraznit těžké konflikty"), "ZvyraznitKonfBox", konfLabel_,
                                   QStringLiteral("Barva konfliktů:"), konf_, "BarvaKonfPanel");

    auto* bunkaSk = new QGroupBox(QStringLiteral("Rozměr buňky"), this);
    auto* bm = new QGridLayout(bunkaSk);
    sirkaSpin_ = new QSpinBox(bunkaSk);
    sirkaSpin_->setObjectName(QStringLiteral("BunkaSirkaSpin"));
    vyskaSpin_ = new QSpinBox(bunkaSk);
    vyskaSpin_->setObjectName(QStringLiteral("BunkaVyskaSpin"));
    // Both cell sizes are limited to 10..255, which lets UlozZmeny cast them to std::uint8_t
    // without loss.
    for (QSpinBox* s : {sirkaSpin_, vyskaSpin_}) s->setRange(10, 255);
    bm->addWidget(new QLabel(QStringLiteral("Šířka buňky:"), bunkaSk), 0, 0);
    bm->addWidget(sirkaSpin_, 0, 1);
    bm->addWidget(new QLabel(QStringLiteral("Výška buňky:"), bunkaSk), 1, 0);
    bm->addWidget(vyskaSpin_, 1, 1);

    auto* casSk = new QGroupBox(QStringLiteral("Časové údaje v záhlaví"), this);
    auto* cm = new QVBoxLayout(casSk);
    auto* casBtn = new QPushButton(QStringLiteral("&Nastavit čas v záhlaví..."), casSk);
    casBtn->setObjectName(QStringLiteral("CasBtn"));
    casBtn->setToolTip(QStringLiteral("Změnit časové údaje v záhlaví"));
    casBtn->setAutoDefault(false);
    cm->addWidget(casBtn);
    connect(casBtn, &QPushButton::clicked, this, &TVzhledForm::CasBtnClick);

    auto* m = new QGridLayout;
    m->addWidget(tridySk, 0, 0);
    m->addWidget(ucSk, 0, 1);
    m->addWidget(defSk, 1, 0);
    m->addWidget(konfSk, 1, 1);
    m->addWidget(prubehSk, 2, 0);
    m->addWidget(bunkaSk, 2, 1);
    m->addWidget(casSk, 3, 0, 1, 2);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(m);
    hlavni->addLayout(VytvorTlacitka(QStringLiteral("&Původní"), QStringLiteral("DefaultBtn")));
    // The dialog takes its size hint as its fixed size, so it cannot be resized by hand.
    hlavni->setSizeConstraint(QLayout::SetFixedSize);

    prubehBox_->setChecked(n.PrubehReseni);
    prodlevaEdit_->setValue(n.Prodleva);
    // setChecked emits toggled only when the state changes. When PrubehReseni is false the box
    // stays unchecked and no signal fires, so the spin box's state is set here directly.
    prodlevaEdit_->setEnabled(n.PrubehReseni);
    konfBox_->setChecked(n.ZvyraznitKonf);
    defBox_->setChecked(n.ZvyraznitDef);
    sirkaSpin_->setValue(n.BunkaSirka);
    vyskaSpin_->setValue(n.BunkaVyska);
    NastavBarvu(zahl1_, n.BarvaZahl1);
    NastavBarvu(tab1_, n.BarvaTab1);
    NastavBarvu(zahl2_, n.BarvaZahl2);
    NastavBarvu(tab2_, n.BarvaTab2);
    NastavBarvu(konf_, n.BarvaKonf);
    NastavBarvu(def_, n.BarvaDef);
    // For the same reason: highlight boxes left unchecked emit no toggled, so the panels are shown
    // or hidden here.
    ZobrazPanely();
}

void TVzhledForm::NastavBarvu(TPanel& panel, TBarva barva) {
    // Only the low 24 bits are kept, so the value that UlozZmeny stores never has higher bits set.
    panel.Barva = barva & 0xFFFFFF;
    const QColor c = DoQColor(panel.Barva);
    QPalette pal = panel.Tlacitko->palette();
    pal.setColor(QPalette::Button, c);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::ButtonText, Qt::black);
    panel.Tlacitko->setPalette(pal);
    // The colour goes both into the palette and into a style sheet. The caption is the colour's
    // BarvaHTML text.
    panel.Tlacitko->setStyleSheet(QStringLiteral("background-color: %1; color: black; border: 1px solid gray; padding: 3px;")
                                      .arg(c.name()));
    panel.Tlacitko->setText(ZUtf8(BarvaHTML(panel.Barva)));
}

void TVzhledForm::PanelClick(TPanel& panel) {
    // With no picker function a click does nothing. A cancelled pick (nullopt) leaves the panel as
    // it was.
    if (!vyberBarvy_) return;
    if (const auto barva = vyberBarvy_(panel.Barva, this)) NastavBarvu(panel, *barva);
}

// An unchecked highlight only hides its label and button; its colour is kept and UlozZmeny still
// stores it.
void TVzhledForm::ZobrazPanely() {
    konfLabel_->setVisible(konfBox_->isChecked());
    konf_.Tlacitko->setVisible(konfBox_->isChecked());
    defLabel_->setVisible(defBox_->isChecked());
    def_.Tlacitko->setVisible(defBox_->isChecked());
}

void TVzhledForm::CasBtnClick() {
    // The time header dialog runs modally over this one; its result is not used here.
    TCasForm cas(Kontext(), this);
    cas.exec();
}

// Resets only the controls; the document is untouched until UlozZmeny runs.
void TVzhledForm::NastavPuvodniHodnoty() {
    prubehBox_->setChecked(true);
    prodlevaEdit_->setValue(0);
    prodlevaEdit_->setEnabled(true);
    NastavBarvu(zahl1_, 0x99FFFF);
    NastavBarvu(tab1_, 0xCCFFFF);
    NastavBarvu(zahl2_, 0xFFCC99);
    NastavBarvu(tab2_, 0xFFFFCC);
    defBox_->setChecked(true);
    NastavBarvu(def_, 0xDEDEDE);
    konfBox_->setChecked(true);
    NastavBarvu(konf_, 0x8080FF);
    sirkaSpin_->setValue(64);
    vyskaSpin_->setValue(30);
    ZobrazPanely();
}

// Copies every control into the settings without comparing (ByloZmeneno is always true) and always
// returns true.
bool TVzhledForm::UlozZmeny() {
    TNastaveni& n = Dok().Nastaveni();
    n.PrubehReseni = prubehBox_->isChecked();
    n.Prodleva = prodlevaEdit_->value();
    n.BarvaZahl1 = zahl1_.Barva;
    n.BarvaTab1 = tab1_.Barva;
    n.BarvaZahl2 = zahl2_.Barva;
    n.BarvaTab2 = tab2_.Barva;
    n.ZvyraznitDef = defBox_->isChecked();
    n.BarvaDef = def_.Barva;
    n.ZvyraznitKonf = konfBox_->isChecked();
    n.BarvaKonf = konf_.Barva;
    n.BunkaSirka = static_cast<std::uint8_t>(sirkaSpin_->value());
    n.BunkaVyska = static_cast<std::uint8_t>(vyskaSpin_->value());
    // What a running search's grids show now is the window's to decide.
    Oznam(TZmena::Nastaveni);
    return true;
}

// Stores and closes with the Zpet ending, which in the wizard belongs to "< &Zpět". Unlike the
// base version it ignores UlozZmeny's result, which is always true here.
void TVzhledForm::OkBtnClick() {
    UlozZmeny();
    PotvrdAZavri(true);
}

void TVzhledForm::UlozBtnClick() {
    // In the wizard this button reads "&Další >": store the settings and go on.
    if (Pruvodce()) {
        UlozZmeny();
        PotvrdAZavri(false);
        return;
    }
    // Outside the wizard this is "&Původní". The dialog is marked confirmed before the question is
    // asked, so Potvrzeno() is true afterwards whatever the answer.
    NastavPotvrzeno();
    if (Zpravy().Zobraz(TDruhZpravy::Potvrzeni, kOtazkaPuvodniNastaveni) == TOdpoved::Ano)
        NastavPuvodniHodnoty();
}

}  // namespace tabulon
