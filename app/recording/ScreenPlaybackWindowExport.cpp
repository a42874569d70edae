// The playback window's exports: Save, Quick Save and Copy all end in saveToFile.
#include "ScreenPlaybackWindow.h"

#include "PlaybackExportTarget.h"
#include "RecordingFolders.h"
#include "RecordingScratch.h"

#include "actionsbar/ActionsBar.h"
#include "base/AppHelpers.h"
#include "base/seams/UsageTrackSeam.h"
#include "movie/config/JuxConfigIO.h"
#include "movie/config/JuxMovieConfig.h"
#include "movie/export/JuxPlaybackExportDialog.h"
#include "movie/playback/JuxPlaybackKeyboardTrack.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/widgets/PlayProgressBar.h"
#include "platform/files/SafeFile.h"
#include "saving/ClipboardUtils.h"
#include "saving/PixmapUtils.h"
#include "saving/SettingRead.h"
#include "utils/FileUtils.h"
#include "utils/FormattedPath.h"
#include "widget/DialogUtils.h"
#include "widget/SaveFileFormatDialog.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

FormattedPathResolver resolverOf(const DynamicShotWidget* window)
{
    return [window](const QString& name, bool* found) { return window->fileNameVariable(name, found); };
}

} // namespace

int ScreenPlaybackWindow::currentFormat() const
{
    return gJuxMovieConfig.playback.encodeFormat;
}

void ScreenPlaybackWindow::openSaveDialog()
{
    const int format = currentFormat();
    const QString suffix = PlaybackExportTarget::formatSuffix(format);
    const QString start = DefaultSaveDialogPath(nullptr, suffix, resolverOf(this));
    // The name's suffix picks among the formats offered, so that what is written is what it says.
    const SaveFileChoice chosen = GetSaveFileWithFormatByDialog(this, tr("Save Recording"), start,
                                                                PlaybackExportTarget::dialogFilters(),
                                                                PlaybackExportTarget::filterIndex(format));
    if (chosen.path.isEmpty()) {
        return;
    }
    // An existing file stays until the new one is complete (saveToFile writes beside it).
    saveToFile(chosen.path, QStringLiteral("Save"), {});
}

void ScreenPlaybackWindow::quickSave()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString pattern = ReadStringSetting(QStringLiteral("Save.QuickSave"),
                                              desktop + QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$.png"));
    const auto conflict =
        static_cast<FileSaveConflict>(ReadIntSetting(QStringLiteral("Save.QuickSave.whenConflict"), 1));
    DirectSavePixmap([this](QString& path) { return saveQuickSaveTarget(path); }, pattern, conflict,
                     ReadBoolSetting(QStringLiteral("Save.QuickSave.showNotification"), true),
                     resolverOf(this), ReadIntSetting(QStringLiteral("Save.QuickSave.notifAction"), 0),
                     tr("Save Recording"));
}

bool ScreenPlaybackWindow::saveQuickSaveTarget(QString& path)
{
    path = PlaybackExportTarget::withFileSuffix(path, PlaybackExportTarget::formatSuffix(currentFormat()));
    // The path was made free under the template's suffix; the video's may still be taken.
    const auto conflict =
        static_cast<FileSaveConflict>(ReadIntSetting(QStringLiteral("Save.QuickSave.whenConflict"), 1));
    if (conflict == FileSaveConflict::AddNumericSuffix) {
        path = MakeUniqueFilePath(path);
    }
    return saveToFile(path, QStringLiteral("QuickSave"), {});
}

void ScreenPlaybackWindow::copyToClipboard()
{
    const QString suffix = PlaybackExportTarget::formatSuffix(currentFormat());
    const QString name = PlaybackExportTarget::withFileSuffix(
        ReadStringSetting(QStringLiteral("Save.ManualSave"), QString::fromLatin1(kDefaultSaveNameTemplate)),
        suffix);
    QString error;
    const QString expanded = parseFormattedPath(name, {}, &error);
    if (!error.isEmpty()) {
        qWarning() << "[ScreenPlaybackWindow::copyToClipboard] Path parse error:" << error;
        return;
    }
    const QString path = getTempFileName(expanded);
    saveToFile(path, QStringLiteral("Copy"), [path] { ClipboardUtils::ClipSetFile(path); });
}

