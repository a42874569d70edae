// The overlay panels (cursor, keys, progress): each control writes its key, the field first, and
// the label reports the change once, after the field holds the new value.
#include "../movie_widgets/SettingsWriteLog.h"
#include "PanelWidgets.h"

#include "movie/widgets/CursorCtrlWidget.h"
#include "movie/widgets/FloatPlaneCursorCtrl.h"
#include "movie/widgets/FloatPlaneKeyboardCtrl.h"
#include "movie/widgets/FloatPlaneProgressCtrl.h"
#include "movie/widgets/KeyboardCtrlWidget.h"
#include "movie/widgets/ProgressCtrlWidget.h"
#include "widget/ColorSelectButton.h"
#include "widget/JuxSlider.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

auto& mouse = gJuxMovieConfig.playback.mouse;
auto& keyboard = gJuxMovieConfig.playback.keyboard;
auto& progress = gJuxMovieConfig.playback.progress;

QVariantList writesOf(const SettingsWriteLog& log, const QString& key)
{
    QVariantList values;
    for (const auto& write : log.writes) {
        if (write.first == key) {
            values.append(write.second);
        }
    }
    return values;
}

TEST(CursorPanel, ClickRowsOnlyWithClickOptionsAndAMouseTrack)
{
    struct Case
    {
        bool showClickOptions;
        bool hasMouseTrack;
        int speedRow;
    };
    for (const Case& c :
         {Case{true, true, 5}, Case{true, false, 3}, Case{false, true, 3}, Case{false, false, 3}}) {
        SettingsWriteLog log;
        CursorCtrlWidget label(c.showClickOptions, c.hasMouseTrack);
        FloatPlaneCursorCtrl* panel = label.cursorPanel();
        const bool clicks = c.speedRow == 5;
        for (const char* text : {"Left click", "Right click", "Middle click", "Wheel"}) {
            EXPECT_EQ(widgetWithText<QCheckBox>(panel, QString::fromLatin1(text)) != nullptr, clicks) << text;
        }
        EXPECT_EQ(gridRowOf(panel->gridLayout(), widgetWithText<QLabel>(panel, "Animation speed")),
                  c.speedRow);
        EXPECT_EQ(panel->gridLayout()->rowCount(), c.speedRow + 2);
        EXPECT_TRUE(log.writes.isEmpty()) << "building the panel writes nothing";
    }
}

