#include "style/JuxStyleTheme.h"

#include "style/FontUtils.h"
#include "support/fakes/FakeWindowStateService.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct TokenRow
{
    QString name;
    QString light;
    QString dark;
};

// The colour tokens of both modes, as the design defines them.
const TokenRow kTokens[] = {
    {QStringLiteral("accent/accent-foreground"), QStringLiteral("#fcfcfc"), QStringLiteral("#fcfcfc")},
    {QStringLiteral("background/background"), QStringLiteral("#f5f5f5"), QStringLiteral("#060607")},
    {QStringLiteral("background/background-inverse"), QStringLiteral("#18181b"), QStringLiteral("#fcfcfc")},
    {QStringLiteral("foreground/foreground"), QStringLiteral("#18181b"), QStringLiteral("#fcfcfc")},
    {QStringLiteral("foreground/muted"), QStringLiteral("#71717a"), QStringLiteral("#a1a1aa")},
    {QStringLiteral("surface/surface"), QStringLiteral("#ffffff"), QStringLiteral("#18181b")},
    {QStringLiteral("backdrop"), QStringLiteral("rgba(0, 0, 0, 127)"), QStringLiteral("rgba(0, 0, 0, 127)")},
    {QStringLiteral("surface/surface-secondary"), QStringLiteral("#efefef"), QStringLiteral("#232326")},
    {QStringLiteral("surface/surface-tertiary"), QStringLiteral("#eaeaea"), QStringLiteral("#27272a")},
    {QStringLiteral("surface/surface-quaternary"), QStringLiteral("#dadadb"), QStringLiteral("#323235")},
    {QStringLiteral("divider"), QStringLiteral("#e4e4e7"), QStringLiteral("#27272a")},
    {QStringLiteral("accent/accent"), QStringLiteral("#0485f7"), QStringLiteral("#0485f7")},
    {QStringLiteral("accent/accent-hover"), QStringLiteral("#3592f9"), QStringLiteral("#3592f9")},
    {QStringLiteral("accent/accent-soft"), QStringLiteral("rgba(4, 133, 247, 38)"),
     QStringLiteral("rgba(4, 133, 247, 38)")},
    {QStringLiteral("accent/accent-soft-hover"), QStringLiteral("rgba(4, 133, 247, 51)"),
     QStringLiteral("rgba(4, 133, 247, 51)")},
    {QStringLiteral("border"), QStringLiteral("rgba(0, 0, 0, 0)"), QStringLiteral("rgba(255, 255, 255, 0)")},
    {QStringLiteral("default/default-foreground"), QStringLiteral("#18181b"), QStringLiteral("#fcfcfc")},
    {QStringLiteral("default/default-hover"), QStringLiteral("rgba(235, 235, 236, 204)"),
     QStringLiteral("rgba(39, 39, 42, 204)")},
    {QStringLiteral("default/default"), QStringLiteral("#ebebec"), QStringLiteral("#27272a")},
    {QStringLiteral("success/success-hover"), QStringLiteral("#21b55d"), QStringLiteral("#21b55d")},
    {QStringLiteral("success/success"), QStringLiteral("#17c964"), QStringLiteral("#17c964")},
    {QStringLiteral("success/success-foreground"), QStringLiteral("#fcfcfc"), QStringLiteral("#fcfcfc")},
    {QStringLiteral("warning/warning-foreground"), QStringLiteral("#fcfcfc"), QStringLiteral("#fcfcfc")},
    {QStringLiteral("warning/warning-hover"), QStringLiteral("#dc952a"), QStringLiteral("#dea54c")},
    {QStringLiteral("warning/warning"), QStringLiteral("#f5a524"), QStringLiteral("#f7b750")},
    {QStringLiteral("danger/danger-foreground"), QStringLiteral("#fcfcfc"), QStringLiteral("#fcfcfc")},
    {QStringLiteral("danger/danger-hover"), QStringLiteral("#ff5551"), QStringLiteral("#e15451")},
    {QStringLiteral("danger/danger"), QStringLiteral("#ff383c"), QStringLiteral("#db3b3e")},
    {QStringLiteral("background/background-secondary"), QStringLiteral("#ebebeb"), QStringLiteral("#0c0c0e")},
    {QStringLiteral("background/background-tertiary"), QStringLiteral("#e1e1e1"), QStringLiteral("#131316")},
    {QStringLiteral("shadow-inner"), QStringLiteral("rgba(0, 0, 0, 76)"),
     QStringLiteral("rgba(255, 255, 255, 76)")},
    {QStringLiteral("surface/transparent"), QStringLiteral("rgba(255, 255, 255, 0)"),
     QStringLiteral("rgba(0, 0, 0, 0)")},
    {QStringLiteral("shadow-scroll"), QStringLiteral("#ffffff"), QStringLiteral("#18181b")},
    {QStringLiteral("shadow-scroll-blur"), QStringLiteral("rgba(255, 255, 255, 178)"),
     QStringLiteral("rgba(24, 24, 27, 178)")},
    {QStringLiteral("segment"), QStringLiteral("#ffffff"), QStringLiteral("rgba(230, 235, 255, 40)")},
    {QStringLiteral("foreground/segment"), QStringLiteral("#18181b"), QStringLiteral("#fcfcfc")},
    {QStringLiteral("form-field/bg"), QStringLiteral("#ffffff"), QStringLiteral("#27272a")},
    {QStringLiteral("form-field/bg-hover"), QStringLiteral("rgba(249, 249, 249, 234)"),
     QStringLiteral("#333333")},
    {QStringLiteral("form-field/bg-focus"), QStringLiteral("#ffffff"), QStringLiteral("#27272a")},
    {QStringLiteral("form-field/border-hover"), QStringLiteral("rgba(193, 193, 193, 0)"),
     QStringLiteral("rgba(70, 70, 70, 0)")},
    {QStringLiteral("form-field/shadow"), QStringLiteral("rgba(0, 0, 0, 10)"),
     QStringLiteral("rgba(255, 255, 255, 0)")},
    {QStringLiteral("success/success-soft"), QStringLiteral("rgba(23, 201, 100, 38)"),
     QStringLiteral("rgba(23, 201, 100, 38)")},
    {QStringLiteral("success/success-soft-hover"), QStringLiteral("rgba(23, 201, 100, 51)"),
     QStringLiteral("rgba(23, 201, 100, 51)")},
    {QStringLiteral("success/success-soft-foreground"), QStringLiteral("#17c964"), QStringLiteral("#17c964")},
    {QStringLiteral("warning/warning-soft"), QStringLiteral("rgba(245, 165, 36, 38)"),
     QStringLiteral("rgba(247, 183, 80, 38)")},
    {QStringLiteral("warning/warning-soft-hover"), QStringLiteral("rgba(220, 149, 42, 51)"),
     QStringLiteral("rgba(222, 165, 76, 51)")},
    {QStringLiteral("danger/danger-soft"), QStringLiteral("rgba(255, 56, 60, 38)"),
     QStringLiteral("rgba(219, 59, 62, 38)")},
    {QStringLiteral("danger/danger-soft-hover"), QStringLiteral("rgba(255, 85, 81, 51)"),
     QStringLiteral("rgba(225, 84, 81, 51)")},
    {QStringLiteral("overlay"), QStringLiteral("#ffffff"), QStringLiteral("#222326")},
    {QStringLiteral("foreground/overlay"), QStringLiteral("#18181b"), QStringLiteral("#fcfcfc")},
    {QStringLiteral("form-field/shadow-2"), QStringLiteral("rgba(0, 0, 0, 15)"),
     QStringLiteral("rgba(255, 255, 255, 0)")},
    {QStringLiteral("surface/on-surface"), QStringLiteral("#ededed"), QStringLiteral("#252528")},
    {QStringLiteral("surface/on-surface-hover"), QStringLiteral("#e7e7e8"), QStringLiteral("#29292c")},
    {QStringLiteral("surface/on-surface-focus"), QStringLiteral("#ededed"), QStringLiteral("#252528")},
    {QStringLiteral("background/background-quaternary"), QStringLiteral("#d2d2d3"),
     QStringLiteral("#1f1f22")},
};

