#include "widget2/ThemeControl.h"
#include "widget2/BaseWidget.h"
#include "widget2/BaseWindow.h"
#include "widget2/ButtonInteraction.h"
#include "widget2/HalfRoundedRectPath.h"

#include "style/PixelRatio.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

using namespace JuxWidget2;

namespace {

// Restores the process-wide theme after each test.
class ThemeGuard
{
public:
    ThemeGuard() = default;
    ~ThemeGuard()
    {
        ThemeControl* c = ThemeControl::instance();
        c->setAccentColor(QColor(0x04, 0x85, 0xF7));
        c->setThemeMode(ThemeControl::Light);
        c->setUiScaleFactor(1.0);
        c->setAnimationEnable(true);
    }
};

class ProbeWidget : public BaseWidget
{
public:
    using BaseWidget::BaseWidget;
    const SemanticTheme& theme() const { return ColorTheme(); }
    double ratio() const { return PixelRatio(); }
    int themeChanges = 0;

protected:
    void onThemeChanged() override { ++themeChanges; }
};

} // namespace

TEST(ThemeControl, FreshStateAndDefaultRecords)
{
    ThemeGuard guard;
    ThemeControl* c = ThemeControl::instance();
    EXPECT_EQ(c->currentThemeMode(), ThemeControl::Light);
    EXPECT_EQ(c->accentColor(), QColor(0x04, 0x85, 0xF7));
    EXPECT_DOUBLE_EQ(c->uiScaleFactor(), 1.0);
    EXPECT_TRUE(c->animationEnable());
    EXPECT_TRUE(c->colorTheme(ThemeControl::Light) == Internal::defaultLightTheme());
    EXPECT_TRUE(c->colorTheme(ThemeControl::Dark) == Internal::defaultDarkTheme());
    const SemanticTheme light = Internal::defaultLightTheme();
    EXPECT_EQ(light.surface, QColor(255, 255, 255));
    EXPECT_EQ(light.textPlaceholder, QColor(0x71, 0x71, 0x7A));
    EXPECT_NEAR(light.accentSubtle.alphaF(), 0.15, 0.003);
    EXPECT_EQ(Internal::defaultDarkTheme().border, QColor(0x4B, 0x4B, 0x4F));
    EXPECT_NEAR(Internal::defaultDarkTheme().surfaceHighlight.alphaF(), 0.16, 0.003);
}

TEST(ThemeControl, AccentIsStoredOpaqueAndDerivesTheAccentFields)
{
    ThemeGuard guard;
    ThemeControl* c = ThemeControl::instance();
    QSignalSpy changed(c, &ThemeControl::sigThemeChanged);
    c->setAccentColor(QColor(0, 128, 0, 50));
    EXPECT_EQ(c->accentColor(), QColor(0, 128, 0));
    EXPECT_EQ(changed.count(), 1);
    c->setAccentColor(QColor(0, 128, 0));
    EXPECT_EQ(changed.count(), 1);
    const SemanticTheme& light = c->colorTheme(ThemeControl::Light);
    EXPECT_EQ(light.accent, QColor(0, 128, 0));
    EXPECT_NEAR(light.accentSubtle.alphaF(), 0.15, 0.003);
    EXPECT_NEAR(light.accentSubtleHover.alphaF(), 0.2, 0.003);
    EXPECT_GE(Internal::contrastRatio(light.accentHover, light.accent), 1.2);
    // Untouched fields keep their defaults.
    EXPECT_EQ(light.surface, Internal::defaultLightTheme().surface);

    c->setAccentColor(QColor(0x04, 0x85, 0xF7));
    EXPECT_TRUE(c->colorTheme(ThemeControl::Light) == Internal::defaultLightTheme());
    EXPECT_TRUE(c->colorTheme(ThemeControl::Dark) == Internal::defaultDarkTheme());
}

TEST(ThemeControl, WhiteAccentPicksReadableColours)
{
    ThemeGuard guard;
    ThemeControl* c = ThemeControl::instance();
    c->setAccentColor(Qt::white);
    const QColor darkText(0x18, 0x18, 0x1B);
    const SemanticTheme& light = c->colorTheme(ThemeControl::Light);
    const SemanticTheme& dark = c->colorTheme(ThemeControl::Dark);
    EXPECT_EQ(light.accentForeground, darkText);
    EXPECT_EQ(dark.accentForeground, darkText);
    EXPECT_EQ(light.accentText, darkText);
    EXPECT_EQ(light.focusRing, darkText);
    EXPECT_EQ(dark.accentText, QColor(Qt::white));
    EXPECT_EQ(dark.focusRing, QColor(Qt::white));
}

