// The long-shot window's export commands: each ends the window, or brings it back with its
// capture when it could not finish.
#include "longshot/LongShotWidget.h"

#include "actionsbar/ActionsBar.h"
#include "base/AppHelpers.h"
#include "base/seams/ShotHandoffSeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "longshot/JuxLongImage.h"
#include "longshot/JuxStitching.h"
#include "longshot/LongImagePreview.h"
#include "longshot/LongShotMaskOverlay.h"
#include "longshot/LongShotSavePath.h"
#include "longshot/LongShotSaveProgressDialog.h"
#include "saving/ClipboardUtils.h"
#include "saving/PixmapUtils.h"
#include "saving/PostImageProcess.h"
#include "saving/SaveDialogEntry.h"
#include "saving/SettingRead.h"
#include "systemutils/ShellIntegration.h"
#include "utils/LogSafe.h"
#include "widget/DialogUtils.h"
#include "widget/SaveFileFormatDialog.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonObject>
#include <QMimeData>
#include <QStandardPaths>

QImage LongShotWidget::exportImage() const
{
    const int length = stitchedLength();
    if (length <= 0 || length > kSuperLongLength) {
        return QImage();
    }
    QImage image = mStitching->toImage(0, length);
    if (!image.isNull()) {
        image.setDevicePixelRatio(exportPixelRatio(image, shotRect()));
    }
    return image;
}

