#pragma once

#include "recording/QuickRecordBackend.h"
#include "recording/QuickRecordConfig.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class JuxRecordVoiceTrack;
class ScreenFrameSource;

// Records one area of the desktop straight into an H.264 MP4 in a scratch folder (with system
// sound and microphone in WAV files beside it) and, after the stop, turns it into the user's
// file on a thread of its own. GUI thread.
class QuickScreenRecorder : public QObject
{
    Q_OBJECT
public:
    using ExportProgressCallback = std::function<void(int percent, const QString& stageText)>;

    explicit QuickScreenRecorder(QObject* parent = nullptr);
    // With other picture sources and writers than the desktop's; for tests.
    QuickScreenRecorder(QuickRecordBackend backend, QObject* parent);
    ~QuickScreenRecorder() override;

    QuickRecordConfig config() const { return m_config; }
    void setConfig(const QuickRecordConfig& config);
    void setRecordArea(const QRect& area);
    void updateRecordArea(const QRect& area);

    // Starts, or resumes when paused.
    bool startRecording();
    void pauseRecording();
    // Stops without blocking, then exports to `exportPath` when it is not empty.
    void stopAndExport(const QString& exportPath);
    // Stops at once, without export.
    void stopRecording();

    // A file that could not be written tells the user why in `failure`.
    // Exports still running on their own threads, whose recorder may be gone.
    static int exportsRunning();
    static bool exportQuickRecordingDirectly(const QString& recordDir, const QString& outputPath,
                                             const ExportProgressCallback& progress,
                                             QString* failure = nullptr);
    // The copy appears at `output` only when complete; a failed copy leaves what was there.
    static bool copyFileWithProgress(const QString& input, const QString& output,
                                     const ExportProgressCallback& progress, QString* failure = nullptr);

    int frameInterval() const { return m_frameTimer.interval(); }

signals:
    void recordingStarted();
    void recordingStopped();
    void recordingPaused();
    void recordingResumed();
    void recordingError(QString error);
    void stopProgressChanged(int progress);
    void exportProgressChanged(int progress, QString text);
    void exportFinished(bool success, QString outputPath, QString failure);

public slots:
    void onFrameTimeout();
    void onStopPollTimeout();

private:
    void startExportAsync();
    void saveRecoveryMetadata();
    void prepareRecording();
    void releaseEncoderAndStreamer();
    void finishStop();
    void stopVoiceTrack(qint64 elapsedMs);
    qint64 elapsedNow() const;
    qint64 clockNow() const;
    // Milliseconds since the clock last started running; 0 while it stands.
    qint64 runningMs() const;
    QImage& freeFrame();
    void holdScratch(bool hold);
    // Logs the stop's summary, clears the run's state and tells the stop.
    void settleStopped(qint64 elapsedMs);

    QuickRecordBackend m_backend;
    QuickRecordConfig m_config;
    QRect m_area;
    QTimer m_frameTimer;
    // Pictures captured into, reused once the encoder has let go of them.
    static constexpr int kFramePool = 6;
    std::vector<QImage> m_frames;
    int m_nextShared = 0;
    QSize m_outputSize;
    std::unique_ptr<QuickVideoEncoder> m_encoder;
    std::unique_ptr<ScreenFrameSource> m_streamer;
    JuxRecordVoiceTrack* m_voiceTrack = nullptr;
    int m_lastFrameIndex = -1;
    int m_droppedFrames = 0;
    qint64 m_accumulatedMs = 0;
    // When the clock last started running (a start or a resume); -1 while it stands.
    qint64 m_runStartMs = -1;
    QTimer m_stopPollTimer;
    qint64 m_finalElapsedMs = 0;
    QString m_exportPath;
    bool m_closeRequested = false;
    bool m_stopping = false;
    bool m_recording = false;
    bool m_paused = false;
    bool m_scratchHeld = false;
    QString m_heldScratch;
};
