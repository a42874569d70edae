#include "tutorial/lessons/SpotlightAnnotationAnimation.h"

#include <QCoreApplication>
#include <QEvent>

SpotlightAnnotationAnimation::SpotlightAnnotationAnimation(QWidget* parent)
    : AnnotationAnimation(QStringLiteral(":/VelmoTutorial/Animation/annotation-spotlight.json"), {0, 2, 3, 7},
                          stepTitles(), parent)
{
    retranslate();
}

QStringList SpotlightAnnotationAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("SpotlightAnnotationAnimation", "Spotlight"),
            QCoreApplication::translate("SpotlightAnnotationAnimation", "Opacity"),
            QCoreApplication::translate("SpotlightAnnotationAnimation", "Rectangle"),
            QCoreApplication::translate("SpotlightAnnotationAnimation", "Done")};
}

void SpotlightAnnotationAnimation::retranslate()
{
    setAccessibleName(tr("Spotlight"));
    setStepNames(stepTitles());
}

void SpotlightAnnotationAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