bool ScreenPlaybackWindow::saveToFile(QString path, const QString& source, std::function<void()> onSuccess)
{
    if (!mManager) {
        return false;
    }
    ActionsBar* bar = actionBar();
    if (bar) {
        bar->hide();
    }
    mSaving = true;
    if (mRerecordButton) {
        mRerecordButton->setEnabled(false);
    }

    // Every caller names the file by its format: the name says what is written.
    const int format = PlaybackExportTarget::formatOfPath(path, currentFormat());
    PlaybackExportParams params;
    params.onMinimize = [this] { hideOwnedWindows(); };
    params.onRestore = [this] { showOwnedWindows(); };
    params.useHardwareEncoder =
        format == PlaybackExportParams::Mp4 && gJuxMovieConfig.record.enableHardwareAcceleration;
    params.format = format;
    params.fps = qMax(1, mManager->fps());
    params.quality = PlaybackExportTarget::qualityValue(gJuxMovieConfig.encode.qualityLevel);
    params.speed = mManager->playbackSpeed();
    params.trackDataDir = mRecordingFolder;
    params.playbackManager = mManager;
    if (mPlayProgressBar) {
        params.rangeStartMs = mPlayProgressBar->rangeStartMs();
        params.rangeEndMs = mPlayProgressBar->rangeEndMs();
        if (params.rangeEndMs < 1) {
            qWarning() << "[ScreenPlaybackWindow::saveToFile] rangeEndMs is 0, using duration:"
                       << mManager->durationMs();
            params.rangeStartMs = 0;
            params.rangeEndMs = int(mManager->durationMs());
        }
    } else {
        qWarning() << "[ScreenPlaybackWindow::saveToFile] mPlayProgressBar is null!";
    }
    params.offerExitOptions = true;
    params.autoExitAfterEncode = gJuxMovieConfig.encode.exitRecordAfterEncode;
    params.onAutoExitChanged = [](bool on) {
        if (gJuxMovieConfigIO) {
            gJuxMovieConfigIO->set(QStringLiteral("JuxMovie.encode.exitRecordAfterEncode"), on);
        } else {
            gJuxMovieConfig.encode.exitRecordAfterEncode = on;
        }
    };

    // The export writes a file of its own beside the target; the target is replaced only once that
    // file is complete, so a failed or cancelled export leaves an earlier file as it was.
    velmo::platform::SafeFile target(path);
    int result = 0;
    // The export dialog reports its own failures; a file that cannot be written there or put in
    // place is told here, or the Save would end without a word.
    bool fileFailed = !target.open(QIODevice::WriteOnly);
    if (!fileFailed) {
        params.outputPath = target.temporaryPath();
        params.shownPath = path;
        // In place before the export says it is done.
        params.finishOutput = [this, &target](QString* failure) {
            if (target.commit()) {
                // The recording is saved from here on, whatever ends the program before the
                // export's own end.
                RecordingFolders::markExported(mRecordingFolder);
                return true;
            }
            *failure = GetSaveFileErrorMessage(target.error(), target.errorString());
            return false;
        };
        result = runPlaybackExport(params, this);
    }
    if (fileFailed) {
        ShowAppNotification(tr("Save Recording"),
                            tr("Failed to save to\n%1").arg(QDir::toNativeSeparators(path)) +
                                QStringLiteral("\n\n") +
                                GetSaveFileErrorMessage(target.error(), target.errorString()),
                            0, QString(), {});
    }
    const bool success = (result & 1) != 0;

    if (success) {
        mExported = true;
        reportEncodeEvent(source, format);
        if (onSuccess) {
            onSuccess();
        }
        if (result & 0xFF00) {
            hide();
            if (bar) {
                bar->hide();
            }
            deleteLater();
        }
    } else {
        UsageTrackSeam::current().trackFailure(QStringLiteral("screen_record_playback"),
                                               QStringLiteral("encode_failed"), source);
    }
    // The Temp folder is cleaned at start, so a copy's folder is no place for the next Save to open.
    if (source != QLatin1String("Copy")) {
        StoreSaveInfoPath(false, QFileInfo(path).absoluteDir().absolutePath());
    }
    mSaving = false;
    if (mRerecordButton) {
        mRerecordButton->setEnabled(true);
    }
    if (bar && !(success && (result & 0xFF00))) {
        bar->show();
    }
    return success;
}

void ScreenPlaybackWindow::reportEncodeEvent(const QString& source, int format)
{
    const auto& playback = gJuxMovieConfig.playback;
    JuxPlaybackKeyboardTrack* keys = mManager ? mManager->keyboardTrack() : nullptr;
    QJsonObject event;
    event.insert(QStringLiteral("Source"), source);
    event.insert(QStringLiteral("Format"), PlaybackExportTarget::eventName(format));
    event.insert(QStringLiteral("ShowProgress"), playback.progress.enable);
    event.insert(QStringLiteral("ShowMouse"), playback.mouse.enable);
    event.insert(QStringLiteral("ShowMouseAction"),
                 playback.mouse.enable && playback.mouse.showActionButton != 0);
    event.insert(QStringLiteral("ShowKeyboard"), keys != nullptr && keys->isPaintEnabled());
    event.insert(QStringLiteral("PlaybackSpeed"), mManager ? mManager->playbackSpeed() : 1.0);
    UsageTrackSeam::current().trackEvent(QStringLiteral("ScreenRecordPlaybackEncode"), event);
}
