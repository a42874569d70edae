#include "platform/kits/VelmoIcon.h"
#include "platform/kits/JuxIconButton.h"
#include "platform/kits/JuxIconLabel.h"
#include "widget/VelmoIconTable.h"

#include <QFontDatabase>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

int opaquePixels(const QImage& image, const QColor& colour = QColor())
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128 && (!colour.isValid() || (qAbs(c.red() - colour.red()) < 40 &&
                                                          qAbs(c.green() - colour.green()) < 40 &&
                                                          qAbs(c.blue() - colour.blue()) < 40))) {
                ++n;
            }
        }
    }
    return n;
}

} // namespace

TEST(IconFont, FamilyIsKnownToQtUnderItsName)
{
    ASSERT_TRUE(VelmoIcon::ensureFontLoaded());
    EXPECT_TRUE(QFontDatabase().families().contains(QStringLiteral("VelmoIconfont")));
    // Style sheets name the family and draw glyph text with it.
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font(QStringLiteral("VelmoIconfont"));
    font.setPixelSize(32);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString(QChar(0xE62E)));
    painter.end();
    EXPECT_GT(opaquePixels(image), 40);
}

TEST(IconFont, EveryCodePointOfTheIconTableHasAnOutlineInsideItsSquare)
{
    const QList<QChar> glyphs = VelmoIconTable::glyphs();
    ASSERT_EQ(glyphs.size(), 278);
    for (const QChar& glyph : glyphs) {
        const QPainterPath path = getVelmoIconFontPath(glyph, 24);
        ASSERT_FALSE(path.isEmpty()) << std::hex << glyph.unicode();
        const QRectF box = path.boundingRect();
        EXPECT_GE(box.left(), -0.01) << std::hex << glyph.unicode();
        EXPECT_GE(box.top(), -0.01) << std::hex << glyph.unicode();
        EXPECT_LE(box.right(), 24.01) << std::hex << glyph.unicode();
        EXPECT_LE(box.bottom(), 24.01) << std::hex << glyph.unicode();
        EXPECT_TRUE(VelmoIcon::hasGlyph(glyph));
    }
}

TEST(IconFont, TableNamesTheCodePointsTheControlsUse)
{
    const struct
    {
        ushort code;
        const char* name;
    } rows[] = {{0xE600, "BrokenLine"},
                {0xE623, "MoveMarker"},
                {0xE63B, "ConfigReset"},
                {0xE65C, "More"},
                {0xE695, "IconSettings"},
                {0xE6C4, "WindowIconWindowPin"},
                {0xE6C8, "WindowIconWindowClose"},
                {0xE6F8, "IconFolder"},
                {0xEB0D, "moveRight"},
                {0xF308, "RectSelection"},
                {0xF408, "autoScroll"}};
    for (const auto& row : rows) {
        EXPECT_EQ(VelmoIconTable::name(QChar(row.code)), QString::fromLatin1(row.name))
            << std::hex << row.code;
    }
    EXPECT_FALSE(VelmoIconTable::contains(QChar(0xE63C)));
    EXPECT_TRUE(VelmoIconTable::name(QLatin1Char('A')).isEmpty());
}

TEST(IconFont, DistinctIconsHaveDistinctShapes)
{
    // Undo and redo, close and check must not come out as the same picture.
    const std::pair<ushort, ushort> pairs[] = {{0xE627, 0xE61C}, {0xE62E, 0xE6C9}, {0xE6C6, 0xE6C7}};
    for (const auto& pair : pairs) {
        EXPECT_NE(VelmoIcon::Pixmap(QChar(pair.first), Qt::black, 32).toImage(),
                  VelmoIcon::Pixmap(QChar(pair.second), Qt::black, 32).toImage());
    }
}

TEST(IconFont, CodePointsOutsideTheFontGiveNothing)
{
    for (QChar glyph : {QChar(QLatin1Char('A')), QChar(0xE000), QChar(0xE63C), QChar()}) {
        EXPECT_TRUE(getVelmoIconFontPath(glyph, 24).isEmpty());
        EXPECT_TRUE(VelmoIcon::Pixmap(glyph, Qt::red, 24).isNull());
        EXPECT_TRUE(VelmoIcon::Icon(glyph, Qt::red, 24).isNull());
    }
    EXPECT_TRUE(getVelmoIconFontPath(QChar(0xE62E), 0).isEmpty());
}

TEST(IconFont, PixmapFillsTheSizeInTheColour)
{
    const QPixmap pixmap = VelmoIcon::Pixmap(QChar(0xE62E), QColor(200, 0, 0), 32);
    ASSERT_EQ(pixmap.size(), QSize(32, 32));
    const QImage image = pixmap.toImage();
    EXPECT_GT(opaquePixels(image, QColor(200, 0, 0)), 60);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    const QIcon icon = VelmoIcon::Icon(QChar(0xE62E), Qt::blue, 32);
    EXPECT_FALSE(icon.isNull());
    // Margins shrink the glyph inside the same square.
    const QImage inset = VelmoIcon::Pixmap(QChar(0xE62E), Qt::black, 32, QMargins(8, 8, 8, 8)).toImage();
    EXPECT_EQ(inset.size(), QSize(32, 32));
    EXPECT_LT(opaquePixels(inset), opaquePixels(image));
}

TEST(IconButton, GlyphColourFollowsTheButtonState)
{
    JuxIconButton button;
    button.setIconChar(QChar(0xE62E));
    button.setCheckable(true);
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, QColor(1, 2, 3));
    button.setPalette(palette);
    EXPECT_EQ(button.currentColor(), QColor(1, 2, 3));
    button.setIconColor(Qt::red);
    EXPECT_EQ(button.currentColor(), QColor(Qt::red));
    button.setCheckedColor(Qt::green);
    button.setChecked(true);
    EXPECT_EQ(button.currentColor(), QColor(Qt::green));
    button.setPressedColor(Qt::blue);
    button.setDown(true);
    EXPECT_EQ(button.currentColor(), QColor(Qt::blue));
    button.setDown(false);
    button.setChecked(false);
    button.setEnabled(false);
    EXPECT_EQ(button.currentColor(), button.palette().color(QPalette::Disabled, QPalette::ButtonText));
}

TEST(IconButton, SizeFollowsIconSizeAndPaddingAndTheGlyphIsPainted)
{
    JuxIconButton button;
    button.setIconChar(QChar(0xE62E));
    button.setIconSize(21);
    button.setPadding(5);
    EXPECT_EQ(button.sizeHint(), QSize(31, 31));
    button.setIconColor(QColor(0, 0, 200));
    button.resize(button.sizeHint());
    EXPECT_GT(opaquePixels(button.grab().toImage(), QColor(0, 0, 200)), 15);

    JuxIconLabel label;
    label.setIconChar(QChar(0xE65C));
    label.setIconSize(18);
    label.setPadding(6);
    EXPECT_EQ(label.sizeHint(), QSize(30, 30));
}

TEST(IconButton, CharactersOutsideTheFontAreDrawnAsText)
{
    JuxIconButton button;
    button.setIconChar(QLatin1Char('M'));
    button.setIconSize(20);
    button.setIconColor(Qt::black);
    button.resize(button.sizeHint());
    button.setAttribute(Qt::WA_TranslucentBackground);
    EXPECT_GT(opaquePixels(button.grab().toImage(), Qt::black), 10);
}
