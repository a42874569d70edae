#pragma once

#include <QObject>
#include <QPointer>

class ScreenShotView;

// QR-code detection of the overlay's frozen screens on the background pool. The result comes
// back in this object's context, so one that arrives after the view is gone is dropped.
class ScreenShotQRCodeAction : public QObject
{
    Q_OBJECT
public:
    explicit ScreenShotQRCodeAction(ScreenShotView* view);
    ~ScreenShotQRCodeAction() override;

    // Decodes the selected area once one is chosen, else every screen.
    void start();

signals:
    // The codes found, in the view's scene coordinates, as the QR-code layer reads them.
    void sigResultJson(QString json);

private:
    QPointer<ScreenShotView> mView;
};
