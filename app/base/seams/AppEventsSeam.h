#pragma once

#include "base/seams/SeamSlot.h"

#include <QMetaObject>

#include <functional>

class QObject;

// What the subsystems tell the application and hear from it: a feature the tour follows was used,
// an interactive screenshot started or ended. The default is
// the application's command object (Velmo), whose signals the tour and scripts hear; a report
// while there is none (before start-up, after its end) reaches nobody and is dropped.
class AppEventsSeam
{
public:
    virtual ~AppEventsSeam() = default;
    static AppEventsSeam& current() { return SeamSlot<AppEventsSeam>::get(); }
    static void install(AppEventsSeam* impl) { SeamSlot<AppEventsSeam>::install(impl); }

    virtual void reportFeatureUsed(int feature);
    virtual void reportScreenShotStarted();
    virtual void reportScreenShotFinished();

    // `onUsed` runs for each feature reported while `context` lives.
    virtual QMetaObject::Connection watchFeatureUse(QObject* context, std::function<void(int feature)> onUsed,
                                                    Qt::ConnectionType type);
    // `onChanged(true)` runs when an interactive screenshot starts, false when it ends, while
    // `context` lives; at once with true when one runs already.
    virtual void watchScreenShots(QObject* context, std::function<void(bool running)> onChanged);
};
