#include "core/seams/UsageTrackSeam.h"

void UsageTrackSeam::trackEvent(const QString& name, const QJsonObject& properties)
{
    Q_UNUSED(name);
    Q_UNUSED(properties);
}

void UsageTrackSeam::trackFailure(const QString& module, const QString& reason, const QString& action)
{
    Q_UNUSED(module);
    Q_UNUSED(reason);
    Q_UNUSED(action);
}
