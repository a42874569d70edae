#include "tutorial/lessons/AutoMosaicAnimation.h"

#include <QCoreApplication>
#include <QEvent>

AutoMosaicAnimation::AutoMosaicAnimation(QWidget* parent)
    : AnnotationAnimation(QStringLiteral(":/VelmoTutorial/Animation/annotation-auto-mosaic.json"),
                          {0, 2, 6, 8}, stepTitles(), parent)
{
    retranslate();
}

QStringList AutoMosaicAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("AutoMosaicAnimation", "Auto mosaic"),
            QCoreApplication::translate("AutoMosaicAnimation", "Detect"),
            QCoreApplication::translate("AutoMosaicAnimation", "Protect"),
            QCoreApplication::translate("AutoMosaicAnimation", "Done")};
}

void AutoMosaicAnimation::retranslate()
{
    setAccessibleName(tr("Automatic mosaic"));
    setStepNames(stepTitles());
}

void AutoMosaicAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
