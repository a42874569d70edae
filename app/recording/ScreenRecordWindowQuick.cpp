// Quick mode of the recording window: the preparation (export quality and path), the quick
// recorder's start and stop, the progress of its stop and export, and the result.
#include "ScreenRecordWindow.h"

#include "QuickExportProgressDialog.h"
#include "QuickRecordingTemplate.h"
#include "QuickScreenRecorder.h"
#include "RecordingScratch.h"

#include "base/AppHelpers.h"
#include "base/StaticDefaultLists.h"
#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/JuxRecordButton.h"
#include "movie/widgets/JuxRecordPauseButton.h"
#include "movie/widgets/KeyboardMouseCtrlLabel.h"
#include "notification/JuxMsgBox.h"
#include "saving/PixmapUtils.h"
#include "saving/SettingRead.h"
#include "style/JuxStyleTheme.h"
#include "systemutils/ShellIntegration.h"
#include "utils/JuxLocalStorage.h"
#include "widget/DialogUtils.h"
#include "widget/SaveFileFormatDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace {

const char* const kQuickNoAskKey = "Recording.QuickModeNoAskAgain";
const char* const kQuickQualityKey = "Recording.QuickRecordQuality";
const char* const kQuickLastPathKey = "Recording.QuickSaveLastPath";

// The percentage shown: the stop takes 0-45, the export 45-100.
int stopPercent(int progress)
{
    return progress * 45 / 100;
}

int exportPercent(int progress)
{
    return 45 + std::min(std::max(progress, 0), 100) * 55 / 100;
}

} // namespace

int ScreenRecordWindow::quickRecordQuality()
{
    return LocalStorage.get(QLatin1String(kQuickQualityKey), 100).toInt();
}

QString ScreenRecordWindow::quickRecordingTemplatePath()
{
    return QuickRecordingTemplate::enforceMp4(
        ReadStringSetting(QStringLiteral("Save.QuickRecording"), QString()));
}

bool ScreenRecordWindow::prepareQuickRecording(int mode)
{
    if (mode < 0) {
        mode = gJuxMovieConfig.record.recordMode;
    }
    if (mode != 1 || !mQuickSavePath.isEmpty()) {
        return true;
    }
    QPointer<ScreenRecordWindow> self(this);
    if (!LocalStorage.get(QLatin1String(kQuickNoAskKey), false).toBool()) {
        QPointer<JuxMsgBox> box = new JuxMsgBox(this);
        box->setTitle(tr("Quick Recording"));
        box->setMessage(tr(
            "Quick Recording exports quickly after recording finishes, using the configured default save "
            "location or a location selected before recording. Please note:\n1. Only MP4 video is "
            "supported.\n2. Mouse and keyboard animations are not available.\n3. Video boundaries and volume "
            "levels cannot be edited.\nAfter recording completes, playback is skipped and the recording is "
            "exported directly before exiting."));
        box->setNotAskAgainVisible(true);
        box->setNotAskAgainText(tr("Don't remind again"));
        box->setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
        box->setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
        auto* row = new QWidget(box);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(tr("Export Quality"), row));
        auto* quality = new QComboBox(row);
        quality->addItem(tr("Economy Quality"), 0);
        quality->addItem(tr("Standard Quality"), 55);
        quality->addItem(tr("Original Quality"), 100);
        JuxStyleTheme::instance()->preProcess(quality);
        const int index = quality->findData(quickRecordQuality());
        quality->setCurrentIndex(index >= 0 ? index : quality->findData(100));
        layout->addWidget(quality, 1);
        box->addContentWidget(row);
        const int answer = box->exec();
        if (!self || !box) {
            qWarning()
                << "[ScreenRecordWindow::prepareQuickRecording] Window or message box was destroyed while "
                   "asking for quick recording";
            return false;
        }
        if (box->isNotAskAgain()) {
            LocalStorage.set(QLatin1String(kQuickNoAskKey), true);
        }
        const int chosenQuality = quality->currentData().toInt();
        box->deleteLater();
        if (answer != 1) {
            return false;
        }
        LocalStorage.set(QLatin1String(kQuickQualityKey), chosenQuality);
    }

    if (ReadBoolSetting(QStringLiteral("Save.QuickRecording.enable"), false)) {
        const QString pathTemplate = quickRecordingTemplatePath();
        if (!pathTemplate.isEmpty()) {
            const auto conflict = static_cast<FileSaveConflict>(
                ReadIntSetting(QStringLiteral("Save.QuickRecording.whenConflict"), 1));
            const QString path = ResolveSavePath(pathTemplate, conflict, {}, nullptr, tr("Save Recording"));
            if (!self) {
                return false;
            }
            if (!path.isEmpty()) {
                LocalStorage.set(QLatin1String(kQuickLastPathKey), path);
                mQuickSavePath = path;
                return true;
            }
        }
    }

    const QString last = LocalStorage.get(QLatin1String(kQuickLastPathKey), QString()).toString();
    const QString fresh = DefaultSaveDialogPath(nullptr, QStringLiteral("mp4"), {});
    const QString start =
        last.isEmpty() ? fresh
                       : QFileInfo(last).absolutePath() + QLatin1Char('/') + QFileInfo(fresh).fileName();
    // A quick recording is written as MP4 only: any other name gets its suffix.
    const QString chosen =
        GetSaveFileWithFormatByDialog(this, tr("Save Recording"), start, {QStringLiteral("MP4 (*.mp4)")}, 0)
            .path;
    if (!self || chosen.isEmpty()) {
        return false;
    }
    LocalStorage.set(QLatin1String(kQuickLastPathKey), chosen);
    mQuickSavePath = chosen;
    return true;
}