// The older variables of both modes right after construction.
const TokenRow kLegacy[] = {
    {QStringLiteral("ColorMain"), QStringLiteral("#3388ff"), QStringLiteral("#3388ff")},
    {QStringLiteral("ColorBg0"), QStringLiteral("#ffffff"), QStringLiteral("#1b1b1b")},
    {QStringLiteral("ColorBg0Transparent"), QStringLiteral("rgba(255, 255, 255, 0.9)"),
     QStringLiteral("rgba(27, 27, 27, 0.9)")},
    {QStringLiteral("ColorBg1"), QStringLiteral("#f3f3f3"), QStringLiteral("#111111")},
    {QStringLiteral("ColorBg1Border"), QStringLiteral("#dddddd"), QStringLiteral("#3c3c3c")},
    {QStringLiteral("ColorBg2"), QStringLiteral("#ffffff"), QStringLiteral("#262626")},
    {QStringLiteral("ColorBg2Border"), QStringLiteral("#ebebeb"), QStringLiteral("#353535")},
    {QStringLiteral("ColorBg3"), QStringLiteral("#ffffff"), QStringLiteral("#373737")},
    {QStringLiteral("ColorBg3Border"), QStringLiteral("#dddddd"), QStringLiteral("#3c3c3c")},
    {QStringLiteral("ColorBg3Hover"), QStringLiteral("#f0f0f0"), QStringLiteral("#505050")},
    {QStringLiteral("ColorBg3Press"), QStringLiteral("#dddddd"), QStringLiteral("#262626")},
    {QStringLiteral("ColorFg0"), QStringLiteral("#111111"), QStringLiteral("#ffffff")},
    {QStringLiteral("ColorFgIcon"), QStringLiteral("#424242"), QStringLiteral("#e4e4e4")},
    {QStringLiteral("ColorScroll"), QStringLiteral("#888a8b"), QStringLiteral("#888a8b")},
    {QStringLiteral("ColorDisable"), QStringLiteral("#8a8a8a"), QStringLiteral("#8a8a8a")},
    {QStringLiteral("ColorDisableBorder"), QStringLiteral("#e0e0e0"), QStringLiteral("#474747")},
    {QStringLiteral("ColorDisableBack"), QStringLiteral("#f5f5f5"), QStringLiteral("#363636")},
    {QStringLiteral("ColorSuccess"), QStringLiteral("#4caf50"), QStringLiteral("#4caf50")},
    {QStringLiteral("ColorWarning"), QStringLiteral("#e67d0e"), QStringLiteral("#e67d0e")},
    {QStringLiteral("ColorFailed"), QStringLiteral("#eb3b3b"), QStringLiteral("#eb3b3b")},
    {QStringLiteral("ColorMainFg"), QStringLiteral("#ffffff"), QStringLiteral("#ffffff")},
    // The shades of the dark main colour #3388ff, lighter(110) and darker(110).
    {QStringLiteral("ColorMainHover"), QColor(0x33, 0x88, 0xff).lighter(110).name(),
     QColor(0x33, 0x88, 0xff).lighter(110).name()},
    {QStringLiteral("ColorMainPress"), QColor(0x33, 0x88, 0xff).darker(110).name(),
     QColor(0x33, 0x88, 0xff).darker(110).name()},
};

} // namespace

