// The screenshot parameters editor: lock and swap coupling, limits, delay items, one signal per
// edit; and the preset record's validity and comparisons.
#include "screenshot/custom/ScreenshotParameters.h"
#include "widget2/DropdownSelect.h"
#include "widget2/IconButton.h"
#include "widget2/NumberInput.h"
#include "widget2/SwitchToggle.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

PresetShotRect sized(int w, int h, bool locked = false)
{
    PresetShotRect p;
    p.hasSize = true;
    p.size = QSize(w, h);
    p.isFixedRatio = locked;
    return p;
}

class CustomShotParametersEditor : public ::testing::Test
{
protected:
    ScreenshotParameters editor;
    QSignalSpy changes{&editor, &ScreenshotParameters::sigParametersChanged};
};

TEST_F(CustomShotParametersEditor, StartsWithFiveHundredSquareAndNoDelay)
{
    const PresetShotRect p = editor.parameters();
    EXPECT_TRUE(p.hasSize);
    EXPECT_EQ(p.size, QSize(500, 500));
    EXPECT_FALSE(p.hasPosition);
    EXPECT_FALSE(p.isFixedRatio);
    EXPECT_EQ(p.delayMs, 0);
    EXPECT_EQ(editor.delaySelect()->items().first().text, QStringLiteral("No delay"));
}

struct LockCase
{
    const char* what;
    bool widthEdited;
    double typed;
    QSize expected;
};

class CustomShotParametersLock : public CustomShotParametersEditor, public ::testing::WithParamInterface<LockCase>
{
};

TEST_P(CustomShotParametersLock, TheOtherSideFollowsTheKeptRatio)
{
    const LockCase& c = GetParam();
    editor.setParameters(sized(800, 600, true));
    ASSERT_EQ(changes.count(), 0);
    (c.widthEdited ? editor.widthInput() : editor.heightInput())->setValue(c.typed);
    EXPECT_EQ(editor.parameters().size, c.expected) << c.what;
    ASSERT_EQ(changes.count(), 1) << c.what;
    EXPECT_EQ(changes.first().first().value<PresetShotRect>().size, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CustomShotParametersLock,
                         ::testing::Values(LockCase{"width 1000", true, 1000, {1000, 750}},
                                           LockCase{"height 90000", false, 90000, {99999, 90000}},
                                           LockCase{"width 1", true, 1, {1, 1}}));

TEST_F(CustomShotParametersEditor, SwapWithTheLockInvertsTheKeptRatio)
{
    editor.setParameters(sized(800, 600, true));
    editor.swapButton()->click();
    EXPECT_EQ(editor.parameters().size, QSize(600, 800));
    EXPECT_DOUBLE_EQ(editor.lockedRatioValue(), 0.75);
    EXPECT_EQ(changes.count(), 1);
    editor.widthInput()->setValue(300);
    EXPECT_EQ(editor.parameters().size, QSize(300, 400));
}

TEST_F(CustomShotParametersEditor, SwapWithoutTheLockOnlyExchanges)
{
    editor.setParameters(sized(800, 600));
    editor.swapButton()->click();
    EXPECT_EQ(editor.parameters().size, QSize(600, 800));
    editor.widthInput()->setValue(100);
    EXPECT_EQ(editor.parameters().size, QSize(100, 800));
}

TEST_F(CustomShotParametersEditor, LoadedValuesAreLimitedAndEmitNothing)
{
    PresetShotRect p = sized(0, 0);
    p.hasPosition = true;
    p.position = QPoint(-120000, 5);
    editor.setParameters(p);
    EXPECT_EQ(editor.parameters().size, QSize(1, 1));
    EXPECT_EQ(editor.parameters().position, QPoint(-99999, 5));
    editor.setParameters(sized(150000, 150000));
    EXPECT_EQ(editor.parameters().size, QSize(99999, 99999));
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(CustomShotParametersEditor, OddDelayGetsItsOwnItem)
{
    PresetShotRect p = sized(10, 10);
    p.delayMs = 2500;
    editor.setParameters(p);
    QStringList texts;
    for (const auto& item : editor.delaySelect()->items()) {
        texts << item.text;
    }
    EXPECT_EQ(texts, (QStringList{"No delay", "0.5 s", "1 s", "2.5 s", "3 s", "5 s", "10 s", "30 s", "60 s"}));
    EXPECT_EQ(editor.parameters().delayMs, 2500);
    p.delayMs = 70000;
    editor.setParameters(p);
    EXPECT_EQ(editor.parameters().delayMs, 60000);
    EXPECT_EQ(editor.delaySelect()->items().size(), 8);
}

TEST_F(CustomShotParametersEditor, HiddenDelayReportsNone)
{
    PresetShotRect p = sized(10, 10);
    p.delayMs = 3000;
    editor.setParameters(p);
    editor.setDelayVisible(false);
    EXPECT_EQ(editor.parameters().delayMs, 0);
    EXPECT_DOUBLE_EQ(editor.baseHeight(), 168.0);
}

TEST_F(CustomShotParametersEditor, RatioIsOffWhileTheSizeIsOff)
{
    editor.setParameters(sized(800, 600, true));
    editor.sizeSwitch()->setChecked(false);
    EXPECT_TRUE(editor.ratioSwitch()->isChecked());
    EXPECT_FALSE(editor.parameters().isFixedRatio);
    EXPECT_FALSE(editor.widthInput()->isEnabled());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(CustomShotParametersEditor, EachEditEmitsOnce)
{
    editor.positionSwitch()->setChecked(true);
    editor.xInput()->setValue(40);
    editor.delaySelect()->setValue(3001);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.last().first().value<PresetShotRect>().delayMs, 3000);
    EXPECT_EQ(changes.last().first().value<PresetShotRect>().position, QPoint(40, 0));
}

TEST(PresetShotRectValues, Validity)
{
    PresetShotRect none;
    EXPECT_FALSE(none.isValid());
    PresetShotRect position;
    position.hasPosition = true;
    EXPECT_TRUE(position.isValid());
    EXPECT_FALSE(sized(0, 5).isValid());
    EXPECT_TRUE(sized(1, 1).isValid());
}

TEST(PresetShotRectValues, ComparisonsIgnoreWhatIsSwitchedOff)
{
    PresetShotRect a;
    a.hasPosition = true;
    a.size = QSize(10, 10);
    PresetShotRect b = a;
    b.size = QSize(20, 20);
    EXPECT_TRUE(a == b);
    b.isBuiltIn = true;
    EXPECT_TRUE(a.sameValues(b));
    EXPECT_FALSE(a == b);
    b = a;
    b.position = QPoint(1, 1);
    EXPECT_FALSE(a.sameValues(b));
}

// A stored preset must read back as it was written: the text form "x x y" takes no number the
// object form would refuse.
TEST(PresetShotRectValues, TextAndObjectFormsShareOneBound)
{
    const PresetShotRect far = PresetShotRect::fromJson(
        QJsonObject{{"position", "1398814107 x 7"}, {"size", "-2147483648 x 5"}});
    EXPECT_FALSE(far.hasPosition);
    EXPECT_FALSE(far.hasSize);
    const PresetShotRect near = PresetShotRect::fromJson(QJsonObject{{"position", "-1000000000 x 7"}});
    ASSERT_TRUE(near.hasPosition);
    EXPECT_TRUE(PresetShotRect::fromJson(near.toJson()) == near);
}

} // namespace
