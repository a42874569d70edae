#pragma once

#include <QJsonDocument>
#include <QMetaObject>

#include <functional>

class QObject;

// What the annotation tools ask of the screenshot overlay whose view they draw on; the overlay's
// view (ScreenShotView) implements it, other canvases do not. A tool finds it by casting its
// canvas's view.
class ShotCanvas
{
public:
    // The overlay's status once an area is chosen; the statuses after it are larger.
    static constexpr int kStatusSelected = 16;

    virtual ~ShotCanvas() = default;

    virtual int getScreenshotStatus() = 0;
    // `onChanged` runs with each new status while `context` lives.
    virtual QMetaObject::Connection watchStatus(QObject* context,
                                                std::function<void(int status)> onChanged) = 0;
    // The overlay's own detection of QR codes has answered, and what it found.
    virtual bool qrCodeResultReady() const = 0;
    virtual QJsonDocument getQRCodeResultJson() = 0;
    // Runs a finish action (ShotAction values) as the overlay's buttons do.
    virtual void runAction(int action) = 0;
};
