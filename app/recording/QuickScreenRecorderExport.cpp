// The quick recording's export: the scratch folder's MP4 copied, or muxed with its newest
// system-sound and microphone files, to the user's file on a thread of its own.
#include "recording/QuickScreenRecorder.h"

#include "platform/files/SafeFile.h"
#include "platform/media/avcodec/MixAudioVideoTracks.h"
#include "recording/RecordingScratch.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {

constexpr qint64 kCopyPiece = 4 * 1024 * 1024;

QString newestFile(const QDir& dir, const QString& pattern)
{
    const QFileInfoList files = dir.entryInfoList({pattern}, QDir::Files, QDir::Time);
    return files.isEmpty() ? QString() : files.first().absoluteFilePath();
}

std::atomic<int> gExportsRunning{0};

} // namespace

int QuickScreenRecorder::exportsRunning()
{
    return gExportsRunning.load();
}

void QuickScreenRecorder::startExportAsync()
{
    const QString path = m_exportPath;
    m_exportPath.clear();
    if (path.isEmpty()) {
        emit exportFinished(false, QString(), QString());
        return;
    }
    const QPointer<QuickScreenRecorder> recorder(this);
    const QString recordDir = m_config.outputDir;
    // The folder stays claimed until the export has read it; the job lets go of it.
    const QString heldScratch = m_scratchHeld ? m_heldScratch : QString();
    m_scratchHeld = false;
    // The thread object lives on this thread until its own deleteLater, so reports queued to it
    // arrive here; the guard is read only here.
    QThread* job = QThread::create([recorder, recordDir, path, heldScratch]() {
        QThread* self = QThread::currentThread();
        const auto report = [self](std::function<void()> call) {
            QMetaObject::invokeMethod(self, std::move(call), Qt::QueuedConnection);
        };
        QString failure;
        const bool ok = exportQuickRecordingDirectly(
            recordDir, path,
            [&](int percent, const QString& text) {
                report([recorder, percent, text]() {
                    if (recorder) {
                        emit recorder->exportProgressChanged(percent, text);
                    }
                });
            },
            &failure);
        if (!heldScratch.isEmpty()) {
            RecordingScratch::release(heldScratch);
        }
        report([recorder, ok, path, failure]() {
            if (recorder) {
                emit recorder->exportFinished(ok, path, failure);
            }
        });
    });
    connect(job, &QThread::finished, job, &QObject::deleteLater);
    ++gExportsRunning;
    connect(job, &QObject::destroyed, [] { --gExportsRunning; });
    job->start(QThread::InheritPriority);
}

bool QuickScreenRecorder::exportQuickRecordingDirectly(const QString& recordDir, const QString& outputPath,
                                                       const ExportProgressCallback& progress,
                                                       QString* failure)
{
    const QString video = recordDir + QStringLiteral("/Screen/screen_record.mp4");
    if (!QFileInfo::exists(video)) {
        qWarning().noquote() << "[QuickScreenRecorder::exportQuickRecordingDirectly] Input video not found:"
                             << describePathForLog(video);
        return false;
    }
    QList<AudioTrack> tracks;
    const QDir voice(recordDir + QStringLiteral("/Voice"));
    if (voice.exists()) {
        for (const QString& pattern : {QStringLiteral("system_audio_*.wav"), QStringLiteral("microphone_*.wav")}) {
            const QString file = newestFile(voice, pattern);
            if (!file.isEmpty()) {
                tracks.append(AudioTrack{file, 0.0, -1.0, -1.0});
            }
        }
    }
    // An existing file at the target is replaced only by a complete export (both ways write
    // under a temporary name first), so a failed export keeps it.
    if (tracks.isEmpty()) {
        return copyFileWithProgress(video, outputPath, progress, failure);
    }
    const QString stage = QCoreApplication::translate("ScreenRecordWindow", "Merging video and audio");
    velmo::platform::WriteFailure written;
    const bool mixed = MixAudioVideoTracks(
        video, tracks, outputPath,
        [&](int percent) {
            if (progress) {
                progress(std::clamp(percent, 0, 100), stage);
            }
        },
        &written);
    if (!mixed && failure && written.error != QFileDevice::NoError) {
        *failure = GetSaveFileErrorMessage(written.error, written.detail);
    }
    return mixed;
}

bool QuickScreenRecorder::copyFileWithProgress(const QString& input, const QString& output,
                                               const ExportProgressCallback& progress, QString* failure)
{
    QFile source(input);
    if (!source.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[QuickScreenRecorder::copyFileWithProgress] Failed to open input file:"
                             << describePathForLog(input);
        return false;
    }
    velmo::platform::SafeFile target(output);
    const auto failed = [&]() {
        if (failure) {
            *failure = GetSaveFileErrorMessage(target.error(), target.errorString());
        }
        return false;
    };
    if (!target.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "[QuickScreenRecorder::copyFileWithProgress] Failed to open output file:"
                             << describePathForLog(output) << target.errorString();
        return failed();
    }
    const QString stage = QCoreApplication::translate("ScreenRecordWindow", "Copying video");
    const auto tell = [&](int percent) {
        if (progress) {
            progress(percent, stage);
        }
    };
    tell(0);
    const qint64 size = source.size();
    qint64 copied = 0;
    while (!source.atEnd()) {
        const QByteArray piece = source.read(kCopyPiece);
        if (piece.isEmpty()) {
            if (source.error() != QFileDevice::NoError) {
                qWarning().noquote() << "[QuickScreenRecorder::copyFileWithProgress] Failed to read input file:"
                                     << describePathForLog(input);
                return false;
            }
            break;
        }
        if (target.write(piece) != piece.size()) {
            qWarning().noquote() << "[QuickScreenRecorder::copyFileWithProgress] Failed to write output file:"
                                 << describePathForLog(output) << target.errorString();
            return failed();
        }
        copied += piece.size();
        tell(size < 1 ? 100 : int(std::clamp<qint64>(copied * 100 / size, 0, 100)));
    }
    // The file appears at the target only now, complete.
    if (!target.commit()) {
        qWarning().noquote() << "[QuickScreenRecorder::copyFileWithProgress] Failed to write output file:"
                             << describePathForLog(output) << target.errorString();
        return failed();
    }
    tell(100);
    return true;
}
