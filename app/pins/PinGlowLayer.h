#pragma once

#include "pins/GlowPainter.h"

#include <QPointer>
#include <QWidget>

// The pin's glow as a layer under its content, covering the window: a new colour or radius
// repaints only the window's margin (and the content's rounded corners), not the content.
class PinGlowLayer : public QWidget
{
    Q_OBJECT
public:
    // Lies in content's parent, under content, and follows its geometry.
    explicit PinGlowLayer(QWidget* content);

    void setColor(const QColor& color);
    QColor color() const { return mGlow.color(); }
    void setBlurRadius(double radius);
    double blurRadius() const { return mGlow.blurRadius(); }
    void setBorderRadius(double radius, const QSize& referenceSize);
    double borderRadius() const { return mGlow.borderRadius(); }
    void setFrameMode(int mode);
    int frameMode() const { return mGlow.frameMode(); }
    // The opaque band that stands for the glow where nothing shows through it (GlowPainter).
    void setSolidBand(int width);
    int solidBand() const { return mGlow.solidBand(); }
    const GlowPainter& painter() const { return mGlow; }
    // The content's rectangle in this layer.
    QRect contentRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateGlow();

    QPointer<QWidget> mContent;
    GlowPainter mGlow;
};
