#pragma once

#include "ocr/OcrSpeechAudioOutput.h"

class QMediaPlayer;

// Speech through a QMediaPlayer (GStreamer to the sound server on Linux).
class OcrMediaAudioOutput : public OcrSpeechAudioOutput
{
    Q_OBJECT
public:
    explicit OcrMediaAudioOutput(QObject* parent);

    void play(const QString& path) override;
    void stop() override;

private:
    QMediaPlayer* mPlayer = nullptr;
};
