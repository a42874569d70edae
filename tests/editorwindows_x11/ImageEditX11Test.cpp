// The image edit window on an X server with openbox, its result read back with xclip.
#include "actionsbar/ActionsBar.h"
#include "configuration/ConfStorage.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/imageedit/ImageEditGraphicsView.h"
#include "editor/imageedit/ImageEditStripMode.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "support/ChildProcess.h"
#include "support/PointerSeen.h"
#include "support/StoreFolder.h"
#include "support/WindowManagerSession.h"
#include "support/X11Stacking.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

QImage rowIndexedImageX11(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixelColor(x, y, QColor(y, 30, 60));
        }
    }
    return image;
}

class ImageEditX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        initMarkEdit();
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
        LocalStorage.set(QString::fromLatin1(ImageEditStripMode::kConfirmDontAskKey), true);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        if (window) {
            window->close();
        }
    }
    // Reads the X11 clipboard with xclip while this process, its owner, keeps answering.
    static QByteArray xclip(const QString& target)
    {
        QProcess process;
        process.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                QStringLiteral("-t"), target, QStringLiteral("-o")});
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) {
            process.kill();
        }
        return process.readAllStandardOutput();
    }
    void cutRows(double from, double to)
    {
        window->deleteRowsButton()->click();
        window->stripMode()->setSelection(QRectF(0, from, 100, to - from), true);
        window->stripMode()->onCropClicked();
    }

    velmo::test::StoreFolder dir;
    QPointer<ImageEditWindow> window;
};

TEST_F(ImageEditX11, CutRowsThenCopyAndCloseLeavesTheShorterImageOnTheClipboard)
{
    window = new ImageEditWindow(rowIndexedImageX11(100, 50));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    cutRows(10, 20);
    window->runAction(1006);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
    const QImage copied = QImage::fromData(xclip(QStringLiteral("image/png")), "PNG");
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), QSize(100, 40));
    EXPECT_EQ(copied.pixelColor(50, 10).red(), 20);
    EXPECT_EQ(copied.pixelColor(50, 9).red(), 9);
}

TEST_F(ImageEditX11, UndoingTheCutBeforeCopyingGivesTheWholeImage)
{
    window = new ImageEditWindow(rowIndexedImageX11(100, 50));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    cutRows(10, 20);
    ASSERT_EQ(window->pixmap().size(), QSize(100, 40));
    window->activateWindow();
    QTest::keyClick(window.data(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(window->pixmap().size(), QSize(100, 50));
    window->runAction(1006);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
    const QImage copied = QImage::fromData(xclip(QStringLiteral("image/png")), "PNG");
    EXPECT_EQ(copied.size(), QSize(100, 50));
}

// openbox raises the window on a click in it; its tool bar, a window of its own, must not stay
// behind it.
TEST_F(ImageEditX11, TheToolBarStaysAboveTheWindowAfterAClickOrADragInThePicture)
{
    const auto xdotool = [](const QStringList& args) {
        velmo::test::runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 10000);
    };
    struct Gesture
    {
        const char* name;
        std::function<void(QPoint)> run;
        QPoint releasedBy; // from where it pressed
    };
    const Gesture gestures[] = {
        {"click", [&](QPoint at) { xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                            QStringLiteral("click"), QStringLiteral("1")}); },
         QPoint()},
        {"drag", [&](QPoint at) {
             xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                      QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                      QString::number(at.x() + 40), QString::number(at.y() + 30), QStringLiteral("mouseup"),
                      QStringLiteral("1")});
         },
         QPoint(40, 30)},
    };
    window = new ImageEditWindow(rowIndexedImageX11(400, 300));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    ActionsBar* bar = window->actionsBar();
    ASSERT_NE(bar, nullptr);
    const quint64 windowId = window->winId();
    const quint64 barId = bar->winId();
    const auto barAbove = [&] {
        const QList<velmo::test::ManagedWindow> stacking = velmo::test::managedWindowsBottomToTop();
        const int w = velmo::test::stackingIndex(stacking, windowId);
        const int b = velmo::test::stackingIndex(stacking, barId);
        return w >= 0 && b > w;
    };
    ASSERT_TRUE(QTest::qWaitFor(barAbove, 5000)) << "the bar is not above the window when it opens";
    const QWidget* viewport = window->view()->viewport();
    const QPoint inPicture = viewport->mapToGlobal(viewport->rect().center());
    QElapsedTimer sinceRelease;
    for (const Gesture& gesture : gestures) {
        // Each on its own: a press within the double-click interval of the last release would be
        // a double click.
        if (sinceRelease.isValid()) {
            QTest::qWait(qMax(0, QApplication::doubleClickInterval() + 50 - int(sinceRelease.elapsed())));
        }
        velmo::test::PointerSeen seen;
        gesture.run(inPicture);
        // openbox lets the press through once it has raised the window: with the release in, the
        // raise is done, and the program answers it.
        EXPECT_TRUE(seen.waitFor(QEvent::MouseButtonRelease, inPicture + gesture.releasedBy)) << gesture.name;
        sinceRelease.start();
        EXPECT_TRUE(QTest::qWaitFor(barAbove, 10000)) << "after a " << gesture.name << " in the picture";
    }

    // The second press of a double click reaches the widgets as a double click, not as a press.
    // A long interval makes the drag one however long the machine takes between the two.
    const int interval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(60000);
    QTest::qWait(interval + 50); // the last gesture's press must not pair with the click
    for (const Gesture& gesture : gestures) {
        velmo::test::PointerSeen seen;
        gesture.run(inPicture);
        EXPECT_TRUE(seen.waitFor(QEvent::MouseButtonRelease, inPicture + gesture.releasedBy)) << gesture.name;
        EXPECT_TRUE(QTest::qWaitFor(barAbove, 10000)) << "after a " << gesture.name << " as a double click";
    }
    QApplication::setDoubleClickInterval(interval);
}

} // namespace
