#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/JuxFlatButton.h"

#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {
int lineHeight(double ratio)
{
    QFont f = JuxStyleTheme::instance()->getMainFont();
    f.setPixelSize(JuxStyleTheme::ptToPx(14, ratio));
    return QFontMetrics(f).height();
}
} // namespace

TEST(JuxFlatButton, MetricsFollowThePixelRatio)
{
    const struct
    {
        double ratio;
        int icon;
        int spacing;
        int padding;
        int fontPx;
    } rows[] = {{1.0, 16, 2, 8, 13}, {1.5, 24, 3, 12, 20}, {2.0, 32, 4, 16, 26}};
    for (const auto& row : rows) {
        JuxFlatButton button(QChar(0xE695), QString());
        button.setPixelRatio(row.ratio);
        EXPECT_EQ(button.iconSize(), row.icon) << row.ratio;
        EXPECT_EQ(button.iconTitleSpacing(), row.spacing) << row.ratio;
        EXPECT_EQ(button.horizontalPadding(), row.padding) << row.ratio;
        EXPECT_EQ(button.font().pixelSize(), row.fontPx) << row.ratio;
        const int height = qMax(row.icon, lineHeight(row.ratio)) + 2 * row.padding;
        EXPECT_EQ(button.sizeHint(), QSize(row.icon + 2 * row.padding, height)) << row.ratio;
        EXPECT_EQ(button.height(), height) << row.ratio;
    }
}

TEST(JuxFlatButton, SpacingOnlyBetweenGlyphAndTitle)
{
    JuxFlatButton both(QChar(0xE695), QStringLiteral("Adjust"));
    both.setPixelRatio(1.0);
    const int title = both.fontMetrics().horizontalAdvance(QStringLiteral("Adjust"));
    EXPECT_EQ(both.sizeHint().width(), 16 + 2 + title + 16);
    JuxFlatButton titleOnly(QChar(), QStringLiteral("Adjust"));
    titleOnly.setPixelRatio(1.0);
    EXPECT_EQ(titleOnly.sizeHint().width(), title + 16);
}

TEST(JuxFlatButton, OutlinesOnlyForGlyphsOfTheTable)
{
    JuxFlatButton button(QChar(0xE695), QString());
    button.setPixelRatio(1.0);
    EXPECT_FALSE(button.iconPath().isEmpty());
    button.setIconChar(QLatin1Char('A'));
    EXPECT_TRUE(button.iconPath().isEmpty());
    // Drawn as text: the letter still reaches the pixels.
    button.setIconColor(Qt::black);
    button.resize(button.sizeHint());
    const QImage image = button.grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += image.pixelColor(x, y).lightness() < 100;
        }
    }
    EXPECT_GT(dark, 5);
}

TEST(JuxFlatButton, StrokeWidthAndRatioClamps)
{
    JuxFlatButton button;
    button.setIconStrokeWidth(-3);
    EXPECT_DOUBLE_EQ(button.iconStrokeWidth(), 0);
    button.setIconStrokeWidth(0.0005);
    EXPECT_DOUBLE_EQ(button.iconStrokeWidth(), 0);
    button.setIconStrokeWidth(1.5);
    EXPECT_DOUBLE_EQ(button.iconStrokeWidth(), 1.5);
    button.setPixelRatio(2);
    EXPECT_DOUBLE_EQ(button.pixelRatio(), 2);
    button.setPixelRatio(0);
    EXPECT_DOUBLE_EQ(button.pixelRatio(), getPixelRatio(static_cast<const QWidget*>(&button)));
    EXPECT_EQ(button.iconSize(), qRound(16 * button.pixelRatio()));
}

TEST(JuxFlatButton, PrimaryIsMirroredIntoTheProperty)
{
    JuxFlatButton button;
    EXPECT_FALSE(button.property("primary").toBool());
    button.setPrimary(true);
    EXPECT_TRUE(button.property("primary").toBool());
}

TEST(JuxFlatButton, ChildMenusKeepThePopupLook)
{
    QWidget window;
    auto* button = new JuxFlatButton(QChar(0xE695), QStringLiteral("Menu"), &window);
    window.show();
    auto* first = new QMenu(button);
    first->addAction(QStringLiteral("a"));
    auto* second = new QMenu(button);
    second->addAction(QStringLiteral("b"));
    // Menus are watched one event-loop turn after they were added.
    QTest::qWait(0);
    first->popup(QPoint(0, 0));
    EXPECT_TRUE(button->property("popupActive").toBool());
    second->popup(QPoint(10, 10));
    first->hide();
    QTest::qWait(0);
    EXPECT_TRUE(button->property("popupActive").toBool());
    second->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !button->property("popupActive").toBool(); }, 1000));
    EXPECT_FALSE(button->isDown());
    EXPECT_FALSE(button->testAttribute(Qt::WA_UnderMouse));
}

TEST(JuxFlatButton, DisabledButtonUsesTheDisabledTextColour)
{
    JuxFlatButton button(QChar(0xE695), QString());
    button.setPixelRatio(1.0);
    button.setIconColor(Qt::red);
    button.setEnabled(false);
    QPalette palette = button.palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0, 200, 0));
    button.setPalette(palette);
    button.resize(button.sizeHint());
    const QImage image = button.grab().toImage();
    int green = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            green += c.green() > 150 && c.red() < 80;
            red += c.red() > 150 && c.green() < 80;
        }
    }
    EXPECT_GT(green, 10);
    EXPECT_EQ(red, 0);
}