void ScreenRecordWindow::startQuickRecording()
{
    if (mQuickRecorder) {
        // A paused recording goes on.
        mQuickRecorder->startRecording();
        startTimeDisplay(false);
        return;
    }

    QuickRecordConfig config;
    config.outputDir =
        RecordingScratch::folderForRecording(QString::fromLatin1(StaticDefaults::kQuickRecordTempFile));
    config.fps = gJuxMovieConfig.record.fps;
    config.quality = quickRecordQuality();
    config.includeCursor = true;
    config.systemAudio = gJuxMovieConfig.record.recordSystemAudio;
    config.microphone = gJuxMovieConfig.record.recordMicrophone;
    config.hardwareAcceleration = gJuxMovieConfig.record.enableHardwareAcceleration;
    const bool built = guardedStep("Quick recorder could not be built", [&] {
        mQuickRecorder = new QuickScreenRecorder(this);
        mQuickRecorder->setConfig(config);
        mQuickRecorder->setRecordArea(shotRect());
        return true;
    });
    if (!built) {
        delete mQuickRecorder;
        mQuickRecorder = nullptr;
        failStart();
        return;
    }
    claimFolder(config.outputDir);
    connect(mQuickRecorder, &QuickScreenRecorder::recordingStarted, this, [this] { startTimeDisplay(true); });
    connect(mQuickRecorder, &QuickScreenRecorder::recordingStopped, this,
            [this] { onRecordingStopped(true); });
    connect(mQuickRecorder, &QuickScreenRecorder::stopProgressChanged, this, [this](int progress) {
        if (!mFinalizing) {
            showExportProgress(stopPercent(progress), tr("Finalizing recording"));
        }
    });
    connect(mQuickRecorder, &QuickScreenRecorder::exportProgressChanged, this,
            [this](int progress, const QString& text) { showExportProgress(exportPercent(progress), text); });
    connect(mQuickRecorder, &QuickScreenRecorder::exportFinished, this,
            &ScreenRecordWindow::onQuickExportFinished);
    mKeyboardMouseCtrl->setRecorder(nullptr);

    if (!guardedStep("Quick recorder failed to start", [this] { return mQuickRecorder->startRecording(); })) {
        mQuickRecorder->deleteLater();
        mQuickRecorder = nullptr;
        failStart();
    }
}

void ScreenRecordWindow::stopQuickRecording()
{
    QPointer<ScreenRecordWindow> self(this);
    mKeyboardMouseCtrl->setRecorder(nullptr);
    setRecordAudioCtrlEnabled(true);
    if (!self) {
        return;
    }
    mRecordButton->setEnabled(false);
    mPauseButton->setEnabled(false);
    mRerecordButton->setEnabled(false);
    mFinalizing = true;
    mQuickRecorder->stopAndExport(mQuickSavePath);
    QTimer::singleShot(120, this, [this] {
        mFinalizing = false;
        if (mQuickRecorder) {
            showExportProgress(0, tr("Finalizing recording"));
        }
    });
}

void ScreenRecordWindow::pauseQuickRecorder()
{
    mQuickRecorder->pauseRecording();
}

void ScreenRecordWindow::stopQuickRecorderNow()
{
    mQuickRecorder->stopRecording();
}

void ScreenRecordWindow::followAreaWithQuickRecorder()
{
    if (mQuickRecorder) {
        mQuickRecorder->updateRecordArea(shotRect());
    }
    if (mExportProgress && mExportProgress->isVisible()) {
        mExportProgress->adjustSize();
    }
}

void ScreenRecordWindow::showExportProgress(int percent, const QString& text)
{
    if (!mExportProgress) {
        mExportProgress = new QuickExportProgressDialog(this);
    }
    mExportProgress->show();
    mExportProgress->raise();
    mExportProgress->activateWindow();
    mExportProgress->setProgress(percent, text);
}

void ScreenRecordWindow::closeExportProgress()
{
    if (mExportProgress) {
        mExportProgress->hide();
        mExportProgress->deleteLater();
        mExportProgress = nullptr;
    }
}

void ScreenRecordWindow::onQuickExportFinished(bool success, const QString& outputPath,
                                               const QString& failure)
{
    closeExportProgress();
    const QString path = outputPath.isEmpty() ? mQuickSavePath : outputPath;
    if (success) {
        // Exported: left behind, the scratch would be offered as an interrupted recording at the next
        // start. After a failed export it stays, as the only copy.
        removeOwnFolder();
        ShowAppNotification(tr("Save Recording"), tr("Saved to\n%1").arg(path), 0, tr("Locating file"),
                            [path] { RevealInExplorerView(path); });
    } else {
        QString text = tr("Failed to export quick recording to\n%1").arg(path);
        if (!failure.isEmpty()) {
            text += QStringLiteral("\n\n") + failure;
        }
        ShowAppNotification(tr("Save Recording"), text, 0, QString(), {});
    }
    QTimer::singleShot(100, this, &ScreenRecordWindow::finishAndClose);
}
