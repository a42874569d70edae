#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/RecordingPlaybackAnimation.h"

// The trim lesson: the pointer drags the start and end handles of a recording's playback range,
// then the trimmed range plays.
class VELMOTUTORIAL_EXPORT RecordingTrimAnimation : public RecordingPlaybackAnimation
{
    Q_OBJECT
public:
    explicit RecordingTrimAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
