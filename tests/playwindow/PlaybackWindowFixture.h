#pragma once

#include "../playexport/ExportFixture.h"

#include "recording/ScreenPlaybackWindow.h"
#include "support/StoreFolder.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

// Answers the export dialog of a playback window: finishes it on its completion page, or cancels
// it while it exports. Remembers what the window told while the dialog was up.
class ExportAnswerer
{
public:
    enum Answer
    {
        Finish,
        Cancel,
    };
    explicit ExportAnswerer(Answer answer);

    bool dialogSeen = false;
    bool savingWhileShown = false;
    bool barHiddenWhileShown = false;
    bool seamSavingWhileShown = false;

private:
    QTimer mTimer;
};

// A 2-second recording of 160 x 120 and a playback window on it, with a folder for the outputs.
class PlaybackWindowTest : public ::testing::Test
{
protected:
    PlaybackWindowTest();
    ~PlaybackWindowTest() override;

    ScreenPlaybackWindow* window() { return mWindow.data(); }
    QString output(const QString& name) const { return fx.output(name); }
    // Opens the window (the format is the one exported by its Save).
    void open(int format);

    velmo::test::StoreFolder mStore;
    ExportFixture fx{2};
    QPointer<ScreenPlaybackWindow> mWindow;
    int mFormatBefore = 0;
};

QByteArray fileBytes(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);
