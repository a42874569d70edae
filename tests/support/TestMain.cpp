// Shared main of every test executable: an isolated home, the Qt application, then GoogleTest.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QtPlugin>
#include <cstdio>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/HeldInput.h"
#include "support/LateQObjects.h"
#include "support/TestEnvironment.h"
#include "utils/FileUtils.h"

#ifdef VELMO_TEST_X11
#include "platform/desktop/ToolkitWindowPlaces.h"
#include "support/OwnXServer.h"
#endif

// The program's image formats (AVIF), as the program itself imports them.
Q_IMPORT_PLUGIN(JuxImageFormatsPlugin)

namespace {

// The pointer goes back where each test found it: left over the place a later test opens a window
// at, it changes what that test sees (a pin under it zooms about it when its ratio changes).
class PointerKeeper : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { mPos = QCursor::pos(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (QCursor::pos() != mPos) {
            QCursor::setPos(mPos);
        }
    }
    QPoint mPos;
};

class HeldInputRelease : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { velmo::test::releaseHeldInput(); }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    // Test discovery runs at build time, where there may be no display: listing needs no application.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }

#ifdef VELMO_TEST_X11
    // Each process gets an X server of its own, so x11 tests run side by side and none sees
    // what another left on the screen. VELMO_TEST_SHARED_X11=1 keeps the one in DISPLAY, and a death
    // test's child its parent's.
    velmo::test::OwnXServer ownX;
    if (qEnvironmentVariableIsEmpty("VELMO_TEST_SHARED_X11") &&
        !velmo::test::TestEnvironment::inDeathTestChild()) {
        QString error;
        if (!ownX.start(&error)) {
            std::fprintf(stderr, "This test needs Xvfb: %s\n", qPrintable(error));
            return 1;
        }
    } else if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "VELMO_TEST_SHARED_X11 is set but there is no DISPLAY.\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // No test draws with OpenGL, and the server has no GLX: Qt would fall back to Mesa's EGL, which
    // loads a software driver at the first window and, unloaded at exit with Qt's plug-ins, leaves
    // the display it keeps to the leak checker as a leak of an unknown library.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    velmo::test::TestEnvironment::isolateHome();
    // ctest runs the tests of one executable as parallel processes: the data the program would keep
    // beside its executable (settings, pins, history) goes to this process's own home instead.
    setAppRootFolder(velmo::test::TestEnvironment::home() + QStringLiteral("/velmo-data"));
    // So does a copy of the program's own files a test puts beside the program.
    setProgramCopiesFolder(velmo::test::TestEnvironment::home() + QStringLiteral("/velmo-program"));
    int rc = 0;
    {
        QApplication app(argc, argv);
#ifdef VELMO_TEST_X11
        // As the program does from its start: a test that builds a window alone would otherwise
        // aim at a place Qt has wrong on a busy machine, where the program's window stands right.
        velmo::platform::ToolkitWindowPlaces::keepTrue();
#endif
        // Only the offscreen pointer: on an X server the pointer is the server's, shared with
        // whatever else runs on it.
        PointerKeeper pointer;
        HeldInputRelease heldInput;
        ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
        listeners.Append(&heldInput);
        const bool keepPointer = QGuiApplication::platformName() == QLatin1String("offscreen");
        if (keepPointer) {
            listeners.Append(&pointer);
        }
        rc = RUN_ALL_TESTS();
        if (keepPointer) {
            listeners.Release(&pointer);
        }
        listeners.Release(&heldInput);
        // The offscreen clipboard keeps its content in a static of Qt's, past the application; a
        // window system's clipboard gives it up with the application, as this does.
        QApplication::clipboard()->clear();
    }
    velmo::test::watchLateQObjects();
    // Every test that ran skipped (a missing import, a missing tool): ctest shows the entry as
    // skipped rather than passed (its SKIP_RETURN_CODE, cmake/VelmoSuiteDiscovery.cmake).
    constexpr int allSkipped = 77;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    if (rc == 0 && unit.skipped_test_count() > 0 && unit.successful_test_count() == 0) {
        rc = allSkipped;
    }
    return rc;
}
