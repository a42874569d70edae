#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/AnnotationAnimation.h"

// The broken line lesson: vertices are clicked one after another on a chart.
class VELMOTUTORIAL_EXPORT BrokenLineAnnotationAnimation : public AnnotationAnimation
{
    Q_OBJECT
public:
    explicit BrokenLineAnnotationAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
