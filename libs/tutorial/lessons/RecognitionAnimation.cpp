#include "tutorial/lessons/RecognitionAnimation.h"

#include "tutorial/engine/SceneGraphic.h"
#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/ResultWindow.h"
#include "tutorial/pieces/SelectionToolbar.h"

#include <algorithm>

namespace {

constexpr int kPhases = 8;
// Channels 6 and 7 are the pointer relative to the result origin, shifted by this.
const QPointF kPointerShift(54, 48);

// Channels: 0 source scene, 1 lift, 2 result window, 3-4 capture cursor, 5 its opacity, 6-7
// pointer, 8 its opacity, 9 stage, 10 emphasis.
QVector<MotionSequence::Phase> recognitionPhases(const QVector<QPointF>& path)
{
    QVector<MotionSequence::Phase> phases = {
        {700, 320, 2, {1, 0, 0, 380, 350, 1, 0, 0, 0, 0, 0}},    {160, 320, 1, {1, 0, 0, 207, 303, 1, 0, 0, 0, 0, 0}},
        {300, 320, 2, {0, -8, 1, 207, 303, 0, 0, 0, 1, 0, 0}},   {120, 500, 2, {0, -8, 1, 207, 303, 0, 0, 0, 1, 1, 1}},
        {100, 520, 2, {0, -8, 1, 207, 303, 0, 0, 0, 1, 2, 1}},   {380, 360, 2, {0, -8, 1, 207, 303, 0, 0, 0, 1, 3, 1}},
        {160, 200, 1, {0, -8, 1, 207, 303, 0, 0, 0, 1, 3, 0}},   {1200, 180, 2, {0, -8, 1, 207, 303, 0, 0, 0, 0, 3, 0}},
    };
    for (int i = 0; i < kPhases; ++i) {
        const QPointF point = i < path.size() ? path.at(i) : QPointF();
        phases[i].values[6] = point.x();
        phases[i].values[7] = point.y();
    }
    return phases;
}

} // namespace

RecognitionAnimation::RecognitionAnimation(SceneGraphic* source, SceneGraphic* result, QChar toolbarGlyph,
                                           const QVector<QPointF>& pointerPath, QWidget* parent)
    : SceneAnimation(parent), m_motion(recognitionPhases(pointerPath)), m_source(source), m_result(result),
      m_selection(new CaptureSelectionOverlay(this)), m_toolbar(new SelectionToolbar(toolbarGlyph, this)),
      m_window(new ResultWindow(result, this)), m_captureCursor(new DemoCursor(this)),
      m_pointer(new DemoCursor(this)), m_actionRipple(new ClickRipple(this)), m_copyRipple(new ClickRipple(this))
{
    m_source->setParent(this);
    m_source->setVisible(true); // a reparented widget starts hidden
    m_source->stackUnder(m_selection);
    m_pointer->setType(DemoCursor::Pointer);
    connect(m_window, &ResultWindow::sigSizeHintChanged, this, &RecognitionAnimation::refreshScene);
    connect(m_source, &SceneGraphic::sigSizeHintChanged, this, &RecognitionAnimation::refreshScene);
}

void RecognitionAnimation::initializeRecognition(const QStringList& stepNames, const QVector<int>& stepStarts)
{
    setTimeline(m_motion.duration(), stepStarts, stepNames);
    refreshScene();
}

SceneGraphic* RecognitionAnimation::sourceGraphic() const
{
    return m_source;
}

SceneGraphic* RecognitionAnimation::resultGraphic() const
{
    return m_result;
}

ResultWindow* RecognitionAnimation::resultWindow() const
{
    return m_window;
}

void RecognitionAnimation::setResultTitle(const QString& title)
{
    m_window->setTitle(title);
}

void RecognitionAnimation::setResultPointerAnchor(int phase, const QPointF& point)
{
    m_motion.setPoint(phase, 6, 7, point + kPointerShift - m_pointer->hotSpot());
}

QPointF RecognitionAnimation::resultPosition() const
{
    return QPointF((kSceneWidth - m_window->contentSize().width()) / 2, 48);
}

QPointF RecognitionAnimation::resultCopyCenter() const
{
    return m_window->copyCenter();
}

QPointF RecognitionAnimation::resultSelectionAnchor() const
{
    return QPointF(m_motion.value(6), m_motion.value(7)) - kPointerShift + m_pointer->hotSpot();
}

QSizeF RecognitionAnimation::sceneSize() const
{
    const QSizeF content = m_window->contentSize();
    const QSizeF source = m_source->logicalSize();
    return QSizeF(std::max({kSceneWidth, content.width() + 108, source.width() + 68}),
                  std::max({kSceneHeight, content.height() + 100, source.height() + 174}));
}

void RecognitionAnimation::applySceneFrame(double t)
{
    m_motion.sample(t);
    const double shown = m_motion.value(0);
    const double lift = m_motion.value(1);

    const QSizeF sourceSize = m_source->logicalSize();
    const QRectF selection(QPointF((kSceneWidth - sourceSize.width()) / 2, 58), sourceSize);
    placeWidget(m_source, selection.translated(0, lift));
    m_source->setOpacity(shown);

    m_selection->setGeometry(rect());
    m_selection->setFrame(selection.translated(sceneOffset(), 0), shown, 0);

    const double top = selection.bottom() + 14;
    const QSizeF bar = m_toolbar->logicalSize();
    placeWidget(m_toolbar, QRectF(QPointF(140, top + lift), bar));
    m_toolbar->setOpacity(shown);

    const QPointF origin = resultPosition() + QPointF(0, lift + 8);
    const double margin = ResultWindow::SHADOW_MARGIN;
    placeWidget(m_window, QRectF(origin - QPointF(margin, margin),
                                 m_window->contentSize() + QSizeF(2 * margin, 2 * margin)));
    m_window->setOpacity(m_motion.value(2));

    const QPointF action = QPointF(140, top) + m_toolbar->actionCenter();
    const double baseLine = top - 294;
    const QPointF captureHot = m_captureCursor->hotSpot();
    m_motion.setPoint(1, 3, 4, QPointF(action.x() - captureHot.x(), action.y() - baseLine - captureHot.y()));

    updateResult(m_motion.value(9), m_motion.value(10));
    for (int phase : {6, 7}) {
        setResultPointerAnchor(phase, resultCopyCenter());
    }

    placeCursor(m_captureCursor, QPointF(m_motion.value(3), baseLine + m_motion.value(4)), m_motion.value(5));

    const int phase = m_motion.phase();
    QPointF offset = QPointF(m_motion.value(6), m_motion.value(7)) - kPointerShift;
    if (phase == 2 || phase == 3 || phase == 4 || (phase == 5 && m_motion.progress() == 0.0)) {
        offset = resultSelectionAnchor() - m_pointer->hotSpot();
    }
    placeCursor(m_pointer, origin + offset, m_motion.value(8));

    placeRipple(m_actionRipple, action, t - m_motion.phaseStart(1));
    placeRipple(m_copyRipple, origin + resultCopyCenter(), t - m_motion.phaseStart(6));
}
