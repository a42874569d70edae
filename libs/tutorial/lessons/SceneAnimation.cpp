#include "tutorial/lessons/SceneAnimation.h"

#include "tutorial/engine/SceneCrossfade.h"
#include "tutorial/engine/SceneGraphic.h"
#include "tutorial/lessons/MotionSequence.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/DesktopSkeleton.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Clears a flag when the frame call ends, however it ends.
class ApplyingGuard
{
public:
    explicit ApplyingGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ApplyingGuard() { m_flag = false; }
    ApplyingGuard(const ApplyingGuard&) = delete;
    ApplyingGuard& operator=(const ApplyingGuard&) = delete;

private:
    bool& m_flag;
};

constexpr int kLargestSide = 4096;

QSize roundedSize(const QSizeF& size)
{
    return size.toSize();
}

} // namespace

SceneAnimation::SceneAnimation(QWidget* parent)
    : AnimationWidget(parent), m_backdrop(new DesktopSkeleton(this)), m_crossfade(new SceneCrossfade(this))
{
    m_crossfade->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_crossfade->hide();
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

double SceneAnimation::sceneRatio() const
{
    return PixelRatio();
}

double SceneAnimation::sceneOffset() const
{
    return (width() / sceneRatio() - kSceneWidth) / 2;
}

QSizeF SceneAnimation::sceneSize() const
{
    return QSizeF(kSceneWidth, kSceneHeight);
}

int SceneAnimation::resetDuration() const
{
    return 180;
}

QSize SceneAnimation::sizeHint() const
{
    // A scene file that places a piece far away must not ask for a page of gigabytes.
    return roundedSize(sceneSize() * sceneRatio()).boundedTo(QSize(kLargestSide, kLargestSide));
}

QSize SceneAnimation::minimumSizeHint() const
{
    return sizeHint();
}

QPoint SceneAnimation::scenePosition(const QPointF& scenePoint) const
{
    // Halves round away from zero on both sides of the origin (qRound would round -2.5 up).
    const double r = sceneRatio();
    return QPoint(static_cast<int>(std::lround(r * scenePoint.x() + (width() - kSceneWidth * r) / 2)),
                  static_cast<int>(std::lround(r * scenePoint.y())));
}

void SceneAnimation::placeWidget(QWidget* widget, const QRectF& sceneRect)
{
    if (widget == nullptr) {
        return;
    }
    widget->setGeometry(QRect(scenePosition(sceneRect.topLeft()), roundedSize(sceneRect.size() * sceneRatio())));
}

void SceneAnimation::placeCursor(DemoCursor* cursor, const QPointF& topLeft, double opacity)
{
    placeWidget(cursor, QRectF(topLeft, QSizeF(23, 23)));
    cursor->setOpacity(opacity);
}

void SceneAnimation::placeRipple(ClickRipple* ripple, const QPointF& centre, double elapsed)
{
    placeWidget(ripple, QRectF(centre - QPointF(32, 32), QSizeF(64, 64)));
    ripple->setElapsed(elapsed);
}

void SceneAnimation::applyFrame(double ms)
{
    if (m_applying) {
        return;
    }
    ApplyingGuard guard(m_applying);
    // A hidden widget gets its resize events only when shown or rendered, so the backdrop may
    // still have an old size here; it always covers the whole widget, snapshots included.
    if (m_backdrop->geometry() != rect()) {
        m_backdrop->setGeometry(rect());
    }
    const int reset = std::max(1, resetDuration());
    const int fadeStart = duration() - reset;
    if (fadeStart > ms || fadeStart < 0) {
        m_crossfade->hide();
        applySceneFrame(ms);
        return;
    }
    if (!m_crossfade->hasFrames()) {
        m_crossfade->hide();
        applySceneFrame(0);
        const QPixmap first = snapshot();
        applySceneFrame(fadeStart);
        const QPixmap last = snapshot();
        m_crossfade->setFrames(last, first);
    }
    m_crossfade->setGeometry(rect());
    const double progress = std::clamp((ms - fadeStart) / reset, 0.0, 1.0);
    m_crossfade->setProgress(MotionSequence::easeInOut(progress));
    m_crossfade->raise();
    m_crossfade->show();
}

QPixmap SceneAnimation::snapshot() const
{
    const double dpr = devicePixelRatioF();
    QPixmap picture(roundedSize(QSizeF(size()) * dpr));
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QList<QWidget*> children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child == m_crossfade || child->isHidden()) {
            continue;
        }
        // Only the part in sight is drawn: a scene may stretch a graphic far past the widget,
        // and a layer of its whole size could take gigabytes.
        const QRect visible = child->geometry().intersected(rect());
        if (visible.isEmpty()) {
            continue;
        }
        QPixmap layer(roundedSize(QSizeF(visible.size()) * dpr));
        layer.setDevicePixelRatio(dpr);
        layer.fill(Qt::transparent);
        child->render(&layer, QPoint(), QRegion(visible.translated(-child->pos())), QWidget::DrawChildren);
        const auto* graphic = qobject_cast<const SceneGraphic*>(child);
        painter.setCompositionMode(graphic != nullptr ? graphic->compositionMode()
                                                      : QPainter::CompositionMode_SourceOver);
        painter.drawPixmap(visible.topLeft(), layer);
    }
    return picture;
}

void SceneAnimation::clearCrossfade()
{
    m_crossfade->clear();
}

void SceneAnimation::refreshScene()
{
    setMinimumSize(minimumSizeHint());
    updateGeometry();
    m_backdrop->setGeometry(rect());
    clearCrossfade();
    if (duration() > 0 && !m_applying) {
        applyFrame(currentTime());
    }
    emit sigSizeHintChanged();
}

void SceneAnimation::queueRefresh()
{
    QTimer::singleShot(0, this, &SceneAnimation::refreshScene);
}

void SceneAnimation::resizeEvent(QResizeEvent* event)
{
    AnimationWidget::resizeEvent(event);
    clearCrossfade();
    if (duration() > 0 && !m_applying) {
        m_backdrop->setGeometry(rect());
        applyFrame(currentTime());
    }
}

void SceneAnimation::changeEvent(QEvent* event)
{
    AnimationWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::LanguageChange:
        refreshScene();
        break;
    case QEvent::EnabledChange:
        clearCrossfade();
        queueRefresh();
        break;
    default:
        break;
    }
}

void SceneAnimation::onPixelRatioChanged()
{
    refreshScene();
}

void SceneAnimation::onThemeChanged()
{
    clearCrossfade();
    queueRefresh();
}
