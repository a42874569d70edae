#pragma once

#include "stat/JuxStatGlobal.h"

#include <QJsonObject>
#include <QString>

// One recorded usage event or failure, as the sinks receive it.
struct JUXSTAT_EXPORT JuxTrackRecord
{
    enum Kind
    {
        Event,
        Failure,
    };
    Kind kind = Event;
    // The event name, or the failure's category.
    QString name;
    // The event's properties; a failure carries {"Reason": .., "Detail": ..}.
    QJsonObject properties;
    // The identifier object in force when the record was made (empty before one was set).
    QJsonObject identifier;
    qint64 msecsSinceEpoch = 0;
};