TEST(CursorPanel, ClickBoxesSetOrClearTheirBitInTheCurrentValue)
{
    struct Case
    {
        int atStart;      // when the panel is built
        int beforeChange; // what the field holds when the box changes (another writer's value)
        const char* box;
        Qt::CheckState state;
        int written;
    };
    const Case cases[] = {
        {7, 7, "Right click", Qt::Unchecked, 5},
        {5, 5, "Right click", Qt::Checked, 7},
        {0, 0, "Middle click", Qt::Checked, 4},
        {7, 7, "Left click", Qt::PartiallyChecked, 6}, // only a full tick sets the bit
        {3, 1, "Middle click", Qt::Checked, 5},        // the field, not the value at build time
        {6, 2, "Left click", Qt::Checked, 3},
    };
    for (const Case& c : cases) {
        SettingsWriteLog log;
        mouse.showActionButton = c.atStart;
        CursorCtrlWidget label(true, true);
        SeenOnSignal seen(&label, &CursorCtrlWidget::sigConfigUpdated,
                          [] { return QVariant(mouse.showActionButton); });
        QCheckBox* box = widgetWithText<QCheckBox>(label.cursorPanel(), QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        EXPECT_EQ(box->isChecked(), (c.atStart & (c.box[0] == 'L'   ? 1
                                                  : c.box[0] == 'R' ? 2
                                                                    : 4)) != 0)
            << c.box;
        mouse.showActionButton = c.beforeChange;
        box->setCheckState(c.state);
        EXPECT_EQ(mouse.showActionButton, c.written) << c.box << c.state;
        EXPECT_EQ(writesOf(log, "JuxMovie.playback.mouse.showActionButton"), QVariantList{c.written})
            << c.box;
        EXPECT_EQ(seen.seen, QVariantList{c.written}) << c.box;
    }
}

TEST(CursorPanel, ShowCursorWheelSizeAndSpeedWriteTheirKeys)
{
    struct Case
    {
        const char* what;
        std::function<void(FloatPlaneCursorCtrl*)> change;
        const char* key;
        QVariant written;
        std::function<QVariant()> field;
    };
    const auto slider = [](FloatPlaneCursorCtrl* panel, int index) {
        return panel->findChildren<JuxSlider*>().value(index);
    };
    const Case cases[] = {
        {"cursor off",
         [](FloatPlaneCursorCtrl* p) { widgetWithText<QCheckBox>(p, "Show cursor")->setChecked(false); },
         "JuxMovie.playback.mouse.enable", false, [] { return QVariant(mouse.enable); }},
        {"wheel off",
         [](FloatPlaneCursorCtrl* p) { widgetWithText<QCheckBox>(p, "Wheel")->setChecked(false); },
         "JuxMovie.playback.mouse.showWheel", false, [] { return QVariant(mouse.showWheel); }},
        {"size 127.6", [&](FloatPlaneCursorCtrl* p) { slider(p, 0)->setValueFloat(127.6); },
         "JuxMovie.playback.mouse.size", 128, [] { return QVariant(mouse.size); }},
        {"size past the end", [&](FloatPlaneCursorCtrl* p) { slider(p, 0)->setValue(260); },
         "JuxMovie.playback.mouse.size", 200, [] { return QVariant(mouse.size); }},
        {"speed 1.5", [&](FloatPlaneCursorCtrl* p) { slider(p, 1)->setValueFloat(1.5); },
         "JuxMovie.playback.mouse.animationSpeed", 1.5, [] { return QVariant(mouse.animationSpeed); }},
        {"speed below the range", [&](FloatPlaneCursorCtrl* p) { slider(p, 1)->setValueFloat(0.05); },
         "JuxMovie.playback.mouse.animationSpeed", 0.2, [] { return QVariant(mouse.animationSpeed); }},
    };
    for (const Case& c : cases) {
        SettingsWriteLog log;
        CursorCtrlWidget label(true, true);
        ASSERT_EQ(slider(label.cursorPanel(), 0)->objectName(), QStringLiteral("cursorSizeSlider"));
        SeenOnSignal seen(&label, &CursorCtrlWidget::sigConfigUpdated, c.field);
        c.change(label.cursorPanel());
        ASSERT_EQ(log.writes.size(), 1) << c.what;
        EXPECT_EQ(log.writes.first().first, QString::fromLatin1(c.key)) << c.what;
        if (c.written.type() == QVariant::Double) {
            EXPECT_NEAR(log.writes.first().second.toDouble(), c.written.toDouble(), 1e-9) << c.what;
            EXPECT_EQ(log.writes.first().second.type(), QVariant::Double) << c.what;
        } else {
            EXPECT_EQ(log.writes.first().second, c.written) << c.what;
        }
        EXPECT_EQ(seen.seen.size(), 1) << c.what;
        EXPECT_EQ(seen.seen.value(0).toString(), log.writes.first().second.toString()) << c.what;
    }
}

TEST(CursorPanel, WithoutTheStoreOnlyTheFieldChanges)
{
    gJuxMovieConfig = JuxMovieConfig();
    ASSERT_EQ(gJuxMovieConfigIO, nullptr);
    CursorCtrlWidget label(true, true);
    QSignalSpy updated(&label, &CursorCtrlWidget::sigConfigUpdated);
    widgetWithText<QCheckBox>(label.cursorPanel(), "Show cursor")->setChecked(false);
    EXPECT_FALSE(mouse.enable);
    EXPECT_EQ(updated.size(), 1);
    gJuxMovieConfig = JuxMovieConfig();
}

TEST(KeyboardPanel, KindBoxesShowAndWriteTheirBits)
{
    struct Case
    {
        const char* box;
        bool checkedAt14;
        int writtenOnToggle; // from 14
    };
    const Case cases[] = {
        {"Modifier Keys", true, 10},
        {"Character Keys", false, 15},
        {"Combinations Keys", true, 6},
        {"Other Keys", true, 12},
    };
    for (const Case& c : cases) {
        SettingsWriteLog log;
        KeyboardCtrlWidget label;
        QCheckBox* box = widgetWithText<QCheckBox>(label.keyboardPanel(), QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        EXPECT_FALSE(box->toolTip().isEmpty()) << c.box;
        EXPECT_EQ(box->isChecked(), c.checkedAt14) << c.box;
        SeenOnSignal seen(&label, &KeyboardCtrlWidget::sigConfigUpdated,
                          [] { return QVariant(keyboard.showKeyType); });
        box->toggle();
        EXPECT_EQ(keyboard.showKeyType, c.writtenOnToggle) << c.box;
        EXPECT_EQ(writesOf(log, "JuxMovie.playback.keyboard.showKeyType"), QVariantList{c.writtenOnToggle})
            << c.box;
        EXPECT_EQ(seen.seen, QVariantList{c.writtenOnToggle}) << c.box;
    }
}

TEST(KeyboardPanel, FontSizeAndColoursWriteTheirKeys)
{
    SettingsWriteLog log;
    keyboard.fontColor = Qt::white;
    KeyboardCtrlWidget label;
    FloatPlaneKeyboardCtrl* panel = label.keyboardPanel();
    auto* slider = panel->findChild<JuxSlider*>(QStringLiteral("keyboardFontSizeSlider"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 22);
    auto* text = widgetWithText<ColorSelectButton>(panel, "Key Text");
    auto* background = widgetWithText<ColorSelectButton>(panel, "Background");
    ASSERT_TRUE(text && background);
    EXPECT_EQ(text->color(), QColor(255, 255, 255, 255));
    EXPECT_EQ(background->color(), QColor(0, 0, 0, 200));
    EXPECT_TRUE(log.writes.isEmpty()) << "showing the colours writes nothing";

    QSignalSpy updated(&label, &KeyboardCtrlWidget::sigConfigUpdated);
    slider->setValue(40);
    text->setColor(QColor(255, 0, 0));
    background->setColor(QColor(0, 0, 255, 100));
    const QList<QPair<QString, QVariant>> expected = {
        {"JuxMovie.playback.keyboard.fontSizePx", 40},
        {"JuxMovie.playback.keyboard.fontColor", QColor(255, 0, 0)},
        {"JuxMovie.playback.keyboard.bgColor", QColor(0, 0, 255, 100)},
    };
    EXPECT_EQ(log.writes, expected);
    EXPECT_EQ(keyboard.fontSizePx, 40);
    EXPECT_EQ(keyboard.fontColor, QColor(255, 0, 0));
    EXPECT_EQ(keyboard.bgColor, QColor(0, 0, 255, 100));
    EXPECT_EQ(updated.size(), 3);
}

TEST(ProgressPanel, StyleRadioFollowsTheDisplayMode)
{
    for (const int mode : {0, 1, 2, -1}) {
        SettingsWriteLog log;
        progress.displayMode = mode;
        ProgressCtrlWidget label;
        EXPECT_EQ(widgetWithText<QRadioButton>(label.progressPanel(), "Progress Bar")->isChecked(), mode != 0)
            << mode;
        EXPECT_EQ(widgetWithText<QRadioButton>(label.progressPanel(), "Text")->isChecked(), mode == 0)
            << mode;
        // Only the bar style has colours of its own.
        EXPECT_EQ(label.progressPanel()->foregroundButton()->color(),
                  mode == 1 ? progress.progressBarFgColor : progress.fgColor)
            << mode;
    }
}

TEST(ProgressPanel, ColoursGoToThePairOfTheCurrentStyle)
{
    SettingsWriteLog log;
    progress.displayMode = 1;
    ProgressCtrlWidget label;
    FloatPlaneProgressCtrl* panel = label.progressPanel();
    EXPECT_EQ(panel->foregroundButton()->color(), QColor(0, 122, 255, 255));
    EXPECT_EQ(panel->backgroundButton()->color(), QColor(200, 200, 200, 255));

    const QColor green(0, 200, 0);
    panel->foregroundButton()->setColor(green);
    EXPECT_EQ(log.writes,
              (QList<QPair<QString, QVariant>>{{"JuxMovie.playback.progress.progressBarFgColor", green}}));
    EXPECT_EQ(progress.progressBarFgColor, green);
    EXPECT_EQ(progress.fgColor, QColor(255, 255, 255, 255));

    // Switching to text shows the text pair without the buttons reporting a pick.
    log.writes.clear();
    QSignalSpy foregroundPicks(panel->foregroundButton(), &ColorSelectButton::sigColorChanged);
    QSignalSpy backgroundPicks(panel->backgroundButton(), &ColorSelectButton::sigColorChanged);
    SeenOnSignal seen(&label, &ProgressCtrlWidget::sigConfigUpdated,
                      [] { return QVariant(progress.displayMode); });
    widgetWithText<QRadioButton>(panel, "Text")->click();
    EXPECT_EQ(log.writes, (QList<QPair<QString, QVariant>>{{"JuxMovie.playback.progress.displayMode", 0}}));
    EXPECT_EQ(seen.seen, QVariantList{0});
    EXPECT_EQ(panel->foregroundButton()->color(), QColor(255, 255, 255, 255));
    EXPECT_EQ(panel->backgroundButton()->color(), QColor(0, 0, 0, 128));
    EXPECT_TRUE(foregroundPicks.isEmpty());
    EXPECT_TRUE(backgroundPicks.isEmpty());

    log.writes.clear();
    const QColor dim(10, 10, 10, 90);
    panel->backgroundButton()->setColor(dim);
    EXPECT_EQ(log.writes, (QList<QPair<QString, QVariant>>{{"JuxMovie.playback.progress.bgColor", dim}}));
    EXPECT_EQ(progress.progressBarBgColor, QColor(200, 200, 200, 255));
}

TEST(ProgressPanel, ShowAndSizeWriteTheirKeys)
{
    SettingsWriteLog log;
    ProgressCtrlWidget label;
    QSignalSpy updated(&label, &ProgressCtrlWidget::sigConfigUpdated);
    label.progressPanel()->findChild<QCheckBox*>(QStringLiteral("progressCheckBox"))->setChecked(true);
    auto* size = label.progressPanel()->findChild<JuxSlider*>(QStringLiteral("slidSize"));
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->value(), 16);
    size->setValue(48);
    EXPECT_EQ(log.writes, (QList<QPair<QString, QVariant>>{{"JuxMovie.playback.progress.enable", true},
                                                           {"JuxMovie.playback.progress.size", 48}}));
    EXPECT_TRUE(progress.enable);
    EXPECT_EQ(progress.size, 48);
    EXPECT_EQ(updated.size(), 2);
}

} // namespace
