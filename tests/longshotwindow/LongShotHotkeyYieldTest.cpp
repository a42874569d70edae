// The program's global hotkeys on the long-shot window's keys are held off while it is open and
// come back as they were.
#include "longshot/LongShotHotkeyYield.h"

#include "configuration/ConfStorage.h"
#include "actions/VelmoAction.h"
#include "actions/VelmoActionManage.h"
#include "platform/desktop/QxtGlobalShortcut.h"
#include "support/fakes/FakeHotkeyService.h"
#include "support/ActionsApplied.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class LongShotHotkeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hotkeys.install();
        VelmoActionManage::setGlobalShortcutEnabled(true);
        VelmoActionManage::useStore(&store);
        VelmoActionManage::instance();
        store.loadPresetDynamicConf();
        ASSERT_TRUE(velmo::test::waitForActionsApplied());
    }
    void TearDown() override
    {
        VelmoActionManage::release();
        VelmoActionManage::useStore(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QxtGlobalShortcut* hotkeyOn(const QKeySequence& key) const
    {
        for (const VelmoActionPtr& action : VelmoActionManage::instance()->getActions()) {
            if (action->shortcut() && action->shortcut()->shortcut() == key) {
                return action->shortcut();
            }
        }
        return nullptr;
    }
    bool altOneGrabbed() const { return hotkeys.isGrabbed(Qt::Key_1, Qt::AltModifier); }

    velmo::test::FakeHotkeyService hotkeys;
    ConfStorage store;
};

} // namespace

// "Custom screenshot" (Alt+1) would take "Auto Scroll Screenshot" from the window.
TEST_F(LongShotHotkeys, SharedKeysAreHeldOffWhileTheWindowIsOpen)
{
    ASSERT_TRUE(altOneGrabbed());
    {
        const LongShotHotkeyYield yield({QKeySequence(QStringLiteral("Alt+1")), QKeySequence(QStringLiteral("Alt+5"))});
        EXPECT_EQ(yield.yieldedCount(), 1);
        EXPECT_FALSE(altOneGrabbed());
        EXPECT_TRUE(hotkeys.isGrabbed(Qt::Key_1, Qt::ControlModifier)); // "Screenshot" keeps its key
    }
    EXPECT_TRUE(altOneGrabbed());
}

// Closing the window does not switch on a hotkey that the global switch holds off.
TEST_F(LongShotHotkeys, ClosingKeepsOtherReasonsToStayOff)
{
    QxtGlobalShortcut* custom = hotkeyOn(QKeySequence(QStringLiteral("Alt+1")));
    ASSERT_NE(custom, nullptr);
    {
        const LongShotHotkeyYield yield({QKeySequence(QStringLiteral("Alt+1"))});
        custom->setEnabled(QxtGlobalShortcut::GlobalSwitch, false);
    }
    EXPECT_FALSE(altOneGrabbed());
    custom->setEnabled(QxtGlobalShortcut::GlobalSwitch, true);
    EXPECT_TRUE(altOneGrabbed());
}
