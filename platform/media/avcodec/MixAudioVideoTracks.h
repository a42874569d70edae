#pragma once

#include "JuxAVCodecGlobal.h"

#include <QList>
#include <QString>

#include <functional>

// One sound file to mix in: placed `offsetSeconds` after the video's start, taken from
// `startSeconds` to `endSeconds` of the file (negative: its beginning, its end).
struct JUXAVCODEC_EXPORT AudioTrack {
    QString path;
    double offsetSeconds = 0.0;
    double startSeconds = -1.0;
    double endSeconds = -1.0;
};

namespace velmo::platform {
struct WriteFailure;
}

// Writes `output`: the video stream of `video` copied as it is, with the sound files mixed into
// one AAC stream as long as the video. Written through a SafeFile, in place only on success;
// a file that could not be written says why in `failure`. `progress` (may be empty) gets 0 ... 100.
JUXAVCODEC_EXPORT bool MixAudioVideoTracks(const QString& video, const QList<AudioTrack>& tracks,
                                           const QString& output, std::function<void(int)> progress,
                                           velmo::platform::WriteFailure* failure = nullptr);
