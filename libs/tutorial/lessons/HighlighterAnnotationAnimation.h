#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/AnnotationAnimation.h"

// The highlighter lesson: a highlight is dragged under a phrase.
class VELMOTUTORIAL_EXPORT HighlighterAnnotationAnimation : public AnnotationAnimation
{
    Q_OBJECT
public:
    explicit HighlighterAnnotationAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
