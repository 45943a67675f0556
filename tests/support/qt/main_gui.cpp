// The GUI tests run headless: the offscreen platform needs no display. Qt's
// Czech texts are loaded as the program loads them.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "ui/qt_rozhrani.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    tabulon::NactiCeskePreklady(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
