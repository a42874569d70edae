#pragma once

#include "screenmanager/JuxScreen.h"

#include "wincapture/JuxScreenInfo.h"

#include <QList>

#include <memory>

class JuxWinCaptureStatic;

// A screen grabbed through the one-shot capture front-end, falling back to Qt's grab of the
// same rectangle whenever that fails.
class JUXSCREENMANAGER_EXPORT JuxScreenGXDI : public JuxScreen
{
public:
    // hdrFilter is carried for the screenshot settings and has no effect here.
    JuxScreenGXDI(const JuxScreenInfo& info, int hdrFilter);
    ~JuxScreenGXDI() override;

    QString toString() const override;
    QPixmap grabWindow(int x, int y, int width, int height) override;
    QImage grabWindowImage(int x, int y, int width, int height) override;
    QImage grabStill() override;

    JuxWinCaptureStatic* capture() const { return mCapture.get(); }

    // Capture screens for the monitors; those that cannot be had come from Qt, matched by geometry.
    static QList<JuxScreen*> enumScreens(int engineType, int hdrFilter);

private:
    QImage captureToImage(const QSize& fallbackSize);
    // `captured`: set when the picture came from the capture, whose pixels are all opaque.
    QImage grabImage(int x, int y, int width, int height, bool* captured);
    // As RGB32 QPixmap takes an opaque picture over without scanning it for alpha.
    static void markOpaque(QImage& image);
    QPixmap grabWindowByQt(const QPoint& screenPoint, int x, int y, int width, int height);

    std::unique_ptr<JuxWinCaptureStatic> mCapture;
};
