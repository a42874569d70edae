// Shared main of every test executable: an isolated home, the Qt application, then GoogleTest.
#include <QApplication>
#include <QtPlugin>
#include <cstdio>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

// The program's image formats (AVIF), as the program itself imports them.
Q_IMPORT_PLUGIN(JuxImageFormatsPlugin)

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    // Test discovery runs at build time, where there may be no display: listing needs no application.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }

#ifdef VELMO_TEST_X11
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "This test needs an X server: run it through `make test` or under xvfb-run.\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    velmo::test::TestEnvironment::isolateHome();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
