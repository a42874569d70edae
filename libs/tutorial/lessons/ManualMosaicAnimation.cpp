#include "tutorial/lessons/ManualMosaicAnimation.h"

#include <QCoreApplication>
#include <QEvent>

ManualMosaicAnimation::ManualMosaicAnimation(QWidget* parent)
    : AnnotationAnimation(QStringLiteral(":/VelmoTutorial/Animation/annotation-manual-mosaic.json"),
                          {0, 2, 4, 8}, stepTitles(), parent)
{
    retranslate();
}

QStringList ManualMosaicAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("ManualMosaicAnimation", "Mosaic"),
            QCoreApplication::translate("ManualMosaicAnimation", "Target"),
            QCoreApplication::translate("ManualMosaicAnimation", "Drag"),
            QCoreApplication::translate("ManualMosaicAnimation", "Done")};
}

void ManualMosaicAnimation::retranslate()
{
    setAccessibleName(tr("Manual mosaic"));
    setStepNames(stepTitles());
}

void ManualMosaicAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
