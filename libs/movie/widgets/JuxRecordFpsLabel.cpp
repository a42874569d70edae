#include "movie/widgets/JuxRecordFpsLabel.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/FloatPlaneFps.h"

JuxRecordFpsLabel::JuxRecordFpsLabel(QWidget* parent) : LabelWidthFloatPanel(parent)
{
    setObjectName(QStringLiteral("JuxRecordFpsLabel"));
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    updateText();
    mPanel = new FloatPlaneFps(this);
    setPanel(mPanel);
}

void JuxRecordFpsLabel::updateText()
{
    setText(tr("%1FPS").arg(gJuxMovieConfig.record.fps));
}
