#include "editor/items/text/TextOutlineCache.h"

#include "editor/items/text/TextGeometry.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QTimer>
#include <QtMath>

#include <cmath>

TextOutlineCache::TextOutlineCache(QGraphicsTextItem* owner) : mOwner(owner) {}

TextOutlineCache::~TextOutlineCache()
{
    if (mSettleTimer) {
        mSettleTimer->stop();
        delete mSettleTimer;
        mSettleTimer = nullptr;
    }
}

void TextOutlineCache::invalidate(bool glyphs)
{
    mOutlineStale = true;
    if (glyphs) {
        mGlyphsStale = true;
    }
    mPixmapValid = false;
}

void TextOutlineCache::setOutlineWidth(double width)
{
    if (width == mWidth) {
        return;
    }
    const QRectF old = cachedSceneRect();
    const double previous = mWidth;
    mWidth = width;
    invalidate(false);
    if (std::fabs(width - previous) >= 5) {
        // A much wider or narrower old band must not linger while the new one settles.
        mPixmap = QPixmap();
        mPixmapPos = QPointF(0, 0);
        updateSceneAround(old);
    }
    restartTimer(kSettleMs);
    if (mOwner) {
        mOwner->update();
    }
}

void TextOutlineCache::setText(const QString& text)
{
    if (text == mText) {
        return;
    }
    mText = text;
    invalidate(true);
    restartTimer(kSettleMs);
}

void TextOutlineCache::setFont(const QFont& font)
{
    if (font == mFont) {
        return;
    }
    mFont = font;
    invalidate(true);
}

void TextOutlineCache::setSize(QSizeF size)
{
    if (qFuzzyCompare(size.width(), mSize.width()) && qFuzzyCompare(size.height(), mSize.height())) {
        return;
    }
    invalidate(true);
    mSize = size;
}

void TextOutlineCache::setEnabled(bool enabled)
{
    if (enabled == mEnabled) {
        return;
    }
    mEnabled = enabled;
    invalidate(false);
}

void TextOutlineCache::markStale()
{
    invalidate(false);
}

bool TextOutlineCache::isSettling() const
{
    return mSettleTimer && mSettleTimer->isActive();
}

void TextOutlineCache::checkTranslucency(const QColor& color)
{
    const bool translucent = color.alpha() < 255;
    if (translucent != mTranslucent) {
        mTranslucent = translucent;
        invalidate(false);
    }
}

void TextOutlineCache::rebuildPaths()
{
    if (!mOutlineStale) {
        return;
    }
    if (mGlyphsStale) {
        mGlyphPath = textDocumentToPath(mOwner ? mOwner->document() : nullptr);
        mGlyphsStale = false;
    }
    mOutlinePath = strokeOutlinePath(mGlyphPath, mWidth);
    mOutlineStale = false;
    ++mRebuildCount;
}

void TextOutlineCache::renderPixmap(const QColor& color)
{
    QRectF r = mOutlinePath.boundingRect();
    if (r.isEmpty()) {
        mPixmap = QPixmap();
    } else {
        const double grow = std::max(0.0, mWidth) + 2;
        r.adjust(-grow, -grow, grow, grow);
        QPixmap pixmap(QSize(qRound(r.width()), qRound(r.height())));
        pixmap.setDevicePixelRatio(1);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(-r.topLeft());
        painter.fillPath(mOutlinePath, QBrush(color));
        painter.end();
        mPixmap = pixmap;
        mPixmapPos = r.topLeft();
    }
    mPixmapColor = color;
    mPixmapValid = true;
}

void TextOutlineCache::paint(QPainter* painter, const QColor& color)
{
    if (!painter) {
        return;
    }
    const bool focused = mOwner && mOwner->hasFocus();
    if (focused && isSettling()) {
        // While typing, the last rendered band stays as it is.
        if (!mPixmap.isNull()) {
            painter->drawPixmap(mPixmapPos, mPixmap);
        }
        return;
    }
    checkTranslucency(color);
    if (focused) {
        if (!mPixmapValid || mPixmapColor != color) {
            rebuildPaths();
            renderPixmap(color);
        }
        if (!mPixmap.isNull()) {
            painter->drawPixmap(mPixmapPos, mPixmap);
        }
        return;
    }
    rebuildPaths();
    if (mOutlinePath.isEmpty()) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillPath(mOutlinePath, QBrush(color));
    painter->restore();
}

QRectF TextOutlineCache::cachedSceneRect() const
{
    if (!mOwner || mPixmap.isNull()) {
        return QRectF();
    }
    return mOwner->mapRectToScene(QRectF(mPixmapPos, QSizeF(mPixmap.size())));
}

void TextOutlineCache::updateSceneAround(const QRectF& old)
{
    if (!mOwner || !mOwner->scene()) {
        return;
    }
    if (!old.isNull()) {
        mOwner->scene()->update(old.adjusted(-5, -5, 5, 5));
    }
    const double w = std::max(0.0, mWidth);
    mOwner->scene()->update(mOwner->sceneBoundingRect().adjusted(-w, -w, w, w));
}

void TextOutlineCache::restartTimer(int ms)
{
    if (mSettleTimer) {
        mSettleTimer->stop();
        delete mSettleTimer;
    }
    mSettleTimer = new QTimer();
    mSettleTimer->setSingleShot(true);
    QObject::connect(mSettleTimer, &QTimer::timeout, [this]() { onSettled(); });
    mSettleTimer->start(ms);
}

void TextOutlineCache::onSettled()
{
    const QRectF old = cachedSceneRect();
    rebuildPaths();
    renderPixmap(mPixmapColor.isValid() ? mPixmapColor : QColor(Qt::black));
    if (mSettleTimer) {
        mSettleTimer->deleteLater();
        mSettleTimer = nullptr;
    }
    updateSceneAround(old);
    if (mOwner) {
        mOwner->update();
    }
}
