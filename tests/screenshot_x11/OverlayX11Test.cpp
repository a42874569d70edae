// The screenshot overlay of the real program: every screen frozen under a full-screen window, a
// drag or a click on a detected window selects, and Copy, QuickSave and two right clicks finish.
// The clipboard and the saved files must hold exactly the pixels of the root window.
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"
#include "support/XvfbServer.h"

#include "XTestInput.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

using velmo::test::runChild;

namespace {

QString run(const QString& program, const QStringList& args)
{
    return runChild(program, args, QProcessEnvironment::systemEnvironment(), 10000).out;
}

// A program copy with a private home, started as a user would start it.
class VelmoUnderTest
{
public:
    VelmoUnderTest()
    {
        mProgramDir = mRoot.filePath(QStringLiteral("program"));
        mProgram = velmo::test::copyHelperProgram(QStringLiteral("Velmo"), mProgramDir);
        mHome = mRoot.filePath(QStringLiteral("home"));
        const QString run = mRoot.filePath(QStringLiteral("run"));
        QDir().mkpath(mHome);
        QDir().mkpath(run);
        QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        mEnv = velmo::test::envForCopiedProgram();
        mEnv.insert(QStringLiteral("HOME"), mHome);
        mEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
        mEnv.insert(QStringLiteral("XDG_CONFIG_HOME"), mHome + QStringLiteral("/.config"));
        mEnv.insert(QStringLiteral("XDG_DATA_HOME"), mHome + QStringLiteral("/.local/share"));
        mEnv.insert(QStringLiteral("XDG_CACHE_HOME"), mHome + QStringLiteral("/.cache"));
        mEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        mRunDir = run;
    }

    ~VelmoUnderTest()
    {
        if (mPrimary.state() != QProcess::NotRunning) {
            mPrimary.kill();
            mPrimary.waitForFinished(5000);
        }
    }

    bool start()
    {
        mPrimary.setProcessEnvironment(mEnv);
        mPrimary.setProcessChannelMode(QProcess::ForwardedChannels);
        mPrimary.start(mProgram, QStringList());
        if (!mPrimary.waitForStarted(10000)) {
            return false;
        }
        // A script sent before the first instance listens would start a second program instead.
        const bool listening = QTest::qWaitFor(
            [this]() {
                return !QDir(mRunDir).entryList({QStringLiteral("single-*.sock")}, QDir::System).isEmpty();
            },
            15000);
        if (!listening) {
            return false;
        }
        return QTest::qWaitFor(
            [this]() {
                script(QStringLiteral("console.warn('ready-check')"));
                return log().contains(QStringLiteral("ready-check"));
            },
            20000);
    }

    void script(const QString& code)
    {
        QProcessEnvironment env = mEnv;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        runChild(mProgram, {QStringLiteral("-r"), code}, env, 15000);
    }

    QString log() const
    {
        QFile file(mProgramDir + QStringLiteral("/velmo.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString desktop() const { return mHome + QStringLiteral("/Desktop"); }
    // The program keeps its small local state beside itself (a portable copy).
    QString localStorageFile() const { return mProgramDir + QStringLiteral("/LocalStorage.data"); }
    bool ok() const { return !mProgram.isEmpty(); }

private:
    QTemporaryDir mRoot;
    QString mProgramDir;
    QString mProgram;
    QString mHome;
    QString mRunDir;
    QProcessEnvironment mEnv;
    QProcess mPrimary;
};

// The client area of a top-level window (inside the window manager's decoration): what the
// element detection offers for a window without child elements.
QRect clientOf(quint64 window)
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const auto number = [&info](const char* label) {
        const QRegularExpression rx(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return rx.match(info).captured(1).toInt();
    };
    const QRect r(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                  number("Height"));
    return r;
}

// A plain window of another program, decorated by the window manager.
class TargetWindow
{
public:
    explicit TargetWindow(const QRect& geometry)
    {
        mProcess.start(velmo::test::TestEnvironment::binDir() + QStringLiteral("/zoneprobe_target_window"),
                       {QString::number(geometry.x()), QString::number(geometry.y()),
                        QString::number(geometry.width()), QString::number(geometry.height()),
                        QStringLiteral("Shot target")});
        mProcess.waitForStarted(5000);
        if (!QTest::qWaitFor([this] { return mProcess.canReadLine(); }, 10000)) {
            return;
        }
        const quint64 window = mProcess.readLine().trimmed().toULongLong();
        const bool decorated = QTest::qWaitFor(
            [window] {
                return run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                                     QStringLiteral("_NET_FRAME_EXTENTS")})
                    .contains(QLatin1Char('='));
            },
            5000);
        if (decorated) {
            id = window;
        }
    }
    ~TargetWindow()
    {
        mProcess.kill();
        mProcess.waitForFinished(3000);
    }

    quint64 id = 0;

private:
    QProcess mProcess;
};

QSize rootSize(xcb_connection_t* conn, xcb_window_t root)
{
    xcb_get_geometry_reply_t* geo = xcb_get_geometry_reply(conn, xcb_get_geometry(conn, root), nullptr);
    const QSize size = geo ? QSize(geo->width, geo->height) : QSize();
    free(geo);
    return size;
}

// Whether a mapped top-level window covers the whole root window (the overlay).
bool fullScreenWindowMapped(xcb_connection_t* conn, xcb_window_t root)
{
    const QSize screen = rootSize(conn, root);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(conn, xcb_query_tree(conn, root), nullptr);
    if (!tree) {
        return false;
    }
    bool found = false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t* attrs =
            xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, children[i]), nullptr);
        xcb_get_geometry_reply_t* geo =
            xcb_get_geometry_reply(conn, xcb_get_geometry(conn, children[i]), nullptr);
        if (attrs && geo && attrs->map_state == XCB_MAP_STATE_VIEWABLE && geo->width == screen.width() &&
            geo->height == screen.height()) {
            found = true;
        }
        free(attrs);
        free(geo);
    }
    free(tree);
    return found;
}

