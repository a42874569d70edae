#include "pins/GlowPainter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

// Qt's own blur, exported by QtWidgets for its effects.
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality,
                                          bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

bool GlowPainter::setColor(const QColor& color)
{
    if (color == mColor) {
        return false;
    }
    mColor = color;
    buildShadow(mLastContentSize);
    return true;
}

bool GlowPainter::setBlurRadius(double radius)
{
    if (radius == mBlurRadius) {
        return false;
    }
    mBlurRadius = radius;
    buildShadow(mLastContentSize);
    return true;
}

bool GlowPainter::setBorderRadius(double radius, const QSize& referenceSize)
{
    if (radius == mCornerRadius) {
        return false;
    }
    mCornerRadius = radius;
    mReferenceSize = referenceSize;
    buildShadow(mLastContentSize);
    return true;
}

bool GlowPainter::setFrameMode(int mode)
{
    if (mode == mFrameMode) {
        return false;
    }
    mFrameMode = mode;
    return true;
}

bool GlowPainter::setSolidBand(int width)
{
    width = std::max(width, 0);
    if (width == mSolidBand) {
        return false;
    }
    mSolidBand = width;
    return true;
}

int GlowPainter::margin() const
{
    return static_cast<int>(std::ceil(mBlurRadius));
}

int GlowPainter::framePenWidth(double blurRadius)
{
    return (static_cast<int>(std::ceil(blurRadius)) / 3) | 1;
}

QRegion GlowPainter::glowRegion(const QRect& content, const QRect& bounds) const
{
    QRegion region = QRegion(bounds).subtracted(content);
    if (mFrameMode == 0 && mCornerRadius > 0 && !content.isEmpty()) {
        // The halo shows through the content's rounded corners.
        double scale = 1;
        if (!mReferenceSize.isEmpty()) {
            scale = std::max(double(content.width()) / mReferenceSize.width(),
                             double(content.height()) / mReferenceSize.height());
        }
        const int side = std::min(static_cast<int>(std::ceil(mCornerRadius * scale)) + 2,
                                  std::min(content.width(), content.height()));
        const QSize corner(side, side);
        region += QRect(content.topLeft(), corner);
        region += QRect(QPoint(content.right() - side + 1, content.top()), corner);
        region += QRect(QPoint(content.left(), content.bottom() - side + 1), corner);
        region += QRect(QPoint(content.right() - side + 1, content.bottom() - side + 1), corner);
    }
    return region;
}

void GlowPainter::buildShadow(const QSize& contentSize)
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

void GlowPainter::paint(QPainter* painter, const QRect& content)
{
    if (mSolidBand > 0) {
        paintSolidBand(painter, content);
        return;
    }
    if (mBlurRadius == 0) {
        return;
    }
    if (mFrameMode != 0) {
        paintFrame(painter, content);
    } else {
        paintHalo(painter, content);
    }
}

void GlowPainter::paintHalo(QPainter* painter, const QRect& contentRect)
{
    const QSize content = contentRect.size();
    const int m = margin();
    const QSize full = content + QSize(2 * m, 2 * m);
    if (mCornerRadius > 0 && content != mLastContentSize) {
        mLastContentSize = content;
        buildShadow(content);
    }
    const QPixmap& p = mShadow;
    if (p.isNull()) {
        return;
    }
    painter->save();
    painter->translate(contentRect.topLeft());
    const int cw = static_cast<int>(std::ceil(p.width() / 2.0));
    const int ch = static_cast<int>(std::ceil(p.height() / 2.0));
    // Source, not over: the corners overlap on a small content and must not add up.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawPixmap(QRect(-m, -m, cw, ch), p, QRect(0, 0, cw, ch));
    painter->drawPixmap(QRect(full.width() - cw - m, -m, cw, ch), p, QRect(p.width() - cw, 0, cw, ch));
    painter->drawPixmap(QRect(-m, full.height() - ch - m, cw, ch), p, QRect(0, p.height() - ch, cw, ch));
    painter->drawPixmap(QRect(full.width() - cw - m, full.height() - ch - m, cw, ch), p,
                        QRect(p.width() - cw, p.height() - ch, cw, ch));
    // The edges meet no other piece; drawn over, a stretched strip takes Qt's fast scaling path
    // (Source takes a per-pixel one, several times slower on a large pin).
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (2 * cw < full.width()) {
        const int width = 2 * m + content.width() - 2 * cw;
        painter->drawPixmap(QRect(cw - m, -m, width, m), p, QRect(p.width() / 2, 0, 1, m));
        painter->drawPixmap(QRect(cw - m, content.height(), width, m), p, QRect(p.width() / 2, p.height() - m, 1, m));
    }
    if (2 * ch < full.height()) {
        const int height = 2 * m + content.height() - 2 * ch;
        painter->drawPixmap(QRect(-m, ch - m, m, height), p, QRect(0, p.height() / 2, m, 1));
        painter->drawPixmap(QRect(content.width(), ch - m, m, height), p, QRect(p.width() - m, p.height() / 2, m, 1));
    }
    painter->restore();
}

void GlowPainter::paintFrame(QPainter* painter, const QRect& content)
{
    const int w = framePenWidth(mBlurRadius);
    const int grow = w / 2 + 1;
    const QRect r = QRect(QPoint(0, 0), content.size()).adjusted(-grow, -grow, grow, grow);
    painter->save();
    painter->translate(content.topLeft());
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
    painter->restore();
}

void GlowPainter::paintSolidBand(QPainter* painter, const QRect& content)
{
    const int b = mSolidBand;
    const QRect outer = content.adjusted(-b, -b, b, b);
    QColor colour = mColor;
    // A glow fading out still hides what black would show.
    colour.setAlpha(255);
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    if (mFrameMode == 0 || mFrameMode == 2) {
        for (const QRect& r : glowRegion(content, outer)) {
            painter->fillRect(r, colour);
        }
    } else {
        // The two-tone frame: light over the top left and the bottom right halves of its sides.
        const QColor light(230, 230, 230);
        const int midX = content.left() + content.width() / 2;
        const int midY = content.top() + content.height() / 2;
        const int inL = content.left() - 1;
        const int inT = content.top() - 1;
        const int inR = content.right() + 1;
        const int inB = content.bottom() + 1;
        const struct
        {
            QRect piece;
            bool isLight;
        } pieces[] = {
            {QRect(QPoint(outer.left(), outer.top()), QPoint(midX - 1, inT)), true},
            {QRect(QPoint(midX, outer.top()), QPoint(outer.right(), inT)), false},
            {QRect(QPoint(outer.left(), inB), QPoint(midX - 1, outer.bottom())), false},
            {QRect(QPoint(midX, inB), outer.bottomRight()), true},
            {QRect(QPoint(outer.left(), content.top()), QPoint(inL, midY - 1)), true},
            {QRect(QPoint(outer.left(), midY), QPoint(inL, content.bottom())), false},
            {QRect(QPoint(inR, content.top()), QPoint(outer.right(), midY - 1)), false},
            {QRect(QPoint(inR, midY), QPoint(outer.right(), content.bottom())), true},
        };
        for (const auto& p : pieces) {
            painter->fillRect(p.piece, p.isLight ? light : colour);
        }
    }
    painter->restore();
}
