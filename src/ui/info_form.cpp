/*
 * Shows the figures of a search's best solution in a fixed-size dialog and ties its check box to
 * the document's ZobrazitInfo setting. UdajeReseni collects the figures from the document's GA.
 * The constructor over a document delegates to the one over fixed figures, which builds the
 * widgets and fills them once. It then subscribes to the document's change notices, so the box and
 * the figures follow later changes. Ukaz writes the five value labels, so the row loop must have
 * created them before its first call.
 */
#include "ui/info_form.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/dokument.h"
#include "ui/qt_rozhrani.h"
#include "ui/titulek.h"

namespace tabulon {

// Negative durations count as zero and milliseconds are cut to whole seconds; hours are neither
// padded nor wrapped at 24. Example: 3725400 ms gives s = 3725, so 3725/3600 = 1, (3725/60)%60 =
// 2, 3725%60 = 5, written as 1:02:05.
QString TextDoby(std::chrono::milliseconds doba) {
    const long long s = std::max<long long>(doba.count(), 0) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// VahaTezkych comes from the settings even without a search. The other fields keep their zero
// defaults when the run is finished or the control holds no GA.
TUdajeReseni UdajeReseni(const TDokument& dok) {
    TUdajeReseni u;
    u.VahaTezkych = dok.Nastaveni().VahaTezkych();
    const TGA* ga = dok.BehNedokoncen() ? dok.Rizeni().Ga() : nullptr;
    if (!ga) return u;
    u.NejBeh = ga->NejBeh();
    u.NejGen = ga->NejGen();
    u.DobaReseni = ga->DobaReseni();
    u.Tezke = ga->Nejlepsi().Tezke;
    u.Lehke = ga->Nejlepsi().Lehke;
    return u;
}

// The figures are read once, before the widgets exist. The lambda is kept because it runs now and
// again on every settings notice.
TInfoForm::TInfoForm(TDokument& dok, QWidget* rodic) : TInfoForm(UdajeReseni(dok), rodic) {
    const auto zeNastaveni = [this, &dok] {
        // Blocks toggled while the box is set from the setting, so a refresh does not write the
        // setting back and announce another change.
        const QSignalBlocker ticho(box_);
        // The box means "don't show again", so it is checked exactly when ZobrazitInfo is off.
        box_->setChecked(!dok.Nastaveni().ZobrazitInfo);
    };
    zeNastaveni();
    // dok is captured by reference and used while the box can still be toggled, so the document
    // has to outlive the dialog.
    connect(box_, &QCheckBox::toggled, this, [&dok](bool zaskrtnuto) {
        dok.Nastaveni().ZobrazitInfo = !zaskrtnuto;
        // This notice comes back to the Zmeneno handler below, which re-reads the box under the
        // blocker, so no loop of toggles arises.
        dok.Oznam(TZmena::Nastaveni);
    });
    connect(&dok, &TDokument::Zmeneno, this, [this, &dok, zeNastaveni](TZmeny co) {
        if (co & TZmena::Nastaveni) zeNastaveni();
        // A search released meanwhile leaves the figures it had.
        if (dok.BehNedokoncen()) Ukaz(UdajeReseni(dok));
    });
}

TInfoForm::TInfoForm(const TUdajeReseni& u, QWidget* rodic)
    : QDialog(rodic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("InfoForm"));
    setWindowTitle(QStringLiteral("Tabulon - informace"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 12, 0, 0);

    auto* nadpis = new QLabel(QStringLiteral("Nejlepší nalezené řešení"));
    nadpis->setObjectName(QStringLiteral("Label1"));
    QFont fn = nadpis->font();
    fn.setPixelSize(16);
    fn.setBold(true);
    nadpis->setFont(fn);
    nadpis->setStyleSheet(QStringLiteral("color: navy;"));
    nadpis->setAlignment(Qt::AlignCenter);
    hlavni->addWidget(nadpis);

    auto* mrizka = new QGridLayout;
    mrizka->setContentsMargins(24, 10, 24, 6);
    mrizka->setHorizontalSpacing(16);
    // Each row pairs a caption and an object name with the address of the member that receives its
    // value label. The loop writes through hodnota, so Ukaz can reach the labels later.
    const struct {
        const char* popis;
        const char* jmeno;
        QLabel** hodnota;
    } radky[] = {
        {"Běh GA:", "Label6", &beh_},
        {"Generace:", "Label7", &generace_},
        {"Doba trvání:", "Label11", &doba_},
        {"Těžkých konfliktů:", "Label8", &tezke_},
        {"Lehkých konfliktů:", "Label9", &lehke_},
    };
    int r = 0;
    for (const auto& radek : radky) {
        auto* popis = new QLabel(QString::fromUtf8(radek.popis));
        auto* hodnota = new QLabel;
        *radek.hodnota = hodnota;
        hodnota->setObjectName(QLatin1String(radek.jmeno));
        QFont fb = hodnota->font();
        fb.setBold(true);
        hodnota->setFont(fb);
        mrizka->addWidget(popis, r, 0);
        mrizka->addWidget(hodnota, r, 1);
        ++r;
    }
    hlavni->addLayout(mrizka);
    // Runs before box_ is created; Ukaz touches only the value labels.
    Ukaz(u);

    auto* cara = new QFrame;
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    hlavni->addWidget(cara);

    box_ = new QCheckBox(QStringLiteral("&Příště toto okno již nezobrazovat"));
    box_->setObjectName(QStringLiteral("NezobrazBox"));
    auto* odsazeni = new QHBoxLayout;
    odsazeni->setContentsMargins(16, 4, 16, 8);
    odsazeni->addWidget(box_);
    hlavni->addLayout(odsazeni);

    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("DolniPanel"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette pp = panel->palette();
    pp.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    panel->setPalette(pp);
    auto* dole = new QHBoxLayout(panel);
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    dole->addStretch();
    dole->addWidget(ok);
    dole->addStretch();
    hlavni->addWidget(panel);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    setMinimumWidth(230);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ZajistiSirkuTitulku(*this);
}

// A weight of 0 is treated as 1, so the integer division cannot divide by zero. Example: Tezke 12
// with weight 3 shows 4. Light conflicts are shown only when there are no hard ones; otherwise the
// label shows "-".
void TInfoForm::Ukaz(const TUdajeReseni& u) {
    const uint8_t vaha = u.VahaTezkych == 0 ? 1 : u.VahaTezkych;
    // Run and generation carry a trailing period, e.g. 3 shows as "3.".
    beh_->setText(QString::number(u.NejBeh) + QLatin1Char('.'));
    generace_->setText(QString::number(u.NejGen) + QLatin1Char('.'));
    doba_->setText(TextDoby(u.DobaReseni));
    tezke_->setText(QString::number(u.Tezke / vaha));
    lehke_->setText(u.Tezke == 0 ? QString::number(u.Lehke) : QStringLiteral("-"));
}

void TInfoForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs after the base showEvent on every show and places the dialog against the parent's
    // top-level window.
    if (parentWidget()) UmistiDialog(*this, *parentWidget()->window());
}

void TInfoForm::keyPressEvent(QKeyEvent* e) {
    // Esc accepts instead of the default reject, so Esc ends the dialog the same way OK does.
    if (e->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace tabulon
