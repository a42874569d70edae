#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class JuxCameraReader;

// One camera picture floating over the recorded area: a frameless top-most window that shows the
// latest frame cropped into a rectangle or a circle with a border. It is dragged inside the area,
// the picture is panned with Shift held, and the wheel resizes it; only the size is written back
// to the settings.
class CameraOverlayWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLargestSize = 480;
    static constexpr int kCornerMargin = 7;

    explicit CameraOverlayWidget(QWidget* parent = nullptr);
    ~CameraOverlayWidget() override;

    void setCameraParams(int slot, int shape, int size, const QColor& borderColor, int borderWidth,
                         int rotation, bool mirrored);
    void setBounds(const QRect& area);
    void moveToDefaultCorner();
    // The largest size whose picture fits the bounds.
    int maxVideoSize() const;
    void updateOverlayGeometry();
    // Opens camera `deviceIndex` of the camera list (the first one when out of range).
    void startCamera(int deviceIndex);
    void stopCamera();

    int videoSizeSetting() const { return mSize; }
    int rotation() const { return mRotation; }
    QSize sourceSize() const { return mSourceSize; }
    bool isPlacementPending() const { return mPlacementPending; }
    bool hasCamera() const;

signals:
    void sigCameraUnavailable(const QString& reason);
    void sigSizeReady();

public slots:
    void onFrameReady(const QImage& image);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isCircle() const { return mShape == 1; }
    bool isTurned() const { return mRotation == 90 || mRotation == 270; }
    QSize videoSizeFor(int size) const;
    void storeSize(int size);
    void clampToBounds();
    QPoint clamped(const QPoint& topLeft) const;
    // The part of `picture` shown in a target of `target` size, moved by the pan offset.
    QRectF sourceRect(const QSize& picture, const QSizeF& target) const;

    QPointer<JuxCameraReader> mReader;
    QImage mFrame;
    QSize mSourceSize{0, 0};
    int mSlot = 0;
    int mShape = 0;
    int mSize = 300;
    QColor mBorderColor = Qt::white;
    int mBorderWidth = 2;
    int mRotation = 0;
    bool mMirrored = false;
    bool mPlacementPending = false;
    QRect mBounds;
    bool mDragging = false;
    QPoint mPressGlobal;
    QPoint mPosAtPress;
    QPointF mPanOffset;
    QPointF mPanAtPress;
    bool mPanning = false;
    QPoint mPanPressGlobal;
};
