#include "ui/info_form.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_rozhrani.h"
#include "ui/titulek.h"

namespace tabulon {

QString TextDoby(std::chrono::milliseconds doba) {
    const long long s = std::max<long long>(doba.count(), 0) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

TInfoForm::TInfoForm(const TUdajeReseni& u, std::function<void(bool)> nezobrazovat, QWidget* rodic)
    : QDialog(rodic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      nezobrazovat_(std::move(nezobrazovat)) {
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
    const uint8_t vaha = u.VahaTezkych == 0 ? 1 : u.VahaTezkych;
    const struct {
        const char* popis;
        const char* jmeno;
        QString hodnota;
    } radky[] = {
        {"Běh GA:", "Label6", QString::number(u.NejBeh) + QLatin1Char('.')},
        {"Generace:", "Label7", QString::number(u.NejGen) + QLatin1Char('.')},
        {"Doba trvání:", "Label11", TextDoby(u.DobaReseni)},
        {"Těžkých konfliktů:", "Label8", QString::number(u.Tezke / vaha)},
        {"Lehkých konfliktů:", "Label9", u.Tezke == 0 ? QString::number(u.Lehke) : QStringLiteral("-")},
    };
    int r = 0;
    for (const auto& radek : radky) {
        auto* popis = new QLabel(QString::fromUtf8(radek.popis));
        auto* hodnota = new QLabel(radek.hodnota);
        hodnota->setObjectName(QLatin1String(radek.jmeno));
        QFont fb = hodnota->font();
        fb.setBold(true);
        hodnota->setFont(fb);
        mrizka->addWidget(popis, r, 0);
        mrizka->addWidget(hodnota, r, 1);
        ++r;
    }
    hlavni->addLayout(mrizka);

    auto* cara = new QFrame;
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    hlavni->addWidget(cara);

    auto* box = new QCheckBox(QStringLiteral("&Příště toto okno již nezobrazovat"));
    box->setObjectName(QStringLiteral("NezobrazBox"));
    auto* odsazeni = new QHBoxLayout;
    odsazeni->setContentsMargins(16, 4, 16, 8);
    odsazeni->addWidget(box);
    hlavni->addLayout(odsazeni);
    connect(box, &QCheckBox::toggled, this, [this](bool zaskrtnuto) {
        if (nezobrazovat_) nezobrazovat_(zaskrtnuto);
    });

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

void TInfoForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (parentWidget()) UmistiDialog(*this, *parentWidget()->window());
}

void TInfoForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace tabulon
