#pragma once

#include <QAudioFormat>
#include <QPointer>
#include <QString>
#include <QStringList>

class JuxSystemAudioRecord;
class MicrophoneSegmentRecorder;

// State of a voice track, and the default input's volume kept around every microphone start.
class JuxRecordVoiceTrackPrivate
{
public:
    JuxRecordVoiceTrackPrivate();

    void saveMicrophoneVolumeIfNeeded();
    void restoreMicrophoneVolume();

    MicrophoneSegmentRecorder* microphone = nullptr;
    QAudioFormat audioSettings;
    bool systemAudioEnabled = false;
    bool microphoneEnabled = false;
    bool recording = false;
    bool paused = false;
    QString systemAudioPath;
    QString microphonePath;
    QString directory;
    JuxSystemAudioRecord* systemAudio = nullptr;
    QStringList segments;
    int segmentCounter = 0;
    QString currentSegment;
    bool volumeKept = false;
    float keptVolume = 1.0f;
};
