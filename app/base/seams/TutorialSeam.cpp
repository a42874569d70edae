#include "base/seams/TutorialSeam.h"

#include "tutorial/OnboardingWindow.h"
#include "tutorial/TutorialHost.h"

using JuxTutorial::Feature;

JuxTutorial::OnboardingWindow* TutorialSeam::createOnboardingWindow()
{
    return new JuxTutorial::OnboardingWindow;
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
