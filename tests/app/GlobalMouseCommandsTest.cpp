// Global mouse gestures turned into screenshots.
#include "core/GlobalMouseCommands.h"
#include "actions/VelmoActionManage.h"
#include "base/GlobalSettings.h"
#include "base/seams/OverlaySeam.h"

#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kCtrl = 0x04000000;
constexpr int kShift = 0x02000000;
constexpr int kRightDrag = 0x100;
constexpr int kLeftDrag = 0x80;

struct ActionCase
{
    const char* name;
    int code;
    int action; // -1: unknown
    bool mask;
};

class GestureAction : public ::testing::TestWithParam<ActionCase>
{
};

TEST_P(GestureAction, FirstMatchingSettingDecides)
{
    GlobalMouseSettings s;
    s.shotAndPin = kCtrl | kRightDrag;
    s.shotAndEdit = kShift | kLeftDrag;
    s.shotAndCopy = kCtrl | kRightDrag; // same code as the pin gesture: pin wins
    s.shotAndGifShot = kCtrl | kShift | kLeftDrag;
    const ActionCase& c = GetParam();
    int action = -1;
    bool mask = false;
    const bool known = GlobalMouseCommands::actionForCode(s, c.code, &action, &mask);
    EXPECT_EQ(known, c.action >= 0);
    if (known) {
        EXPECT_EQ(action, c.action);
        EXPECT_EQ(mask, c.mask);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GestureAction,
                         ::testing::Values(ActionCase{"PinBeforeCopy", kCtrl | kRightDrag, 2, false},
                                           ActionCase{"EditAlwaysMasks", kShift | kLeftDrag, 0, true},
                                           ActionCase{"Gif", kCtrl | kShift | kLeftDrag, 4, false},
                                           ActionCase{"Unknown", kCtrl | kLeftDrag, -1, false},
                                           ActionCase{"UnsetIsNoGesture", 0, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GlobalMouseCommands, OnlyValidCodesReachTheGestureObjectAndNoneWhileHotkeysAreOff)
{
    GlobalMouseSettings s;
    s.shotAndPin = kCtrl | kRightDrag;
    s.shotAndCopy = kLeftDrag; // no modifier
    s.shotAndSave = kShift | kLeftDrag;
    EXPECT_EQ(GlobalMouseCommands::gestureCodes(s, true),
              (QVector<int>{kCtrl | kRightDrag, kShift | kLeftDrag}));
    EXPECT_TRUE(GlobalMouseCommands::gestureCodes(s, false).isEmpty());
}

class FakeOverlay : public OverlaySeam, public QObject
{
public:
    bool isOverlayVisible() override { return visible; }
    bool startQuickShot(int a, const QuickShotParams& p) override
    {
        action = a;
        params = p;
        visible = true;
        return true;
    }
    QWidget* overlayView() override { return visible ? &view : nullptr; }
    Qt::MouseButton quickShotButton() override { return params.button; }
    void setQuickShotRelease(const QPoint& pos) override { params.releasePos = pos; }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
            e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            events.append(
                {e->type(), m->button() == Qt::NoButton ? m->buttons() : Qt::MouseButtons(m->button())});
        }
        return false;
    }

    bool visible = false;
    int action = -1;
    QuickShotParams params;
    QWidget view;
    QList<QPair<QEvent::Type, Qt::MouseButtons>> events;
};

TEST(GlobalMouseCommands, ADragOpensTheOverlayAndIsReplayedIntoIt)
{
    FakeOverlay overlay;
    overlay.view.resize(400, 300);
    overlay.view.show();
    overlay.view.installEventFilter(&overlay);
    OverlaySeam::install(&overlay);
    GlobalSettings::GlobalMouse& conf = GlobalSettings::instance().globalMouse;
    const GlobalSettings::GlobalMouse saved = conf;
    std::fill(std::begin(conf.actions), std::end(conf.actions), 0); // no gesture machinery needed
    conf.actions[0] = kCtrl | kRightDrag;

    GlobalMouseCommands commands;
    int feature = 0;
    QObject::connect(&commands, &GlobalMouseCommands::sigFeatureUsed, [&](int f) { feature = f; });
    const QPoint origin = overlay.view.mapToGlobal(QPoint(0, 0));
    commands.onGlobalMouseDragStart(kCtrl | kRightDrag, origin + QPoint(10, 10));
    commands.onGlobalMouseDragMove(kCtrl | kRightDrag, origin + QPoint(50, 40));
    commands.onGlobalMouseDragRelease(kCtrl | kRightDrag, origin + QPoint(90, 80));
    OverlaySeam::install(nullptr);
    conf = saved;

    EXPECT_EQ(overlay.action, 2);
    EXPECT_TRUE(overlay.params.active);
    EXPECT_EQ(overlay.params.button, Qt::RightButton);
    EXPECT_EQ(overlay.params.pressPos, origin + QPoint(10, 10));
    EXPECT_EQ(overlay.params.releasePos, origin + QPoint(90, 80));
    EXPECT_EQ(feature, 7);
    ASSERT_EQ(overlay.events.size(), 3);
    EXPECT_EQ(overlay.events[0].first, QEvent::MouseButtonPress);
    EXPECT_EQ(overlay.events[2].first, QEvent::MouseButtonRelease);
    for (const auto& e : overlay.events) {
        EXPECT_EQ(e.second, Qt::MouseButtons(Qt::RightButton));
    }
}

TEST(GlobalMouseCommands, AFailureExplainsAMissingConfiguration)
{
    QStringList messages;
    GlobalMouseCommands::setFailurePrompt([&](const QString& title, const QString& message) {
        messages << title + "|" + message;
        return 0;
    });
    GlobalMouseCommands commands;
    commands.onGlobalMouseActionFailed("Not configured: none");
    commands.onGlobalMouseActionFailed("grab refused");
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(
        messages[0].startsWith("Global Mouse Action Failed|Detected that you tried to use global mouse"));
    EXPECT_EQ(messages[1], "Global Mouse Action Failed|Reason: grab refused");
}

TEST(GlobalMouseCommands, NotUsableWhileTheOverlayIsVisible)
{
    FakeOverlay overlay;
    OverlaySeam::install(&overlay);
    const bool before = GlobalMouseCommands::canGloablMouseUse();
    overlay.visible = true;
    const bool during = GlobalMouseCommands::canGloablMouseUse();
    OverlaySeam::install(nullptr);
    EXPECT_FALSE(during);
    EXPECT_EQ(before, VelmoActionManage::globalShortcutEnabled());
}

} // namespace