// The root window's pixels as the X server holds them (24-bit depth, 32 bits per pixel).
QImage rootImage(xcb_connection_t* conn, xcb_window_t root)
{
    const QSize size = rootSize(conn, root);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        conn, xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, size.width(), size.height(), ~0u),
        nullptr);
    if (!reply) {
        return {};
    }
    const QImage image(xcb_get_image_data(reply), size.width(), size.height(), size.width() * 4,
                       QImage::Format_RGB32);
    QImage copy = image.copy();
    free(reply);
    return copy;
}

// The clipboard's PNG as bytes (the shared child helper reads text).
QImage clipboardPng(QImage::Format format = QImage::Format_RGB32)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                 QStringLiteral("image/png"), QStringLiteral("-o")});
    if (!xclip.waitForFinished(5000) || xclip.exitCode() != 0) {
        return {};
    }
    return QImage::fromData(xclip.readAllStandardOutput(), "PNG").convertToFormat(format);
}

class Overlay : public ::testing::Test
{
protected:
    // A server of its own: windows of tests running beside this one would spoil the pixels.
    static void SetUpTestSuite()
    {
        static velmo::test::XvfbServer server(
            {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24")});
        if (server.isRunning()) {
            qputenv("DISPLAY", server.display());
        }
        velmo::test::WindowManagerSession::shared();
    }

    void SetUp() override
    {
        ASSERT_TRUE(input.isOpen());
        ASSERT_TRUE(velmo.ok());
        ASSERT_TRUE(velmo.start());
    }

    // Runs the command with the pointer parked at `pointer` and waits for the overlay.
    void openOverlay(const QString& action, QPoint pointer)
    {
        input.moveTo(pointer);
        input.sync();
        velmo.script(QStringLiteral("velmo.screenShot(ShotAction.%1)").arg(action));
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return fullScreenWindowMapped(input.conn(), input.root()); }, 15000))
            << qPrintable(velmo.log().right(4000));
        // The overlay takes the pointer once it is shown and has its first detection.
        QTest::qWait(300);
    }

    void drag(QPoint from, QPoint to)
    {
        input.moveTo(from);
        input.button(1, true);
        input.moveTo(from + QPoint(20, 20));
        input.moveTo(to);
        input.button(1, false);
        input.sync();
    }

    bool overlayGone()
    {
        return QTest::qWaitFor([this] { return !fullScreenWindowMapped(input.conn(), input.root()); }, 5000);
    }

    XTestInput input;
    VelmoUnderTest velmo;
};

// Both corners of a drag are inside the selection.
QRect dragRect(QPoint a, QPoint b)
{
    return QRect(a, b).normalized();
}

TEST_F(Overlay, DraggedAreaIsCopiedPixelForPixelWithTheProgramsData)
{
    TargetWindow target(QRect(400, 300, 500, 360));
    ASSERT_NE(target.id, 0u);
    const QImage root = rootImage(input.conn(), input.root());
    openOverlay(QStringLiteral("Copy"), QPoint(20, 20));
    const QPoint from(300, 250);
    const QPoint to(799, 549);
    drag(from, to);
    QImage copied;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            copied = clipboardPng();
            return !copied.isNull();
        },
        5000));
    EXPECT_EQ(copied, root.copy(dragRect(from, to)));
    const QString targets =
        run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                      QStringLiteral("-t"), QStringLiteral("TARGETS"), QStringLiteral("-o")});
    EXPECT_TRUE(targets.contains(QStringLiteral("VelmoData"))) << qPrintable(targets);
    EXPECT_TRUE(overlayGone());
}

