#include "widget2/BaseWindow.h"
#include "widget2/ThemeControl.h"
#include "widget2/WindowTitleBar.h"
#include "widget2/WindowTitleBarButtonGroup.h"
#include "widget2/WindowTitleButton.h"

#include "ScreenRatio.h"
#include "support/LogCapture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace JuxWidget2;

TEST(WindowTitleBarButtonGroup, SizeFollowsTheVisibleButtons)
{
    ScreenRatio ratio;
    WindowTitleBarButtonGroup group;
    EXPECT_EQ(group.objectName(), QStringLiteral("windowTitleBarButtonGroup"));
    EXPECT_EQ(group.controlButton(), 15);
    EXPECT_EQ(group.size(), QSize(128, 32));
    const struct
    {
        int flags;
        QSize size;
    } rows[] = {{12, QSize(64, 32)}, {8, QSize(32, 32)}, {0, QSize(0, 32)}, {31, QSize(128, 32)}};
    for (const auto& row : rows) {
        group.setControlButton(row.flags);
        EXPECT_EQ(group.size(), row.size) << row.flags;
    }
    velmo::test::LogCapture log;
    group.setButtonHeight(0);
    EXPECT_TRUE(
        log.contains(QStringLiteral("[WindowTitleBarButtonGroup::setButtonHeight] Invalid button height")));
    group.setButtonHeight(40);
    EXPECT_EQ(group.size(), QSize(160, 40));
}

TEST(WindowTitleBarButtonGroup, HitRegions)
{
    ScreenRatio ratio;
    WindowTitleBarButtonGroup group;
    EXPECT_EQ(group.hitRegionAt(QPoint(70, 10)), WindowTitleBarButtonGroup::HitMaximizeButton);
    EXPECT_EQ(group.hitRegionAt(QPoint(5, 10)), WindowTitleBarButtonGroup::HitButton);
    EXPECT_EQ(group.hitRegionAt(QPoint(500, 10)), WindowTitleBarButtonGroup::HitNone);
    group.setEnabled(false);
    EXPECT_EQ(group.hitRegionAt(QPoint(70, 10)), WindowTitleBarButtonGroup::HitNone);
}

TEST(WindowTitleBar, CloseButtonCannotBeHidden)
{
    WindowTitleBar bar;
    QList<int> flags;
    QObject::connect(&bar, &WindowTitleBar::sigControlButtonChanged, [&](int32_t f) { flags << f; });
    bar.setControlButton(0);
    EXPECT_EQ(bar.controlButton(), 8);
    bar.setMaximizeButtonVisible(true);
    EXPECT_EQ(bar.controlButton(), 12);
    EXPECT_TRUE(bar.isMaximizeButtonVisible());
    EXPECT_FALSE(bar.isMinimizeButtonVisible());
    ASSERT_FALSE(flags.isEmpty());
    for (int f : flags) {
        EXPECT_EQ(f & 8, 8);
    }
}

TEST(WindowTitleBar, TitleIsElidedWithTheFullTitleAsTooltip)
{
    ScreenRatio ratio;
    WindowTitleBar bar;
    bar.resize(400, bar.sizeHint().height());
    bar.show();
    bar.setTitle(QStringLiteral("Short"));
    EXPECT_EQ(bar.titleLabel()->text(), QStringLiteral("Short"));
    EXPECT_TRUE(bar.titleLabel()->toolTip().isEmpty());
    const QString longTitle(200, QLatin1Char('W'));
    bar.setTitle(longTitle);
    EXPECT_NE(bar.titleLabel()->text(), longTitle);
    EXPECT_TRUE(bar.titleLabel()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(bar.titleLabel()->toolTip(), longTitle);
}

TEST(WindowTitleBar, CentreRangeByWidthAndButtons)
{
    const struct
    {
        int width;
        int buttons;
        QRect centre;
    } rows[] = {{400, 15, QRect(128, 0, 144, 32)},
                {200, 15, QRect(100, 0, 0, 32)},
                // A close button alone leaves the title all but its own width on both sides.
                {380, 8, QRect(32, 0, 316, 32)},
                {400, 12, QRect(64, 0, 272, 32)}};
    ScreenRatio ratio;
    for (const auto& row : rows) {
        WindowTitleBar bar;
        bar.setControlButton(row.buttons);
        bar.resize(row.width, 32);
        bar.show();
        bar.setTitle(QStringLiteral("T"));
        EXPECT_EQ(bar.titleLabel()->geometry(), row.centre) << row.width;
    }
}

TEST(WindowTitleBar, OverlayKeepsDefaultCaptionColoursAndDrawsNoBackground)
{
    ThemeControl::instance()->setAccentColor(Qt::red);
    WindowTitleBar bar;
    bar.setAppearance(WindowTitleBar::OverlayOnDark);
    EXPECT_TRUE(bar.controlTheme() == Internal::defaultDarkTheme());
    EXPECT_EQ(bar.titleLabel()->palette().color(QPalette::Active, QPalette::WindowText),
              Internal::defaultDarkTheme().textPrimary);
    bar.resize(300, 32);
    bar.setDividerVisible(false);
    bar.setAttribute(Qt::WA_TranslucentBackground);
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5).alpha(), 0);
    bar.setAppearance(WindowTitleBar::Standard);
    EXPECT_EQ(bar.grab().toImage().pixelColor(5, 5), ThemeControl::instance()->currentColorTheme().surface);
    ThemeControl::instance()->setAccentColor(QColor(0x04, 0x85, 0xF7));
}

TEST(WindowTitleBar, CentreWidgetReplacesTheTitle)
{
    ScreenRatio ratio;
    WindowTitleBar bar;
    bar.resize(400, 32);
    bar.show();
    velmo::test::LogCapture log;
    bar.setCenterWidget(&bar);
    EXPECT_TRUE(
        log.contains(QStringLiteral("[WindowTitleBar::setCenterWidget] Invalid center widget hierarchy")));
    auto* widget = new QLabel(QStringLiteral("centre"));
    widget->setFixedSize(60, 20);
    bar.setCenterWidget(widget);
    EXPECT_EQ(widget->parentWidget(), &bar);
    EXPECT_TRUE(bar.titleLabel()->isHidden());
    EXPECT_EQ(widget->geometry(), QRect(170, 6, 60, 20));
    delete widget;
    EXPECT_EQ(bar.centerWidget(), nullptr);
    EXPECT_FALSE(bar.titleLabel()->isHidden());
}

TEST(WindowTitleButton, CloseButtonColoursAndGlyphs)
{
    WindowTitleBarButtonGroup group;
    group.show();
    WindowTitleButton* close = group.closeButton();
    const SemanticTheme& theme = ThemeControl::instance()->colorTheme(close);
    close->setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_EQ(close->grab().toImage().pixelColor(1, 1), theme.danger);
    close->setDown(true);
    EXPECT_EQ(close->grab().toImage().pixelColor(1, 1), theme.dangerHover);
    EXPECT_EQ(group.maximizeButton()->glyph(), QChar(0xE6C7));
    group.maximizeButton()->setMaximized(true);
    EXPECT_EQ(group.maximizeButton()->glyph(), QChar(0xE6C5));
    EXPECT_EQ(group.topmostButton()->glyph(), QChar(0xE6C4));
}
