#include "movie/widgets/JuxRecordTimeLable.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/FloatPlaneRecordTime.h"

JuxRecordTimeLable::JuxRecordTimeLable(QWidget* parent) : LabelWidthFloatPanel(parent)
{
    setObjectName(QStringLiteral("JuxRecordTimeLable"));
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    updateText();
    mPanel = new FloatPlaneRecordTime(this);
    setPanel(mPanel);
}

void JuxRecordTimeLable::setIsRecording(bool recording)
{
    mRecording = recording;
    if (mPanel) {
        mPanel->setDisplayEnable(!recording);
    }
    updateText();
}

void JuxRecordTimeLable::setRecordTime(qint64 ms)
{
    if (ms / 1000 == mRecordTimeMs / 1000) {
        return;
    }
    mRecordTimeMs = ms;
    updateText();
}

void JuxRecordTimeLable::updateText()
{
    const int t = mRecording ? int(mRecordTimeMs) : -1000 * gJuxMovieConfig.record.delay;
    if (t < 0) {
        const int left = -t;
        setText(QStringLiteral("-%1:%2").arg(left / 60000).arg((left / 1000) % 60, 2, 10, QLatin1Char('0')));
        return;
    }
    setText(QStringLiteral("%1:%2")
                .arg(t / 60000, 2, 10, QLatin1Char('0'))
                .arg((t / 1000) % 60, 2, 10, QLatin1Char('0')));
}
