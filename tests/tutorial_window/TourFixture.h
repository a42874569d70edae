#pragma once

// A fake host for the tutorial: a usage record in a temporary local store, counting switch
// callables and a shortcut table. Everything is unregistered again on teardown.
#include "support/StoreFolder.h"
#include "tutorial/FeatureUsageTracker.h"
#include "tutorial/TutorialHost.h"
#include "utils/JuxLocalStorage.h"

#include <QHash>

#include <gtest/gtest.h>

namespace tourtest {

struct FakeSwitch
{
    bool value = true;
    bool accept = true;  // the setter's answer
    bool confirm = true; // whether the setter really changes the value
    int setCalls = 0;

    void registerAs(void (*reg)(JuxTutorial::QueryFunc, JuxTutorial::ChangeFunc))
    {
        reg([this]() { return value; },
            [this](bool on) {
                ++setCalls;
                if (confirm) {
                    value = on;
                }
                return accept;
            });
    }
};

class TourFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
        LocalStorage.remove(QStringLiteral("Tutorial/UsedFeatures"));
        JuxTutorial::FeatureUsageTracker::instance()->reload();
        JuxTutorial::registerShortcutCheckfunc(
            [this](JuxTutorial::Feature feature) { return shortcuts.value(int(feature)); });
        JuxTutorial::registerShortcutSetfunc(
            [this](JuxTutorial::Feature feature, const QKeySequence& sequence) {
                ++shortcutSetCalls;
                if (!acceptShortcuts) {
                    return false;
                }
                shortcuts[int(feature)] = sequence;
                return true;
            });
        ball.registerAs(&JuxTutorial::registerFloatingBallCallbacks);
        startup.value = false;
        startup.registerAs(&JuxTutorial::registerStartupCallbacks);
    }
    void TearDown() override
    {
        JuxTutorial::registerShortcutCheckfunc({});
        JuxTutorial::registerShortcutSetfunc({});
        JuxTutorial::registerFloatingBallCallbacks({}, {});
        JuxTutorial::registerStartupCallbacks({}, {});
    }

    static void use(JuxTutorial::Feature feature)
    {
        JuxTutorial::FeatureUsageTracker::instance()->onFeatureUsed(feature);
    }

    velmo::test::StoreFolder dir;
    QHash<int, QKeySequence> shortcuts{
        {int(JuxTutorial::Screenshot), QKeySequence(QStringLiteral("Ctrl+Alt+A"))},
        {int(JuxTutorial::PinToScreen), QKeySequence(QStringLiteral("F3"))}};
    bool acceptShortcuts = true;
    int shortcutSetCalls = 0;
    FakeSwitch ball;
    FakeSwitch startup;
};

} // namespace tourtest
