#include "tutorial/lessons/LongScreenshotAnimation.h"

#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/ScrollMouse.h"
#include "tutorial/pieces/ScrollingTable.h"
#include "tutorial/pieces/SelectionToolbar.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace {

// Channels: 0 table scroll, 1 thumbnail height, 2 thumbnail opacity, 3 long-shot bar, 4 copy bar,
// 5 mouse top, 6 mouse opacity, 7 wheel, 8-9 pointer top-left, 10 pointer opacity.
QVector<MotionSequence::Phase> longShotPhases()
{
    return {
        {750, 320, 2, {0, 24, 0, 1, 0, 132, 0, 17, 370, 372, 1}},
        {160, 180, 1, {0, 24, 0, 1, 0, 132, 0, 17, 159, 303, 1}},
        {280, 420, 2, {0, 60, 1, 0, 1, 132, 1, 17, 370, 372, 0}},
        {180, 440, 2, {-54, 106, 1, 0, 1, 150, 1, 24, 370, 372, 0}},
        {180, 440, 2, {-108, 160, 1, 0, 1, 132, 1, 17, 370, 372, 0}},
        {300, 200, 1, {-162, 214, 1, 0, 1, 150, 1, 24, 370, 372, 0}},
        {160, 200, 1, {-162, 214, 1, 0, 1, 150, 0, 24, 143, 303, 1}},
        {1200, 180, 2, {-162, 214, 1, 0, 1, 150, 0, 24, 143, 303, 0}},
    };
}

// The stitched image's height in each phase; the label follows whole phases.
constexpr int kImageHeights[] = {220, 220, 220, 380, 520, 660, 660, 660};

} // namespace

LongScreenshotAnimation::LongScreenshotAnimation(QWidget* parent)
    : SceneAnimation(parent), m_motion(longShotPhases()), m_table(new ScrollingTable(false, this)),
      m_captureOverlay(new CaptureSelectionOverlay(this)),
      m_longShotToolbar(new SelectionToolbar(QChar(0xE61A), this)),
      m_previewTable(new ScrollingTable(true, this)),
      m_copyToolbar(new SelectionToolbar(QChar(0xE607), this)), m_scrollMouse(new ScrollMouse(this)),
      m_cursor(new DemoCursor(this)), m_startRipple(new ClickRipple(this)),
      m_copyRipple(new ClickRipple(this))
{
    connect(m_copyToolbar, &SceneGraphic::sigSizeHintChanged, this, &LongScreenshotAnimation::refreshScene);
    retranslate();
    setTimeline(m_motion.duration(), {0, 1410, 3850, 4210}, stepTitles());
    refreshScene();
}

QStringList LongScreenshotAnimation::stepTitles()
{
    return {QCoreApplication::translate("LongScreenshotAnimation", "Long shot"),
            QCoreApplication::translate("LongScreenshotAnimation", "Scroll"),
            QCoreApplication::translate("LongScreenshotAnimation", "Copy"),
            QCoreApplication::translate("LongScreenshotAnimation", "Done")};
}

void LongScreenshotAnimation::retranslate()
{
    setAccessibleName(tr("Long screenshot"));
    setStepNames(stepTitles());
}

QSizeF LongScreenshotAnimation::sceneSize() const
{
    const QSizeF bar = m_copyToolbar->logicalSize();
    return QSizeF(std::max(kSceneWidth, bar.width() + 280), std::max(kSceneHeight, bar.height() + 310));
}

void LongScreenshotAnimation::applySceneFrame(double t)
{
    m_motion.sample(t);
    const int phase = std::clamp(m_motion.phase(), 0, static_cast<int>(std::size(kImageHeights)) - 1);
    m_copyToolbar->setLabel(tr("%1 x %2").arg(292).arg(kImageHeights[phase]));

    placeWidget(m_table, QRectF(24, 62, 292, 220));
    m_table->setScrollOffset(m_motion.value(0));

    m_captureOverlay->setGeometry(rect());
    m_captureOverlay->setFrame(QRectF(sceneOffset() + 24, 62, 292, 220), 1, 0);

    placeWidget(m_longShotToolbar, QRectF(QPointF(92, 294), m_longShotToolbar->logicalSize()));
    m_longShotToolbar->setOpacity(m_motion.value(3));

    const double thumbnail = m_motion.value(1);
    placeWidget(m_previewTable, QRectF(324, 282 - thumbnail, 76, thumbnail));
    m_previewTable->setOpacity(m_motion.value(2));

    const QSizeF copyBar = m_copyToolbar->logicalSize();
    const QPointF copyTopLeft(102 - copyBar.width() / 2, 294);
    placeWidget(m_copyToolbar, QRectF(copyTopLeft, copyBar));
    m_copyToolbar->setOpacity(m_motion.value(4));

    placeWidget(m_scrollMouse, QRectF(149, m_motion.value(5), 42, 58));
    m_scrollMouse->setWheelPosition(m_motion.value(7));
    m_scrollMouse->setOpacity(m_motion.value(6));

    // The pointer follows the buttons wherever the current layout puts them.
    const QPointF longShotButton = m_longShotToolbar->actionCenter() + QPointF(92, 294);
    const QPointF copyButton = m_copyToolbar->actionCenter() + copyTopLeft;
    const QPointF hot = m_cursor->hotSpot();
    m_motion.setPoint(1, 8, 9, longShotButton - hot);
    m_motion.setPoint(6, 8, 9, copyButton - hot);
    m_motion.setPoint(7, 8, 9, copyButton - hot);
    placeCursor(m_cursor, QPointF(m_motion.value(8), m_motion.value(9)), m_motion.value(10));
    placeRipple(m_startRipple, longShotButton, t - m_motion.phaseStart(1));
    placeRipple(m_copyRipple, copyButton, t - m_motion.phaseStart(6));
}

void LongScreenshotAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
