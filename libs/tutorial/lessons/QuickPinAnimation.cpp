#include "tutorial/lessons/QuickPinAnimation.h"

#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/PinnedSurface.h"
#include "tutorial/pieces/ShortcutPrompt.h"
#include "tutorial/pieces/SvgArtwork.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace {

// Channels: 0-1 selection size, 2 frame strength, 3 pin, 4 prompt, 5 pointer, 6-7 capture
// cursor, 8 its opacity.
QVector<MotionSequence::Phase> quickPinPhases()
{
    return {
        {800, 180, 1, {8, 8, 0, 0, 1, 1, 88, 134, 0}},      {350, 160, 1, {8, 8, 0, 0, 1, 1, 88, 134, 0}},
        {120, 420, 2, {8, 8, 1, 0, 1, 0, 88, 134, 1}},      {100, 420, 2, {108, 66, 1, 0, 1, 0, 192, 198, 1}},
        {240, 120, 1, {200, 120, 1, 0, 1, 0, 288, 254, 1}}, {120, 260, 1, {200, 120, 1, 0, 0, 0, 288, 254, 1}},
        {550, 180, 1, {200, 120, 0, 1, 0, 0, 288, 254, 0}}, {1200, 180, 2, {200, 120, 0, 1, 0, 0, 288, 254, 0}},
    };
}

const QPointF kCorner(100, 146);

} // namespace

QuickPinAnimation::QuickPinAnimation(QWidget* parent)
    : SceneAnimation(parent), m_motion(quickPinPhases()),
      m_appWindow(new SvgArtwork(QStringLiteral(":/VelmoTutorial/Animation/app_window.svg"), QSizeF(292, 220), this)),
      m_pin(new PinnedSurface(this)), m_selection(new CaptureSelectionOverlay(this)),
      m_prompt(new ShortcutPrompt(this)), m_pointer(new DemoCursor(this)), m_captureCursor(new DemoCursor(this)),
      m_ripple(new ClickRipple(this))
{
    m_selection->setDimensionsVisible(false);
    m_pointer->setType(DemoCursor::Pointer);
    m_prompt->setKeySequence(QKeySequence(Qt::Key_Meta));
    retranslate();
    connect(m_prompt, &ShortcutPrompt::sigSizeHintChanged, this, &QuickPinAnimation::refreshScene);
    setTimeline(m_motion.duration(), {0, 1490, 2910, 3290}, stepTitles());
    refreshScene();
}

QKeySequence QuickPinAnimation::shortcut() const
{
    return m_prompt->keySequence();
}

void QuickPinAnimation::setShortcut(const QKeySequence& shortcut)
{
    if (shortcut == m_prompt->keySequence()) {
        return;
    }
    m_prompt->setKeySequence(shortcut);
    refreshScene();
    emit sigShortcutChanged(shortcut);
}

QStringList QuickPinAnimation::stepTitles()
{
    return {QCoreApplication::translate("QuickPinAnimation", "Hold key"),
            QCoreApplication::translate("QuickPinAnimation", "Drag"),
            QCoreApplication::translate("QuickPinAnimation", "Release"),
            QCoreApplication::translate("QuickPinAnimation", "Pinned")};
}

void QuickPinAnimation::retranslate()
{
    m_prompt->setText(QString(), tr("+"));
    m_prompt->setGestureText(tr("Left drag"));
    setStepNames(stepTitles());
}

QSizeF QuickPinAnimation::sceneSize() const
{
    return QSizeF(std::max(kSceneWidth, m_prompt->sizeHint().width() / sceneRatio() + 24), kSceneHeight);
}

void QuickPinAnimation::applySceneFrame(double t)
{
    m_motion.sample(t);
    const int phase = m_motion.phase();
    const double q = m_motion.progress();
    double key = 1;
    double gesture = 1;
    if (phase == 0) {
        key = q;
        gesture = 0;
    } else if (phase == 1) {
        gesture = q;
    } else if (phase == 5) {
        key = 1 - q;
        gesture = 1 - q;
    } else if (phase >= 6) {
        key = 0;
        gesture = 0;
    }
    m_prompt->setKeyHighlight(key, gesture);

    placeWidget(m_appWindow, QRectF(24, 62, 292, 220));
    placeWidget(m_pin, QRectF(80, 126, 240, 160));
    m_pin->setOpacity(m_motion.value(3));
    m_pin->setGlow(m_motion.value(3));

    m_selection->setGeometry(rect());
    m_selection->setFrame(QRectF(kCorner.x() + sceneOffset(), kCorner.y(), m_motion.value(0), m_motion.value(1)), 0,
                          m_motion.value(2));

    const QSizeF prompt = QSizeF(m_prompt->sizeHint()) / sceneRatio();
    placeWidget(m_prompt, QRectF(QPointF((kSceneWidth - prompt.width()) / 2, 4), prompt));
    m_prompt->setOpacity(m_motion.value(4));

    const QPointF hot = m_captureCursor->hotSpot();
    m_motion.setPoint(2, 6, 7, kCorner - hot);
    m_motion.setPoint(3, 6, 7, QPointF(208, 212) - hot);
    for (int p : {4, 5, 6, 7}) {
        m_motion.setPoint(p, 6, 7, QPointF(300, 266) - hot);
    }
    placeCursor(m_pointer, kCorner - m_pointer->hotSpot(), m_motion.value(5));
    placeCursor(m_captureCursor, QPointF(m_motion.value(6), m_motion.value(7)), m_motion.value(8));
    placeRipple(m_ripple, kCorner, t - m_motion.phaseStart(2));
}

void QuickPinAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
