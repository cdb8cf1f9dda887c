// main() of the widget-free test binaries.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "testsupport/TestEnvironment.h"

int main(int argc, char** argv) {
    zk::test::PrepareTestProcess();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
