#include "movie/widgets/PlaySpeedLabel.h"

#include "movie/widgets/FloatPlanePlaySpeed.h"

PlaySpeedLabel::PlaySpeedLabel(QWidget* parent) : LabelWidthFloatPanel(parent)
{
    setObjectName(QStringLiteral("PlaySpeedLabel"));
    setText(speedText(mSpeed));
    mPanel = new FloatPlanePlaySpeed(this);
    setPanel(mPanel);
}

QString PlaySpeedLabel::speedText(double speed)
{
    return QString::number(speed, 'f', 1) + QLatin1Char('X');
}

void PlaySpeedLabel::setSpeed(double speed)
{
    mSpeed = speed;
    setText(speedText(speed));
}
