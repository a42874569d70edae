// The capture windows as the commands and gestures reach them in the real program: a global
// mouse gesture typed with xdotool opens the overlay and pins the dragged area (also when the
// program reads the gesture only once it is over), Pin with the overlay open pins its selection
// rather than the clipboard, and the long screenshot's Edit and "copy text" shortcuts hand the
// stitched picture to the image edit window and to recognition.
#include "VelmoX11Session.h"
#include "keymouse/JuxKeyMouseHook.h"
#include "support/OcrTextImage.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace CaptureWiringX11Test {

using namespace shotx11;

constexpr int kCtrl = 0x04000000;
constexpr int kRightDrag = 0x100;
// A pin's window is its content with a margin on every side: 15 pixels at 96 dpi, grown with the
// screen's dpi as the program reads it (Xvfb reports 100).
int pinMargin()
{
    return qRound(15 * QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96);
}

// The program's visible window of exactly this size, once one shows.
QRect waitForWindowOfSize(QSize size, int timeoutMs)
{
    QRect found;
    (void)QTest::qWaitFor(
        [&] {
            for (const QString& id : visibleWindows({QStringLiteral("--class"), QStringLiteral("Velmo")})) {
                const QRect r = windowGeometry(id);
                if (r.size() == size) {
                    found = r;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

void xdotool(const QStringList& args)
{
    run(QStringLiteral("xdotool"), args);
}

class CaptureWiring : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        writeSettings(velmo.configDir(), settings());
        velmo.installRecognitionModels();
        ProgramOnOwnServer::SetUp();
        picture = desktopPicture(rootSize(input.conn(), input.root()));
        setRootPicture(input.conn(), input.root(), picture);
    }
    void TearDown() override
    {
        if (input.isOpen()) {
            setRootPicture(input.conn(), input.root(), QImage());
        }
    }
    virtual QJsonObject settings() const
    {
        // "Screenshot and pin" on Ctrl + right drag; a long shot captures from its first moment;
        // recognised text goes straight to the clipboard.
        return {{QStringLiteral("Global Mouse.shotAndPin"), kCtrl | kRightDrag},
                {QStringLiteral("Screenshot.Long Screenshot.afterLongShotInitAction"), 1},
                {QStringLiteral("System.Text Recognition.CopyTextConfirmation"), 0}};
    }
    // What the pin at `window` shows inside its margin.
    QImage pinContent(const QRect& window)
    {
        return rootImage(input.conn(), input.root())
            .copy(window.adjusted(pinMargin(), pinMargin(), -pinMargin(), -pinMargin()));
    }
    // A pin's window is mapped before its first paint reaches the screen.
    bool pinShows(const QRect& window, const QImage& expected)
    {
        return QTest::qWaitFor([&] { return pinContent(window) == expected; }, 10000);
    }
    void chordKeys(std::initializer_list<quint32> syms)
    {
        for (quint32 sym : syms) {
            input.key(sym, true);
        }
        for (auto it = std::rbegin(syms); it != std::rend(syms); ++it) {
            input.key(*it, false);
        }
        input.sync();
    }
    // Opens the long-shot window over `area` and waits until it has stitched its first frame.
    void openLongShot(const QRect& area)
    {
        input.moveTo(area.center());
        input.sync();
        velmo.script(QStringLiteral("velmo.openLongScreenShot(%1, %2, %3, %4)")
                         .arg(area.x())
                         .arg(area.y())
                         .arg(area.width())
                         .arg(area.height()));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return velmo.log().contains(QLatin1String("[LongShotWidget::captureTick] First frame")); },
            30000))
            << qPrintable(velmo.log().right(3000));
    }

    QImage picture;
};

TEST_F(CaptureWiring, AGestureOpensTheOverlayAndPinsTheDraggedArea)
{
    const QPoint from(300, 300);
    const QPoint to(700, 600);
    xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y())});
    xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")});
    // The program polls the modifiers and only then listens to the buttons: the press comes once
    // it does, as a hand holds Ctrl a moment before it presses.
    ASSERT_TRUE(velmo.shown().waitGlobalInput([](int hooks) {
        return (hooks & JuxKeyMouseHook::MouseButtons) && (hooks & JuxKeyMouseHook::MouseMoves);
    })) << "the program does not listen to the buttons while Ctrl is held";
    xdotool({QStringLiteral("mousedown"), QStringLiteral("3")});
    for (int i = 1; i <= 10; ++i) {
        const QPoint at = from + (to - from) * i / 10;
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        if (i == 5) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return fullScreenWindowMapped(input.conn(), input.root()); },
                                        10000))
                << "the gesture opened no overlay\n"
                << qPrintable(velmo.log().right(3000));
            // The rest of the drag goes to the overlay once it has the keyboard.
            EXPECT_TRUE(velmo.shown().waitActiveWindow(QStringLiteral("ScreenShotWindow")))
                << qPrintable(velmo.shown().lastTree());
        }
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("3")});
    xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
    const QSize area(to.x() - from.x() + 1, to.y() - from.y() + 1);
    const QRect pin = waitForWindowOfSize(area + QSize(2 * pinMargin(), 2 * pinMargin()), 15000);
    ASSERT_TRUE(pin.isValid()) << "no pin of the dragged area\n" << qPrintable(velmo.log().right(3000));
    EXPECT_TRUE(overlayGone());
    EXPECT_TRUE(pinShows(pin, picture.copy(QRect(from, area)))) << "the pin shows the dragged area";
}

