#include "widget2/FloatingPanelTransition.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPropertyAnimation>
#include <QWindow>

namespace JuxWidget2 {

FloatingPanelTransition::FloatingPanelTransition(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                          Qt::NoDropShadowWindowHint),
      mAnimation(new QPropertyAnimation(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    mAnimation->setPropertyName("windowOpacity");
    connect(mAnimation, &QPropertyAnimation::finished, this, [this] { onAnimationFinished(); });
}

FloatingPanelTransition::~FloatingPanelTransition() = default;

bool FloatingPanelTransition::isAnimating() const
{
    return mAnimation->state() == QAbstractAnimation::Running;
}

void FloatingPanelTransition::reset()
{
    mAnimation->stop();
    if (mTarget) {
        mTarget->setWindowOpacity(1.0);
    }
    mTarget.clear();
    mSnapshotShown = false;
    mSnapshot = QPixmap();
    hide();
}

void FloatingPanelTransition::stop()
{
    reset();
}

void FloatingPanelTransition::startOpacityAnimation(QObject* target, double from, double to, int durationMs,
                                                    const QEasingCurve& curve)
{
    mAnimation->setTargetObject(target);
    mAnimation->setDuration(durationMs);
    mAnimation->setEasingCurve(curve);
    mAnimation->setStartValue(from);
    mAnimation->setEndValue(to);
    mAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void FloatingPanelTransition::keepTransparentForInput(QWidget* window)
{
    // Qt's X11 backend can swap a translucent window's native window after the first show and
    // then forgets the empty input shape; setting the flag again applies it to the window in use.
    QWindow* handle = window->windowHandle();
    if (!handle || !window->windowFlags().testFlag(Qt::WindowTransparentForInput)) {
        return;
    }
    handle->setFlags(handle->flags() & ~Qt::WindowTransparentForInput);
    handle->setFlags(handle->flags() | Qt::WindowTransparentForInput);
}

void FloatingPanelTransition::showPanel(QWidget* panel, const QPoint& pos, bool animated)
{
    if (!panel) {
        return;
    }
    double from = 0.0;
    if (animated) {
        if (mSnapshotShown && isVisible()) {
            from = windowOpacity(); // a fade-out is reversed
        } else if (mTarget == panel && panel->isVisible()) {
            from = panel->windowOpacity(); // a fade-in is restarted
        }
    }
    reset();
    mTarget = panel;
    if (!animated) {
        panel->setWindowOpacity(1.0);
        panel->move(pos);
        panel->show();
        panel->raise();
        keepTransparentForInput(panel);
        mTarget.clear();
        return;
    }
    panel->setWindowOpacity(from);
    panel->move(pos);
    panel->show();
    panel->raise();
    keepTransparentForInput(panel);
    startOpacityAnimation(panel, from, 1.0, 160, QEasingCurve::OutCubic);
}

void FloatingPanelTransition::hidePanel(QWidget* panel, bool animated)
{
    if (!panel) {
        return;
    }
    const double opacity = qBound(0.0, panel->windowOpacity(), 1.0);
    const QPoint pos = panel->pos();
    reset();
    panel->setWindowOpacity(1.0);
    if (!animated || QCoreApplication::closingDown() || opacity <= 0) {
        return;
    }
    const QPixmap snapshot = panel->grab(QRect(QPoint(0, 0), panel->size()));
    if (snapshot.isNull()) {
        return;
    }
    mSnapshot = snapshot;
    mSnapshotShown = true;
    setGeometry(QRect(pos, panel->size()));
    setWindowOpacity(opacity);
    show();
    raise();
    keepTransparentForInput(this);
    startOpacityAnimation(this, opacity, 0.0, 110, QEasingCurve::InCubic);
}

void FloatingPanelTransition::onAnimationFinished()
{
    if (mSnapshotShown) {
        hide();
        mSnapshot = QPixmap();
        mSnapshotShown = false;
    } else if (mTarget) {
        mTarget->setWindowOpacity(1.0);
    }
    mTarget.clear();
}

void FloatingPanelTransition::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, mSnapshot);
}

} // namespace JuxWidget2
