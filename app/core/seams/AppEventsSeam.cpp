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

namespace {

// Whether an interactive screenshot runs now, for a watcher that comes in the middle of one.
bool gScreenShotRunning = false;

} // namespace

void AppEventsSeam::watchScreenShots(QObject* context, std::function<void(bool running)> onChanged)
{
    Velmo* velmo = Velmo::instance();
    QObject::connect(velmo, &Velmo::sigScreenShotStarted, context, [onChanged] { onChanged(true); });
    QObject::connect(velmo, &Velmo::sigScreenShotFinished, context, [onChanged] { onChanged(false); });
    if (gScreenShotRunning) {
        onChanged(true);
    }
}

void AppEventsSeam::reportScreenShotStarted()
{
    gScreenShotRunning = true;
    if (Velmo::exists()) {
        emit Velmo::instance()->sigScreenShotStarted();
    }
}

void AppEventsSeam::reportScreenShotFinished()
{
    gScreenShotRunning = false;
    if (Velmo::exists()) {
        emit Velmo::instance()->sigScreenShotFinished(QJsonObject());
    }
}
