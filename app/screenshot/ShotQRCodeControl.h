#pragma once

#include <QJsonDocument>
#include <QPointer>

class QPointF;
class QRCodeLayer;
class ScreenShotQRCodeAction;
class ScreenShotView;

// The QR codes of one shot: detection on the pool, started once the button bar is there, and
// the layer that marks the codes over the selection while one is offered or made.
class ShotQRCodeControl
{
public:
    explicit ShotQRCodeControl(ScreenShotView* view) : mView(view) {}

    // Starts detection once, as the settings allow (never for a shaped selection).
    void start();
    QRCodeLayer* layer() const;
    // The marks follow the selection; none while previewing, before an area or after the end.
    void updateDisplayRect();
    void onHover(const QPointF& scenePos);
    void setDetectEnable(bool enable);
    bool detectEnabled() const;
    QJsonDocument resultJson() const;
    // Detection ran and answered; until then resultJson() holds no codes.
    bool resultReady() const;

private:
    ScreenShotView* mView;
    QPointer<ScreenShotQRCodeAction> mAction;
    QPointer<QRCodeLayer> mLayer;
};
