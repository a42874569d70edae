#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// Dims the desktop around the capture rectangle and draws a border just outside it. Grabs read the
// root window and X11 cannot keep a window out of them, so the rectangle is cut out of the
// window's shape: nothing of this window ever lies over what is captured. Clicks pass through.
class LongShotMaskOverlay : public QWidget
{
    Q_OBJECT
public:
    LongShotMaskOverlay(const QRect& captureRect, int borderWidth);

    void setCaptureRect(const QRect& rect);
    QRect captureRect() const { return mCaptureRect; }
    void updateMask();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect localCaptureRect() const;

    QRect mCaptureRect;
    int mBorderWidth = 0;
    QColor mMaskColor;
    QColor mBorderColor;
};
