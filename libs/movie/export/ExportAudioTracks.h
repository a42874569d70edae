#pragma once

#include "movie/JuxMovieGlobal.h"
#include "platform/media/avcodec/MixAudioVideoTracks.h"

#include <QList>
#include <QString>

class JuxPlaybackVoiceTrack;

// The sound files an MP4 export mixes in: the system audio, then the microphone, each when it
// is available, not muted and heard (gain above 0), re-timed for the speed into `workFolder`.
class JUXMOVIE_EXPORT ExportAudioTracks
{
public:
    struct Range
    {
        // Recording milliseconds; a negative end: the whole recording.
        int startMs = -1;
        int endMs = -1;
        double speed = 1.0;
    };

    // `voiceFolder` is the recording's "Voice" folder.
    static QList<AudioTrack> collect(const JuxPlaybackVoiceTrack& voice, const QString& voiceFolder,
                                     const Range& range, const QString& workFolder);
    // `audioPath` re-timed for `speed` as a new file in `workFolder`; `audioPath` itself at speed 1
    // or when the change fails.
    static QString speedAdjustedAudioFile(const QString& audioPath, double speed, const QString& workFolder);
    // The range in the time of a file re-timed for the speed (ms / speed), in seconds.
    static AudioTrack trackFor(const QString& path, const Range& range);
};
