// Quick mode while the quick recorder is not part of the build: quick recording is declined.
#include "ScreenRecordWindow.h"

#include "movie/config/JuxMovieConfig.h"

#include <QDebug>

int ScreenRecordWindow::quickRecordQuality()
{
    return 100;
}

QString ScreenRecordWindow::quickRecordingTemplatePath()
{
    return {};
}

bool ScreenRecordWindow::prepareQuickRecording(int mode)
{
    if (mode < 0) {
        mode = gJuxMovieConfig.record.recordMode;
    }
    if (mode != 1) {
        return true;
    }
    qWarning() << "[ScreenRecordWindow::prepareQuickRecording] Quick recording is not part of this build";
    return false;
}

void ScreenRecordWindow::startQuickRecording() {}
void ScreenRecordWindow::stopQuickRecording() {}
void ScreenRecordWindow::pauseQuickRecorder() {}
void ScreenRecordWindow::stopQuickRecorderNow() {}
void ScreenRecordWindow::followAreaWithQuickRecorder() {}
void ScreenRecordWindow::showExportProgress(int, const QString&) {}
void ScreenRecordWindow::closeExportProgress() {}
void ScreenRecordWindow::onQuickExportFinished(bool, const QString&) {}
