// Shots taken by script without the overlay, and QR codes found on the screen: the whole screen
// under the mouse goes to the clipboard pixel for pixel, and the text of the code nearest the
// top reaches the clipboard whether the screen or a dragged area is decoded.
#include "VelmoX11Session.h"
#include "support/QrCodeImage.h"

#include <QImage>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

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
