// The screenshot overlay of the real program: every screen frozen under a full-screen window, a
// drag or a click on a detected window selects, and Copy, QuickSave and two right clicks finish.
// The clipboard and the saved files must hold exactly the pixels of the root window.
#include "VelmoX11Session.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QImage>
#include <QSettings>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

using namespace shotx11;

namespace {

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

// The overlay in the program on the test's own server.
class Overlay : public ProgramOnOwnServer
{
};

// The root window's pixels once they hold still: a window that has just come up may still be
// painting under load.
QImage overlayTestStillRoot(XTestInput& input)
{
    QImage root = rootImage(input.conn(), input.root());
    const bool still = QTest::qWaitFor(
        [&] {
            QTest::qWait(100);
            const QImage again = rootImage(input.conn(), input.root());
            const bool same = again == root;
            root = again;
            return same;
        },
        30000);
    EXPECT_TRUE(still) << "the screen kept changing";
    return root;
}

// Both corners of a drag are inside the selection.
QRect dragRect(QPoint a, QPoint b)
{
    return QRect(a, b).normalized();
}

TEST_F(Overlay, DraggedAreaIsCopiedPixelForPixelWithTheProgramsData)
{
    TargetWindow target(QRect(400, 300, 500, 360));
    ASSERT_NE(target.id, 0u);
    const QImage root = overlayTestStillRoot(input);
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

// Once the program idles its copy is packed; a paste then still gets the same pixels in every
// picture format the clipboard offered.
TEST_F(Overlay, APackedCopyPastesTheSamePixelsInEveryLosslessFormat)
{
    const QImage root = overlayTestStillRoot(input);
    openOverlay(QStringLiteral("Copy"), QPoint(20, 20));
    const QPoint from(300, 250);
    const QPoint to(799, 549);
    drag(from, to);
    const QImage want = root.copy(dragRect(from, to));
    const auto clip = [this](const QString& target) {
        return run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                             QStringLiteral("-t"), target, QStringLiteral("-o")});
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return clipboardPng() == want; }, 5000));
    const QString targets = clip(QStringLiteral("TARGETS"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return velmo.log().contains(QStringLiteral("Picture packed")); }, 30000))
        << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(clip(QStringLiteral("TARGETS")), targets);
    // The formats that keep every pixel; the others are drawn from the same picture.
    QStringList lossless;
    for (const QString& target : targets.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (QStringList{QStringLiteral("image/png"), QStringLiteral("image/bmp"),
                        QStringLiteral("image/x-portable-pixmap"), QStringLiteral("image/tiff")}
                .contains(target.trimmed())) {
            lossless << target.trimmed();
        }
    }
    EXPECT_TRUE(lossless.contains(QStringLiteral("image/png"))) << qPrintable(targets);
    EXPECT_TRUE(lossless.contains(QStringLiteral("image/bmp"))) << qPrintable(targets);
    for (const QString& target : lossless) {
        SCOPED_TRACE(target.toStdString());
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                              QStringLiteral("-t"), target, QStringLiteral("-o")});
        ASSERT_TRUE(xclip.waitForFinished(10000));
        const QImage pasted = QImage::fromData(xclip.readAllStandardOutput());
        EXPECT_EQ(pasted.convertToFormat(want.format()), want);
    }
}

