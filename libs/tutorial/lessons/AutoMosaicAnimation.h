#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/AnnotationAnimation.h"

// The automatic mosaic lesson: a scan finds the personal details on a card and covers them.
class VELMOTUTORIAL_EXPORT AutoMosaicAnimation : public AnnotationAnimation
{
    Q_OBJECT
public:
    explicit AutoMosaicAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();
};
