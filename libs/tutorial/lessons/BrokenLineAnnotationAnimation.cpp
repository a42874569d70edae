#include "tutorial/lessons/BrokenLineAnnotationAnimation.h"

#include <QCoreApplication>
#include <QEvent>

BrokenLineAnnotationAnimation::BrokenLineAnnotationAnimation(QWidget* parent)
    : AnnotationAnimation(QStringLiteral(":/VelmoTutorial/Animation/annotation-broken-line.json"),
                          {0, 2, 3, 8}, stepTitles(), parent)
{
    retranslate();
}

QStringList BrokenLineAnnotationAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("BrokenLineAnnotationAnimation", "Broken line"),
            QCoreApplication::translate("BrokenLineAnnotationAnimation", "Style"),
            QCoreApplication::translate("BrokenLineAnnotationAnimation", "Connect"),
            QCoreApplication::translate("BrokenLineAnnotationAnimation", "Done")};
}

void BrokenLineAnnotationAnimation::retranslate()
{
    setAccessibleName(tr("Broken line"));
    setStepNames(stepTitles());
}

void BrokenLineAnnotationAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
