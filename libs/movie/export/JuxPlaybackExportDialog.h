#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/export/PlaybackExportParams.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTemporaryDir;

// Runs the export of `params` in a modal progress dialog over the top-level window of `parent`.
// Bit 0 of the result: the export completed; bit 8: the user asked to leave the recording.
JUXMOVIE_EXPORT int runPlaybackExport(const PlaybackExportParams& params, QWidget* parent);

// Renders a recording frame by frame into an MP4 (sound mixed in), GIF, APNG or WebP file. The
// output is replaced only when the export succeeds; intermediate files live in a private folder
// that goes with the dialog.
class JUXMOVIE_EXPORT JuxPlaybackExportDialog : public QDialog
{
    Q_OBJECT
public:
    // Sides larger than this are refused before any frame is allocated.
    static constexpr int kMaxSide = 16384;

    JuxPlaybackExportDialog(const PlaybackExportParams& params, QWidget* parent);
    ~JuxPlaybackExportDialog() override;

    int exec() override;
    void startExport();
    bool generateVideoTrack();
    bool mixAudioTracks();
    // Where the encoder writes: a file in the private folder for MP4, the output for the others
    // (their encoders write beside it and move into place on success).
    QString tempVideoPath();
    bool exitRequested() const { return m_exitRequested; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void centreOnParentOnce();
    void onMinimize();
    void restoreAfterMinimize();
    void onCancel();
    void onExitRecord();
    void onComplete();
    // Shows the written file in the file manager, then ends as Complete does.
    void onOpenFolder();
    // The file the export wrote, as the user named it.
    QString savedFile() const;
    QString savedFileText() const;
    void showCompletion();
    // `text` with why it failed, when known, and the file.
    void fail(const QString& text);
    bool publishVideo(const QString& video);
    QString recordingFolder() const;

    PlaybackExportParams m_params;
    QPointer<QWidget> m_parentWindow;
    std::unique_ptr<QTemporaryDir> m_workFolder;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_pageExporting = nullptr;
    QWidget* m_pageComplete = nullptr;
    QProgressBar* m_progress = nullptr;
    QProgressBar* m_progressComplete = nullptr;
    QPushButton* m_btnMinimize = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnExitRecord = nullptr;
    QPushButton* m_btnComplete = nullptr;
    QPushButton* m_btnOpenFolder = nullptr;
    QLabel* m_savedFile = nullptr;
    QCheckBox* m_cboxAutoExit = nullptr;
    bool m_cancelled = false;
    bool m_exitRequested = false;
    bool m_centredOnce = false;
    bool m_shownInTaskbar = false;
    bool m_parentRemovedFromTaskbar = false;
    bool m_minimized = false;
    bool m_completed = false;
    // Why the last step failed, for `fail`.
    QString m_failureDetail;
};
