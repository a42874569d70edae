#include "tutorial/lessons/TextAnnotationAnimation.h"

#include <QCoreApplication>
#include <QEvent>

TextAnnotationAnimation::TextAnnotationAnimation(QWidget* parent)
    : AnnotationAnimation(QStringLiteral(":/VelmoTutorial/Animation/annotation-text.json"), {0, 2, 4, 8},
                          stepTitles(), parent)
{
    retranslate();
}

QStringList TextAnnotationAnimation::stepTitles()
{
    // Static: runs before the object exists, so tr() of the instance is not at hand.
    return {QCoreApplication::translate("TextAnnotationAnimation", "Text"),
            QCoreApplication::translate("TextAnnotationAnimation", "Style"),
            QCoreApplication::translate("TextAnnotationAnimation", "Type"),
            QCoreApplication::translate("TextAnnotationAnimation", "Done")};
}

void TextAnnotationAnimation::retranslate()
{
    setAccessibleName(tr("Text annotation"));
    setStepNames(stepTitles());
}

void TextAnnotationAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