TEST_F(CaptureWiring, AGestureTheProgramReadsOnlyWhenItIsOverStillPinsTheWholeDraggedArea)
{
    const QPoint from(300, 300);
    const QPoint to(700, 600);
    input.moveTo(from);
    input.key(keysym::kControlL, true);
    ASSERT_TRUE(velmo.shown().waitGlobalInput([](int hooks) {
        return (hooks & JuxKeyMouseHook::MouseButtons) && (hooks & JuxKeyMouseHook::MouseMoves);
    })) << "the program does not listen to the buttons while Ctrl is held";
    input.dragUnread(3, to, 10);
    const QSize area(to.x() - from.x() + 1, to.y() - from.y() + 1);
    const QRect pin = waitForWindowOfSize(area + QSize(2 * pinMargin(), 2 * pinMargin()), 15000);
    input.key(keysym::kControlL, false);
    ASSERT_TRUE(pin.isValid()) << "no pin of the dragged area\n" << qPrintable(velmo.log().right(3000));
    EXPECT_TRUE(overlayGone());
    EXPECT_TRUE(pinShows(pin, picture.copy(QRect(from, area)))) << "the pin shows the dragged area";
}

TEST_F(CaptureWiring, PinWithTheOverlayOpenPinsItsSelectionNotTheClipboard)
{
    QProcess clipboard;
    clipboard.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
    ASSERT_TRUE(clipboard.waitForStarted(5000));
    clipboard.write("a text that must not become a pin");
    clipboard.closeWriteChannel();
    clipboard.waitForFinished(5000);
    openOverlay(QStringLiteral("Edit"), QPoint(20, 20));
    drag(QPoint(500, 200), QPoint(820, 440));
    settle();
    velmo.script(QStringLiteral("velmo.pinFromClipBoard()"));
    const QRect pin = waitForWindowOfSize(QSize(321 + 2 * pinMargin(), 241 + 2 * pinMargin()), 15000);
    ASSERT_TRUE(pin.isValid()) << "no pin of the selection\n" << qPrintable(velmo.log().right(3000));
    EXPECT_TRUE(overlayGone());
    EXPECT_TRUE(pinShows(pin, picture.copy(QRect(500, 200, 321, 241))));
}

TEST_F(CaptureWiring, TheLongShotsEditOpensTheImageEditWindowWithTheStitchedPicture)
{
    const QRect area(400, 300, 360, 240);
    openLongShot(area);
    // The built-in "Edit" shortcut of the long shot.
    QStringList found;
    for (int attempt = 0; attempt < 5 && found.isEmpty(); ++attempt) {
        chordKeys({0xffe9, 0x35}); // Alt+5
        (void)QTest::qWaitFor(
            [&] {
                found = visibleWindows({QStringLiteral("--name"), QStringLiteral("^Image Edit")});
                return !found.isEmpty();
            },
            4000);
    }
    ASSERT_FALSE(found.isEmpty()) << "no image edit window\n" << qPrintable(velmo.log().right(4000));
    EXPECT_FALSE(velmo.log().contains(QLatin1String("image editor is not available")));
    settle(); // fitted on the first turn after it was shown
    // The window's "Copy and close" gives back what it holds.
    const QImage copied = copyAndCloseImageEdit();
    EXPECT_EQ(copied.size(), area.size());
    EXPECT_TRUE(copied == picture.copy(area)) << "the window holds the stitched picture";
}

TEST_F(CaptureWiring, TheLongShotsTextCopyPutsTheWordsTesseractReadsOnTheClipboard)
{
    QImage page(rootSize(input.conn(), input.root()), QImage::Format_RGB32);
    page.fill(Qt::white);
    const QImage text = velmo::test::renderTextImage(
        {QStringLiteral("The long shot hands its picture"), QStringLiteral("to recognition 2026")});
    QPainter(&page).drawImage(QPoint(300, 300), text);
    setRootPicture(input.conn(), input.root(), page);
    clearClipboard();
    const QRect area(300, 300, text.width(), text.height());
    openLongShot(area);
    QString copied;
    for (int attempt = 0; attempt < 5 && copied.isEmpty(); ++attempt) {
        chordKeys({keysym::kShiftL, keysym::letter('c')});
        (void)QTest::qWaitFor(
            [&] {
                copied = clipboardText();
                return !copied.isEmpty();
            },
            attempt == 0 ? 30000 : 5000);
    }
    ASSERT_FALSE(copied.isEmpty()) << qPrintable(velmo.log().right(4000));
    EXPECT_EQ(velmo::test::wordsOf(copied).join(QLatin1Char(' ')),
              QStringLiteral("The long shot hands its picture to recognition 2026"));
    EXPECT_EQ(velmo::test::wordsOf(copied), velmo::test::tesseractProgramWords(page.copy(area)));
}

} // namespace CaptureWiringX11Test
