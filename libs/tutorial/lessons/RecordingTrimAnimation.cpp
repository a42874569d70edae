#include "tutorial/lessons/RecordingTrimAnimation.h"

#include <QCoreApplication>
#include <QEvent>

RecordingTrimAnimation::RecordingTrimAnimation(QWidget* parent)
    : RecordingPlaybackAnimation(QStringLiteral(":/VelmoTutorial/Animation/recording-trim.json"), {0, 4, 8, 11},
                                 stepTitles(), parent)
{
    retranslate();
}

QStringList RecordingTrimAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("RecordingTrimAnimation", "Set start"),
            QCoreApplication::translate("RecordingTrimAnimation", "Set end"),
            QCoreApplication::translate("RecordingTrimAnimation", "Preview"),
            QCoreApplication::translate("RecordingTrimAnimation", "Done")};
}

void RecordingTrimAnimation::retranslate()
{
    setAccessibleName(tr("Trim recordings"));
    setStepNames(stepTitles());
}

void RecordingTrimAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