TEST(ThemeControl, RefusalsOnlyWarn)
{
    ThemeGuard guard;
    ThemeControl* c = ThemeControl::instance();
    velmo::test::LogCapture log;
    QSignalSpy scale(c, &ThemeControl::sigUiScaleFactorChanged);
    c->setAccentColor(QColor());
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        c->setUiScaleFactor(bad);
    }
    c->setUiScaleFactor(1.0 + 1e-14);
    EXPECT_EQ(scale.count(), 0);
    EXPECT_EQ(log.count(QStringLiteral("[ThemeControl::setAccentColor] Invalid accent color")), 1);
    EXPECT_EQ(log.count(QStringLiteral("[ThemeControl::setUiScaleFactor] UI scale factor must be finite")),
              4);
    c->setUiScaleFactor(1.5);
    EXPECT_EQ(scale.count(), 1);

    QSignalSpy theme(c, &ThemeControl::sigThemeChanged);
    c->setThemeMode(ThemeControl::Light);
    EXPECT_EQ(theme.count(), 0);
}

TEST(BaseWidget, ColoursAndRatioFromTheEnclosingWindow)
{
    ThemeGuard guard;
    ProbeWidget loose;
    EXPECT_TRUE(loose.theme() == ThemeControl::instance()->currentColorTheme());
    ThemeControl::instance()->setUiScaleFactor(2.0);
    EXPECT_DOUBLE_EQ(loose.ratio(), 2.0 * getPixelRatio(static_cast<const QWidget*>(&loose)));

    BaseWindow window;
    auto* inside = new ProbeWidget(&window);
    window.setThemeMode(BaseWindow::DarkMode);
    EXPECT_TRUE(inside->theme() == ThemeControl::instance()->colorTheme(ThemeControl::Dark));
    EXPECT_TRUE(ThemeControl::instance()->colorTheme(inside) ==
                ThemeControl::instance()->colorTheme(ThemeControl::Dark));
    EXPECT_GE(inside->themeChanges, 1);
    EXPECT_DOUBLE_EQ(inside->ratio(), window.PixelRatio());
    EXPECT_TRUE(ThemeControl::instance()->colorTheme(nullptr) ==
                ThemeControl::instance()->currentColorTheme());
}

TEST(BaseWidget, FontChangesReachEveryControl)
{
    ThemeGuard guard;
    const QFont before = ThemeControl::instance()->currentFont();
    ProbeWidget loose;
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(17);
    ThemeControl::instance()->setFont(font);
    EXPECT_EQ(loose.font().family(), QStringLiteral("DejaVu Serif"));
    ThemeControl::instance()->setFont(before);
}

TEST(ButtonInteraction, BlendAndDurations)
{
    const QColor a(0, 0, 0, 0);
    const QColor b(255, 255, 255, 255);
    EXPECT_EQ(Internal::ButtonInteraction::blendColor(a, b, 1.5), b);
    EXPECT_EQ(Internal::ButtonInteraction::blendColor(a, b, -1), a);
    EXPECT_EQ(Internal::ButtonInteraction::blendColor(a, b, std::nan("")), a);
    const QColor half = Internal::ButtonInteraction::blendColor(a, b, 0.5);
    EXPECT_NEAR(half.alphaF(), 0.5, 0.003);
    EXPECT_NEAR(half.redF(), 0.5, 0.003);
    const struct
    {
        double from;
        double to;
        int ms;
    } rows[] = {{1, 2, 80}, {2, 1, 100}, {0, 1, 120}, {1, 0, 120}, {0, 1.5, 80}};
    for (const auto& row : rows) {
        EXPECT_EQ(Internal::ButtonInteraction::transitionDuration(row.from, row.to), row.ms)
            << row.from << row.to;
    }
}

TEST(HalfRoundedRectPath, RadiusIsLimitedAndZeroIsPlain)
{
    const QRectF r(0, 0, 100, 20);
    QPainterPath plain;
    plain.addRect(r);
    EXPECT_EQ(halfRoundedRectPath(r, 0, true), plain);
    const QPainterPath right = halfRoundedRectPath(r, 50, true);
    EXPECT_EQ(right.boundingRect(), r);
    // Radius limited to 10: the top-left corner is square, the top-right one is cut.
    EXPECT_TRUE(right.contains(QPointF(0.5, 0.5)));
    EXPECT_FALSE(right.contains(QPointF(99.5, 0.5)));
    const QPainterPath left = halfRoundedRectPath(r, 50, false);
    EXPECT_FALSE(left.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(left.contains(QPointF(99.5, 0.5)));
}
