#pragma once

#include "base/seams/SeamSlot.h"

#include <QJsonObject>
#include <QString>

// Usage statistics: the default hands every event and failure to JuxTrack, which keeps them in
// the process; tests install their own to see what a behaviour reports.
class UsageTrackSeam
{
public:
    virtual ~UsageTrackSeam() = default;
    static UsageTrackSeam& current() { return SeamSlot<UsageTrackSeam>::get(); }
    static void install(UsageTrackSeam* impl) { SeamSlot<UsageTrackSeam>::install(impl); }

    virtual void trackEvent(const QString& name, const QJsonObject& properties);
    virtual void trackFailure(const QString& module, const QString& reason, const QString& action);
};
