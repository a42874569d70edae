#include "tutorial/lessons/SerialAnnotationAnimation.h"

#include <QCoreApplication>
#include <QEvent>

SerialAnnotationAnimation::SerialAnnotationAnimation(QWidget* parent)
    : AnnotationAnimation(QStringLiteral(":/VelmoTutorial/Animation/annotation-serial.json"), {0, 2, 3, 8},
                          stepTitles(), parent)
{
    retranslate();
}

QStringList SerialAnnotationAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("SerialAnnotationAnimation", "Serial"),
            QCoreApplication::translate("SerialAnnotationAnimation", "Style"),
            QCoreApplication::translate("SerialAnnotationAnimation", "Place"),
            QCoreApplication::translate("SerialAnnotationAnimation", "Done")};
}

void SerialAnnotationAnimation::retranslate()
{
    setAccessibleName(tr("Serial numbers"));
    setStepNames(stepTitles());
}

void SerialAnnotationAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
