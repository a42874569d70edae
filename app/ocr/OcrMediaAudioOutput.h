#pragma once

#include "ocr/OcrSpeechAudioOutput.h"

class MediaPlayback;

// Speech through MediaPlayback (Qt Multimedia, loaded at the first spoken text).
class OcrMediaAudioOutput : public OcrSpeechAudioOutput
{
    Q_OBJECT
public:
    explicit OcrMediaAudioOutput(QObject* parent);

    void play(const QString& path) override;
    void stop() override;

private:
    MediaPlayback* mPlayer = nullptr;
};
