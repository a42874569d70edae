#include "tutorial/engine/SceneGraphic.h"

#include "platform/kits/VelmoIcon.h"

#include <QEvent>
#include <QPaintEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDisabledOpacity = 0.45;
// Past this a graphic keeps no picture of itself (a 4096 x 4096 one takes 64 MB).
constexpr qint64 kLargestCachePixels = qint64(4096) * 4096;

bool sameRatio(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

SceneGraphic::SceneGraphic(QWidget* parent) : JuxWidget2::BaseWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SceneGraphic::setOpacity(double opacity)
{
    const double clamped = std::isnan(opacity) ? 0.0 : std::clamp(opacity, 0.0, 1.0);
    if (clamped != m_opacity) {
        m_opacity = clamped;
        update();
    }
}

double SceneGraphic::opacity() const
{
    return m_opacity;
}

void SceneGraphic::setCompositionMode(QPainter::CompositionMode mode)
{
    m_compositionMode = mode;
    update();
}

QPainter::CompositionMode SceneGraphic::compositionMode() const
{
    return m_compositionMode;
}

QSize SceneGraphic::sizeHint() const
{
    const QSizeF size = logicalSize() * PixelRatio();
    return QSize(static_cast<int>(std::floor(size.width() + 0.5)), static_cast<int>(std::floor(size.height() + 0.5)));
}

void SceneGraphic::paintEvent(QPaintEvent* event)
{
    if (m_opacity <= 0.0 || size().isEmpty()) {
        return;
    }
    const double dpr = devicePixelRatioF();
    const QSize wanted(qRound(width() * dpr), qRound(height() * dpr));
    if (qint64(wanted.width()) * wanted.height() > kLargestCachePixels) {
        // A graphic stretched far past the scene is drawn afresh, only where it is exposed.
        m_cache = QPixmap();
        const QRect exposed = event->rect().intersected(rect());
        if (exposed.isEmpty()) {
            return;
        }
        QPixmap part(qRound(exposed.width() * dpr), qRound(exposed.height() * dpr));
        part.setDevicePixelRatio(dpr);
        part.fill(Qt::transparent);
        QPainter artwork(&part);
        artwork.setRenderHint(QPainter::Antialiasing, true);
        artwork.translate(-exposed.topLeft());
        const double ratio = PixelRatio();
        artwork.scale(ratio, ratio);
        paintGraphic(artwork);
        artwork.end();
        drawArtwork(exposed.topLeft(), part);
        return;
    }
    if (m_cache.size() != wanted || !sameRatio(m_cache.devicePixelRatioF(), dpr)) {
        m_cache = QPixmap(wanted);
        m_cache.setDevicePixelRatio(dpr);
        m_dirty = true;
    }
    if (m_dirty) {
        m_cache.fill(Qt::transparent);
        QPainter artwork(&m_cache);
        artwork.setRenderHint(QPainter::Antialiasing, true);
        const double ratio = PixelRatio();
        artwork.scale(ratio, ratio);
        paintGraphic(artwork);
        m_dirty = false;
    }
    drawArtwork(QPoint(), m_cache);
}

void SceneGraphic::drawArtwork(const QPoint& at, const QPixmap& artwork)
{
    QPainter painter(this);
    painter.setOpacity((isEnabled() ? 1.0 : kDisabledOpacity) * m_opacity);
    painter.setCompositionMode(m_compositionMode);
    painter.drawPixmap(at, artwork);
}

void SceneGraphic::resizeEvent(QResizeEvent* event)
{
    JuxWidget2::BaseWidget::resizeEvent(event);
    invalidateGraphic();
}

void SceneGraphic::changeEvent(QEvent* event)
{
    JuxWidget2::BaseWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
        remeasure();
    }
}

void SceneGraphic::onPixelRatioChanged()
{
    remeasure();
}

void SceneGraphic::onThemeChanged()
{
    invalidateGraphic();
}

void SceneGraphic::invalidateGraphic()
{
    m_dirty = true;
    update();
    emit sigArtworkChanged();
}

void SceneGraphic::remeasure()
{
    invalidateGraphic();
    updateGeometry();
    emit sigSizeHintChanged();
}

QFont SceneGraphic::sceneFont(double pixelSize, int weight) const
{
    QFont result = font();
    result.setPixelSize(std::max(1, static_cast<int>(std::floor(pixelSize + 0.5))));
    result.setWeight(weight);
    return result;
}

void SceneGraphic::drawIcon(QPainter& painter, const QRectF& rect, QChar icon, const QColor& color) const
{
    QPainterPath path = getVelmoIconFontPath(icon, std::min(rect.width(), rect.height()));
    if (path.isEmpty()) {
        return;
    }
    path.translate(rect.center() - path.boundingRect().center());
    painter.fillPath(path, QBrush(color));
}
