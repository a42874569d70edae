#include "pins/BlurEffect.h"

#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

// Qt's own blur, exported by QtWidgets for its effects.
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality,
                                          bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

BlurEffect::BlurEffect(QObject* parent) : QGraphicsEffect(parent) {}

void BlurEffect::setColor(const QColor& color)
{
    if (color == mColor) {
        return;
    }
    mColor = color;
    buildShadow(mLastContentSize);
    update();
}

void BlurEffect::setBlurRadius(double radius)
{
    if (radius == mBlurRadius) {
        return;
    }
    mBlurRadius = radius;
    buildShadow(mLastContentSize);
    updateBoundingRect();
    update();
}

void BlurEffect::setBorderRadius(double radius, const QSize& referenceSize)
{
    if (radius == mCornerRadius) {
        return;
    }
    mCornerRadius = radius;
    mReferenceSize = referenceSize;
    buildShadow(mLastContentSize);
    updateBoundingRect();
    update();
}

void BlurEffect::setFrameMode(int mode)
{
    mFrameMode = mode;
    update();
}

int BlurEffect::margin() const
{
    return static_cast<int>(std::ceil(mBlurRadius));
}

int BlurEffect::framePenWidth(double blurRadius)
{
    return (static_cast<int>(std::ceil(blurRadius)) / 3) | 1;
}

QRectF BlurEffect::boundingRectFor(const QRectF& rect) const
{
    const int m = margin();
    return rect.adjusted(-m, -m, m, m);
}

void BlurEffect::sourceChanged(ChangeFlags flags)
{
    Q_UNUSED(flags);
    updateBoundingRect();
    update();
}

void BlurEffect::draw(QPainter* painter)
{
    if (mBlurRadius == 0) {
        drawSource(painter);
        return;
    }
    if (mFrameMode != 0) {
        drawFrame(painter);
    } else {
        drawBlur(painter);
    }
}

void BlurEffect::buildShadow(const QSize& contentSize)
{
    if (mBlurRadius == 0) {
        return;
    }
    ++mBuildCount;
    const bool hasReference = !mReferenceSize.isEmpty();
    double sx = 1;
    double sy = 1;
    if (!contentSize.isEmpty() && hasReference) {
        sx = double(contentSize.width()) / mReferenceSize.width();
        sy = double(contentSize.height()) / mReferenceSize.height();
    }
    const int n = 2 * std::max(qRound(mBlurRadius), qRound(mCornerRadius)) + 1;
    int nw = n;
    int nh = n;
    if (mCornerRadius > 0 && hasReference) {
        nw = std::min(nw, mReferenceSize.width());
        nh = std::min(nh, mReferenceSize.height());
    }
    const int m = margin();
    QPainterPath inner;
    inner.addRoundedRect(QRectF(0, 0, nw, nh), mCornerRadius, mCornerRadius);
    inner = QTransform::fromScale(sx, sy).map(inner);
    const QRectF innerBounds = inner.boundingRect();
    const int spread = qRound(mSpread);
    QPainterPath outer = inner;
    if (innerBounds.width() > 0 && innerBounds.height() > 0) {
        const QPointF c = innerBounds.center();
        QTransform grow;
        grow.translate(c.x(), c.y());
        grow.scale((innerBounds.width() + 2 * spread) / innerBounds.width(),
                   (innerBounds.height() + 2 * spread) / innerBounds.height());
        grow.translate(-c.x(), -c.y());
        outer = grow.map(inner);
    }
    inner.translate(m, m);
    outer.translate(m, m);

    const QSize size(2 * m + static_cast<int>(std::ceil(sx * nw)), 2 * m + static_cast<int>(std::ceil(sy * nh)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillPath(outer, mColor);
    }
    QPixmap shadow(size);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        // The blur leaves the painter scaled when it worked on a half-size copy.
        p.save();
        qt_blurImage(&p, image, mBlurRadius, false, true);
        p.restore();
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), mColor);
        p.setRenderHint(QPainter::Antialiasing);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(inner, Qt::black);
    }
    mShadow = shadow;
}

