#include "tutorial/lessons/FloatingBallAnimation.h"

#include "tutorial/engine/AnimationWidget.h"
#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/FloatingBallSurface.h"
#include "tutorial/pieces/SvgArtwork.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QEvent>

#include <algorithm>

namespace {

constexpr int kEaseOut = 1;

// Channels: 0-1 pointer hot spot, 2 tool bar, 3 ball, 4 capture, 5-6 tool highlight offset and
// opacity.
QVector<MotionSequence::Phase> ballPhases()
{
    return {
        {600, 450, kEaseOut, {294, 292, 0, 1, 0, 0, 0}},  {160, 100, kEaseOut, {356, 226, 0, 1, 0, 0, 0}},
        {200, 180, kEaseOut, {356, 226, 0, 1, 0, 0, 0}},  {1100, 240, kEaseOut, {168, 148, 0, 0, 1, 0, 0}},
        {500, 450, kEaseOut, {294, 292, 0, 1, 0, 0, 0}},  {180, 220, kEaseOut, {356, 226, 0, 1, 0, 0, 0}},
        {550, 350, kEaseOut, {356, 226, 1, 1, 0, 0, 0}},  {650, 350, kEaseOut, {172, 226, 1, 1, 0, 0, 1}},
        {650, 350, kEaseOut, {212, 226, 1, 1, 0, 40, 1}}, {850, 350, kEaseOut, {252, 226, 1, 1, 0, 80, 1}},
        {650, 180, kEaseOut, {294, 292, 0, 1, 0, 80, 0}},
    };
}

// The ease-out curve of the click on the ball, built once.
double easeOut(double progress)
{
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(std::clamp(progress, 0.0, 1.0));
}

constexpr double kClickTime = 1050;

} // namespace

FloatingBallAnimation::FloatingBallAnimation(QWidget* parent)
    : SceneAnimation(parent), m_motion(ballPhases()),
      m_windowArtwork(
          new SvgArtwork(QStringLiteral(":/VelmoTutorial/Animation/app_window.svg"), QSizeF(292, 220), this)),
      m_captureOverlay(new CaptureSelectionOverlay(this)),
      m_ball(new FloatingBallSurface(FloatingBallSurface::Ball, this)),
      m_ballToolBar(new FloatingBallSurface(FloatingBallSurface::ToolBar, this)),
      m_closeBadge(new FloatingBallSurface(FloatingBallSurface::CloseBadge, this)),
      m_cursor(new DemoCursor(this)), m_ripple(new ClickRipple(this))
{
    m_captureOverlay->setDimensionsVisible(false);
    m_captureOverlay->setSelectionStyle(3.0, true);
    m_ball->setObjectName(QStringLiteral("floatingBallArtwork"));
    m_ballToolBar->setObjectName(QStringLiteral("floatingToolbarArtwork"));
    m_cursor->setType(DemoCursor::Pointer);
    m_cursor->setOpacity(1);
    const QVector<int> starts = {m_motion.phaseStart(0), m_motion.phaseStart(3), m_motion.phaseStart(4),
                                 m_motion.phaseStart(7)};
    setTimeline(m_motion.duration(), starts, stepLabels());
    refreshScene();
}

QStringList FloatingBallAnimation::stepLabels()
{
    return {QCoreApplication::translate("FloatingBallAnimation", "Click to capture"),
            QCoreApplication::translate("FloatingBallAnimation", "Capture"),
            QCoreApplication::translate("FloatingBallAnimation", "Hover for tools"),
            QCoreApplication::translate("FloatingBallAnimation", "Choose an action")};
}

void FloatingBallAnimation::applySceneFrame(double t)
{
    m_motion.sample(t);
    placeWidget(m_windowArtwork, QRectF(28, 66, 292, 220));

    m_captureOverlay->setGeometry(rect());
    const double capture = m_motion.value(4);
    m_captureOverlay->setFrame(QRectF(sceneOffset() + 28, 66, 292, 220), capture, capture);

    const double ball = m_motion.value(3);
    const double toolBar = m_motion.value(2);
    placeWidget(m_ball, QRectF(330, 200, 52, 52));
    m_ball->setOpacity(ball);
    placeWidget(m_ballToolBar, QRectF(150 + 8 * (1 - toolBar), 204, 168, 44));
    m_ballToolBar->setOpacity(ball * toolBar);
    m_ballToolBar->setToolHighlight(m_motion.value(5), m_motion.value(6));
    placeWidget(m_closeBadge, QRectF(376, 184, 12, 12));
    m_closeBadge->setOpacity(ball * toolBar);

    placeCursor(m_cursor, QPointF(m_motion.value(0), m_motion.value(1)) - m_cursor->hotSpot(), 1);

    const double d = t - kClickTime;
    const double diameter = std::clamp((0.7 + 0.9 * easeOut(d / 300)) * 28, 0.0, 64.0);
    double opacity = 0;
    if (d >= 0 && d < 300) {
        opacity = d < 50 ? 0.85 * easeOut(d / 50) : 0.85 * (1 - easeOut((d - 50) / 250));
    }
    placeWidget(m_ripple, QRectF(324, 194, 64, 64));
    m_ripple->setFrame(diameter, std::clamp(opacity, 0.0, 1.0));
}

void FloatingBallAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setStepNames(stepLabels());
    }
    SceneAnimation::changeEvent(event);
}
