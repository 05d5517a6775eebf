// A gtest main that creates the QApplication first, on the offscreen platform unless
// the environment asks for another one.
#include "tests/support/QtApp.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
QApplication* gApp = nullptr;
}

QApplication* TestApp() { return gApp; }

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    gApp = &app;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
