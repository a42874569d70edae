#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/AnnotationAnimation.h"

// The arrow lesson: the arrow tool is chosen, its style shows, and an arrow is drawn in two strokes.
class VELMOTUTORIAL_EXPORT ArrowAnnotationAnimation : public AnnotationAnimation
{
    Q_OBJECT
public:
    explicit ArrowAnnotationAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
