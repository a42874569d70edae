#include "utils/ColorHelpers.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ColorText, RgbForms)
{
    EXPECT_EQ(ColorToRGB10(QColor(0, 128, 255)), QStringLiteral("  0, 128, 255"));
    EXPECT_EQ(ColorToRGB16(QColor(0, 128, 255), true), QStringLiteral("#0080ff"));
    EXPECT_EQ(ColorToRGB16(QColor(0, 128, 255), false), QStringLiteral("0080ff"));
    const QColor half = ColorWithAlpha(QColor(1, 2, 3), 128);
    EXPECT_EQ(half.alpha(), 128);
    EXPECT_EQ(half.rgb() & RGB_MASK, QColor(1, 2, 3).rgb() & RGB_MASK);
}

TEST(ColorDesc, Table)
{
    const QColor red(255, 0, 12);
    const QColor translucent(255, 0, 12, 128);
    const struct
    {
        QColor color;
        ColorDescType type;
        int width;
        bool labelled;
        const char* expected;
    } cases[] = {
        {red, ColorDescRgb, 4, true, "RGB:  255,   0,  12"},
        {red, ColorDescRgb, 0, false, "255,0,12"},
        {translucent, ColorDescRgb, 0, true, "RGBA: 255,0,12,0.502"},
        {QColor(255, 0, 51), ColorDescRgbF, 0, true, "RGB: 1.000,0.000,0.200"},
        {red, ColorDescHexHash, 0, true, "HEX:   #FF000C"},
        {red, ColorDescHex, 0, false, "FF000C"},
        {translucent, ColorDescHex, 0, false, "FF000C80"},
        {translucent, ColorDescHexHash, 0, true, " HEX:   #FF000C80"},
        {QColor(255, 0, 0), ColorDescHsv, 0, true, "HSV: 0,100,100"},
        {QColor(255, 0, 0, 10), ColorDescHsv, 0, true, " HSV: 0,100,100"},
        {QColor(128, 128, 128), ColorDescHsv, 0, false, "0,0,50"}, // grey: no hue, reported as 0
        {QColor(0, 255, 0), ColorDescHsl, 4, true, "HSL:  120, 100,  50"},
        {QColor(0, 0, 0), ColorDescCmyk, 0, true, "CMYK: 0,0,0,255"},
        {QColor(1, 2, 3), ColorDescBgr, 0, false, "BGR:   3,  2,  1"}, // label and width ignored
        {red, ColorDescType(3), 0, true, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getColorDesc(c.color, c.type, c.width, c.labelled), QString::fromUtf8(c.expected))
            << "type " << int(c.type);
    }
}

TEST(ColorDesc, HueNearFullCircleIsNotWrapped)
{
    const QColor almostRed = QColor::fromHsvF(359.9 / 360.0, 1, 1);
    EXPECT_TRUE(getColorDesc(almostRed, ColorDescHsv, 0, false).startsWith(QStringLiteral("360,")));
}

TEST(BackgroundChoice, ContrastRules)
{
    EXPECT_EQ(clacBackgroudColorAuto(Qt::black), QColor(Qt::white));
    EXPECT_EQ(clacBackgroudColorAuto(Qt::white), QColor(50, 50, 50));
    EXPECT_EQ(clacBackgroudColorAuto(QColor(0, 0, 0, 77)).alpha(), 77);

    // Mid grey alone takes white; white text on it rules white out.
    const QColor grey(128, 128, 128);
    EXPECT_EQ(clacBackgroudColorAuto(grey), QColor(Qt::white));
    EXPECT_EQ(clacBackgroudColorAuto(grey, QColor(), Qt::white), QColor(50, 50, 50));
    // A dark surrounding favours the dark grey, a light one white.
    EXPECT_EQ(clacBackgroudColorAuto(grey, Qt::black), QColor(50, 50, 50));
    EXPECT_EQ(clacBackgroudColorAuto(QColor(90, 90, 90), Qt::white), QColor(Qt::white));
}

TEST(CheckerBrush, TwoByTwoTile)
{
    const QBrush brush = genTransparentGridBrush(4, Qt::white, Qt::gray);
    const QImage tile = brush.texture().toImage();
    ASSERT_EQ(tile.size(), QSize(8, 8));
    EXPECT_EQ(tile.pixelColor(1, 1), QColor(Qt::gray));
    EXPECT_EQ(tile.pixelColor(6, 6), QColor(Qt::gray));
    EXPECT_EQ(tile.pixelColor(6, 1), QColor(Qt::white));
    EXPECT_EQ(tile.pixelColor(1, 6), QColor(Qt::white));
}

TEST(ColorDots, PlainSelectedAndMenu)
{
    const QColor blue(0, 0, 255);
    const QImage dot = ColorDotPixmap(blue, 40, QMargins()).toImage();
    ASSERT_EQ(dot.size(), QSize(40, 40));
    EXPECT_EQ(dot.pixelColor(20, 20), blue);
    EXPECT_EQ(dot.pixelColor(1, 1).alpha(), 0);

    // Selected: inner dot, a transparent gap, then the ring.
    const QImage selected = ColorDotPixmapSelected(blue, 40, QMargins()).toImage();
    // Centre (19, 19), R = 20: dot up to 11.25, ring from 15 to 21.
    EXPECT_EQ(selected.pixelColor(19, 19), blue);
    EXPECT_EQ(selected.pixelColor(19 + 13, 19).alpha(), 0);
    EXPECT_EQ(selected.pixelColor(19 + 18, 19), blue);

    const QIcon icon = ColorDotMenuIcon(blue, false);
    const QImage disabled = icon.pixmap(64, 64, QIcon::Disabled).toImage();
    // margins (16, 12, 4, 4): the dot's centre is at (37, 35)
    EXPECT_EQ(disabled.pixelColor(37, 35), blue);
    EXPECT_EQ(disabled.pixelColor(10, 35).alpha(), 0);
}

namespace {
class BigHint : public QWidget
{
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {5000, 4000}; }
};
} // namespace

TEST(DialogPlacement, StaysInsideTheAvailableArea)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();

    QWidget dialog;
    dialog.setFixedSize(200, 100);
    QCursor::setPos(area.bottomRight());
    adjustDialogToCursorCenter(&dialog);
    EXPECT_TRUE(area.contains(dialog.geometry())) << dialog.x() << "," << dialog.y();
    EXPECT_EQ(dialog.geometry().bottomRight(), area.bottomRight());

    QCursor::setPos(area.center());
    adjustDialogToCursorCenter(&dialog);
    EXPECT_EQ(dialog.pos(), area.center() - QPoint(100, 50));

    // Larger than the area: shrunk to it and put at its top-left corner.
    QWidget parent;
    BigHint large(&parent);
    adjustDialogToCursorCenter(&large);
    EXPECT_EQ(large.geometry(), area);

    adjustDialogToCursorCenter(nullptr);
}