TEST_F(Overlay, ClickOnAHoveredWindowCopiesExactlyThatWindow)
{
    TargetWindow target(QRect(350, 220, 420, 300));
    ASSERT_NE(target.id, 0u);
    const QRect frame = clientOf(target.id);
    const QImage root = rootImage(input.conn(), input.root());
    const QPoint inside = frame.center();
    // The pointer stays off the window while the screens freeze: the captured cursor is part of the shot.
    openOverlay(QStringLiteral("Copy"), QPoint(20, 20));
    input.moveTo(inside);
    input.moveTo(inside + QPoint(1, 1));
    input.sync();
    QTest::qWait(500); // the detector answers the hover asynchronously
    input.button(1, true);
    input.button(1, false);
    input.sync();
    QImage copied;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            copied = clipboardPng();
            return !copied.isNull();
        },
        5000));
    EXPECT_EQ(copied.size(), frame.size());
    EXPECT_EQ(copied, root.copy(frame));
}

TEST_F(Overlay, QuickSaveWritesTheAreaToTheDesktopFolder)
{
    const QImage root = rootImage(input.conn(), input.root());
    openOverlay(QStringLiteral("QuickSave"), QPoint(20, 20));
    const QPoint from(100, 120);
    const QPoint to(420, 333);
    drag(from, to);
    QStringList files;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            files = QDir(velmo.desktop()).entryList({QStringLiteral("*.png")}, QDir::Files);
            return !files.isEmpty();
        },
        5000));
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^Velmo_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png$)"))
                    .match(files.first())
                    .hasMatch())
        << qPrintable(files.first());
    const QImage saved =
        QImage(velmo.desktop() + QLatin1Char('/') + files.first()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved, root.copy(dragRect(from, to)));
    EXPECT_TRUE(overlayGone());
}

TEST_F(Overlay, TwoRightClicksCloseTheOverlayWithoutAnyCopy)
{
    run(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("/dev/null")});
    openOverlay(QStringLiteral("Edit"), QPoint(20, 20));
    drag(QPoint(200, 200), QPoint(400, 300));
    QTest::qWait(100);
    for (int i = 0; i < 2; ++i) {
        input.button(3, true);
        input.button(3, false);
        input.sync();
        QTest::qWait(100);
    }
    EXPECT_TRUE(overlayGone());
    EXPECT_TRUE(clipboardPng().isNull());
}

// The overlay starts in free selection mode, as remembered from an earlier shot.
class FreeOverlay : public Overlay
{
protected:
    void SetUp() override
    {
        QFile file(velmo.localStorageFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nScreenshot.SelectMode=free\n");
        file.close();
        Overlay::SetUp();
    }
};

TEST_F(FreeOverlay, AFreeStrokeIsCopiedTransparentOutsideTheStroke)
{
    const QImage root = rootImage(input.conn(), input.root());
    openOverlay(QStringLiteral("Copy"), QPoint(20, 20));
    const QPoint centre(700, 450);
    const int radius = 150;
    const auto onCircle = [&](double angle) {
        return centre + QPoint(qRound(radius * std::cos(angle)), qRound(radius * std::sin(angle)));
    };
    input.moveTo(onCircle(0));
    input.sync();
    input.button(1, true);
    // A hand's pace: moves that pile up while the overlay paints are merged into the last one.
    for (int i = 1; i <= 48; ++i) {
        input.moveTo(onCircle(2 * M_PI * i / 48));
        input.sync();
        QTest::qWait(25);
    }
    input.button(1, false);
    input.sync();
    QImage copied;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            copied = clipboardPng(QImage::Format_ARGB32);
            return !copied.isNull();
        },
        5000))
        << qPrintable(velmo.log().right(4000));
    // The image spans the stroke's bounds: the circle's middle is the screen's pixel, the
    // corners outside the stroke are fully transparent.
    EXPECT_NEAR(copied.width(), 2 * radius, 12);
    EXPECT_NEAR(copied.height(), 2 * radius, 12);
    const QPoint middle(copied.width() / 2, copied.height() / 2);
    const QPoint offset = centre - middle;
    for (const QPoint& p : {middle, middle + QPoint(-60, 40), middle + QPoint(80, -50)}) {
        EXPECT_EQ(qAlpha(copied.pixel(p)), 255) << p.x() << "," << p.y();
        EXPECT_EQ(copied.pixel(p) & 0xFFFFFF, root.pixel(p + offset) & 0xFFFFFF) << p.x() << "," << p.y();
    }
    for (const QPoint& p : {QPoint(2, 2), QPoint(copied.width() - 3, 2), QPoint(2, copied.height() - 3),
                            QPoint(copied.width() - 3, copied.height() - 3)}) {
        EXPECT_EQ(qAlpha(copied.pixel(p)), 0) << p.x() << "," << p.y();
    }
    EXPECT_TRUE(overlayGone());
}

} // namespace
