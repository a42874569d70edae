#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QByteArray>
#include <QRect>

// What the player takes from a recording's "TrackManager.meta". Values the file leaves out, or
// gives in a form no recorder writes, keep the defaults below; counts and times are never negative.
struct JUXMOVIE_EXPORT PlaybackManagerMeta
{
    static constexpr int DefaultFps = 25;
    static constexpr int MaxFps = 240;
    // Beyond any ratio a screen has; larger values would size the overlays absurdly.
    static constexpr double MaxPixelRatio = 16.0;

    QRect recordArea;
    int fps = DefaultFps;
    // The larger of "totalFrames" and "actualRecordedFrames", within 0 .. INT_MAX.
    int recordedFrames = 0;
    double pixelRatio = 1.0;
    double devicePixelRatio = 1.0;
    qint64 durationMs = 0;
    // Neither "duration" nor "recordingDuration" is there.
    bool durationMissing = true;
    bool screenTrack = true;
    bool mouseTrack = true;
    bool keyboardTrack = false;
    bool systemAudio = false;
    bool microphoneAudio = false;

    enum class Status
    {
        Read,
        NotAnObject
    };
    // Fills `meta` from the file's bytes; a document that is not a JSON object leaves the defaults.
    static Status parse(const QByteArray& bytes, PlaybackManagerMeta* meta);
};
