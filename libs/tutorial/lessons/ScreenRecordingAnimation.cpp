#include "tutorial/lessons/ScreenRecordingAnimation.h"

#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/RecordingToolbar.h"
#include "tutorial/pieces/SelectionToolbar.h"
#include "tutorial/pieces/SoftwareSkeleton.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cmath>

namespace {

// Channels: 0 darkening, 1 tool bar, 2 recording bar, 3 playback bar, 4-5 cursor, 6 its opacity,
// 7-9 the window's card position, bar width and highlight.
QVector<MotionSequence::Phase> recordingPhases()
{
    return {
        {750, 320, 2, {1, 1, 0, 0, 370, 348, 1, 92, 0, 0}},  {160, 180, 1, {1, 1, 0, 0, 159, 299, 1, 92, 0, 0}},
        {280, 180, 1, {0, 0, 1, 0, 199, 299, 1, 92, 0, 0}},  {160, 180, 1, {0, 0, 1, 0, 199, 299, 1, 92, 0, 0}},
        {150, 850, 2, {0, 0, 1, 0, 147, 177, 1, 92, 0, 1}},  {150, 850, 2, {0, 0, 1, 0, 147, 177, 1, 92, 0, 1}},
        {150, 250, 1, {0, 0, 1, 0, 201, 177, 1, 146, 54, 1}}, {150, 450, 2, {0, 0, 1, 0, 234, 162, 1, 146, 0, 1}},
        {180, 160, 1, {0, 0, 1, 0, 199, 299, 1, 146, 0, 1}}, {160, 200, 1, {0, 0, 1, 0, 199, 299, 1, 146, 0, 1}},
        {350, 160, 1, {0, 0, 0, 1, 95, 299, 1, 92, 0, 0}},   {0, 1000, 0, {0, 0, 0, 1, 95, 299, 1, 92, 0, 0}},
        {0, 1000, 0, {0, 0, 0, 1, 165, 177, 1, 110, 18, 0}}, {0, 1000, 0, {0, 0, 0, 1, 234, 162, 1, 146, 0, 0}},
        {160, 200, 1, {0, 0, 0, 1, 267, 299, 1, 146, 0, 0}}, {1200, 180, 2, {0, 0, 0, 1, 370, 348, 0, 146, 0, 0}},
    };
}

// The phases in which each click target is clicked, in target order.
const QVector<QVector<int>>& clickPhases()
{
    static const QVector<QVector<int>> phases = {{1}, {3, 9}, {11}, {14}, {7, 13}};
    return phases;
}

constexpr double kRecordStart = 2210;
constexpr double kRecordEnd = 5910;
constexpr double kPlayStart = 6420;
constexpr double kPlayEnd = 9420;

} // namespace

ScreenRecordingAnimation::ScreenRecordingAnimation(QWidget* parent)
    : SceneAnimation(parent), m_motion(recordingPhases()), m_window(new SoftwareSkeleton(this)),
      m_selection(new CaptureSelectionOverlay(this)), m_toolbar(new SelectionToolbar(QChar(0xE7A6), this)),
      m_recordingBar(new RecordingToolbar(false, this)), m_playbackBar(new RecordingToolbar(true, this)),
      m_cursor(new DemoCursor(this))
{
    for (int i = 0; i < clickPhases().size(); ++i) {
        m_ripples.append(new ClickRipple(this));
    }
    m_ripples.at(1)->setTone(ClickRipple::Danger);
    m_toolbar->setCompact(true);
    m_selection->setDimensionsVisible(false);
    for (SceneGraphic* graphic : {static_cast<SceneGraphic*>(m_toolbar), static_cast<SceneGraphic*>(m_recordingBar),
                                  static_cast<SceneGraphic*>(m_playbackBar)}) {
        connect(graphic, &SceneGraphic::sigSizeHintChanged, this, &ScreenRecordingAnimation::refreshScene);
    }
    retranslate();
    setTimeline(m_motion.duration(), {0, 1410, 5910, 9780}, stepTitles());
    refreshScene();
}

