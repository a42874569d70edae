#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/LabelWidthFloatPanel.h"

class FloatPlaneFps;

// The recording frame rate on the tool bar ("24FPS"), opening the frame-rate choice when hovered.
class JUXMOVIE_EXPORT JuxRecordFpsLabel : public LabelWidthFloatPanel
{
    Q_OBJECT
public:
    explicit JuxRecordFpsLabel(QWidget* parent = nullptr);

    void updateText();
    FloatPlaneFps* fpsPanel() const { return mPanel; }

private:
    FloatPlaneFps* mPanel = nullptr;
};
