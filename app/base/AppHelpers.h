#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QBrush;

// The program's desktop notification with one optional action button. `kind` is accepted for the
// callers' sake and does not change the notification.
void ShowAppNotification(const QString& title, const QString& text, int kind, const QString& actionText,
                         std::function<void()> action);
// Opens the text as a URL (tolerantly parsed) with the desktop's handler.
void OpenUrlFromText(const QString& text);
// Opens the user guide's quick start on the program's website.
void OpenQuickStartDoc();

// Moments of the shutter sound, as bits of "Screenshot.ScreenShotSoundTiming".
enum ShutterMoment {
    ShutterMomentStart = 1,
    ShutterMomentPin = 2,
    ShutterMomentSaved = 4,
    ShutterMomentQuickSave = 8,
    ShutterMomentCopy = 16,
};
// Plays the screenshot sound from the event loop when the user chose this moment; never waits.
void PlayShutterSound(int moment);
// Tests observe the sound instead of hearing it; an empty function restores the real player.
void SetShutterSoundPlayerForTest(std::function<void()> player);

// Checkerboard painted behind transparent colours; lives until the process exits.
const QBrush& TransparentTileBrush();

// Writes the readable files into a new archive, each under its file name alone; unreadable or
// missing files are skipped and, when asked, listed in `skipped`. False only when the archive
// itself could not be written; then nothing is left at its path (an older file there stays).
bool ZipFiles(const QString& archivePath, const QStringList& filePaths, QStringList* skipped = nullptr,
              QString* failure = nullptr);
