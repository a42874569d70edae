// The panels of the selection's bars: what each choice stores and shows, and the one-time
// multi-window guide of the info bar.
#include "ShotBarSettings.h"

#include "notification/JuxFeatureGuidePanel.h"
#include "screenshot/FloatPanelShadow.h"
#include "screenshot/FloatRectInfo.h"
#include "screenshot/ShotInfoBar.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"
#include "widget/ButtonWithFloatPanel.h"
#include "widget/ColorRadioButton.h"
#include "widget/JuxSlider.h"
#include "widget/JuxSliderSwitch.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using velmo::test::ShotBarSettings;

namespace {

class ShotInfoPanels : public ::testing::Test
{
protected:
    void SetUp() override { LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data"))); }
    velmo::test::StoreFolder storeDir;
    ShotBarSettings& settings = ShotBarSettings::reset();
};

struct RectInfoCase
{
    const char* name;
    int items;
    int unit;
    // What the user does on the panel.
    enum Action
    {
        PositionOff,
        PositionOn,
        UnitOff,
        UnitOn,
        ChooseDp,
        ChoosePx,
    } action;
    int expectedItems;
    int expectedUnit;
    bool unitChoiceShown;
    QString expectedText; // for (10, 20) 300 x 200 on a screen of ratio 1
};

TEST_F(ShotInfoPanels, SizePanelStoresEachChoiceAndTheTextFollows)
{
    const RectInfoCase cases[] = {
        {"position off keeps size and unit", 7, 0, RectInfoCase::PositionOff, 6, 0, true,
         QStringLiteral("300 \u00D7 200  px")},
        {"position on adds only bit 1", 6, 0, RectInfoCase::PositionOn, 7, 0, true,
         QStringLiteral("10,20  300 \u00D7 200  px")},
        {"unit off hides the unit choice", 7, 0, RectInfoCase::UnitOff, 3, 0, false,
         QStringLiteral("10,20  300 \u00D7 200 ")},
        {"unit on shows it again", 3, 1, RectInfoCase::UnitOn, 7, 1, true,
         QStringLiteral("10,20  300 \u00D7 200  dp")},
        {"dp chosen", 7, 0, RectInfoCase::ChooseDp, 7, 1, true, QStringLiteral("10,20  300 \u00D7 200  dp")},
        {"px chosen", 7, 1, RectInfoCase::ChoosePx, 7, 0, true, QStringLiteral("10,20  300 \u00D7 200  px")},
    };
    for (const RectInfoCase& c : cases) {
        settings.sizeDisplayItems = c.items;
        settings.sizeUnit = c.unit;
        ShotInfoBar bar;
        bar.setShotRect(QRect(10, 20, 300, 200), true);
        FloatRectInfo* panel = bar.rectInfoPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(bar.sizeButton()->panel(), panel) << c.name;
        EXPECT_EQ(panel->positionSwitch()->isChecked(), bool(c.items & 1)) << c.name;
        EXPECT_EQ(panel->unitSwitch()->isChecked(), bool(c.items & 4)) << c.name;
        EXPECT_EQ(panel->dpButton()->isChecked(), c.unit != 0) << c.name;
        QSignalSpy updated(panel, &FloatRectInfo::sigRectInfoParamsUpdated);
        switch (c.action) {
        case RectInfoCase::PositionOff:
        case RectInfoCase::PositionOn:
            panel->positionSwitch()->click();
            break;
        case RectInfoCase::UnitOff:
        case RectInfoCase::UnitOn:
            panel->unitSwitch()->click();
            break;
        case RectInfoCase::ChooseDp:
            panel->dpButton()->click();
            break;
        case RectInfoCase::ChoosePx:
            panel->pxButton()->click();
            break;
        }
        EXPECT_EQ(updated.count(), 1) << c.name;
        EXPECT_EQ(settings.sizeDisplayItems, c.expectedItems) << c.name;
        EXPECT_EQ(settings.sizeUnit, c.expectedUnit) << c.name;
        EXPECT_EQ(panel->dpButton()->isHidden(), !c.unitChoiceShown) << c.name;
        if (settings.sizeUnit == 0) {
            EXPECT_EQ(bar.sizeText(), c.expectedText) << c.name;
        } else {
            EXPECT_TRUE(bar.sizeText().endsWith(QStringLiteral(" dp"))) << c.name;
        }
    }
}

// The size panel is made by the first hover over its button, not with the bar, and opens on
// that hover where the area is chosen.
TEST_F(ShotInfoPanels, SizePanelIsMadeByTheFirstHoverAndOpensOnIt)
{
    const struct
    {
        const char* name;
        bool areaChosen;
    } cases[] = {{"area chosen", true}, {"no area yet", false}};
    for (const auto& c : cases) {
        ShotInfoBar bar;
        bar.setShotRect(QRect(10, 20, 300, 200), c.areaChosen);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar)) << c.name;
        EXPECT_EQ(bar.sizeButton()->panel(), nullptr) << c.name;
        const QPointF at(bar.sizeButton()->rect().center());
        QEnterEvent enter(at, at, bar.sizeButton()->mapToGlobal(at.toPoint()));
        QCoreApplication::sendEvent(bar.sizeButton(), &enter);
        FloatPanel* panel = bar.sizeButton()->panel();
        ASSERT_NE(panel, nullptr) << c.name;
        EXPECT_EQ(panel, bar.rectInfoPanel()) << c.name;
        EXPECT_EQ(panel->displayEnable(), c.areaChosen) << c.name;
        if (c.areaChosen) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); })) << c.name;
        } else {
            QCoreApplication::processEvents();
            EXPECT_FALSE(panel->isVisible()) << c.name;
            bar.setShotRect(QRect(10, 20, 300, 200), true);
            EXPECT_TRUE(panel->displayEnable()) << c.name;
        }
    }
}

