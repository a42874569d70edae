#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// The small floating tool bar of a screen recording: in recording mode a timer and the record
// button; in playback mode a play button, a timer of elapsed and total time, a copy button and a
// thin progress bar with a knob above the body.
class VELMOTUTORIAL_EXPORT RecordingToolbar : public SceneGraphic
{
    Q_OBJECT
public:
    RecordingToolbar(bool playback, QWidget* parent = nullptr);

    bool isPlayback() const;
    int seconds() const;
    void setFrame(int seconds, bool active, double progress);
    // The knob's left edge in design units.
    double knobX() const;

    QSizeF logicalSize() const override;

protected:
    void paintGraphic(QPainter& painter) override;

private:
    QString timerText(int seconds) const;

    const bool m_playback;
    bool m_active = false;
    int m_seconds = 0;
    double m_progress = 0.0;
};