// What the user sees while selecting: the frozen screen, clear inside the selection and dimmed
// around it. The overlay's window and the view's own native window must share one visual, or
// nothing the view paints reaches the screen.
TEST_F(Overlay, WhileSelectingTheScreenIsClearInsideAndDimmedAround)
{
    QImage picture(rootSize(input.conn(), input.root()), QImage::Format_RGB32);
    picture.fill(QColor(200, 160, 120));
    setRootPicture(input.conn(), input.root(), picture);
    const QPoint inside(550, 400);
    const QPoint outside(1500, 900);
    const QRgb original = rootImage(input.conn(), input.root()).pixel(outside);
    openOverlay(QStringLiteral("Copy"), QPoint(20, 20));
    input.moveTo(QPoint(300, 250));
    input.button(1, true);
    input.moveTo(QPoint(320, 270));
    input.moveTo(QPoint(799, 549));
    input.sync();

    QImage shown;
    const bool dimmed = QTest::qWaitFor(
        [&] {
            shown = rootImage(input.conn(), input.root());
            const QRgb around = shown.pixel(outside);
            return qRed(around) < qRed(original) && qGreen(around) < qGreen(original) &&
                   qBlue(around) < qBlue(original) && shown.pixel(inside) == original;
        },
        5000);
    input.button(1, false);
    input.sync();
    setRootPicture(input.conn(), input.root(), QImage());
    EXPECT_TRUE(dimmed) << "around the selection: " << qPrintable(QColor(shown.pixel(outside)).name())
                        << ", inside: " << qPrintable(QColor(shown.pixel(inside)).name());
    EXPECT_FALSE(velmo.log().contains(QStringLiteral("XCB error")));
    EXPECT_TRUE(overlayGone());
}

TEST_F(Overlay, ClickOnAHoveredWindowCopiesExactlyThatWindow)
{
    TargetWindow target(QRect(350, 220, 420, 300));
    ASSERT_NE(target.id, 0u);
    const QRect frame = clientOf(target.id);
    const QImage root = overlayTestStillRoot(input);
    const QPoint inside = frame.center();
    // The pointer stays off the window while the screens freeze: the captured cursor is part of the shot.
    openOverlay(QStringLiteral("Copy"), QPoint(20, 20));
    input.moveTo(inside);
    input.moveTo(inside + QPoint(1, 1));
    input.sync();
    // The detector answers the hover asynchronously: click once the overlay shows exactly the
    // window, clear up to its corners and framed just outside them (the loupe sits below right
    // of the pointer, so the corners above right and below left are read).
    const QPoint corners[] = {frame.topRight(), frame.bottomLeft()};
    const QPoint outward[] = {QPoint(1, -1), QPoint(-1, 1)};
    const bool framed = QTest::qWaitFor(
        [&] {
            const QImage shown = rootImage(input.conn(), input.root());
            for (int i = 0; i < 2; ++i) {
                const QPoint out = corners[i] + outward[i];
                if (shown.pixel(corners[i]) != root.pixel(corners[i]) || shown.pixel(out) == root.pixel(out)) {
                    return false;
                }
            }
            return true;
        },
        30000);
    ASSERT_TRUE(framed) << "the overlay never framed the hovered window";
    input.button(1, true);
    input.button(1, false);
    input.sync();
    QImage copied;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            copied = clipboardPng();
            return !copied.isNull();
        },
        30000));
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

// The client windows from the bottom of the stack to its top, as the window manager keeps them.
QStringList stackedClients()
{
    const QString out = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QStringList ids;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("0x[0-9a-f]+")).globalMatch(out);
    while (it.hasNext()) {
        ids << it.next().captured(0);
    }
    return ids;
}

// The window a window is the transient of (WM_TRANSIENT_FOR), empty for none.
QString transientFor(const QString& window)
{
    const QString out = run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("WM_TRANSIENT_FOR")});
    return QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)")).match(out).captured(1);
}

// The quick-save folder cannot be written: the overlay stays with a notice that belongs to it,
// and the same keys save once the folder can be written again.
class ReadOnlyQuickSaveFolder : public Overlay
{
protected:
    void SetUp() override
    {
        mFolder = mRoot.filePath(QStringLiteral("shots"));
        ASSERT_TRUE(QDir().mkpath(mFolder));
        writeSettings(velmo.configDir(),
                      QJsonObject{{"Save.QuickSave", QString(mFolder + QStringLiteral("/Shot_$HH-mm-ss$.png"))}});
        setWritable(false);
        velmo.obeyFilePermissions();
        Overlay::SetUp();
    }
    void TearDown() override { setWritable(true); }
    void setWritable(bool writable)
    {
        QFile::setPermissions(mFolder, QFile::ReadOwner | QFile::ExeOwner | (writable ? QFile::WriteOwner : QFile::Permissions()));
    }
    void quickSaveKeys()
    {
        input.key(keysym::kControlL, true);
        input.key(keysym::kShiftL, true);
        input.key(keysym::letter('s'), true);
        input.key(keysym::letter('s'), false);
        input.key(keysym::kShiftL, false);
        input.key(keysym::kControlL, false);
        input.sync();
    }
    QStringList savedFiles() const { return QDir(mFolder).entryList({QStringLiteral("*.png")}, QDir::Files); }

