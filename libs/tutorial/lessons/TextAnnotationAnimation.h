#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/AnnotationAnimation.h"

// The text lesson: a caret is placed and a short note typed with its style controls.
class VELMOTUTORIAL_EXPORT TextAnnotationAnimation : public AnnotationAnimation
{
    Q_OBJECT
public:
    explicit TextAnnotationAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
