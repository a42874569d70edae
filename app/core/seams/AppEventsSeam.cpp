#include "base/seams/AppEventsSeam.h"

#include "core/Velmo.h"

void AppEventsSeam::reportFeatureUsed(int feature)
{
    if (Velmo::exists()) {
        emit Velmo::instance()->sigFeatureUsed(feature);
    }
}

QMetaObject::Connection AppEventsSeam::watchFeatureUse(QObject* context,
                                                       std::function<void(int feature)> onUsed,
                                                       Qt::ConnectionType type)
{
    return QObject::connect(Velmo::instance(), &Velmo::sigFeatureUsed, context, std::move(onUsed), type);
}

void AppEventsSeam::watchScreenShots(QObject* context, std::function<void(bool running)> onChanged)
{
    Velmo* velmo = Velmo::instance();
    QObject::connect(velmo, &Velmo::sigScreenShotStarted, context, [onChanged] { onChanged(true); });
    QObject::connect(velmo, &Velmo::sigScreenShotFinished, context, [onChanged] { onChanged(false); });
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
