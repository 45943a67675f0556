/*
 * Draws the toolbar pictures and the program's icon with QPainter onto transparent pixmaps, so no
 * image files are needed. Each toolbar picture is drawn once in a 16-by-16 unit space that
 * Nakresli scales to the pixel size, and Ikona packs 16 and 32 pixel copies into one QIcon. The
 * folder, disk and grid helpers are shared by the plain and the timetable variants. The program's
 * icon uses a 64-unit space at five sizes.
 */
#include "ui/ikony.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tabulon {
namespace {

// Splits the rectangle into 3 by 3 cells with two inner lines each way; for r at 6.5 with width 8,
// the vertical lines fall at about 9.17 and 11.83.
void Mrizka(QPainter& p, QRectF r, QColor barva) {
    p.setPen(QPen(barva, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(r.left() + r.width() * i / 3, r.top()), QPointF(r.left() + r.width() * i / 3, r.bottom()));
        p.drawLine(QPointF(r.left(), r.top() + r.height() * i / 3), QPointF(r.right(), r.top() + r.height() * i / 3));
    }
}

// The half-unit coordinates put a 1-unit pen on pixel centres, so at 16 pixels the outline covers
// whole pixels instead of blurring across two.
void Slozka(QPainter& p) {
    p.setPen(QPen(QColor(0x8a, 0x6d, 0x1e), 1));
    p.setBrush(QColor(0xf2, 0xc9, 0x4c));
    QPainterPath cesta;
    cesta.moveTo(1.5, 4.5);
    cesta.lineTo(6.5, 4.5);
    cesta.lineTo(7.5, 5.5);
    cesta.lineTo(14.5, 5.5);
    cesta.lineTo(14.5, 13.5);
    cesta.lineTo(1.5, 13.5);
    cesta.closeSubpath();
    p.drawPath(cesta);
}

void Disketa(QPainter& p) {
    p.setPen(QPen(QColor(0x1f, 0x3a, 0x7a), 1));
    p.setBrush(QColor(0x3d, 0x6c, 0xc9));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

// A QPixmap's pixels are undefined until filled, so the transparent fill keeps the unpainted
// corners see-through. The scale also widens pens and fonts: at 32 pixels the factor is 2 and a
// 1-unit pen draws 2 pixels wide.
QPixmap Nakresli(TIkona ikona, int velikost) {
    QPixmap obr(velikost, velikost);
    obr.fill(Qt::transparent);
    QPainter p(&obr);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(velikost / 16.0, velikost / 16.0);
    switch (ikona) {
        case TIkona::Novy:
            p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}}));
            p.setPen(QPen(QColor(0x2e, 0x8b, 0x57), 1.5));
            p.drawLine(QPointF(8.5, 7), QPointF(8.5, 12));
            p.drawLine(QPointF(6, 9.5), QPointF(11, 9.5));
            break;
        case TIkona::Otevrit:
            Slozka(p);
            break;
        case TIkona::Ulozit:
            Disketa(p);
            break;
        case TIkona::Start:
            p.setPen(QPen(QColor(0x1b, 0x6e, 0x20), 1));
            p.setBrush(QColor(0x3c, 0xb0, 0x43));
            p.drawPolygon(QPolygonF({{4, 2}, {14, 8}, {4, 14}}));
            break;
        case TIkona::Pauza:
            p.setPen(QPen(QColor(0x1f, 0x3a, 0x7a), 1));
            p.setBrush(QColor(0x3d, 0x6c, 0xc9));
            p.drawRect(QRectF(3.5, 2.5, 3, 11));
            p.drawRect(QRectF(9.5, 2.5, 3, 11));
            break;
        case TIkona::Stop:
            p.setPen(QPen(QColor(0x8b, 0x1a, 0x1a), 1));
            p.setBrush(QColor(0xd9, 0x3b, 0x3b));
            p.drawRect(QRectF(3.5, 3.5, 9, 9));
            break;
        // The grid is drawn after the folder so it lies over the folder's lower right.
        case TIkona::OtevritRozvrhy:
            Slozka(p);
            Mrizka(p, QRectF(6.5, 7.5, 8, 6), QColor(0x40, 0x40, 0x40));
            break;
        case TIkona::UlozitRozvrhy:
            Disketa(p);
            Mrizka(p, QRectF(7.5, 7.5, 7, 7), QColor(0x40, 0x40, 0x40));
            break;
        case TIkona::Napoveda: {
            p.setPen(QPen(QColor(0x1f, 0x3a, 0x7a), 1));
            p.setBrush(QColor(0x3d, 0x6c, 0xc9));
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            QFont f;
            // The pixel size is in scaled units, so the question mark is 22 pixels high in the
            // 32-pixel copy.
            f.setPixelSize(11);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
    }
    return obr;
}

}  // namespace

QIcon Ikona(TIkona ikona) {
    QIcon i;
    // With both sizes present, QIcon picks the copy closest to the size a toolbar or menu asks
    // for.
    for (int v : {16, 32}) i.addPixmap(Nakresli(ikona, v));
    return i;
}

QIcon IkonaProgramu() {
    QIcon i;
    for (int v : {16, 32, 48, 64, 128}) {
        QPixmap obr(v, v);
        obr.fill(Qt::transparent);
        QPainter p(&obr);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(v / 64.0, v / 64.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 66, 174));
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(12, 14, 40, 38));
        p.setPen(QPen(QColor(0, 66, 174), 2));
        // For k from 1 to 3 the lines fall at x 22, 32 and 42 and at y 23.5, 33 and 42.5, giving 4
        // by 4 cells on the 40 by 38 sheet.
        for (int k = 1; k < 4; ++k) p.drawLine(QPointF(12 + 10 * k, 14), QPointF(12 + 10 * k, 52));
        for (int k = 1; k < 4; ++k) p.drawLine(QPointF(12, 14 + 9.5 * k), QPointF(52, 14 + 9.5 * k));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf2, 0xc9, 0x4c));
        // The two yellow squares sit in two cells on a diagonal.
        p.drawRect(QRectF(23, 24, 8, 8));
        p.drawRect(QRectF(33, 33, 8, 8));
        i.addPixmap(obr);
    }
    return i;
}

}  // namespace tabulon
