#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// A stylised application window of flat theme shapes, the screen content that the recording
// lesson records: a card that slides with an accent trail behind it, and a capture frame that
// turns from the accent to the danger colour while the recording runs.
class VELMOTUTORIAL_EXPORT SoftwareSkeleton : public SceneGraphic
{
    Q_OBJECT
public:
    explicit SoftwareSkeleton(QWidget* parent = nullptr);

    // Not clamped: callers keep the tint within 0..1 and the trail at 0 or above.
    void setFrame(double cardX, double trailLength, double recordingTint);
    // The capture frame's colour for the current tint.
    QColor frameColor() const;

    QSizeF logicalSize() const override;

protected:
    void paintGraphic(QPainter& painter) override;

private:
    void paintChrome(QPainter& painter);
    void paintContent(QPainter& painter);

    double m_cardX = 92.0;
    double m_trailLength = 0.0;
    double m_recordingTint = 0.0;
};
