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
    // Made at the first play: a player loads Qt Multimedia and GStreamer, some 7 MB that would
    // stay with the program after a window that never spoke.
    MediaPlayback* player();

    MediaPlayback* mPlayer = nullptr;
    bool mPlayerTried = false;
};
