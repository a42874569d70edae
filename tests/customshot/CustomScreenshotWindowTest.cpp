// The custom screenshot window: stand-alone defaults and single instance, the preset selector,
// the last screenshot area, adding a preset, what Start asks for, and the window bound to a
// running overlay's view.
#include "CustomShotTestSupport.h"
#include "OverlayTestSupport.h"

#include "notification/JuxMsgBox.h"
#include "pins/ShotRectHistory.h"
#include "screenshot/custom/CustomPresetDialog.h"
#include "screenshot/custom/CustomScreenshot.h"
#include "screenshot/custom/CustomScreenshotContent.h"
#include "screenshot/custom/CustomShotLastParameters.h"
#include "screenshot/custom/PresetShotRects.h"
#include "screenshot/custom/ScreenshotParameters.h"
#include "screenshot/custom/ScreenshotPresetForm.h"
#include "screenshot/custom/ScreenshotPresetSelect.h"
#include "support/StoreFolder.h"
#include "widget2/DropdownItem.h"
#include "widget2/NumberInput.h"
#include "widget2/PushButton.h"
#include "widget2/SingleRowInput.h"
#include "widget2/SwitchToggle.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QByteArray areaRecord(const QVariantMap& map)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << map;
    return bytes;
}

PresetShotRect sizedOnly(int w, int h)
{
    PresetShotRect p;
    p.hasSize = true;
    p.size = QSize(w, h);
    return p;
}

class CustomScreenshotStandAlone : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PresetShotRects::ensureRegistered();
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        QFile::remove(CustomShotLastParameters::filePath());
        ShotRectHistory::instance()->clear();
    }
    void TearDown() override
    {
        delete CustomScreenshot::standAloneWindow();
        ShotRectHistory::instance()->clear();
        PresetShotRects::restoreDefaults();
        QFile::remove(CustomShotLastParameters::filePath());
    }
    static ScreenshotParameters* editorOf(CustomScreenshot* w) { return w->content()->parametersEditor(); }
    velmo::test::StoreFolder storeDir;
};

TEST_F(CustomScreenshotStandAlone, FirstOpeningShowsTheDefaultsAndASecondOnlyRaises)
{
    CustomScreenshot::open();
    QPointer<CustomScreenshot> window = CustomScreenshot::standAloneWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Custom Screenshot"));
    const PresetShotRect p = editorOf(window)->parameters();
    EXPECT_TRUE(p.hasSize);
    EXPECT_EQ(p.size, QSize(500, 500));
    EXPECT_FALSE(p.hasPosition);
    EXPECT_EQ(p.delayMs, 0);
    editorOf(window)->widthInput()->setValue(640);
    CustomScreenshot::open();
    EXPECT_EQ(CustomScreenshot::standAloneWindow(), window.data());
    EXPECT_EQ(editorOf(window)->parameters().size.width(), 640);
}

TEST_F(CustomScreenshotStandAlone, TheTitleShowsWhole)
{
    CustomScreenshot::open();
    QPointer<CustomScreenshot> window = CustomScreenshot::standAloneWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    auto* title = window->findChild<QLabel*>(QStringLiteral("windowTitleBarTitleLabel"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), window->windowTitle()) << "shown in " << title->width() << " pixels";
}

