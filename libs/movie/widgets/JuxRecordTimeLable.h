#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/LabelWidthFloatPanel.h"

class FloatPlaneRecordTime;

// The elapsed time of the recording on the tool bar ("01:05"); before a recording it shows the
// start delay counting down ("-0:05") and opens the delay choice when hovered.
class JUXMOVIE_EXPORT JuxRecordTimeLable : public LabelWidthFloatPanel
{
    Q_OBJECT
public:
    explicit JuxRecordTimeLable(QWidget* parent = nullptr);

    // While recording the delay choice stays closed.
    void setIsRecording(bool recording);
    bool isRecording() const { return mRecording; }
    // Takes the time only when its whole second changed.
    void setRecordTime(qint64 ms);
    qint64 recordTime() const { return mRecordTimeMs; }
    void updateText();

    FloatPlaneRecordTime* delayPanel() const { return mPanel; }

private:
    FloatPlaneRecordTime* mPanel = nullptr;
    bool mRecording = false;
    qint64 mRecordTimeMs = 0;
};
