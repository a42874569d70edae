#include "tutorial/lessons/KeyMouseRecordingAnimation.h"

#include <QCoreApplication>
#include <QEvent>

KeyMouseRecordingAnimation::KeyMouseRecordingAnimation(QWidget* parent)
    : RecordingPlaybackAnimation(QStringLiteral(":/VelmoTutorial/Animation/key-mouse-recording.json"),
                                 {0, 5, 8, 11}, stepTitles(), parent)
{
    retranslate();
}

QStringList KeyMouseRecordingAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("KeyMouseRecordingAnimation", "Click"),
            QCoreApplication::translate("KeyMouseRecordingAnimation", "Shortcut"),
            QCoreApplication::translate("KeyMouseRecordingAnimation", "On screen"),
            QCoreApplication::translate("KeyMouseRecordingAnimation", "Done")};
}

void KeyMouseRecordingAnimation::retranslate()
{
    setAccessibleName(tr("Record keys and mouse"));
    setStepNames(stepTitles());
}

void KeyMouseRecordingAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
