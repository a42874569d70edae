#include "core/seams/TutorialSeam.h"

#include "core/seams/TutorialUsageTracker.h"

OnboardingWindowSeam* TutorialSeam::createOnboardingWindow()
{
    seamNotAvailable("TutorialSeam::createOnboardingWindow", true);
    return nullptr;
}

TutorialUsageTracker& TutorialSeam::usageTracker()
{
    static TutorialUsageTracker* tracker = new TutorialUsageTracker;
    return *tracker;
}

QKeySequence TutorialSeam::featureShortcut(int feature)
{
    Q_UNUSED(feature);
    return QKeySequence();
}

void TutorialSeam::registerShortcutCheckfunc(ShortcutCheck check)
{
    Q_UNUSED(check);
}

void TutorialSeam::registerShortcutSetfunc(ShortcutSet set)
{
    Q_UNUSED(set);
}

void TutorialSeam::registerFloatingBallCallbacks(Query query, Setter set)
{
    Q_UNUSED(query);
    Q_UNUSED(set);
}

void TutorialSeam::registerStartupCallbacks(Query query, Setter set)
{
    Q_UNUSED(query);
    Q_UNUSED(set);
}
