#include "movie/widgets/JuxPlayTimeLable.h"

#include "movie/widgets/PlayClockText.h"

JuxPlayTimeLable::JuxPlayTimeLable(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    updateText();
}

void JuxPlayTimeLable::setDuration(long long ms)
{
    mDurationMs = ms;
    updateText();
}

void JuxPlayTimeLable::setPlayTime(long long ms)
{
    if (ms / 1000 == mPlayTimeMs / 1000) {
        return;
    }
    mPlayTimeMs = ms;
    updateText();
}

void JuxPlayTimeLable::updateText()
{
    const QString played = playClockText(mPlayTimeMs / 1000);
    setText(mDurationMs <= 0 ? played : played + QLatin1Char('/') + playClockText(mDurationMs / 1000));
}
