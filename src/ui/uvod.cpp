/*
 * Paints the program's logo and builds the start-up window around it. TLogo draws a fixed 400×240
 * picture directly in paintEvent. TSplashForm stacks that picture over a footer row holding the
 * version and the years, takes on the size of the two, and then centres itself on the primary
 * screen's available area.
 */
#include "ui/uvod.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "model/verze.h"
#include "ui/qt_rozhrani.h"

namespace tabulon {

// The fixed size matches sizeHint, so a layout never stretches or squeezes the picture; every
// coordinate painted below assumes 400×240.
TLogo::TLogo(QWidget* rodic) : QWidget(rodic) { setFixedSize(400, 240); }

void TLogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0, 66, 174));
    g.setColorAt(1, QColor(0, 34, 96));
    p.fillRect(rect(), g);
    // A faint timetable behind the name.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    for (int x = 20; x < width(); x += 40) p.drawLine(x, 0, x, height());
    for (int y = 20; y < height(); y += 30) p.drawLine(0, y, width(), y);
    // Each fill covers exactly one grid cell inside its lines. The vertical line at x 140 and the
    // horizontal one at y 170 border the first cell, so 141..179 by 171..199 stops one pixel short
    // of the lines at 180 and 200.
    p.fillRect(QRect(141, 171, 39, 29), QColor(0xf2, 0xc9, 0x4c, 150));
    p.fillRect(QRect(221, 201, 39, 29), QColor(0xf2, 0xc9, 0x4c, 150));
    QFont f = font();
    f.setPixelSize(46);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 40, width(), 80), Qt::AlignCenter, QStringLiteral("Tabulon"));
    QFont m = font();
    m.setPixelSize(14);
    p.setFont(m);
    p.drawText(QRect(0, 118, width(), 30), Qt::AlignCenter, QStringLiteral("Rozvrhy celé školy genetickým algoritmem"));
}

namespace {
QWidget* Pata(QWidget* rodic) {
    auto* pata = new QWidget(rodic);
    pata->setAutoFillBackground(true);
    QPalette pal = pata->palette();
    pal.setColor(QPalette::Window, QColor(0xF4, 0xF6, 0xFA));
    pata->setPalette(pal);
    auto* radek = new QHBoxLayout(pata);
    auto* verze = new QLabel(QStringLiteral("Verze ") + QString::fromUtf8(kVerzeProgramu));
    verze->setObjectName(QStringLiteral("VerzeLabel"));
    verze->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(QBarva(kBarvaVerze).name()));
    auto* roky = new QLabel(QString::fromUtf8(kRokyVyroby));
    roky->setObjectName(QStringLiteral("RokVyrobyLabel"));
    radek->addWidget(verze);
    radek->addStretch();
    radek->addWidget(roky);
    return pata;
}
}  // namespace

TSplashForm::TSplashForm(QWidget* hlavni)
    : QWidget(hlavni, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("SplashForm"));
    // Closing the window also deletes it, so whoever closes it need not free it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->setSpacing(0);
    svisle->addWidget(new TLogo(this));
    svisle->addWidget(Pata(this));
    // The size must be final before centring, because rect() below gives the centre of the
    // window's own size.
    adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - rect().center());
    }
}

}  // namespace tabulon
