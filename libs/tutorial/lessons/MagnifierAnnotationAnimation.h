#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/AnnotationAnimation.h"

// The magnifier lesson: a small badge is enlarged in a lens beside it.
class VELMOTUTORIAL_EXPORT MagnifierAnnotationAnimation : public AnnotationAnimation
{
    Q_OBJECT
public:
    explicit MagnifierAnnotationAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
