#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/AnnotationAnimation.h"

// The spotlight lesson: everything but a dragged rectangle dims.
class VELMOTUTORIAL_EXPORT SpotlightAnnotationAnimation : public AnnotationAnimation
{
    Q_OBJECT
public:
    explicit SpotlightAnnotationAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
