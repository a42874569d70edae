#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QLabel>

// The play time, and the duration once one is known, as MM:SS with the seconds truncated; the
// text changes once per whole second of play time.
class JUXMOVIE_EXPORT JuxPlayTimeLable : public QLabel
{
    Q_OBJECT
public:
    explicit JuxPlayTimeLable(QWidget* parent = nullptr);

    void setDuration(long long ms);
    void setPlayTime(long long ms);
    long long durationMs() const { return mDurationMs; }
    long long playTimeMs() const { return mPlayTimeMs; }

private:
    void updateText();

    long long mDurationMs = -1;
    long long mPlayTimeMs = 0;
};
