#include "base/seams/UsageTrackSeam.h"

#include "stat/JuxTrack.h"

void UsageTrackSeam::trackEvent(const QString& name, const QJsonObject& properties)
{
    JuxTrack::instance()->trackEvent(name, properties);
}

void UsageTrackSeam::trackFailure(const QString& module, const QString& reason, const QString& action)
{
    JuxTrack::instance()->trackFailure(module, reason, action);
}
