#include "ui/titulek.h"

#include <algorithm>

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace tabulon {

int SirkaTitulku(const QWidget& okno) {
    // The platform's title-bar font is not public; the bold application font
    // is at least as wide on the common desktops.
    QFont pismo = QApplication::font("QMdiSubWindowTitleBar");
    pismo.setBold(true);
    const int text = QFontMetrics(pismo).horizontalAdvance(okno.windowTitle());
    // Common frames centre the title between the window icon and up to three
    // buttons: the same room on either side of it.
    const int tlacitko = std::max(okno.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &okno), 24);
    return text + 2 * 3 * tlacitko + 16;
}

void ZajistiSirkuTitulku(QWidget& okno) {
    const int sirka = SirkaTitulku(okno);
    auto* box = qobject_cast<QBoxLayout*>(okno.layout());
    if (box != nullptr &&
        (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)) {
        const QMargins m = box->contentsMargins();
        box->addStrut(sirka - m.left() - m.right());
    } else {
        okno.setMinimumWidth(std::max(okno.minimumWidth(), sirka));
    }
    if (okno.width() < sirka) okno.resize(sirka, okno.height());
}

}  // namespace tabulon
