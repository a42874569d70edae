#include "core/seams/TutorialUsageTracker.h"

#include "core/seams/SeamSlot.h"

void TutorialUsageTracker::onFeatureUsed(int feature)
{
    Q_UNUSED(feature);
    seamNotAvailable("TutorialUsageTracker::onFeatureUsed", false);
}

void TutorialUsageTracker::reload()
{
    seamNotAvailable("TutorialUsageTracker::reload", false);
}

bool TutorialUsageTracker::hasFeatureBeenUsed(int feature) const
{
    Q_UNUSED(feature);
    return false;
}
