#include "support/PatternWindow.h"
#include "widget/JuxColorPicker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::PatternWindow;

// A real pick: the pointer goes over a window of a known colour, the picker reads that pixel
// from the X server while the pointer and keyboard are grabbed, and Space takes it.
TEST(JuxColorPickerX11, PicksTheColourOfAWindowOnScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QColor known(23, 145, 201);
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(known);
    PatternWindow target(QRect(screen.right() - 260, screen.top() + 40, 200, 200), picture);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));

    JuxColorPicker picker(QColor(255, 255, 255));
    picker.move(screen.left() + 20, screen.top() + 20);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    ASSERT_FALSE(picker.frameGeometry().intersects(target.geometry()));

    picker.findChild<QPushButton*>(QStringLiteral("btnPickScreen"))->click();
    ASSERT_TRUE(picker.isPickingScreenColor());
    QCursor::setPos(target.geometry().center());
    // The 30 ms tick follows the pointer: the picker shows the pixel under it before the key.
    QTRY_COMPARE_WITH_TIMEOUT(picker.getColor().name(), known.name(), 3000);
    QTest::keyClick(&picker, Qt::Key_Space);
    EXPECT_FALSE(picker.isPickingScreenColor());
    EXPECT_EQ(picker.getColor().name(), known.name());

    QTest::keyClick(&picker, Qt::Key_Return);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.getColor().name(), known.name());
}
