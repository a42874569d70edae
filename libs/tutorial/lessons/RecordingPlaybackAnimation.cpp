#include "tutorial/lessons/RecordingPlaybackAnimation.h"

#include "tutorial/lessons/RecordingSceneReader.h"
#include "tutorial/pieces/RecordingPlaybackScene.h"

#include <QDebug>
#include <QFile>

RecordingPlaybackAnimation::RecordingPlaybackAnimation(const QString& scenePath, const QVector<int>& stepPhases,
                                                       const QStringList& stepNames, QWidget* parent)
    : SceneAnimation(parent)
{
    QFile file(scenePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[RecordingPlaybackAnimation::RecordingPlaybackAnimation] Cannot read scene" << scenePath;
        return;
    }
    const RecordingSceneReader::Scene scene = RecordingSceneReader::parse(file.readAll());
    if (!scene.valid) {
        qWarning() << "[RecordingPlaybackAnimation::RecordingPlaybackAnimation] Invalid scene" << scenePath
                   << scene.error;
        return;
    }
    m_motion = MotionSequence(scene.phases);
    m_frameCount = scene.phases.size();
    m_resetDuration = scene.phases.last().transition;

    m_scene = new RecordingPlaybackScene(scene.nodes, scene.frameNodes, scene.sourceDuration, this);
    m_scene->setObjectName(QStringLiteral("recordingPlaybackScene"));
    connect(m_scene, &SceneGraphic::sigSizeHintChanged, this, &RecordingPlaybackAnimation::refreshScene);

    QVector<int> starts;
    starts.reserve(stepPhases.size());
    for (int phase : stepPhases) {
        starts.append(m_motion.phaseStart(phase));
    }
    setTimeline(m_motion.duration(), starts, stepNames);
    refreshScene();
}

int RecordingPlaybackAnimation::resetDuration() const
{
    return m_resetDuration;
}

void RecordingPlaybackAnimation::applySceneFrame(double ms)
{
    if (m_scene == nullptr) {
        return;
    }
    m_motion.sample(ms);
    placeWidget(m_scene, QRectF(QPointF(0, 0), m_scene->logicalSize()));
    m_scene->setTimes(m_motion.value(0), m_motion.value(1), m_motion.value(2));
    const int phase = m_motion.phase();
    m_scene->setFrame(phase, (phase + 1) % m_frameCount, m_motion.progress());
}
