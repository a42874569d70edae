// Shots taken by script without the overlay, and QR codes found on the screen: the whole screen
// under the mouse goes to the clipboard pixel for pixel, and the text of the code nearest the
// top reaches the clipboard whether the screen or a dragged area is decoded.
#include "VelmoX11Session.h"
#include "support/QrCodeImage.h"

#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace shotx11;

namespace {

class DirectShot : public ProgramOnOwnServer
{
protected:
    void TearDown() override
    {
        if (input.isOpen()) {
            setRootPicture(input.conn(), input.root(), QImage());
        }
    }

    void showOnDesktop(const QImage& picture)
    {
        clearClipboard();
        setRootPicture(input.conn(), input.root(), picture);
        input.moveTo(QPoint(960, 1070));
        input.sync();
    }

    // The largest System V shared-memory segment the program has mapped, in bytes.
    static qint64 largestSharedSegment(qint64 pid)
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        qint64 largest = 0;
        if (!maps.open(QIODevice::ReadOnly)) {
            return largest;
        }
        for (const QByteArray& line : maps.readAll().split('\n')) {
            if (!line.contains("SYSV")) {
                continue;
            }
            const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
            if (range.size() == 2) {
                largest = std::max(largest, qint64(range[1].toULongLong(nullptr, 16) - range[0].toULongLong(nullptr, 16)));
            }
        }
        return largest;
    }

    QString waitForClipboardText()
    {
        QString text;
        (void)QTest::qWaitFor(
            [&] {
                text = clipboardText();
                return !text.isEmpty();
            },
            8000);
        return text;
    }
};

TEST_F(DirectShot, ScreenUnderTheMouseIsCopiedWhole)
{
    const QSize screen = rootSize(input.conn(), input.root());
    showOnDesktop(desktopPicture(screen));
    const QImage root = rootImage(input.conn(), input.root());
    velmo.script(
        QStringLiteral("velmo.directScreenShotSpRect(JuxConst.SpRectScreenUnderMouse, ShotAction.Copy)"));
    QImage copied;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            copied = clipboardPng();
            return !copied.isNull();
        },
        8000))
        << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(copied.size(), screen);
    EXPECT_EQ(copied, root);
}

TEST_F(DirectShot, ADirectShotTicksTheTutorialsScreenshotRecord)
{
    showOnDesktop(desktopPicture(rootSize(input.conn(), input.root())));
    velmo.script(
        QStringLiteral("velmo.directScreenShotSpRect(JuxConst.SpRectScreenUnderMouse, ShotAction.Copy)"));
    // The record is written at once, on the program's own key store file.
    QByteArray record;
    const bool stored = QTest::qWaitFor(
        [&] {
            record = QSettings(velmo.localStorageFile(), QSettings::IniFormat)
                         .value(QStringLiteral("Tutorial/UsedFeatures"))
                         .toByteArray();
            return !record.isEmpty();
        },
        8000);
    ASSERT_TRUE(stored) << qPrintable(velmo.log().right(3000));
    ASSERT_EQ(record.size(), 4);
    EXPECT_EQ(record.at(0) & 0x01, 0x01);
}

// Editing belongs to the overlay: a direct shot asked for it has nothing to edit, so nothing is
// shown, and what the grab took (a shared segment the size of the screen) is given back.
TEST_F(DirectShot, AnEditAskedOfADirectShotShowsNothingAndKeepsNoScreenSizedSegment)
{
    const QSize screen = rootSize(input.conn(), input.root());
    const qint64 screenBytes = qint64(screen.width()) * screen.height() * 4;
    showOnDesktop(desktopPicture(screen));
    velmo.script(QStringLiteral("velmo.directScreenShot(velmo.genRect(100, 100, 400, 300), ShotAction.Edit)"));
    // The next command is served once the first has run.
    velmo.script(QStringLiteral("velmo.directScreenShot(velmo.genRect(0, 0, 64, 48), ShotAction.Copy)"));
    const QImage copied = waitForClipboardPng(8000);
    ASSERT_EQ(copied.size(), QSize(64, 48)) << qPrintable(velmo.log().right(3000));
    EXPECT_FALSE(fullScreenWindowMapped(input.conn(), input.root())) << qPrintable(velmo.log().right(3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return largestSharedSegment(velmo.pid()) < screenBytes; }, 20000))
        << "a shared segment of " << largestSharedSegment(velmo.pid()) << " bytes stays mapped";
}

TEST_F(DirectShot, QrCodeOnTheScreenIsFoundAndTheTopmostTextCopied)
{
    QImage picture(rootSize(input.conn(), input.root()), QImage::Format_RGB32);
    picture.fill(QColor(90, 120, 160));
    velmo::test::paintQrCode(picture, QStringLiteral("https://example.org/lower"), QPoint(120, 520), 6);
    velmo::test::paintQrCode(picture, QStringLiteral("velmo top code"), QPoint(1300, 140), 6);
    showOnDesktop(picture);
    velmo.script(QStringLiteral(
        "velmo.directScreenShotSpRect(JuxConst.SpRectScreenUnderMouse, ShotAction.CopyQRCodeText)"));
    EXPECT_EQ(waitForClipboardText(), QStringLiteral("velmo top code"))
        << qPrintable(velmo.log().right(3000));
}

TEST_F(DirectShot, OverlaySelectionDecodesOnlyTheCodeInsideIt)
{
    QImage picture(rootSize(input.conn(), input.root()), QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    velmo::test::paintQrCode(picture, QStringLiteral("outside the area"), QPoint(1300, 100), 6);
    velmo::test::paintQrCode(picture, QStringLiteral("inside the area"), QPoint(200, 500), 6);
    showOnDesktop(picture);
    openOverlay(QStringLiteral("CopyQRCodeText"), QPoint(960, 1070));
    drag(QPoint(150, 450), QPoint(700, 1000));
    EXPECT_EQ(waitForClipboardText(), QStringLiteral("inside the area"))
        << qPrintable(velmo.log().right(3000));
}

} // namespace
