#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/AnnotationAnimation.h"

// The manual mosaic lesson: a mosaic is dragged over a phone number.
class VELMOTUTORIAL_EXPORT ManualMosaicAnimation : public AnnotationAnimation
{
    Q_OBJECT
public:
    explicit ManualMosaicAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