TEST_F(ShotInfoPanels, SizePanelOpensOnlyOnceTheAreaIsChosen)
{
    ShotInfoBar bar;
    EXPECT_FALSE(bar.rectInfoPanel()->displayEnable());
    bar.setShotRect(QRect(0, 0, 10, 10), true);
    EXPECT_TRUE(bar.rectInfoPanel()->displayEnable());
    bar.setShotRect(QRect(0, 0, 10, 10), false);
    EXPECT_FALSE(bar.rectInfoPanel()->displayEnable());
    // The button's look follows the panel.
    emit bar.rectInfoPanel()->sigVisibleChanged(true);
    EXPECT_TRUE(bar.sizeButton()->property("panelVisible").toBool());
    emit bar.rectInfoPanel()->sigVisibleChanged(false);
    EXPECT_FALSE(bar.sizeButton()->property("panelVisible").toBool());
}

struct ShadowCase
{
    const char* name;
    int modules;
    bool shadowChecked;
    bool borderChecked;
    double shownStrength;
    double moveTo;
    double blurAfter;
    double borderAfter;
    int updates;
};

TEST_F(ShotInfoPanels, ShadowStrengthGoesToTheCheckedModuleOnly)
{
    const ShadowCase cases[] = {
        {"shadow", 1, true, false, 5, 12, 12, 9, 1},
        {"border", 2, false, true, 9, 30, 5, 30, 1},
        {"neither: nothing stored", 0, false, false, 1, 20, 5, 9, 0},
    };
    for (const ShadowCase& c : cases) {
        settings = ShotBarSettings();
        settings.modules = c.modules;
        settings.blurStrength = 5;
        settings.borderStrength = 9;
        FloatPanelShadow panel;
        EXPECT_EQ(panel.shadowButton()->isChecked(), c.shadowChecked) << c.name;
        EXPECT_EQ(panel.borderButton()->isChecked(), c.borderChecked) << c.name;
        if (c.shadowChecked || c.borderChecked) {
            EXPECT_EQ(panel.sliderRow().slider->value(), c.shownStrength) << c.name;
            EXPECT_EQ(panel.sliderRow().valueLabel->text(), QString::number(int(c.shownStrength))) << c.name;
        }
        QSignalSpy updated(&panel, &FloatPanelShadow::sigShadowParamsUpdated);
        panel.sliderRow().slider->setValueFloat(c.moveTo);
        EXPECT_EQ(settings.blurStrength, c.blurAfter) << c.name;
        EXPECT_EQ(settings.borderStrength, c.borderAfter) << c.name;
        EXPECT_EQ(updated.count(), c.updates) << c.name;
        EXPECT_EQ(settings.modules, c.modules) << c.name;
    }
}

TEST_F(ShotInfoPanels, ShadowModuleColourAndEveryShotAreStored)
{
    settings.blurStrength = 5;
    settings.borderStrength = 9;
    FloatPanelShadow panel;
    QSignalSpy updated(&panel, &FloatPanelShadow::sigShadowParamsUpdated);
    panel.borderButton()->setChecked(true);
    EXPECT_EQ(settings.modules, 2);
    EXPECT_EQ(panel.sliderRow().slider->value(), 9.0);
    // Showing the border's strength is not a change of it.
    EXPECT_EQ(settings.blurStrength, 5.0);
    panel.shadowButton()->setChecked(true);
    EXPECT_EQ(settings.modules, 1);
    EXPECT_EQ(panel.sliderRow().slider->value(), 5.0);
    emit panel.borderButton()->sigColorChanged(QColor(Qt::red));
    EXPECT_EQ(settings.borderColor, QColor(Qt::red));
    EXPECT_EQ(settings.blurColor, QColor(Qt::gray));
    panel.keepSettingsBox()->setChecked(true);
    EXPECT_TRUE(settings.everyShot);
    EXPECT_GE(updated.count(), 4);
}

TEST_F(ShotInfoPanels, MultiWindowGuideIsShownUntilClosedOnce)
{
    const QString key = QLatin1String(ShotInfoBar::kGuideDismissedKey);
    {
        ShotInfoBar bar;
        bar.showMultiWindowGuide();
        EXPECT_EQ(bar.guidePanel(), nullptr) << "no guide while the area buttons are hidden";
        bar.setCaptureAreaButtonsVisible(true);
        bar.show();
        bar.showMultiWindowGuide();
        ASSERT_NE(bar.guidePanel(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&bar] { return bar.guidePanel()->isVisible(); }, 2000));
        EXPECT_FALSE(LocalStorage.get(key, false).toBool());
        bar.guidePanel()->dismiss();
        ASSERT_TRUE(QTest::qWaitFor([&bar] { return !bar.guidePanel()->isVisible(); }, 2000));
        EXPECT_TRUE(LocalStorage.get(key, false).toBool());
    }
    ShotInfoBar next;
    next.setCaptureAreaButtonsVisible(true);
    next.show();
    next.showMultiWindowGuide();
    EXPECT_EQ(next.guidePanel(), nullptr);
}

TEST_F(ShotInfoPanels, AddingAnAreaClosesTheGuideForGood)
{
    ShotInfoBar bar;
    bar.setCaptureAreaButtonsVisible(true);
    bar.show();
    bar.showMultiWindowGuide();
    ASSERT_NE(bar.guidePanel(), nullptr);
    QSignalSpy add(&bar, &ShotInfoBar::sigAddCaptureArea);
    bar.addAreaButton()->click();
    EXPECT_EQ(add.count(), 1);
    EXPECT_TRUE(LocalStorage.get(QLatin1String(ShotInfoBar::kGuideDismissedKey), false).toBool());
}

} // namespace
