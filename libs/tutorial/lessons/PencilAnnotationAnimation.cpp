#include "tutorial/lessons/PencilAnnotationAnimation.h"

#include <QCoreApplication>
#include <QEvent>

PencilAnnotationAnimation::PencilAnnotationAnimation(QWidget* parent)
    : AnnotationAnimation(QStringLiteral(":/VelmoTutorial/Animation/annotation-pencil.json"), {0, 2, 3, 8},
                          stepTitles(), parent)
{
    retranslate();
}

QStringList PencilAnnotationAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("PencilAnnotationAnimation", "Pencil"),
            QCoreApplication::translate("PencilAnnotationAnimation", "Style"),
            QCoreApplication::translate("PencilAnnotationAnimation", "Draw"),
            QCoreApplication::translate("PencilAnnotationAnimation", "Done")};
}

void PencilAnnotationAnimation::retranslate()
{
    setAccessibleName(tr("Pencil"));
    setStepNames(stepTitles());
}

void PencilAnnotationAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
