#include "tutorial/lessons/ArrowAnnotationAnimation.h"

#include <QCoreApplication>
#include <QEvent>

ArrowAnnotationAnimation::ArrowAnnotationAnimation(QWidget* parent)
    : AnnotationAnimation(QStringLiteral(":/VelmoTutorial/Animation/annotation-arrow.json"), {0, 2, 3, 8},
                          stepTitles(), parent)
{
    retranslate();
}

QStringList ArrowAnnotationAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("ArrowAnnotationAnimation", "Arrow"),
            QCoreApplication::translate("ArrowAnnotationAnimation", "Style"),
            QCoreApplication::translate("ArrowAnnotationAnimation", "Point"),
            QCoreApplication::translate("ArrowAnnotationAnimation", "Done")};
}

void ArrowAnnotationAnimation::retranslate()
{
    setAccessibleName(tr("Arrow"));
    setStepNames(stepTitles());
}

void ArrowAnnotationAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
