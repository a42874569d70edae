#pragma once

#include "core/seams/SeamSlot.h"

#include <QJsonObject>
#include <QString>

// Usage statistics of the maker's statistics library, which lies outside the program: the
// default records nothing, quietly, and stays so.
class UsageTrackSeam
{
public:
    virtual ~UsageTrackSeam() = default;
    static UsageTrackSeam& current() { return SeamSlot<UsageTrackSeam>::get(); }
    static void install(UsageTrackSeam* impl) { SeamSlot<UsageTrackSeam>::install(impl); }

    virtual void trackEvent(const QString& name, const QJsonObject& properties);
    virtual void trackFailure(const QString& module, const QString& reason, const QString& action);
};
