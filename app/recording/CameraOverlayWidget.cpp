#include "CameraOverlayWidget.h"

#include "JuxCameraReader.h"

#include "movie/record/JuxRecordCameraTrack.h"
#include "movie/widgets/RecordSettingWriter.h"
#include "systemutils/WindowStateUtils.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QWheelEvent>

#include <algorithm>

CameraOverlayWidget::CameraOverlayWidget(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    updateOverlayGeometry();
}

CameraOverlayWidget::~CameraOverlayWidget()
{
    stopCamera();
}

void CameraOverlayWidget::setCameraParams(int slot, int shape, int size, const QColor& borderColor,
                                          int borderWidth, int rotation, bool mirrored)
{
    int turned = rotation % 360;
    if (turned < 0) {
        turned += 360;
    }
    turned -= turned % 90;
    if (slot == mSlot && shape == mShape && size == mSize && borderColor == mBorderColor &&
        borderWidth == mBorderWidth && turned == mRotation && mirrored == mMirrored) {
        return;
    }
    mSlot = slot;
    mShape = shape;
    mSize = size;
    mBorderColor = borderColor;
    mBorderWidth = borderWidth;
    mRotation = turned;
    mMirrored = mirrored;
    updateOverlayGeometry();
    update();
}

void CameraOverlayWidget::setBounds(const QRect& area)
{
    // The area moved as a whole: the picture goes along; a resized one only keeps it inside.
    if (!mBounds.isEmpty() && isVisible() && !mPlacementPending && area.size() == mBounds.size() &&
        area.topLeft() != mBounds.topLeft()) {
        move(pos() + (area.topLeft() - mBounds.topLeft()));
    }
    mBounds = area;
    if (isVisible()) {
        clampToBounds();
    }
}

void CameraOverlayWidget::moveToDefaultCorner()
{
    if (mBounds.isEmpty()) {
        return;
    }
    move(mBounds.right() - width() - kCornerMargin, mBounds.bottom() - height() - kCornerMargin);
    clampToBounds();
}

int CameraOverlayWidget::maxVideoSize() const
{
    if (mBounds.isEmpty()) {
        return kLargestSize;
    }
    const int inset = mBorderWidth > 0 ? 2 * mBorderWidth : 0;
    int availW = std::max(1, mBounds.width() - inset);
    int availH = std::max(1, mBounds.height() - inset);
    if (!isCircle() && !mSourceSize.isEmpty()) {
        const double aspect = double(mSourceSize.width()) / mSourceSize.height();
        if (isTurned()) {
            availH = std::max(1, int(availH / aspect));
        } else {
            availW = std::max(1, int(availW / aspect));
        }
    }
    return std::max(1, std::min({availW, availH, kLargestSize}));
}

QSize CameraOverlayWidget::videoSizeFor(int size) const
{
    if (isCircle() || mSourceSize.isEmpty()) {
        return {size, size};
    }
    const int along = std::max(1, size * mSourceSize.width() / mSourceSize.height());
    return isTurned() ? QSize(size, along) : QSize(along, size);
}

void CameraOverlayWidget::storeSize(int size)
{
    mSize = size;
    auto& camera = gJuxMovieConfig.record.camera;
    if (mSlot == 1) {
        writeRecordSetting(QStringLiteral("JuxMovie.record.camera.size2"), camera.size2, size);
    } else {
        writeRecordSetting(QStringLiteral("JuxMovie.record.camera.size"), camera.size, size);
    }
}

void CameraOverlayWidget::updateOverlayGeometry()
{
    const int border = std::max(0, mBorderWidth);
    const int largest = maxVideoSize();
    int size = std::min(mSize, largest);
    // The first picture of a camera takes at most half the area's height.
    if (mPlacementPending && !mBounds.isEmpty()) {
        const int limit = std::max(1, std::min(largest, mBounds.height() / 2));
        const QSize video = videoSizeFor(size);
        int limited = std::min(size, limit);
        if (video.height() > limit) {
            limited = std::min(limited, std::max(1, limit * size / video.height()));
        }
        size = limited;
    }
    if (size != mSize) {
        storeSize(size);
    }
    const QSize outer = videoSizeFor(size) + QSize(2 * border, 2 * border);
    const QPointF centre = QRectF(geometry()).center();
    resize(outer);
    // Without a compositing manager the see-through corners of a circle would show (and be
    // recorded) black: the window is then cut to the circle.
    if (isCircle() && !IsCompositingManagerRunning()) {
        setMask(QRegion(QRect(QPoint(0, 0), outer), QRegion::Ellipse));
    } else {
        clearMask();
    }
    if (isVisible() && !mPlacementPending) {
        move(qRound(centre.x() - outer.width() / 2.0), qRound(centre.y() - outer.height() / 2.0));
    }
    if (!mBounds.isEmpty()) {
        clampToBounds();
    }
}

QPoint CameraOverlayWidget::clamped(const QPoint& topLeft) const
{
    if (mBounds.isEmpty()) {
        return topLeft;
    }
    return {std::max(mBounds.left(), std::min(topLeft.x(), mBounds.left() + mBounds.width() - width())),
            std::max(mBounds.top(), std::min(topLeft.y(), mBounds.top() + mBounds.height() - height()))};
}

void CameraOverlayWidget::clampToBounds()
{
    move(clamped(pos()));
}