QImage LongShotWidget::exportPostProcessed() const
{
    const QImage image = exportImage();
    if (image.isNull() || !PostImageProcess::enabled()) {
        return image;
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    if (pixmap.isNull()) {
        qWarning() << "[LongShotWidget::exportPostProcessed] Failed to convert image to pixmap";
        UsageTrackSeam::current().trackFailure(QStringLiteral("long_shot"),
                                               QStringLiteral("post_process_failed"),
                                               QStringLiteral("post_process"));
        return image;
    }
    const double r = pixmap.devicePixelRatio();
    QPainterPath path;
    path.addRect(QRectF(0, 0, pixmap.width() / r, pixmap.height() / r));
    return PostImageProcess::apply(pixmap, path).toImage();
}

void LongShotWidget::tryAutoSave(const QImage& image)
{
    if (mAutoSaved) {
        return;
    }
    const QPointer<const LongShotWidget> self(this);
    QString path;
    mAutoSaved = AutoSaveShotIfAsked(
        image, kAutoSaveMoment,
        [self](QString name, bool* found) {
            if (self && !self->mDestroying) {
                return self->fileNameVariable(name, found);
            }
            if (found) {
                *found = false;
            }
            return QString();
        },
        &path);
    if (mAutoSaved) {
        qInfo().noquote() << "[LongShotWidget::tryAutoSave] Scheduled long shot image save path="
                          << describePathForLog(path);
    }
}

ClipMetaData LongShotWidget::buildClipMetaData(const QImage& image) const
{
    ClipMetaData meta;
    meta.winTitle = varMap().value(QStringLiteral("title"));
    meta.processName = varMap().value(QStringLiteral("process"));
    meta.devicePixelRatio = image.devicePixelRatio();
    meta.borderParams = PostImageProcess::currentParams();
    return meta;
}

bool LongShotWidget::beginTerminalAction(const char* name)
{
    if (mClosing || mDestroying) {
        qWarning().noquote() << QStringLiteral(
                                    "[LongShotWidget::%1] Ignore repeated terminal action while closing")
                                    .arg(QLatin1String(name));
        return false;
    }
    mClosing = true;
    mTerminalAction = QLatin1String(name);
    return true;
}

bool LongShotWidget::isWidgetGone(const QPointer<LongShotWidget>& guard, const char* operation,
                                  const char* stage) const
{
    if (guard && !guard->mDestroying) {
        return false;
    }
    qWarning().noquote() << QStringLiteral("[LongShotWidget::%1] Widget became unavailable during %2")
                                .arg(QLatin1String(operation), QLatin1String(stage));
    return true;
}

namespace LongShotWidgetExportTrack {
void trackAction(const QString& name, bool autoCrop)
{
    UsageTrackSeam::current().trackEvent(
        QStringLiteral("LongShot_Action"),
        {{QStringLiteral("Action"), name}, {QStringLiteral("AutoCropEnabled"), autoCrop}});
}
} // namespace LongShotWidgetExportTrack

void LongShotWidget::hideAll()
{
    stopCaptureForSave();
    for (QWidget* widget : {static_cast<QWidget*>(actionBar()), static_cast<QWidget*>(mMaskOverlay.data()),
                            static_cast<QWidget*>(mImagePreview.data())}) {
        if (widget) {
            widget->hide();
        }
    }
    hide();
}

void LongShotWidget::comeBack(const QString& reason)
{
    qWarning().noquote() << "[LongShotWidget::comeBack] The capture is kept:" << reason;
    mClosing = false;
    show();
    if (mMaskOverlay) {
        mMaskOverlay->show();
    }
    if (mImagePreview && !mImagePreview->hiddenInside) {
        mImagePreview->show();
    }
    if (ActionsBar* bar = actionBar()) {
        bar->show();
        bar->raise();
    }
    updateResultButtons();
    ShowAppNotification(tr("Long Screenshot"), reason, 1, QString(), {});
}

void LongShotWidget::endWindow()
{
    mCaptureTimer.stop();
    mFocusTimer.stop();
    if (!mTerminalAction.isEmpty()) {
        LongShotWidgetExportTrack::trackAction(mTerminalAction, mAutoCropEnabled);
    }
    hideAll();
    deleteLater();
}

void LongShotWidget::closeLongShot()
{
    if (beginTerminalAction("closeLongShot")) {
        endWindow();
    }
}

void LongShotWidget::copy()
{
    const QImage image = exportPostProcessed();
    if (image.isNull()) {
        qWarning() << "[LongShotWidget::copy] export image is null";
        return;
    }
    if (!beginTerminalAction("copy")) {
        return;
    }
    const QPointer<LongShotWidget> guard(this);
    tryAutoSave(image);
    if (isWidgetGone(guard, "copy", "automatic save")) {
        return;
    }
    const ClipMetaData meta = buildClipMetaData(image);
    ClipboardUtils::ClipSetImage(image, &meta);
    endWindow();
}

void LongShotWidget::pinToScreen()
{
    if (isSuperLong()) {
        qWarning() << "[LongShotWidget::pinToScreen] pin is disabled in super long mode";
        return;
    }
    // A pin of nothing is refused like a copy of nothing: the capture stays.
    const QImage image = exportPostProcessed();
    if (image.isNull()) {
        qWarning() << "[LongShotWidget::pinToScreen] export image is null";
        return;
    }
    if (!beginTerminalAction("pinToScreen")) {
        return;
    }
    const QPointer<LongShotWidget> guard(this);
    tryAutoSave(image);
    if (isWidgetGone(guard, "pinToScreen", "automatic save")) {
        return;
    }
    const ClipMetaData meta = buildClipMetaData(image);
    QMimeData mime;
    mime.setImageData(image);
    SetClipMetaDataToMimeData(&mime, &meta);
    const bool pinned = ShotHandoffSeam::current().pinFromMimeData(&mime);
    if (isWidgetGone(guard, "pinToScreen", "pin window loading")) {
        return;
    }
    if (!pinned) {
        comeBack(tr("No pin could be made of the long screenshot."));
        return;
    }
    if (ReadBoolSetting(QStringLiteral("Screenshot.SaveAndCopy"), false)) {
        ClipboardUtils::ClipSetImage(image, &meta);
    }
    endWindow();
}

void LongShotWidget::edit()
{
    const QImage image = exportPostProcessed();
    if (image.isNull()) {
        qWarning() << "[LongShotWidget::edit] export image is null";
        UsageTrackSeam::current().trackFailure(QStringLiteral("long_shot"),
                                               QStringLiteral("image_export_failed"), QStringLiteral("edit"));
        return;
    }
    if (!beginTerminalAction("edit")) {
        return;
    }
    const QPointer<LongShotWidget> guard(this);
    tryAutoSave(image);
    if (isWidgetGone(guard, "edit", "automatic save")) {
        return;
    }
    // The window lives on its own, shows itself and deletes itself when closed.
    new ImageEditWindow(image);
    endWindow();
}

void LongShotWidget::copyOcrText()
{
    const QImage image = exportPostProcessed();
    if (image.isNull()) {
        qWarning() << "[LongShotWidget::copyOcrText] export image is null";
        return;
    }
    if (!beginTerminalAction("copyOcrText")) {
        return;
    }
    const QPointer<LongShotWidget> guard(this);
    tryAutoSave(image);
    if (isWidgetGone(guard, "copyOcrText", "automatic save")) {
        return;
    }
    // Recognition and its dialog run later, detached from this window.
    if (!ImageEditWindow::copyImageOcrText(image, nullptr, true)) {
        UsageTrackSeam::current().trackFailure(QStringLiteral("long_shot"), QStringLiteral("ocr_copy_failed"),
                                               QStringLiteral("copy_ocr"));
        comeBack(tr("Text recognition could not start."));
        return;
    }
    endWindow();
}

QString LongShotWidget::quickSavePath(QString* error) const
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString pattern = ReadStringSetting(QStringLiteral("Save.QuickSave"),
                                              desktop + QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$.png"));
    const auto conflict =
        static_cast<FileSaveConflict>(ReadIntSetting(QStringLiteral("Save.QuickSave.whenConflict"), 1));
    const QPointer<const LongShotWidget> self(this);
    const QString path = ResolveSavePath(
        pattern, conflict,
        [self](QString name, bool* found) { return self ? self->fileNameVariable(name, found) : QString(); },
        error);
    return path.isEmpty()
               ? path
               : LongShotSavePath::fitSuffix(path, stitchedLength(), conflict == FileSaveConflict(1));
}

void LongShotWidget::quickSave()
{
    if (stitchedLength() <= 0 || !beginTerminalAction("quickSave")) {
        return;
    }
    const QPointer<LongShotWidget> guard(this);
    const bool superLong = isSuperLong();
    QImage image;
    if (!superLong) {
        image = exportPostProcessed();
        tryAutoSave(image);
        if (isWidgetGone(guard, "quickSave", "automatic save")) {
            return;
        }
    }
    hideAll();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (isWidgetGone(guard, "quickSave", "hide")) {
        return;
    }
    QString error;
    const QString path = quickSavePath(&error);
    if (path.isEmpty()) {
        comeBack(error.isEmpty() ? tr("The quick-save path cannot be used.") : error);
        emit sigSaveFinished(false, QString());
        return;
    }
    const bool notify = ReadBoolSetting(QStringLiteral("Save.QuickSave.showNotification"), true);
    const bool streamable = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ||
                            path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ||
                            path.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
    if (!superLong && (!streamable || PostImageProcess::enabled())) {
        // Other formats, and a shadow or border, go through the program's image writer.
        QString writeError;
        if (!SaveQImage(image, path, -1, false, &writeError)) {
            comeBack(tr("Failed to save to %1: %2").arg(QFileInfo(path).fileName(), writeError));
            emit sigSaveFinished(false, QString());
            return;
        }
        finishSaved(path, notify, true);
        return;
    }
    if (!startSuperLongSave(path, notify, !superLong)) {
        comeBack(tr("Failed to save to %1").arg(QFileInfo(path).fileName()));
        emit sigSaveFinished(false, QString());
    }
}

void LongShotWidget::finishSaved(const QString& path, bool notify, bool copyFile)
{
    qInfo().noquote() << "[LongShotWidget::finishSaved] saved" << describePathForLog(path);
    if (notify) {
        ShowAppNotification(tr("Save Image"), tr("Saved to\n%1").arg(path), 0, tr("Locating file"),
                            [path] { RevealInExplorerView(path); });
    }
    if (copyFile) {
        CopySavedFileAsAsked(path);
    }
    emit sigSaveFinished(true, path);
    endWindow();
}

FormattedPathResolver LongShotWidget::snapshotResolver(const QSize& size) const
{
    const QMap<QString, QString> vars = varMap();
    return [size, vars](QString name, bool* found) {
        if (name == QLatin1String("width") || name == QLatin1String("height")) {
            if (found) {
                *found = true;
            }
            return QString::number(name == QLatin1String("width") ? size.width() : size.height());
        }
        if (found) {
            *found = vars.contains(name);
        }
        return vars.value(name);
    };
}

void LongShotWidget::saveToFile()
{
    if (stitchedLength() <= 0 || !beginTerminalAction("saveToFile")) {
        return;
    }
    const QPointer<LongShotWidget> guard(this);
    QImage image;
    if (!isSuperLong()) {
        image = exportPostProcessed();
        tryAutoSave(image);
        if (isWidgetGone(guard, "saveToFile", "automatic save")) {
            return;
        }
    }
    hideAll();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (isWidgetGone(guard, "saveToFile", "hide")) {
        return;
    }
    if (isSuperLong()) {
        saveSuperLongImageToFile();
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    if (pixmap.isNull()) {
        qWarning() << "[LongShotWidget::saveToFile] convert image to pixmap failed";
        comeBack(tr("The image was not saved."));
        return;
    }
    // The save window answers later through the completion, the classic dialog at once with the
    // path; either way the window ends once the file exists, and comes back when nothing was saved.
    const auto finished = [guard](bool saved, const QString& path) {
        if (!guard || guard->mDestroying) {
            qWarning()
                << "[LongShotWidget::saveToFile] Widget became unavailable during asynchronous save dialog";
            return;
        }
        if (!saved || path.isEmpty()) {
            UsageTrackSeam::current().trackFailure(QStringLiteral("long_shot"), QStringLiteral("save_failed"),
                                                   QStringLiteral("save"));
            guard->comeBack(tr("The image was not saved."));
            return;
        }
        emit guard->sigSaveFinished(true, path);
        guard->endWindow();
    };
    const QString path =
        SaveImageWithDialog(MakeImmediateImageSaver(pixmap), pixmap,
                            snapshotResolver(image.size() / image.devicePixelRatio()), nullptr, finished);
    if (isWidgetGone(guard, "saveToFile", "save dialog")) {
        return;
    }
    if (!path.isEmpty()) {
        CopySavedFileAsAsked(path);
        finished(true, path);
    }
}

void LongShotWidget::saveSuperLongImageToFile()
{
    const QPointer<LongShotWidget> guard(this);
    // The dialog may outlive the window's state: its names come from a snapshot.
    const FormattedPathResolver snapshot = snapshotResolver(stitchedSize());
    const int length = stitchedLength();
    const QString start = DefaultSaveDialogPath(nullptr, QStringLiteral("png"), snapshot);
    // JPG is offered only for a length it holds; the name's suffix picks among what is offered,
    // any other name gets PNG's.
    QStringList filters = {QStringLiteral("Portable Network Graphics (*.png)")};
    if (length < kJpegMaxEdge + 1) {
        filters << QStringLiteral("Joint Photographic Experts Group (*.jpg *.jpeg)");
    }
    const QString path = GetSaveFileWithFormatByDialog(nullptr, tr("Save Image"), start, filters, 0).path;
    if (isWidgetGone(guard, "saveToFile", "save dialog")) {
        return;
    }
    if (path.isEmpty()) {
        comeBack(tr("The image was not saved."));
        return;
    }
    QString reason;
    if (!LongShotSavePath::canWrite(path, length, &reason)) {
        qWarning()
            << "[LongShotWidget::saveSuperLongImageToFile] jpg is not supported for current logical length:"
            << length;
        comeBack(reason);
        return;
    }
    if (!startSuperLongSave(path, false, false)) {
        comeBack(tr("Failed to save to %1").arg(QFileInfo(path).fileName()));
    }
}

bool LongShotWidget::startSuperLongSave(const QString& path, bool notify, bool copyFile)
{
    JuxLongImage* image = mStitching ? mStitching->longImage() : nullptr;
    if (!image) {
        qWarning() << "[LongShotWidget::startSuperLongSave] logical image is null";
        return false;
    }
    const QString progressText = tr("Save progress:");
    auto* progress = new LongShotSaveProgressDialog();
    progress->setProgress(0, progressText);
    progress->show();
    const QPointer<LongShotWidget> self(this);
    const QPointer<LongShotSaveProgressDialog> dialog(progress);
    const auto dismiss = [dialog] {
        if (dialog) {
            dialog->setFinished();
            dialog->close();
            dialog->deleteLater();
        }
    };
    connect(progress, &LongShotSaveProgressDialog::sigCancelRequested, image, &JuxLongImage::cancelEncode);
    connect(this, &QObject::destroyed, progress, dismiss);
    connect(image, &JuxLongImage::sigEncodeProgress, progress,
            [progress, progressText](int value) { progress->setProgress(value, progressText); });
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(image, &JuxLongImage::sigEncodeFinished, this,
                    [self, dismiss, path, notify, copyFile, once](bool success, const QString& failure) {
                        QObject::disconnect(*once);
                        dismiss();
                        if (!self) {
                            return;
                        }
                        if (!success) {
                            qWarning()
                                << "[LongShotWidget::startSuperLongSave] encode failed or was canceled";
                            UsageTrackSeam::current().trackFailure(QStringLiteral("long_shot"),
                                                                   QStringLiteral("encode_failed"),
                                                                   QStringLiteral("save"));
                            QString text = tr("Failed to save to\n%1").arg(QFileInfo(path).fileName());
                            if (!failure.isEmpty()) {
                                text += QStringLiteral("\n") + failure;
                            }
                            self->comeBack(text);
                            emit self->sigSaveFinished(false, QString());
                            return;
                        }
                        self->finishSaved(path, notify, copyFile);
                    });
    if (!image->startEncodeToFile(path)) {
        QObject::disconnect(*once);
        dismiss();
        qWarning().noquote() << "[LongShotWidget::startSuperLongSave] failed to start encode for"
                             << describePathForLog(path);
        UsageTrackSeam::current().trackFailure(QStringLiteral("long_shot"),
                                               QStringLiteral("encode_start_failed"), QStringLiteral("save"));
        return false;
    }
    return true;
}
