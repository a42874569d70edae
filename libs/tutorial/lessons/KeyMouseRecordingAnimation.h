#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/RecordingPlaybackAnimation.h"

// The key and mouse recording lesson: a recording plays in which the pointer clicks and the
// pressed keys show in an overlay while the pointer moves on.
class VELMOTUTORIAL_EXPORT KeyMouseRecordingAnimation : public RecordingPlaybackAnimation
{
    Q_OBJECT
public:
    explicit KeyMouseRecordingAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