void CameraOverlayWidget::startCamera(int deviceIndex)
{
    stopCamera();
    const QList<CameraDeviceInfo> devices = JuxRecordCameraTrack::enumerateDevices();
    if (devices.isEmpty()) {
        qWarning() << "[CameraOverlayWidget::startCamera] No camera devices found";
        // An empty overlay would paint a black shape into the recording.
        hide();
        emit sigCameraUnavailable(QStringLiteral("No camera devices found"));
        return;
    }
    const int index = deviceIndex >= 0 && deviceIndex < devices.size() ? deviceIndex : 0;
    mPlacementPending = true;
    mReader = new JuxCameraReader(this);
    connect(mReader, &JuxCameraReader::sigFrameReady, this, &CameraOverlayWidget::onFrameReady,
            Qt::QueuedConnection);
    connect(mReader, &JuxCameraReader::sigError, this, [this](const QString& message) {
        qWarning() << "[CameraOverlayWidget::startCamera] camera error:" << message;
        emit sigCameraUnavailable(message);
    });
    mReader->open(devices.at(index).symbolicLink);
}

bool CameraOverlayWidget::hasCamera() const
{
    return !mReader.isNull();
}

void CameraOverlayWidget::stopCamera()
{
    if (mReader) {
        mReader->close();
        delete mReader.data();
    }
    mSourceSize = QSize(0, 0);
    mPlacementPending = false;
    mFrame = QImage();
    update();
}

void CameraOverlayWidget::onFrameReady(const QImage& image)
{
    if (mSourceSize.isEmpty() && !image.isNull()) {
        mSourceSize = image.size();
        updateOverlayGeometry();
        if (mPlacementPending) {
            mPlacementPending = false;
            moveToDefaultCorner();
        }
        emit sigSizeReady();
    }
    mFrame = image;
    update();
}

void CameraOverlayWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        mPanning = true;
        mPanPressGlobal = event->globalPos();
        mPanAtPress = mPanOffset;
        setCursor(Qt::ClosedHandCursor);
    } else {
        mDragging = true;
        mPressGlobal = event->globalPos();
        mPosAtPress = pos();
    }
    event->accept();
}

void CameraOverlayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (mPanning) {
        mPanOffset = mPanAtPress - QPointF(event->globalPos() - mPanPressGlobal);
        update();
        event->accept();
    } else if (mDragging) {
        move(clamped(mPosAtPress + (event->globalPos() - mPressGlobal)));
        event->accept();
    } else {
        event->ignore();
    }
}

void CameraOverlayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (mPanning) {
        mPanning = false;
        setCursor(Qt::ArrowCursor);
    }
    mDragging = false;
    event->accept();
}

void CameraOverlayWidget::wheelEvent(QWheelEvent* event)
{
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd) {
        event->ignore();
        return;
    }
    auto pick = [](const QPoint& p) { return p.y() != 0 ? p.y() : p.x(); };
    int delta = pick(event->angleDelta());
    if (delta == 0) {
        delta = pick(event->pixelDelta());
    }
    if (delta == 0) {
        event->accept();
        return;
    }
    const int largest = maxVideoSize();
    const int stepped = delta > 0 ? mSize + 20 : mSize - 20;
    storeSize(std::max(std::min(largest, 120), std::min(largest, stepped)));
    updateOverlayGeometry();
    event->accept();
}

QRectF CameraOverlayWidget::sourceRect(const QSize& picture, const QSizeF& target) const
{
    const double iw = picture.width();
    const double ih = picture.height();
    const double tw = target.width();
    const double th = target.height();
    double cw;
    double ch;
    if (isCircle()) {
        cw = ch = std::min(iw, ih);
    } else if (tw / th > iw / ih) {
        cw = iw;
        ch = iw * th / tw;
    } else {
        ch = ih;
        cw = ih * tw / th;
    }
    const double cx = std::max(cw / 2, std::min(iw - cw / 2, iw / 2 + cw / tw * mPanOffset.x()));
    const double cy = std::max(ch / 2, std::min(ih - ch / 2, ih / 2 + ch / th * mPanOffset.y()));
    return {cx - cw / 2, cy - ch / 2, cw, ch};
}

void CameraOverlayWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    QRect inner = mBorderWidth >= 1
                      ? rect().adjusted(mBorderWidth, mBorderWidth, -mBorderWidth, -mBorderWidth)
                      : rect();
    if (inner.isEmpty()) {
        inner = rect();
    }
    QPainterPath innerShape;
    if (isCircle()) {
        innerShape.addEllipse(QRectF(inner));
    } else {
        innerShape.addRect(QRectF(inner));
    }
    painter.setClipPath(innerShape);

    QImage picture = mFrame;
    if (!picture.isNull() && mRotation != 0) {
        picture = picture.transformed(QTransform().rotate(mRotation), Qt::SmoothTransformation);
    }
    if (!picture.isNull() && mMirrored) {
        picture = picture.mirrored(true, false);
    }
    if (picture.isNull()) {
        painter.fillRect(inner, Qt::black);
    } else {
        painter.drawImage(QRectF(inner), picture, sourceRect(picture.size(), QSizeF(inner.size())));
    }
    painter.setClipping(false);

    if (mBorderWidth > 0) {
        QPainterPath outer;
        if (isCircle()) {
            outer.addEllipse(QRectF(rect()));
        } else {
            outer.addRect(QRectF(rect()));
        }
        QColor opaque = mBorderColor;
        opaque.setAlpha(255);
        painter.fillPath(outer.subtracted(innerShape), opaque);
    }
}
