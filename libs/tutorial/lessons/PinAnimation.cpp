#include "tutorial/lessons/PinAnimation.h"

#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/PinnedSurface.h"
#include "tutorial/pieces/SelectionToolbar.h"
#include "tutorial/pieces/SvgArtwork.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

const char* const kAppWindow = ":/VelmoTutorial/Animation/app_window.svg";
const char* const kWordWindow = ":/VelmoTutorial/Animation/word_window.svg";
const QSizeF kLargeWindow(344.56, 259.6);

// Channels: 0 capture scene, 1 word window, 2-3 pin, 4 glow, 5-6 capture cursor, 7 its opacity,
// 8-9 pointer, 10 its opacity.
QVector<MotionSequence::Phase> pinPhases()
{
    return {
        {750, 320, 2, {1, 0, 100, 146, 0, 370, 348, 1, 160, 160, 0}},
        {160, 280, 1, {1, 0, 100, 146, 0, 189, 287, 1, 160, 160, 0}},
        {550, 160, 1, {0, 0, 100, 146, 1, 370, 348, 0, 190, 194, 1}},
        {120, 550, 2, {0, 0, 100, 146, 1, 370, 348, 0, 190, 194, 1}},
        {350, 360, 2, {0, 0, 220, 38, 1, 370, 348, 0, 310, 86, 1}},
        {160, 340, 2, {0, 0, 220, 38, 1, 370, 348, 0, 249, 360, 1}},
        {650, 200, 1, {0, 1, 220, 38, 1, 370, 348, 0, 249, 360, 1}},
        {1200, 180, 2, {0, 1, 220, 38, 1, 370, 348, 0, 249, 360, 1}},
    };
}

} // namespace

PinAnimation::PinAnimation(QWidget* parent)
    : SceneAnimation(parent), m_motion(pinPhases()),
      m_appWindow(new SvgArtwork(QString::fromLatin1(kAppWindow), kLargeWindow, this)),
      m_wordWindow(new SvgArtwork(QString::fromLatin1(kWordWindow), kLargeWindow, this)),
      m_captureWindow(new SvgArtwork(QString::fromLatin1(kAppWindow), QSizeF(292, 220), this)),
      m_pin(new PinnedSurface(this)), m_selection(new CaptureSelectionOverlay(this)),
      m_toolbar(new SelectionToolbar(QChar(0xE617), this)), m_captureCursor(new DemoCursor(this)),
      m_pointer(new DemoCursor(this)), m_pressRipple(new ClickRipple(this)), m_switchRipple(new ClickRipple(this))
{
    m_wordWindow->setViewBox(QRectF(QPointF(18, 8), kLargeWindow));
    m_selection->setDimensionsVisible(false);
    m_toolbar->setCompact(true);
    m_pointer->setType(DemoCursor::Pointer);
    setTimeline(m_motion.duration(), {0, 1510, 2220, 4100}, stepTitles());
    refreshScene();
}

QStringList PinAnimation::stepTitles()
{
    return {QCoreApplication::translate("PinAnimation", "Pin"), QCoreApplication::translate("PinAnimation", "Create"),
            QCoreApplication::translate("PinAnimation", "Drag"),
            QCoreApplication::translate("PinAnimation", "On top")};
}

void PinAnimation::applySceneFrame(double t)
{
    m_motion.sample(t);
    const double word = m_motion.value(1);
    placeWidget(m_appWindow, QRectF(QPointF(45, 42), kLargeWindow));
    m_appWindow->setOpacity(1 - word);
    placeWidget(m_wordWindow, QRectF(QPointF(45, 42), kLargeWindow));
    m_wordWindow->setOpacity(word);

    const double capture = m_motion.value(0);
    placeWidget(m_captureWindow, QRectF(24, 62, 292, 220));
    m_captureWindow->setOpacity(capture);

    placeWidget(m_pin, QRectF(m_motion.value(2) - 20, m_motion.value(3) - 20, 240, 160));
    m_pin->setGlow(m_motion.value(4));

    m_selection->setGeometry(rect());
    m_selection->setFrame(QRectF(100 + sceneOffset(), 146, 200, 120), capture, capture);

    const QSizeF bar = m_toolbar->logicalSize();
    placeWidget(m_toolbar, QRectF(QPointF(200 - bar.width() / 2, 278), bar));
    m_toolbar->setOpacity(capture);

    // Aim the cursors' hot spots at controls whose size follows font and pixel ratio.
    const QPointF action(200, 278 + m_toolbar->actionCenter().y());
    const QPointF capturePoint = action - m_captureCursor->hotSpot();
    const QPointF pointerHot = m_pointer->hotSpot();
    m_motion.setPoint(1, 5, 6, capturePoint);
    for (int phase : {2, 3}) {
        m_motion.setPoint(phase, 8, 9, QPointF(200, 206) - pointerHot);
    }
    m_motion.setPoint(4, 8, 9, QPointF(320, 98) - pointerHot);
    for (int phase : {5, 6, 7}) {
        m_motion.setPoint(phase, 8, 9, QPointF(259, 373) - pointerHot);
    }
    placeCursor(m_captureCursor, QPointF(m_motion.value(5), m_motion.value(6)), m_motion.value(7));
    placeCursor(m_pointer, QPointF(m_motion.value(8), m_motion.value(9)), m_motion.value(10));

    const int press = m_motion.phaseStart(3);
    if (t >= press) {
        placeRipple(m_pressRipple, QPointF(200, 206), t - press);
    } else {
        placeRipple(m_pressRipple, action, t - m_motion.phaseStart(1));
    }
    placeRipple(m_switchRipple, QPointF(259, 373), t - m_motion.phaseStart(5));
}

void PinAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setStepNames(stepTitles());
    }
    SceneAnimation::changeEvent(event);
}
