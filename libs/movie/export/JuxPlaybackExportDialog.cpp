#include "JuxPlaybackExportDialog.h"

#include "movie/export/ExportAudioTracks.h"
#include "movie/export/ExportFramePlan.h"
#include "movie/export/ExportFrameSink.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/playback/JuxPlaybackVoiceTrack.h"
#include "notification/JuxMsgBox.h"
#include "notification/JuxToastsMessage.h"
#include "platform/files/SafeFile.h"
#include "style/JuxStyleTheme.h"
#include "systemutils/ShellIntegration.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"
#include "utils/ShownText.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

template <typename T> T* named(T* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

} // namespace

int runPlaybackExport(const PlaybackExportParams& params, QWidget* parent)
{
    JuxPlaybackExportDialog dialog(params, parent);
    const int result = dialog.exec();
    return (result == QDialog::Accepted ? 1 : 0) | (dialog.exitRequested() ? 0x100 : 0);
}

JuxPlaybackExportDialog::JuxPlaybackExportDialog(const PlaybackExportParams& params, QWidget* parent)
    : QDialog(nullptr), m_params(params), m_parentWindow(parent ? parent->window() : nullptr)
{
    buildUi();
    setWindowTitle(tr("Exporting..."));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    AppleStyleParams style;
    style.pixelRatio = devicePixelRatioF();
    style.withCommonWindowQss = true;
    JuxStyleTheme::instance()->appleStyleTo(this, style);
    m_stack->setCurrentWidget(m_pageExporting);
    connect(m_btnMinimize, &QPushButton::clicked, this, &JuxPlaybackExportDialog::onMinimize);
    connect(m_btnCancel, &QPushButton::clicked, this, &JuxPlaybackExportDialog::onCancel);
    connect(m_btnExitRecord, &QPushButton::clicked, this, &JuxPlaybackExportDialog::onExitRecord);
    connect(m_btnComplete, &QPushButton::clicked, this, &JuxPlaybackExportDialog::onComplete);
    connect(m_btnOpenFolder, &QPushButton::clicked, this, &JuxPlaybackExportDialog::onOpenFolder);
    setWindowModality(Qt::ApplicationModal);
    installEventFilter(this);
    // Escape neither closes nor cancels the export.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
}

JuxPlaybackExportDialog::~JuxPlaybackExportDialog() = default;

void JuxPlaybackExportDialog::buildUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("JuxPlaybackExportDialog"));
    resize(523, 118);
    auto* layout = named(new QVBoxLayout(this), "verticalLayout");
    m_stack = named(new QStackedWidget(this), "stackedWidget");
    layout->addWidget(m_stack);

    m_pageExporting = named(new QWidget(m_stack), "pageExporting");
    auto* exporting = named(new QVBoxLayout(m_pageExporting), "verticalLayout_2");
    m_progress = named(new QProgressBar(m_pageExporting), "progressBar");
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    exporting->addWidget(m_progress);
    auto* buttons = named(new QHBoxLayout(), "horizontalLayout");
    m_btnMinimize = named(new QPushButton(tr("Minimize"), m_pageExporting), "btnMinimize");
    m_btnCancel = named(new QPushButton(tr("Cancel"), m_pageExporting), "btnCancel");
    buttons->addWidget(m_btnMinimize);
    buttons->addStretch();
    buttons->addWidget(m_btnCancel);
    exporting->addLayout(buttons);
    m_stack->addWidget(m_pageExporting);

    m_pageComplete = named(new QWidget(m_stack), "pageComplete");
    auto* complete = named(new QVBoxLayout(m_pageComplete), "verticalLayout_3");
    m_progressComplete = named(new QProgressBar(m_pageComplete), "progressBarComplete");
    m_progressComplete->setRange(0, 100);
    m_progressComplete->setValue(100);
    complete->addWidget(m_progressComplete);
    m_savedFile = named(new QLabel(m_pageComplete), "labelSavedFile");
    m_savedFile->setWordWrap(true);
    m_savedFile->setTextFormat(Qt::PlainText);
    m_savedFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    complete->addWidget(m_savedFile);
    auto* autoExitRow = named(new QHBoxLayout(), "horizontalLayout_2");
    m_cboxAutoExit =
        named(new QCheckBox(tr("Auto-exit recording after encoding"), m_pageComplete), "cboxAutoExit");
    autoExitRow->addWidget(m_cboxAutoExit);
    complete->addLayout(autoExitRow);
    auto* endRow = named(new QHBoxLayout(), "horizontalLayout_3");
    m_btnOpenFolder = named(new QPushButton(tr("Open folder"), m_pageComplete), "btnOpenFolder");
    endRow->addWidget(m_btnOpenFolder);
    m_btnExitRecord = named(new QPushButton(tr("Exit Record"), m_pageComplete), "btnExitRecord");
    m_btnComplete = named(new QPushButton(tr("Complete"), m_pageComplete), "btnComplete");
    endRow->addStretch();
    endRow->addWidget(m_btnExitRecord);
    endRow->addWidget(m_btnComplete);
    complete->addLayout(endRow);
    m_stack->addWidget(m_pageComplete);
    m_stack->setCurrentIndex(0);
}

