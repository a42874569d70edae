#include "tutorial/lessons/MagnifierAnnotationAnimation.h"

#include <QCoreApplication>
#include <QEvent>

MagnifierAnnotationAnimation::MagnifierAnnotationAnimation(QWidget* parent)
    : AnnotationAnimation(QStringLiteral(":/VelmoTutorial/Animation/annotation-magnifier.json"), {0, 2, 3, 8},
                          stepTitles(), parent)
{
    retranslate();
}

QStringList MagnifierAnnotationAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("MagnifierAnnotationAnimation", "Magnifier"),
            QCoreApplication::translate("MagnifierAnnotationAnimation", "Style"),
            QCoreApplication::translate("MagnifierAnnotationAnimation", "Inspect"),
            QCoreApplication::translate("MagnifierAnnotationAnimation", "Done")};
}

void MagnifierAnnotationAnimation::retranslate()
{
    setAccessibleName(tr("Magnifier"));
    setStepNames(stepTitles());
}

void MagnifierAnnotationAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
