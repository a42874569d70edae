#include "tutorial/lessons/HighlighterAnnotationAnimation.h"

#include <QCoreApplication>
#include <QEvent>

HighlighterAnnotationAnimation::HighlighterAnnotationAnimation(QWidget* parent)
    : AnnotationAnimation(QStringLiteral(":/VelmoTutorial/Animation/annotation-highlighter.json"),
                          {0, 2, 3, 8}, stepTitles(), parent)
{
    retranslate();
}

QStringList HighlighterAnnotationAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("HighlighterAnnotationAnimation", "Highlighter"),
            QCoreApplication::translate("HighlighterAnnotationAnimation", "Style"),
            QCoreApplication::translate("HighlighterAnnotationAnimation", "Emphasize"),
            QCoreApplication::translate("HighlighterAnnotationAnimation", "Done")};
}

void HighlighterAnnotationAnimation::retranslate()
{
    setAccessibleName(tr("Highlighter"));
    setStepNames(stepTitles());
}

void HighlighterAnnotationAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
