#include "base/seams/AppEventsSeam.h"

#include "core/Velmo.h"

void AppEventsSeam::reportFeatureUsed(int feature)
{
    if (Velmo::exists()) {
        emit Velmo::instance()->sigFeatureUsed(feature);
    }
}

void AppEventsSeam::reportScreenShotStarted()
{
    if (Velmo::exists()) {
        emit Velmo::instance()->sigScreenShotStarted();
    }
}

void AppEventsSeam::reportScreenShotFinished()
{
    if (Velmo::exists()) {
        emit Velmo::instance()->sigScreenShotFinished(QJsonObject());
    }
}