void BlurEffect::drawBlur(QPainter* painter)
{
    const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
    const bool finite = std::isfinite(bounds.x()) && std::isfinite(bounds.y()) && std::isfinite(bounds.width()) &&
                        std::isfinite(bounds.height());
    if (!finite || !bounds.isValid() || bounds.isEmpty() || bounds.width() > 32767 || bounds.height() > 32767) {
        qWarning() << "[BlurEffect::drawBlur] Skip invalid effect source rect:" << bounds;
        drawSource(painter);
        return;
    }
    // The content is drawn straight onto the painter (drawSource) after the halo, instead of
    // through a copy of the whole window made at every paint.
    const QRect device = sourceBoundingRect(Qt::DeviceCoordinates).toAlignedRect();
    const QSize content = bounds.size().toSize();
    const int m = margin();
    const QSize full = content + QSize(2 * m, 2 * m);
    if (mCornerRadius > 0 && content != mLastContentSize) {
        mLastContentSize = content;
        buildShadow(content);
    }

    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->translate(device.topLeft());
    const QPixmap& p = mShadow;
    if (!p.isNull()) {
        const int cw = static_cast<int>(std::ceil(p.width() / 2.0));
        const int ch = static_cast<int>(std::ceil(p.height() / 2.0));
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawPixmap(QRect(-m, -m, cw, ch), p, QRect(0, 0, cw, ch));
        painter->drawPixmap(QRect(full.width() - cw - m, -m, cw, ch), p, QRect(p.width() - cw, 0, cw, ch));
        painter->drawPixmap(QRect(-m, full.height() - ch - m, cw, ch), p, QRect(0, p.height() - ch, cw, ch));
        painter->drawPixmap(QRect(full.width() - cw - m, full.height() - ch - m, cw, ch), p,
                            QRect(p.width() - cw, p.height() - ch, cw, ch));
        if (2 * cw < full.width()) {
            const int width = 2 * m + content.width() - 2 * cw;
            painter->drawPixmap(QRect(cw - m, -m, width, m), p, QRect(p.width() / 2, 0, 1, m));
            painter->drawPixmap(QRect(cw - m, content.height(), width, m), p,
                                QRect(p.width() / 2, p.height() - m, 1, m));
        }
        if (2 * ch < full.height()) {
            const int height = 2 * m + content.height() - 2 * ch;
            painter->drawPixmap(QRect(-m, ch - m, m, height), p, QRect(0, p.height() / 2, m, 1));
            painter->drawPixmap(QRect(content.width(), ch - m, m, height), p,
                                QRect(p.width() - m, p.height() / 2, m, 1));
        }
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setWorldTransform(restore);
    drawSource(painter);
}

void BlurEffect::drawFrame(QPainter* painter)
{
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    const double ratio = pixmap.devicePixelRatioF() > 0 ? pixmap.devicePixelRatioF() : 1.0;
    const QSize full(static_cast<int>(pixmap.width() / ratio), static_cast<int>(pixmap.height() / ratio));
    const int m = margin();
    const QSize content = full - QSize(2 * m, 2 * m);
    const int w = framePenWidth(mBlurRadius);
    const int grow = w / 2 + 1;
    const QRect r = QRect(0, 0, content.width(), content.height()).adjusted(-grow, -grow, grow, grow);

    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->translate(offset.x() + m, offset.y() + m);
    QPen pen(mColor, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (mFrameMode == 2) {
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r);
    } else {
        const QPoint left(r.left(), qRound((r.top() + r.bottom()) / 2.0));
        const QPoint right(r.right(), left.y());
        const QPoint top(qRound((r.left() + r.right()) / 2.0), r.top());
        const QPoint bottom(top.x(), r.bottom());
        pen.setColor(QColor(230, 230, 230));
        painter->setPen(pen);
        painter->drawPolyline(QPolygon(QVector<QPoint>{left, r.topLeft(), top}));
        painter->drawPolyline(QPolygon(QVector<QPoint>{bottom, r.bottomRight(), right}));
        pen.setColor(mColor);
        painter->setPen(pen);
        painter->drawPolyline(QPolygon(QVector<QPoint>{right, r.topRight(), top}));
        painter->drawPolyline(QPolygon(QVector<QPoint>{bottom, r.bottomLeft(), left}));
    }
    painter->drawPixmap(-m, -m, pixmap);
    painter->setWorldTransform(restore);
}
