#pragma once

#include <QString>

// What a quick recording records: its scratch folder, frame rate, encoder quality, the cursor
// and the two sound sources.
struct QuickRecordConfig
{
    QString outputDir;
    int fps = 24; // 0 or less is stored as 24
    int quality = 100;
    bool includeCursor = true;
    bool systemAudio = false;
    bool microphone = false;
    bool hardwareAcceleration = false;
};
