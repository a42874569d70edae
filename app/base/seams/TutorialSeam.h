#pragma once

#include "base/seams/SeamSlot.h"

#include <QKeySequence>

#include <functional>

namespace JuxTutorial {
class OnboardingWindow;
}

// The interactive tutorial: its onboarding window and the questions it asks the program. The
// default hands the functions to the tutorial library and opens the library's onboarding window.
class TutorialSeam
{
public:
    using ShortcutCheck = std::function<QKeySequence(int feature)>;
    using ShortcutSet = std::function<bool(int feature, const QKeySequence& sequence)>;
    using Query = std::function<bool()>;
    using Setter = std::function<bool(bool on)>;

    virtual ~TutorialSeam() = default;
    static TutorialSeam& current() { return SeamSlot<TutorialSeam>::get(); }
    static void install(TutorialSeam* impl) { SeamSlot<TutorialSeam>::install(impl); }

    // A new window without parent, owned by the caller; null when there is no tutorial.
    virtual JuxTutorial::OnboardingWindow* createOnboardingWindow();
    // The registered shortcut-check function's answer; empty when none is registered.
    virtual QKeySequence featureShortcut(int feature);
    // Each replaces the earlier function; an empty function unregisters.
    virtual void registerShortcutCheckfunc(ShortcutCheck check);
    virtual void registerShortcutSetfunc(ShortcutSet set);
    virtual void registerFloatingBallCallbacks(Query query, Setter set);
    virtual void registerStartupCallbacks(Query query, Setter set);
};