    QTemporaryDir mRoot;
    QString mFolder;
};

TEST_F(ReadOnlyQuickSaveFolder, TheOverlayStaysWithItsNoticeUntilTheFileIsWritten)
{
    openOverlay(QStringLiteral("Edit"), QPoint(20, 20));
    drag(QPoint(200, 200), QPoint(500, 400));
    settle();
    const int logBefore = velmo.log().size();
    quickSaveKeys();
    // The failure is told through a notice whose owner is the overlay.
    QString overlay;
    QString notice;
    const bool told = QTest::qWaitFor(
        [&] {
            const QStringList clients = stackedClients();
            overlay.clear();
            notice.clear();
            for (const QString& id : clients) {
                if (clientOf(id.toULongLong(nullptr, 16)).size() == rootSize(input.conn(), input.root())) {
                    overlay = id;
                }
            }
            for (const QString& id : clients) {
                if (!overlay.isEmpty() && transientFor(id) == overlay) {
                    notice = id;
                }
            }
            return !notice.isEmpty();
        },
        15000);
    ASSERT_TRUE(told) << "no notice owned by the overlay\n" << qPrintable(velmo.log().mid(logBefore).right(4000));
    EXPECT_TRUE(velmo.log().mid(logBefore).contains(QStringLiteral("Shown title=Save Image")));
    const QStringList stack = stackedClients();
    EXPECT_GT(stack.indexOf(notice), stack.indexOf(overlay)) << "the notice shows above the overlay";
    // With VELMO_SCREENSHOT_DIR set, a picture of the screen to look at.
    if (!qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR")) {
        rootImage(input.conn(), input.root())
            .save(qEnvironmentVariable("VELMO_SCREENSHOT_DIR") + QStringLiteral("/overlay-quick-save-refused.png"));
    }
    EXPECT_TRUE(fullScreenWindowMapped(input.conn(), input.root())) << "the shot is still there";
    EXPECT_TRUE(savedFiles().isEmpty());

    setWritable(true);
    quickSaveKeys();
    ASSERT_TRUE(QTest::qWaitFor([&] { return savedFiles().size() == 1; }, 15000))
        << qPrintable(velmo.log().mid(logBefore).right(4000));
    EXPECT_EQ(QImage(mFolder + QLatin1Char('/') + savedFiles().first()).size(), QSize(301, 201));
    EXPECT_TRUE(overlayGone());
}

TEST_F(Overlay, TwoRightClicksCloseTheOverlayWithoutAnyCopy)
{
    clearClipboard();
    openOverlay(QStringLiteral("Edit"), QPoint(20, 20));
    drag(QPoint(200, 200), QPoint(400, 300));
    settle();
    for (int i = 0; i < 2; ++i) {
        input.button(3, true);
        input.button(3, false);
        input.sync();
        // Two clicks a hand's pace apart, as a user makes them.
        QTest::qWait(100);
    }
    EXPECT_TRUE(overlayGone()) << qPrintable(velmo.log().right(4000));
    EXPECT_TRUE(clipboardPng().isNull());
}

// The overlay starts in free selection mode, as remembered from an earlier shot.
class FreeOverlay : public Overlay
{
protected:
    void SetUp() override
    {
        {
            // Added to what the returning user's copy holds: without it the first-run tour opens
            // and a loaded machine shows it only after the screen was taken as settled.
            QSettings local(velmo.localStorageFile(), QSettings::IniFormat);
            local.setValue(QStringLiteral("Screenshot.SelectMode"), QStringLiteral("free"));
        }
        Overlay::SetUp();
    }
};