QStringList ScreenRecordingAnimation::stepTitles()
{
    return {QCoreApplication::translate("ScreenRecordingAnimation", "Record mode"),
            QCoreApplication::translate("ScreenRecordingAnimation", "Record"),
            QCoreApplication::translate("ScreenRecordingAnimation", "Playback"),
            QCoreApplication::translate("ScreenRecordingAnimation", "Done")};
}

void ScreenRecordingAnimation::retranslate()
{
    setAccessibleName(tr("Screen recording"));
    setStepNames(stepTitles());
}

QSizeF ScreenRecordingAnimation::sceneSize() const
{
    const QSizeF recording = m_recordingBar->logicalSize();
    const QSizeF playback = m_playbackBar->logicalSize();
    return QSizeF(std::max({kSceneWidth, recording.width() + 134, playback.width() + 100}),
                  std::max(kSceneHeight, playback.height() + 310));
}

void ScreenRecordingAnimation::applySceneFrame(double t)
{
    m_motion.sample(t);
    placeWidget(m_window, QRectF(24, 62, 292, 220));
    m_window->setFrame(m_motion.value(7), m_motion.value(8), m_motion.value(9));

    placeWidget(m_selection, QRectF(0, 0, kSceneWidth, kSceneHeight));
    m_selection->setFrame(QRectF(24, 62, 292, 220), m_motion.value(0), 0);

    const QSizeF bar = m_toolbar->logicalSize();
    placeWidget(m_toolbar, QRectF(QPointF(170 - bar.width() / 2, 294), bar));
    m_toolbar->setOpacity(m_motion.value(1));

    const QSizeF rec = m_recordingBar->logicalSize();
    const int recorded = static_cast<int>(std::clamp((t - kRecordStart) / 1000, 0.0, 3.0));
    m_recordingBar->setFrame(recorded, t >= kRecordStart && t < kRecordEnd, 0);
    placeWidget(m_recordingBar, QRectF(QPointF(175 - rec.width() / 2, 294), rec));
    m_recordingBar->setOpacity(m_motion.value(2));

    const QSizeF play = m_playbackBar->logicalSize();
    const double played = std::clamp((t - kPlayStart) / 1000, 0.0, 3.0);
    m_playbackBar->setFrame(static_cast<int>(played), t >= kPlayStart && t < kPlayEnd, played / 3);
    placeWidget(m_playbackBar, QRectF(QPointF(192 - play.width() / 2, 284), play));
    m_playbackBar->setOpacity(m_motion.value(3));

    const QPointF targets[] = {
        {170, 294 + m_toolbar->actionCenter().y()},
        {147 + rec.width() / 2, 294 + rec.height() / 2},
        {220 - play.width() / 2, 289 + play.height() / 2},
        {164 + play.width() / 2, 289 + play.height() / 2},
        {245, 173},
    };
    const QPointF hot = m_cursor->hotSpot();
    m_motion.setPoint(2, 4, 5, targets[1] - hot);
    m_motion.setPoint(8, 4, 5, targets[1] - hot);
    m_motion.setPoint(10, 4, 5, targets[2] - hot);
    const QVector<QVector<int>>& clicks = clickPhases();
    for (int i = 0; i < clicks.size(); ++i) {
        double start = m_motion.phaseStart(clicks.at(i).first());
        for (int phase : clicks.at(i)) {
            m_motion.setPoint(phase, 4, 5, targets[i] - hot);
            if (t >= m_motion.phaseStart(phase)) {
                start = m_motion.phaseStart(phase);
            }
        }
        placeRipple(m_ripples.at(i), targets[i], t - start);
    }
    placeCursor(m_cursor, QPointF(m_motion.value(4), m_motion.value(5)), m_motion.value(6));
}

void ScreenRecordingAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
