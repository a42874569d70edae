#pragma once

#include "tutorial/engine/MotionGraphic.h"

// The vector scene of the recording lessons: a plain scene layer whose timer and trim-handle
// texts show live times in whole seconds instead of the texts stored in the scene.
class VELMOTUTORIAL_EXPORT RecordingPlaybackScene : public MotionGraphic
{
    Q_OBJECT
public:
    RecordingPlaybackScene(const QJsonArray& sceneNodes, const QVector<int>& frameSources, int sourceDuration,
                           QWidget* parent = nullptr);

    // Seconds; each rounded to the nearest whole second. Redraws only when a shown second changes.
    void setTimes(double current, double start, double end);

    // "mm:ss" of a time of day 00:00:00 plus the seconds: hours drop, negative values wrap back.
    static QString timeText(int seconds);

protected:
    bool paintCustomNode(QPainter& painter, const MotionGraphicNode& node, const QRectF& box) override;

private:
    int m_sourceDuration;
    int m_currentTime = 0;
    int m_trimStart = 0;
    int m_trimEnd;
};
