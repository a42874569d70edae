#include "tutorial/lessons/ShapeAnnotationAnimation.h"

#include <QCoreApplication>
#include <QEvent>

ShapeAnnotationAnimation::ShapeAnnotationAnimation(QWidget* parent)
    : AnnotationAnimation(QStringLiteral(":/VelmoTutorial/Animation/annotation-shape.json"), {0, 2, 3, 6},
                          stepTitles(), parent)
{
    retranslate();
}

QStringList ShapeAnnotationAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("ShapeAnnotationAnimation", "Shape tool"),
            QCoreApplication::translate("ShapeAnnotationAnimation", "Style"),
            QCoreApplication::translate("ShapeAnnotationAnimation", "Rectangle"),
            QCoreApplication::translate("ShapeAnnotationAnimation", "Circle")};
}

void ShapeAnnotationAnimation::retranslate()
{
    setAccessibleName(tr("Shape annotation"));
    setStepNames(stepTitles());
}

void ShapeAnnotationAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