// Every variable in both modes, straight from the design's tables.
TEST(ThemeVariables, BothModesMatchTheDesignTables)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    for (const auto& table : {std::make_pair(std::begin(kTokens), std::end(kTokens)),
                              std::make_pair(std::begin(kLegacy), std::end(kLegacy))}) {
        for (auto row = table.first; row != table.second; ++row) {
            theme->setThemeMode(JuxStyleTheme::Light);
            EXPECT_EQ(theme->getVar(row->name), row->light) << "light " << row->name.toStdString();
            const QColor light(row->light);
            EXPECT_EQ(theme->getColor(row->name), light) << "light " << row->name.toStdString();
            theme->setThemeMode(JuxStyleTheme::Dark);
            EXPECT_EQ(theme->getVar(row->name), row->dark) << "dark " << row->name.toStdString();
            EXPECT_EQ(theme->getColor(row->name), QColor(row->dark)) << "dark " << row->name.toStdString();
        }
    }
    EXPECT_EQ(std::size(kTokens), 55u);
}

TEST(ThemeMode, NewThemeIsDarkAndOneSwitchEmitsOnce)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    QSignalSpy spy(theme, &JuxStyleTheme::sigThemeChanged);
    EXPECT_EQ(theme->mode(), JuxStyleTheme::Dark);
    EXPECT_EQ(theme->getColor(QStringLiteral("surface/surface")), QColor(0x18, 0x18, 0x1b));
    theme->setThemeMode(JuxStyleTheme::Light);
    EXPECT_EQ(theme->getColor(QStringLiteral("surface/surface")), QColor(Qt::white));
    EXPECT_EQ(spy.count(), 1);
    theme->setThemeMode(JuxStyleTheme::Light);
    EXPECT_EQ(spy.count(), 1);
}

TEST(ThemeMode, ValueTwoLooksUpTheDarkTableButGivesALightTitleBar)
{
    velmo::test::FakeWindowStateService fake;
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    theme->setThemeMode(static_cast<JuxStyleTheme::ThemeMode>(2));
    EXPECT_EQ(theme->getVar(QStringLiteral("ColorBg0")), QStringLiteral("#1b1b1b"));
    QWidget window;
    fake.setDarkTitleBar(window.winId(), true);
    theme->setWindowTitleStyle(&window);
    EXPECT_FALSE(fake.state(window.winId()).darkTitleBar);
    theme->setThemeMode(JuxStyleTheme::Dark);
    theme->setWindowTitleStyle(&window);
    EXPECT_TRUE(fake.state(window.winId()).darkTitleBar);

    QSignalSpy spy(theme, &JuxStyleTheme::sigThemeChanged);
    theme->setThemeMode(static_cast<JuxStyleTheme::ThemeMode>(2));
    spy.clear();
    theme->setLightMainColor(QColor(Qt::red));
    theme->setDarkMainColor(QColor(Qt::green));
    EXPECT_EQ(spy.count(), 0);
}

