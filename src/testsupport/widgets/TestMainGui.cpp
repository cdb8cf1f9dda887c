// main() of the widget-free test binaries that need fonts and paint devices
// (offscreen platform, QGuiApplication).
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "testsupport/TestEnvironment.h"

int main(int argc, char** argv) {
    zk::test::PrepareTestProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
