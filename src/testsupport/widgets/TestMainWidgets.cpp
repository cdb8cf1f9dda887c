// main() of the widget test binaries (offscreen platform).
#include <QApplication>

#include <gtest/gtest.h>

#include "testsupport/TestEnvironment.h"

int main(int argc, char** argv) {
    zk::test::PrepareTestProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