TEST_F(FreeOverlay, AFreeStrokeIsCopiedTransparentOutsideTheStroke)
{
    // The overlay freezes the screen as it is when it opens: compare with a screen that has
    // settled (a loaded machine may still be painting or taking down a window).
    QImage root = rootImage(input.conn(), input.root());
    for (int i = 0; i < 25; ++i) {
        QTest::qWait(200);
        const QImage again = rootImage(input.conn(), input.root());
        if (again == root) {
            break;
        }
        root = again;
    }
    openOverlay(QStringLiteral("Copy"), QPoint(20, 20));
    const QPoint centre(700, 450);
    const int radius = 150;
    const auto onCircle = [&](double angle) {
        return centre + QPoint(qRound(radius * std::cos(angle)), qRound(radius * std::sin(angle)));
    };
    input.moveTo(onCircle(0));
    input.sync();
    input.button(1, true);
    // Moves that pile up while the overlay paints are merged into the last one, and a busy
    // machine would cut the circle's curve short: each point is drawn before the next comes.
    const QImage unstroked = rootImage(input.conn(), input.root());
    const auto drawnAt = [&](const QPoint& p) {
        const QRect around(p - QPoint(2, 2), QSize(5, 5));
        return rootImage(input.conn(), input.root(), around) != unstroked.copy(around);
    };
    for (int i = 1; i <= 48; ++i) {
        const QPoint p = onCircle(2 * M_PI * i / 48);
        input.moveTo(p);
        input.sync();
        EXPECT_TRUE(QTest::qWaitFor([&] { return drawnAt(p); }, 5000)) << "no stroke at " << i;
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

// Two RandR monitors side by side (0,0 960x1080 and 960,0 960x1080) and the program at a scale
// of its own: the overlay's still is each monitor's part of the frozen desktop, and a drag across
// the seam copies exactly the root's pixels of both.
class OverlayOnTwoMonitors : public Overlay, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(setMonitors(true));
        velmo.setEnv(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(GetParam()));
        Overlay::SetUp();
    }
    void TearDown() override { setMonitors(false); }

    static bool setMonitors(bool on)
    {
        const QList<QStringList> monitors = {
            {QStringLiteral("Left"), QStringLiteral("960/250x1080/280+0+0"), QStringLiteral("screen")},
            {QStringLiteral("Right"), QStringLiteral("960/250x1080/280+960+0"), QStringLiteral("none")}};
        bool ok = true;
        for (const QStringList& m : monitors) {
            QProcess xrandr;
            xrandr.start(QStringLiteral("xrandr"), on ? QStringList{QStringLiteral("--setmonitor"), m[0], m[1], m[2]}
                                                      : QStringList{QStringLiteral("--delmonitor"), m[0]});
            ok = xrandr.waitForFinished(10000) && xrandr.exitCode() == 0 && ok;
        }
        return ok;
    }
};

TEST_P(OverlayOnTwoMonitors, ADragAcrossTheSeamCopiesBothMonitorsPixels)
{
    TargetWindow target(QRect(700, 200, 500, 400));
    ASSERT_NE(target.id, 0u);
    const QImage root = overlayTestStillRoot(input);
    openOverlay(QStringLiteral("Copy"), QPoint(20, 20));
    const QPoint from(860, 250);
    const QPoint to(1139, 549);
    drag(from, to);
    const QImage copied = waitForClipboardPng(10000);
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied, root.copy(dragRect(from, to)));
    EXPECT_TRUE(overlayGone());
    // Both monitors' pictures came from the still the server froze.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return velmo.log().contains(QStringLiteral("screenCount=2 fromServerStill=true")); }, 15000))
        << qPrintable(velmo.log().right(3000));
}

INSTANTIATE_TEST_SUITE_P(Scales, OverlayOnTwoMonitors, ::testing::Values("1", "2"));

} // namespace
