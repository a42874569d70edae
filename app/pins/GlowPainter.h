#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QSize>

class QPainter;

// Draws a pin's glow around a content rectangle: a blurred, coloured halo outside the content's
// rounded outline, or a thin frame in the other display modes. The halo is a small nine-slice
// pixmap built once per colour, radius or size change and stretched around the content, so a
// moving or animating pin does not blur the whole window again.
class GlowPainter
{
public:
    // Each setter says whether anything changed.
    bool setColor(const QColor& color);
    QColor color() const { return mColor; }
    bool setBlurRadius(double radius);
    double blurRadius() const { return mBlurRadius; }
    // The corner radius is given for a content of referenceSize; an equal radius changes nothing.
    bool setBorderRadius(double radius, const QSize& referenceSize);
    double borderRadius() const { return mCornerRadius; }
    // 0 draws the halo, 2 a solid frame, any other value a two-tone frame.
    bool setFrameMode(int mode);
    int frameMode() const { return mFrameMode; }
    // Without a compositing manager nothing shows through a see-through glow: an opaque band of
    // this width around the content takes its place, in the colour (the halo's modes, its corners
    // under the content's rounded ones included) or as the frame. 0: the glow.
    bool setSolidBand(int width);
    int solidBand() const { return mSolidBand; }

    // How far the glow reaches outside the content.
    int margin() const;
    // The glow for the display mode around content, in the painter's current coordinates.
    void paint(QPainter* painter, const QRect& content);
    void paintHalo(QPainter* painter, const QRect& content);
    void paintFrame(QPainter* painter, const QRect& content);
    void paintSolidBand(QPainter* painter, const QRect& content);
    // Where the glow of a content can be seen: inside bounds, outside the content except for its
    // rounded corners. A new colour or radius needs only this repainted.
    QRegion glowRegion(const QRect& content, const QRect& bounds) const;

    QPixmap shadowPixmap() const { return mShadow; }
    // How often the halo was built (tests check that moves do not rebuild it).
    int shadowBuildCount() const { return mBuildCount; }
    // The frame's pen width for a blur radius: a third of it, odd, at least 1.
    static int framePenWidth(double blurRadius);

private:
    void buildShadow(const QSize& contentSize);

    double mBlurRadius = 0;
    double mSpread = 2.0;
    double mCornerRadius = 0;
    QSize mReferenceSize;
    QColor mColor = QColor(255, 255, 255);
    QPixmap mShadow;
    QSize mLastContentSize;
    int mFrameMode = 0;
    int mSolidBand = 0;
    int mBuildCount = 0;
};
