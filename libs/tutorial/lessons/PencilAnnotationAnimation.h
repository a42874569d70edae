#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/AnnotationAnimation.h"

// The pencil lesson: a freehand stroke drawn in three segments under a phrase.
class VELMOTUTORIAL_EXPORT PencilAnnotationAnimation : public AnnotationAnimation
{
    Q_OBJECT
public:
    explicit PencilAnnotationAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