TEST(ThemeLookup, FunctionalColoursAndUnknownNames)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    EXPECT_EQ(theme->getVar(QStringLiteral("backdrop")), QStringLiteral("rgba(0, 0, 0, 127)"));
    EXPECT_FALSE(theme->getColor(QStringLiteral("backdrop")).isValid());
    EXPECT_FALSE(theme->getColor(QStringLiteral("ColorBg0Transparent")).isValid());

    // An unknown name enters the current table empty: var() then loses it in that mode only.
    EXPECT_FALSE(theme->getColor(QStringLiteral("no/such-token")).isValid());
    EXPECT_EQ(theme->getVar(QStringLiteral("no/such-token")), QString());
    const QString sheet = QStringLiteral("color: var(no/such-token);");
    EXPECT_EQ(theme->handleQss(sheet, 1.0), QStringLiteral("color: ;"));
    theme->setThemeMode(JuxStyleTheme::Light);
    EXPECT_EQ(theme->handleQss(sheet, 1.0), sheet);
}

TEST(ThemeFont, MainFontIsTheQuotedDefaultFamily)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const QString quoted = QLatin1Char('"') + GetDefaultFontFamily() + QLatin1Char('"');
    EXPECT_EQ(theme->getVar(QStringLiteral("FontMain")), quoted);
    EXPECT_EQ(theme->getMainFont().family(), quoted);

    QSignalSpy spy(theme, &JuxStyleTheme::sigThemeChanged);
    theme->setMainFont(QStringLiteral("Arial"));
    EXPECT_EQ(spy.count(), 1);
    theme->setMainFont(QStringLiteral("Arial"));
    EXPECT_EQ(spy.count(), 1);
    theme->setThemeMode(JuxStyleTheme::Light);
    EXPECT_EQ(theme->getVar(QStringLiteral("FontMain")), QStringLiteral("\"Arial\""));
    theme->setMainFont(QStringLiteral("\"Noto Sans"));
    EXPECT_EQ(theme->getVar(QStringLiteral("FontMain")), QStringLiteral("\"Noto Sans"));
}

TEST(ThemeMainColor, SettersDeriveShadesAndSignalOnlyForTheCurrentMode)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    QSignalSpy spy(theme, &JuxStyleTheme::sigThemeChanged);
    theme->setLightMainColor(QColor(0x33, 0x88, 0xff));
    EXPECT_EQ(spy.count(), 0);

    // Dark mode: the light colour changes, the shades stay those of the dark main colour.
    const QString darkHover = theme->getVar(QStringLiteral("ColorMainHover"));
    theme->setLightMainColor(QColor(Qt::red));
    EXPECT_EQ(spy.count(), 0);
    theme->setThemeMode(JuxStyleTheme::Light);
    spy.clear();
    EXPECT_EQ(theme->getVar(QStringLiteral("ColorMain")), QStringLiteral("#ff0000"));
    EXPECT_EQ(theme->getVar(QStringLiteral("ColorMainHover")), darkHover);

    theme->setLightMainColor(QColor(Qt::green));
    EXPECT_EQ(spy.count(), 1);
    const QString hover = QColor(Qt::green).lighter(110).name();
    const QString press = QColor(Qt::green).darker(110).name();
    EXPECT_EQ(theme->getVar(QStringLiteral("ColorMainHover")), hover);
    EXPECT_EQ(theme->getVar(QStringLiteral("ColorMainPress")), press);
    EXPECT_EQ(theme->getVar(QStringLiteral("ColorMainFg")), QStringLiteral("#ffffff"));
    theme->setThemeMode(JuxStyleTheme::Dark);
    EXPECT_EQ(theme->getVar(QStringLiteral("ColorMainHover")), hover);
    EXPECT_EQ(theme->getVar(QStringLiteral("ColorMainFg")), QStringLiteral("#ffffff"));
}

TEST(ThemeIconScale, EmitsOnlyOnChange)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    QSignalSpy spy(theme, &JuxStyleTheme::sigThemeChanged);
    theme->setIconSizeScale(1.0);
    EXPECT_EQ(spy.count(), 0);
    theme->setIconSizeScale(1.25);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(theme->iconSizeScale(), 1.25);
}