int JuxPlaybackExportDialog::exec()
{
    if (m_parentWindow && m_parentWindow->isVisible()) {
        SetWindowShowInTaskbar(m_parentWindow, false);
        m_parentRemovedFromTaskbar = true;
    }
    QTimer::singleShot(0, this, &JuxPlaybackExportDialog::startExport);
    const int result = QDialog::exec();
    restoreAfterMinimize();
    if (m_shownInTaskbar)
        SetWindowShowInTaskbar(this, false);
    if (m_parentRemovedFromTaskbar && m_parentWindow)
        SetWindowShowInTaskbar(m_parentWindow, true);
    return result;
}

void JuxPlaybackExportDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shownInTaskbar) {
        SetWindowShowInTaskbar(this, true);
        m_shownInTaskbar = true;
    }
    centreOnParentOnce();
}

void JuxPlaybackExportDialog::centreOnParentOnce()
{
    if (m_centredOnce || !m_parentWindow)
        return;
    m_centredOnce = true;
    QRect box(QPoint(), frameGeometry().size());
    box.moveCenter(m_parentWindow->frameGeometry().center());
    QScreen* screen = QGuiApplication::screenAt(box.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        box.moveLeft(qMax(available.left(), qMin(box.left(), available.right() + 1 - box.width())));
        box.moveTop(qMax(available.top(), qMin(box.top(), available.bottom() + 1 - box.height())));
    }
    move(box.topLeft());
}

void JuxPlaybackExportDialog::onMinimize()
{
    if (!m_minimized) {
        if (m_params.onMinimize)
            m_params.onMinimize();
        else if (m_parentWindow)
            m_parentWindow->hide();
        m_minimized = true;
    }
    showMinimized();
}

void JuxPlaybackExportDialog::restoreAfterMinimize()
{
    if (!m_minimized)
        return;
    if (m_params.onRestore)
        m_params.onRestore();
    else if (m_parentWindow)
        m_parentWindow->show();
    m_minimized = false;
}

bool JuxPlaybackExportDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowStateChange && !m_minimized) {
        QTimer::singleShot(0, this, [this] {
            if (m_minimized)
                return;
            restoreAfterMinimize();
            showNormal();
            raise();
            activateWindow();
        });
    }
    return QDialog::eventFilter(watched, event);
}

void JuxPlaybackExportDialog::closeEvent(QCloseEvent* event)
{
    // The file is written once the completion page shows: closing it reports the export as done.
    if (m_completed) {
        event->accept();
        accept();
        return;
    }
    QDialog::closeEvent(event);
}

void JuxPlaybackExportDialog::onCancel()
{
    m_cancelled = true;
    reject();
}

void JuxPlaybackExportDialog::onExitRecord()
{
    m_exitRequested = true;
    accept();
}

void JuxPlaybackExportDialog::onComplete()
{
    m_exitRequested = m_cboxAutoExit->isChecked();
    if (m_params.onAutoExitChanged)
        m_params.onAutoExitChanged(m_exitRequested);
    accept();
}

void JuxPlaybackExportDialog::onOpenFolder()
{
    const QString file = savedFile();
    if (QFileInfo::exists(file))
        RevealInExplorerView(QFileInfo(file).absoluteFilePath());
    onComplete();
}

QString JuxPlaybackExportDialog::savedFile() const
{
    return m_params.shownPath.isEmpty() ? m_params.outputPath : m_params.shownPath;
}

