#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/AnnotationAnimation.h"

// The serial number lesson: three numbered markers placed on a list.
class VELMOTUTORIAL_EXPORT SerialAnnotationAnimation : public AnnotationAnimation
{
    Q_OBJECT
public:
    explicit SerialAnnotationAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
