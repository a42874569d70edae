#pragma once

#include "pins/PinGlowLayer.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

class QPropertyAnimation;
class QWidget;

// The pin's glow: fades in from white to the border colour when the pin is first shown, follows
// the border colour, radius and display mode afterwards, and shakes the pin on request.
class PinWindowAnimation : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDuration = 1000;
    static constexpr int kSteps = 30;

    // The window is laid out around rect with a margin of radiusFrom; the glow lies under the view.
    PinWindowAnimation(const QRect& rect, QWidget* window, QWidget* view, double radiusFrom, double radiusTo);

    void setBorderColor(const QColor& color);
    QColor borderColor() const { return mTargetColor; }
    void setDisplayMode(int mode);
    void setBorderRadius(double radius, const QSize& contentSize);
    void setShadowVisible(bool visible);
    // The glow's reach from now on: the window's margin changed.
    void setRadius(double radius);
    // The opaque band that stands for the glow without a compositing manager (GlowPainter); 0: the
    // glow itself.
    void setSolidBand(int width);
    bool isShadowVisible() const { return mGlowVisible; }
    // Ignored while a shake runs.
    void shake();
    bool isShaking() const { return mShakeAnimation != nullptr; }
    bool isFading() const { return mTimer.isActive(); }

    // The glow's layer; null while the glow is off.
    PinGlowLayer* glow() const { return mGlow; }
    QColor currentColor() const;
    double currentRadius() const;
    // One fade-in step; the timer runs it every duration / steps ms.
    void advance();
    // Ends the fade-in at once, at its last step: a pin brought back with many others at a start,
    // whose fade-ins together would take most of the event loop's time for a second.
    void skipFadeIn();

signals:
    // The glow's layer came or went.
    void sigGlowChanged();

private:
    double easedProgress() const;
    void applyToGlow();
    void createGlow();
    void removeGlow();

    QPropertyAnimation* mShakeAnimation = nullptr;
    bool mGlowVisible = true;
    double mRadiusFrom;
    double mRadiusTo;
    QColor mStartColor = QColor(255, 255, 255);
    QColor mTargetColor = QColor(51, 136, 255);
    QTimer mTimer;
    int mStep = 0;
    int mSolidBand = 0;
    QRect mRect;
    QPointer<QWidget> mWindow;
    QPointer<QWidget> mView;
    QPointer<PinGlowLayer> mGlow;
};