TEST_F(CustomScreenshotStandAlone, EscapeClosesWithoutWritingTheFile)
{
    CustomScreenshot::open();
    QPointer<CustomScreenshot> window = CustomScreenshot::standAloneWindow();
    QTest::keyClick(window.data(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_FALSE(CustomScreenshot::standAloneWindow());
    EXPECT_FALSE(QFile::exists(CustomShotLastParameters::filePath()));
}

TEST_F(CustomScreenshotStandAlone, LastParametersAreShownAgain)
{
    PresetShotRect p = sizedOnly(800, 600);
    p.hasPosition = true;
    p.position = QPoint(100, 100);
    p.delayMs = 3000;
    CustomShotLastParameters::write(CustomShotLastParameters::filePath(), p);
    CustomScreenshot::open();
    EXPECT_TRUE(editorOf(CustomScreenshot::standAloneWindow())->parameters().sameValues(p));
}

TEST_F(CustomScreenshotStandAlone, SelectorOffersTheAreaOnlyWithAHistory)
{
    CustomScreenshot::open();
    ScreenshotPresetSelect* select = CustomScreenshot::standAloneWindow()->content()->presetSelect();
    EXPECT_EQ(select->items().first().value, ScreenshotPresetSelect::kAddPresetValue);
    EXPECT_EQ(select->items().size(), 2 + 1 + PresetShotRects::getRects().size());
    delete CustomScreenshot::standAloneWindow();

    ShotRectHistory::instance()->add(areaRecord({{"rect", QRect(1, 2, 30, 40)}}));
    CustomScreenshot::open();
    select = CustomScreenshot::standAloneWindow()->content()->presetSelect();
    EXPECT_EQ(select->items().first().value, ScreenshotPresetSelect::kLastShotAreaValue);
    EXPECT_EQ(select->items().first().text, QStringLiteral("Last Screenshot Area"));
}

TEST_F(CustomScreenshotStandAlone, ChosenPresetStaysShownUntilAnEdit)
{
    PresetShotRects::setRects({sizedOnly(320, 240)});
    CustomScreenshot::open();
    CustomScreenshot* window = CustomScreenshot::standAloneWindow();
    ScreenshotPresetSelect* select = window->content()->presetSelect();
    select->setValue(1);
    EXPECT_EQ(editorOf(window)->parameters().size, QSize(320, 240));
    EXPECT_EQ(select->value(), 1u);
    editorOf(window)->heightInput()->setValue(100);
    EXPECT_EQ(select->value(), 0u);
}

TEST_F(CustomScreenshotStandAlone, AddingOpensTheManagerWithTheDescription)
{
    CustomScreenshot::open();
    CustomScreenshot* window = CustomScreenshot::standAloneWindow();
    PresetShotRect p = sizedOnly(640, 480);
    p.hasPosition = true;
    p.position = QPoint(10, 20);
    editorOf(window)->setParameters(p);
    emit window->content()->presetSelect()->sigAddPresetRequested();
    ASSERT_TRUE(window->presetManager());
    ScreenshotPresetForm* form = window->presetManager()->form();
    EXPECT_EQ(form->mode(), ScreenshotPresetForm::Mode::New);
    EXPECT_EQ(form->descriptionInput()->text(), QStringLiteral("10, 20 - 640 x 480"));
    EXPECT_TRUE(form->titleInput()->text().isEmpty());

    // A created preset reaches the window's selector at once.
    form->titleInput()->setText(QStringLiteral("VGA at 10,20"));
    form->primaryButton()->click();
    EXPECT_EQ(window->presets().last().name, QStringLiteral("VGA at 10,20"));
}

TEST_F(CustomScreenshotStandAlone, AddingWithNothingSetWarns)
{
    CustomScreenshot::open();
    CustomScreenshot* window = CustomScreenshot::standAloneWindow();
    editorOf(window)->sizeSwitch()->setChecked(false);
    bool warned = false;
    customshot_test::answerNextBox(JuxMsgBox::ButtonConfirm, &warned);
    emit window->content()->presetSelect()->sigAddPresetRequested();
    EXPECT_TRUE(warned);
    EXPECT_FALSE(window->presetManager());
}

TEST(CustomScreenshotDescriptions, PresetDescription)
{
    PresetShotRect p = sizedOnly(640, 480);
    EXPECT_EQ(CustomScreenshot::presetDescription(p), QStringLiteral("640 x 480"));
    p.hasPosition = true;
    p.position = QPoint(-5, 20);
    EXPECT_EQ(CustomScreenshot::presetDescription(p), QStringLiteral("-5, 20 - 640 x 480"));
    p.hasSize = false;
    EXPECT_EQ(CustomScreenshot::presetDescription(p), QStringLiteral("-5, 20"));
    p.hasPosition = false;
    EXPECT_EQ(CustomScreenshot::presetDescription(p), QString());
}

TEST(CustomScreenshotAreaRecord, ReadsTheNewestRectangleOnTheDesktop)
{
    PresetShotRect p = sizedOnly(10, 10);
    p.isFixedRatio = true;
    p.delayMs = 500;
    const PresetShotRect out =
        CustomScreenshot::withShotAreaRecord(p, areaRecord({{"rect", QRect(5, 6, 70, 80)}}), QPoint(-100, 0));
    EXPECT_TRUE(out.hasPosition && out.hasSize);
    EXPECT_EQ(out.position, QPoint(-95, 6));
    EXPECT_EQ(out.size, QSize(70, 80));
    EXPECT_FALSE(out.isFixedRatio);
    EXPECT_EQ(out.delayMs, 500);
}

TEST(CustomScreenshotAreaRecord, DamagedRecordsChangeNothing)
{
    const PresetShotRect p = sizedOnly(10, 10);
    const QByteArray good = areaRecord({{"rect", QRect(5, 6, 70, 80)}});
    for (const QByteArray& bad : {good.left(good.size() - 3), QByteArray("garbage"), QByteArray(),
                                  areaRecord({{"other", QRect(1, 1, 1, 1)}}), areaRecord({{"rect", QStringLiteral("x")}})}) {
        EXPECT_TRUE(CustomScreenshot::withShotAreaRecord(p, bad, QPoint()) == p) << bad.toHex().constData();
    }
}

struct StartCase
{
    const char* what;
    bool hasPosition;
    bool hasSize;
    bool locked;
    int delayMs;
    bool countdown;
    QRect shotRect;
    QSize shotSize;
    double ratio;
};

class CustomScreenshotStart : public ::testing::TestWithParam<StartCase>
{
};

TEST_P(CustomScreenshotStart, AsksTheCommandObjectForTheRightShot)
{
    const StartCase& c = GetParam();
    PresetShotRect p;
    p.hasPosition = c.hasPosition;
    p.position = QPoint(100, 100);
    p.hasSize = c.hasSize;
    p.size = QSize(800, 600);
    p.isFixedRatio = c.locked;
    p.delayMs = c.delayMs;
    const CustomScreenshot::StartRequest q = CustomScreenshot::startRequestFor(p);
    EXPECT_EQ(q.countdown, c.countdown) << c.what;
    EXPECT_DOUBLE_EQ(q.seconds, c.delayMs / 1000.0) << c.what;
    EXPECT_DOUBLE_EQ(q.ratio, c.ratio) << c.what;
    if (c.countdown) {
        EXPECT_EQ(q.shotRect, c.shotRect) << c.what;
        EXPECT_EQ(q.shotSize, c.shotSize) << c.what;
    } else {
        EXPECT_EQ(q.hasPosition, c.hasPosition) << c.what;
        EXPECT_EQ(q.hasSize, c.hasSize) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomScreenshotStart,
    ::testing::Values(StartCase{"position and size now", true, true, false, 0, false, {}, {-1, -1}, -1.0},
                      StartCase{"half a second has no countdown", false, true, false, 500, false, {}, {-1, -1}, -1.0},
                      StartCase{"size with 3 s", false, true, false, 3000, true, QRect(), QSize(800, 600), -1.0},
                      StartCase{"exactly 1 s counts down", true, true, true, 1000, true, QRect(100, 100, 800, 600),
                                QSize(-1, -1), 800.0 / 600.0},
                      StartCase{"position alone is not passed", true, false, false, 2000, true, QRect(), QSize(-1, -1),
                                -1.0}));

// The window over a running overlay: the delay row is hidden and Start moves and resizes the
// view's selection at once.
class CustomScreenshotBound : public velmo::test::OverlayFixture
{
protected:
    CustomScreenshotBound()
    {
        monitorSize = QSize(640, 480);
        pictureA = velmo::test::overlayPattern(monitorSize, 10);
        pictureB = velmo::test::overlayPattern(monitorSize, 90);
    }
};

TEST_F(CustomScreenshotBound, StartsFromTheSelectionAndResizesItKeepingTheCorner)
{
    view->setShotScreenRect(QRect(40, 30, 100, 100));
    QPointer<CustomScreenshot> window = new CustomScreenshot(view);
    ScreenshotParameters* editor = window->content()->parametersEditor();
    const PresetShotRect start = editor->parameters();
    EXPECT_TRUE(start.hasPosition && start.hasSize);
    EXPECT_EQ(start.position, QPoint(40, 30));
    EXPECT_EQ(start.size, QSize(100, 100));
    EXPECT_FALSE(editor->isDelayVisible());

    editor->positionSwitch()->setChecked(false);
    editor->widthInput()->setValue(300);
    editor->heightInput()->setValue(200);
    editor->ratioSwitch()->setChecked(true);
    window->content()->startButton()->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_EQ(view->getShotScreenRect(), QRect(40, 30, 300, 200));
    EXPECT_DOUBLE_EQ(view->getShotRectRatio(), 1.5);
}

TEST_F(CustomScreenshotBound, StartWithoutTheLockRemovesOne)
{
    view->setShotScreenRect(QRect(40, 30, 100, 100));
    view->setShotRectRatio(2.0);
    auto* window = new CustomScreenshot(view);
    window->content()->startButton()->click();
    EXPECT_LE(view->getShotRectRatio(), 0.0);
}

} // namespace
