#pragma once

#include <QString>

#include <functional>

class JuxPlaybackTrackManager;

// What one export writes and how; copied by value into the export dialog.
struct PlaybackExportParams
{
    enum Format
    {
        Mp4 = 0,
        Gif = 1,
        Apng = 2,
        WebP = 3,
    };

    // Called when the user minimises the dialog; when empty the parent window is hidden instead.
    std::function<void()> onMinimize;
    // Called when the minimised dialog is restored or ends; when empty the parent window is shown.
    std::function<void()> onRestore;
    bool useHardwareEncoder = false;
    int format = Mp4;
    int fps = 25;
    int quality = 90;
    // The output lasts range / speed.
    double speed = 1.0;
    QString outputPath;
    // The file the user chose, named in messages; empty: `outputPath`.
    QString shownPath;
    // Runs once the output is complete, before the end is shown: puts the file where the user
    // wants it. False, with the reason in its argument, fails the export.
    std::function<bool(QString* failure)> finishOutput;
    // The recording folder; empty: the manager's.
    QString trackDataDir;
    JuxPlaybackTrackManager* playbackManager = nullptr;
    // Recording milliseconds; -1: the whole recording.
    int rangeStartMs = -1;
    int rangeEndMs = -1;
    bool offerExitOptions = false;
    bool autoExitAfterEncode = false;
    std::function<void(bool)> onAutoExitChanged;
};
