#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/LabelWidthFloatPanel.h"

class FloatPlanePlaySpeed;

// The playback speed as "1.0X"; resting the pointer on it opens a list of speeds.
class JUXMOVIE_EXPORT PlaySpeedLabel : public LabelWidthFloatPanel
{
    Q_OBJECT
public:
    explicit PlaySpeedLabel(QWidget* parent = nullptr);

    // Shows the speed without reporting it.
    void setSpeed(double speed);
    double getSpeed() const { return mSpeed; }
    FloatPlanePlaySpeed* speedPanel() const { return mPanel; }

    // "0.5X", "2.0X": the speed with one decimal.
    static QString speedText(double speed);

signals:
    // A speed chosen in the panel.
    void sigSpeedChanged(double speed);

private:
    double mSpeed = 1.0;
    FloatPlanePlaySpeed* mPanel = nullptr;
};
