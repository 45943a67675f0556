#pragma once
// Acting on a modal window that a call is about to open: arm this before the
// call; it waits (on the event loop the modal window runs) until a modal
// widget of the wanted kind shows, then runs `akce` on it once.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

// Readable failures: gtest would print a QString as bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tabulon::testy {

template <typename W = QWidget>
void PriModalnim(std::function<void(W*)> akce, int limitMs = 10000) {
    auto* casovac = new QTimer;
    auto zbyva = std::make_shared<int>(limitMs / 20);
    casovac->setInterval(20);
    QObject::connect(casovac, &QTimer::timeout, casovac, [casovac, akce, zbyva] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            casovac->stop();
            casovac->deleteLater();
            akce(w);
            return;
        }
        if (--*zbyva <= 0) {
            casovac->stop();
            casovac->deleteLater();
        }
    });
    casovac->start();
}

}  // namespace tabulon::testy
