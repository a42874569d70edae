#include "core/seams/TutorialSeam.h"

#include "core/seams/OnboardingWindowBridge.h"
#include "core/seams/TutorialUsageTracker.h"
#include "tutorial/TutorialHost.h"

using JuxTutorial::Feature;

OnboardingWindowSeam* TutorialSeam::createOnboardingWindow()
{
    return new OnboardingWindowBridge;
}

TutorialUsageTracker& TutorialSeam::usageTracker()
{
    static TutorialUsageTracker* tracker = [] {
        auto* made = new TutorialUsageTracker;
        made->followLibrary();
        return made;
    }();
    return *tracker;
}

QKeySequence TutorialSeam::featureShortcut(int feature)
{
    return JuxTutorial::GetFeatureShortcut(Feature(feature));
}

void TutorialSeam::registerShortcutCheckfunc(ShortcutCheck check)
{
    JuxTutorial::ShortcutCheckFunc adapted;
    if (check) {
        adapted = [check = std::move(check)](Feature feature) { return check(feature); };
    }
    JuxTutorial::registerShortcutCheckfunc(std::move(adapted));
}

void TutorialSeam::registerShortcutSetfunc(ShortcutSet set)
{
    JuxTutorial::ShortcutSetFunc adapted;
    if (set) {
        adapted = [set = std::move(set)](Feature feature, const QKeySequence& sequence) {
            return set(feature, sequence);
        };
    }
    JuxTutorial::registerShortcutSetfunc(std::move(adapted));
}

void TutorialSeam::registerFloatingBallCallbacks(Query query, Setter set)
{
    JuxTutorial::registerFloatingBallCallbacks(std::move(query), std::move(set));
}

void TutorialSeam::registerStartupCallbacks(Query query, Setter set)
{
    JuxTutorial::registerStartupCallbacks(std::move(query), std::move(set));
}
