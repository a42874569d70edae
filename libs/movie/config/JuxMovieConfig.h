#pragma once

#include "movie/config/JuxConfigIO.h"
#include "movie/config/JuxMovieSettingsGlobal.h"

#include <QColor>
#include <QFont>
#include <QString>

// Every setting of recording, playback and export, read and written on the GUI thread. A member
// bound to a key is named after the key without "JuxMovie."; the store keeps it up to date once
// JuxMovieConfigInit has bound it.
struct JuxMovieConfig
{
    struct Playback
    {
        struct Mouse
        {
            bool enable = true;
            int showActionButton = 7; // bit 0 left, bit 1 right, bit 2 middle
            bool showWheel = true;
            QColor color = QColor(QStringLiteral("#3388ff"));
            int size = 100;                // percent, 50-200
            int clickEffectKind = 1;       // no key
            int wheelEffectKind = 1;       // no key
            bool simplifyAnimation = true; // bound by the program
            bool smoothTrack = true;
            double animationSpeed = 1.0;
        } mouse;
        struct Keyboard
        {
            int showKeyType = 14;
            int maxContinueChar = 5;
            int keepTime = 2; // seconds
            int displayPos = 2;
            int fontSizePx = 22;
            QColor fontColor = QColor(255, 255, 255, 255);
            QColor bgColor = QColor(0, 0, 0, 200);
            int historyFontSize = 2;
            int maxHistoryCount = 5;
            QFont font;
        } keyboard;
        struct Progress
        {
            bool enable = false;
            int displayMode = 0; // 0 text, 1 bar
            QColor fgColor = QColor(255, 255, 255, 255);
            QColor bgColor = QColor(0, 0, 0, 128);
            QColor progressBarFgColor = QColor(0, 122, 255, 255);
            QColor progressBarBgColor = QColor(200, 200, 200, 255);
            int size = 16;
            int round = 0;
            int gapTime = 41;
        } progress;
        struct Audio
        {
            struct Source
            {
                int volume = 100;
                bool muted = false;
                bool enabled = true;
                int gain = 100; // percent
            };
            Source system;
            Source microphone;
        } audio;
        int encodeFormat = 0; // 0 MP4, 1 GIF, 2 APNG, 3 WebP
    } playback;
    struct Record
    {
        int delay = 0; // seconds
        int fps = 24;
        bool keyboard = true;
        bool mouse = true;
        bool recordSystemAudio = true;
        bool recordMicrophone = true;
        bool dontShowRecordingWarning = false;
        int recordToolbarDisplayType = 0; // 0 ask each time, 1 always show, 2 always hide in capture
        bool enableHardwareAcceleration = false;
        int recordMode = 0; // no key: 0 normal, 1 quick recording
        struct Camera
        {
            bool enabled = false;
            int shape = 0; // 0 rectangle, 1 circle
            int size = 300;
            int shape2 = 0;
            int size2 = 300;
            int deviceIndex = 0; // -1 none
            int deviceIndex2 = -1;
            QColor borderColor = QColor(255, 255, 255, 255);
            int borderWidth = 2;
            QColor borderColor2 = QColor(255, 255, 255, 255);
            int borderWidth2 = 2;
            int rotation = 0; // 0, 90, 180 or 270
            bool mirrored = false;
            int rotation2 = 0;
            bool mirrored2 = false;
        } camera;
    } record;
    struct Encode
    {
        int qualityLevel = 1;
        struct Gif
        {
            int playLoop = 0;
        } gif;
        bool exitRecordAfterEncode = false;
    } encode;
};

JUXMOVIESETTINGS_EXPORT extern JuxMovieConfig gJuxMovieConfig;
// Not owned; null until JuxMovieConfigInit. Writers change the member, then call set on it.
JUXMOVIESETTINGS_EXPORT extern JuxConfigIO* gJuxMovieConfigIO;

// Keeps `io` and, when it is not null, binds every "JuxMovie." key to its member. Called once at
// start-up, before the configuration file is loaded.
JUXMOVIESETTINGS_EXPORT void JuxMovieConfigInit(JuxConfigIO* io);
// Repairs values that older versions stored (the old progress colours, an effect size outside
// 50-200), writing them back through gJuxMovieConfigIO when set. For whoever changes many
// values at once behind the members' backs: a file load, an import.
JUXMOVIESETTINGS_EXPORT void JuxMovieConfigRepair();
// "mp4", "gif", "apng" or "webp" for the configured export format (no dot); "gif" when unknown.
JUXMOVIESETTINGS_EXPORT QString JuxMovieFormatSuffix();
