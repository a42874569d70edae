#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/AnnotationAnimation.h"

// The shape lesson: a rectangle, then a circle after switching the shape.
class VELMOTUTORIAL_EXPORT ShapeAnnotationAnimation : public AnnotationAnimation
{
    Q_OBJECT
public:
    explicit ShapeAnnotationAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
