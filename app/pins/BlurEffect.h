#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QPixmap>
#include <QSize>

// The glow around a pin: a blurred, coloured halo outside the content's rounded outline, or a
// thin frame in the other display modes. The halo is a small nine-slice pixmap built once per
// colour, radius or size change and stretched around the content at each paint, so a moving or
// animating pin does not blur the whole window again.
class BlurEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit BlurEffect(QObject* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return mColor; }
    void setBlurRadius(double radius);
    double blurRadius() const { return mBlurRadius; }
    // The corner radius is given for a content of referenceSize; an equal radius changes nothing.
    void setBorderRadius(double radius, const QSize& referenceSize);
    double borderRadius() const { return mCornerRadius; }
    // 0 draws the halo, 2 a solid frame, any other value a two-tone frame.
    void setFrameMode(int mode);
    int frameMode() const { return mFrameMode; }

    QRectF boundingRectFor(const QRectF& rect) const override;

    QPixmap shadowPixmap() const { return mShadow; }
    // How often the halo was built (tests check that moves do not rebuild it).
    int shadowBuildCount() const { return mBuildCount; }
    // The frame's pen width for a blur radius: a third of it, odd, at least 1.
    static int framePenWidth(double blurRadius);

protected:
    void draw(QPainter* painter) override;
    void sourceChanged(ChangeFlags flags) override;
    virtual void drawBlur(QPainter* painter);
    virtual void drawFrame(QPainter* painter);

private:
    void buildShadow(const QSize& contentSize);
    int margin() const;

    double mBlurRadius = 0;
    double mSpread = 2.0;
    double mCornerRadius = 0;
    QSize mReferenceSize;
    QColor mColor = QColor(255, 255, 255);
    QPixmap mShadow;
    QSize mLastContentSize;
    int mFrameMode = 0;
    int mBuildCount = 0;
};
