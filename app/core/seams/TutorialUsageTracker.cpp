#include "core/seams/TutorialUsageTracker.h"

#include "tutorial/FeatureUsageTracker.h"

using JuxTutorial::Feature;
using JuxTutorial::FeatureUsageTracker;

TutorialUsageTracker::TutorialUsageTracker(QObject* parent) : QObject(parent) {}

void TutorialUsageTracker::followLibrary()
{
    connect(FeatureUsageTracker::instance(), &FeatureUsageTracker::sigFeatureUsed, this,
            [this](Feature feature) { emit sigFeatureUsed(feature); });
}

void TutorialUsageTracker::onFeatureUsed(int feature)
{
    FeatureUsageTracker::instance()->onFeatureUsed(Feature(feature));
}

void TutorialUsageTracker::reload()
{
    FeatureUsageTracker::instance()->reload();
}

bool TutorialUsageTracker::hasFeatureBeenUsed(int feature) const
{
    return FeatureUsageTracker::instance()->hasBeenUsed(Feature(feature));
}