QString JuxPlaybackExportDialog::savedFileText() const
{
    return tr("Saved to %1").arg(ShownText::breakableRuns(QDir::toNativeSeparators(savedFile())));
}

void JuxPlaybackExportDialog::fail(const QString& text)
{
    if (!m_cancelled) {
        QString message = text;
        if (!m_failureDetail.isEmpty())
            message += QStringLiteral("\n\n") + m_failureDetail;
        message += QStringLiteral("\n\n") + tr("File: %1").arg(QDir::toNativeSeparators(savedFile()));
        // The program's box: its message wraps, the file's path at its separators.
        JuxMsgBox::critical(this, tr("Export Error"), message, QMessageBox::Ok);
    }
    reject();
}

void JuxPlaybackExportDialog::startExport()
{
    m_progress->setValue(0);
    QElapsedTimer total;
    total.start();
    if (m_cancelled) {
        reject();
        return;
    }
    try {
        QElapsedTimer step;
        step.start();
        if (!generateVideoTrack()) {
            fail(tr("Failed to generate video track"));
            return;
        }
        qInfo() << "[JuxPlaybackExportDialog::startExport] Video track generated in" << step.elapsed()
                << "ms";
        if (m_cancelled) {
            reject();
            return;
        }
        if (m_params.format == PlaybackExportParams::Mp4) {
            m_progress->setValue(95);
            step.restart();
            if (!mixAudioTracks()) {
                fail(tr("Failed to mix audio and video tracks"));
                return;
            }
            qInfo() << "[JuxPlaybackExportDialog::startExport] Audio mix completed in" << step.elapsed()
                    << "ms";
        }
        if (m_cancelled) {
            reject();
            return;
        }
        if (m_params.finishOutput && !m_params.finishOutput(&m_failureDetail)) {
            fail(tr("Failed to save the exported file"));
            return;
        }
        m_progress->setValue(100);
        qInfo() << "[JuxPlaybackExportDialog::startExport] Export completed in" << total.elapsed() << "ms";
        m_workFolder.reset();
        showCompletion();
        if (!m_params.offerExitOptions || m_params.autoExitAfterEncode)
            accept();
    } catch (const std::exception& error) {
        fail(tr("An error occurred during export: %1").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        fail(tr("An unknown error occurred during export"));
    }
}

void JuxPlaybackExportDialog::showCompletion()
{
    if (!m_params.offerExitOptions)
        return;
    if (m_params.autoExitAfterEncode) {
        m_exitRequested = true;
        JuxToastsMessage::Params toast;
        toast.type = JuxToastsMessage::ToastMessage;
        toast.text = tr("Encoding completed.") + QLatin1Char('\n') + savedFileText();
        toast.displayTime = std::max(3000, JuxToastsMessage::readingTimeMs(toast.text));
        toast.showCloseButton = true;
        JuxToastsMessage::showMessage(toast, nullptr);
        return;
    }
    setWindowTitle(tr("Export Complete"));
    m_savedFile->setText(savedFileText());
    m_cboxAutoExit->setChecked(m_params.autoExitAfterEncode);
    connect(m_cboxAutoExit, &QCheckBox::toggled, this, [this](bool checked) {
        if (m_params.onAutoExitChanged)
            m_params.onAutoExitChanged(checked);
    });
    m_completed = true;
    m_stack->setCurrentWidget(m_pageComplete);
    // The file's path takes lines of its own: the box grows to show them whole.
    layout()->activate();
    const int needed = hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
    if (needed > height())
        resize(width(), needed);
}

QString JuxPlaybackExportDialog::tempVideoPath()
{
    if (m_params.format != PlaybackExportParams::Mp4)
        return m_params.outputPath;
    if (!m_workFolder) {
        // mkdtemp: a unique folder only this user can enter; removed with the dialog.
        m_workFolder =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmo-export-XXXXXX"));
        if (!m_workFolder->isValid()) {
            qWarning() << "[JuxPlaybackExportDialog::tempVideoPath] No private folder:"
                       << m_workFolder->errorString();
            m_workFolder.reset();
            return QString();
        }
    }
    return m_workFolder->filePath(QStringLiteral("video.mp4"));
}

bool JuxPlaybackExportDialog::generateVideoTrack()
{
    JuxPlaybackTrackManager* manager = m_params.playbackManager;
    if (!manager) {
        qWarning() << "[JuxPlaybackExportDialog::generateVideoTrack] Track manager is null";
        return false;
    }
    manager->pause();
    const int returnFrame = manager->currentFrame();

    const QSize size = manager->recordArea().size();
    if (size.isEmpty() || size.width() > kMaxSide || size.height() > kMaxSide) {
        qWarning() << "[JuxPlaybackExportDialog::generateVideoTrack] Invalid playback area size" << size;
        return false;
    }
    {
        // The output folder must take a file before any work is done for it.
        QTemporaryFile probe(QFileInfo(m_params.outputPath).absolutePath() +
                             QStringLiteral("/.velmo-export-XXXXXX"));
        if (m_params.outputPath.isEmpty() || !probe.open()) {
            qWarning() << "[JuxPlaybackExportDialog::generateVideoTrack] Output folder not writable:"
                       << describePathForLog(m_params.outputPath);
            return false;
        }
    }
    const QString target = tempVideoPath();
    if (target.isEmpty())
        return false;

    const int fps = ExportFramePlan::effectiveFps(m_params.format, m_params.fps);
    if (fps != m_params.fps)
        qInfo() << "[JuxPlaybackExportDialog::generateVideoTrack] Adjusted export FPS"
                << "format=" << m_params.format << "requestedFps=" << m_params.fps << "effectiveFps=" << fps;

    const bool threaded = m_params.format == PlaybackExportParams::Mp4 && m_params.useHardwareEncoder;
    std::unique_ptr<ExportFrameSink> sink =
        threaded ? ExportFrameSink::createThreaded(size, target, fps, m_params.quality, true)
                 : ExportFrameSink::create(m_params.format, size, target, fps, m_params.quality);
    if (!sink) {
        qWarning()
            << (threaded ? "[JuxPlaybackExportDialog::generateVideoTrack] Failed to create async H264 encoder"
                         : "[JuxPlaybackExportDialog::generateVideoTrack] Failed to create encoder");
        return false;
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const int total = manager->totalFrames();
    if (total <= 0) {
        qWarning() << "[JuxPlaybackExportDialog::generateVideoTrack] No frames to export";
        sink->cancel();
        return false;
    }
    const ExportFramePlan plan(total, manager->durationMs(), m_params.rangeStartMs, m_params.rangeEndMs,
                               m_params.speed, fps);
    // Where nothing is drawn over the screen, its decoded frames go to an encoder that takes
    // them as they are: no way through RGB and back, no copy.
    const bool pictures = m_params.format == PlaybackExportParams::Mp4;
    manager->setExportMode(true, pictures);
    int asIs = 0;
    bool ok = true;
    int shown = -1;
    const int count = plan.outputFrames();
    // A first pass over the frames when the encoder takes one (a GIF's one palette): its share
    // of the bar, the encoding the rest up to 90 %.
    const bool surveyed = sink->takesSurvey();
    const int surveyShare = surveyed ? 30 : 0;
    const auto showAt = [&](int i, int percent) {
        if (percent != shown) {
            m_progress->setValue(percent);
            shown = percent;
        }
        if (i % 8 == 0)
            QCoreApplication::processEvents();
        if (m_cancelled)
            return false;
        manager->showFrame(plan.sourceFrame(i));
        return true;
    };
    const auto nextFrame = [&](int i, int percent) {
        if (!showAt(i, percent))
            return false;
        QPainter painter(&image);
        manager->render(&painter);
        return true;
    };
    for (int i = 0; surveyed && i < count && ok && nextFrame(i, int(qint64(surveyShare) * i / count)); ++i)
        ok = sink->survey(image);
    // The frames are drawn over the one before: the encoding starts from black as the survey did.
    image.fill(Qt::black);
    for (int i = 0; i < count && ok && showAt(i, surveyShare + int(qint64(90 - surveyShare) * i / count)); ++i) {
        const AVFrame* picture = pictures ? manager->screenPictureAsIs() : nullptr;
        const bool taken = picture && sink->takesAsIs(picture);
        if (taken) {
            ++asIs;
        } else {
            QPainter painter(&image);
            manager->render(&painter);
        }
        ExportFrameSink::Offer offer;
        while ((offer = taken ? sink->addPicture(quint64(i), picture) : sink->addFrame(quint64(i), image)) ==
                   ExportFrameSink::Offer::Busy &&
               !m_cancelled) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        ok = offer == ExportFrameSink::Offer::Taken;
    }
    if (pictures)
        qInfo() << "[JuxPlaybackExportDialog::generateVideoTrack] Frames encoded as decoded:" << asIs << "of"
                << count;
    if (m_cancelled || !ok) {
        m_failureDetail = sink->errorString();
        sink->cancel();
        sink.reset();
        manager->setExportMode(false);
        manager->seekToFrame(returnFrame);
        if (!ok && !m_cancelled)
            qWarning() << "[JuxPlaybackExportDialog::generateVideoTrack] H264 encoding failed";
        return false;
    }
    ok = sink->close();
    if (!ok)
        m_failureDetail = sink->errorString();
    sink.reset();
    manager->setExportMode(false);
    manager->seekToFrame(returnFrame);
    if (!ok) {
        qWarning() << "[JuxPlaybackExportDialog::generateVideoTrack] H264 encoding failed";
        return false;
    }
    const QFileInfo written(target);
    if (!written.exists()) {
        qWarning() << "[JuxPlaybackExportDialog::generateVideoTrack] Output file does not exist:"
                   << describePathForLog(target);
        return false;
    }
    if (written.size() <= 0) {
        qWarning() << "[JuxPlaybackExportDialog::generateVideoTrack] Output file is empty:"
                   << describePathForLog(target);
        return false;
    }
    return true;
}

QString JuxPlaybackExportDialog::recordingFolder() const
{
    if (!m_params.trackDataDir.isEmpty())
        return m_params.trackDataDir;
    return m_params.playbackManager ? m_params.playbackManager->dataDir() : QString();
}

bool JuxPlaybackExportDialog::publishVideo(const QString& video)
{
    velmo::platform::WriteFailure failure;
    if (!velmo::platform::SafeFile::copy(video, m_params.outputPath, &failure)) {
        qWarning() << "[JuxPlaybackExportDialog::publishVideo] Failed to copy video file to output path:"
                   << failure.detail;
        m_failureDetail = GetSaveFileErrorMessage(failure.error, failure.detail);
        return false;
    }
    return true;
}

bool JuxPlaybackExportDialog::mixAudioTracks()
{
    if (m_params.format != PlaybackExportParams::Mp4)
        return true;
    const QString video = tempVideoPath();
    if (video.isEmpty() || !QFileInfo::exists(video))
        return false;
    JuxPlaybackVoiceTrack* voice =
        m_params.playbackManager ? m_params.playbackManager->voiceTrack() : nullptr;
    QList<AudioTrack> tracks;
    if (voice && (voice->isSystemAudioAvailable() || voice->isMicrophoneAvailable())) {
        const QString folder = recordingFolder();
        const QString voiceFolder = folder + QStringLiteral("/Voice");
        if (!folder.isEmpty() && QFileInfo::exists(voiceFolder)) {
            ExportAudioTracks::Range range;
            range.startMs = m_params.rangeStartMs;
            range.endMs = m_params.rangeEndMs;
            range.speed = m_params.speed;
            tracks = ExportAudioTracks::collect(*voice, voiceFolder, range, m_workFolder->path());
        }
    }
    if (tracks.isEmpty())
        return publishVideo(video);
    velmo::platform::WriteFailure failure;
    if (MixAudioVideoTracks(video, tracks, m_params.outputPath, {}, &failure))
        return true;
    if (failure.error != QFileDevice::NoError) {
        // The disk refused the file: writing it again without the sound would fail the same way.
        m_failureDetail = GetSaveFileErrorMessage(failure.error, failure.detail);
        return false;
    }
    qWarning() << "[JuxPlaybackExportDialog::mixAudioTracks] Mixing failed; writing the video without sound";
    if (!publishVideo(video))
        return false;
    JuxToastsMessage::Params toast;
    toast.type = JuxToastsMessage::ToastWarning;
    toast.text = tr("The sound could not be added; the video was saved without sound.");
    toast.displayTime = 3000;
    JuxToastsMessage::showMessage(toast, nullptr);
    return true;
}
