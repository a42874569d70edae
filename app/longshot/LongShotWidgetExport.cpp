// The long-shot window's export commands: each ends the window, or brings it back with its
// capture when it could not finish.
#include "longshot/LongShotWidget.h"

#include "actionsbar/ActionsBar.h"
#include "core/AppHelpers.h"
#include "core/ClipboardUtils.h"
#include "core/seams/ShotHandoffSeam.h"
#include "core/seams/UsageTrackSeam.h"
#include "longshot/JuxLongImage.h"
#include "longshot/JuxStitching.h"
#include "longshot/LongImagePreview.h"
#include "longshot/LongShotMaskOverlay.h"
#include "longshot/LongShotSavePath.h"
#include "longshot/LongShotSaveProgressDialog.h"
#include "saving/PixmapUtils.h"
#include "saving/SettingRead.h"
#include "utils/LogSafe.h"

#include <QApplication>
#include <QDebug>
#include <QFileDialog>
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
    return mStitching->toImage(0, length);
}

bool LongShotWidget::beginTerminalAction(const char* name)
{
    if (mClosing || mDestroying) {
        qWarning().noquote() << QStringLiteral("[LongShotWidget::%1] Ignore repeated terminal action while closing")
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
    UsageTrackSeam::current().trackEvent(QStringLiteral("LongShot_Action"),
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
    const QImage image = exportImage();
    if (image.isNull()) {
        qWarning() << "[LongShotWidget::copy] export image is null";
        return;
    }
    if (!beginTerminalAction("copy")) {
        return;
    }
    ClipboardUtils::ClipSetImage(image, nullptr);
    endWindow();
}

void LongShotWidget::pinToScreen()
{
    // A pin of nothing is refused like a copy of nothing: the capture stays.
    const QImage image = exportImage();
    if (image.isNull()) {
        qWarning() << "[LongShotWidget::pinToScreen] export image is null";
        return;
    }
    if (!beginTerminalAction("pinToScreen")) {
        return;
    }
    QMimeData mime;
    mime.setImageData(image);
    if (!ShotHandoffSeam::current().pinFromMimeData(&mime)) {
        comeBack(tr("Pinning is not available."));
        return;
    }
    endWindow();
}

void LongShotWidget::edit()
{
    const QImage image = exportImage();
    if (image.isNull()) {
        qWarning() << "[LongShotWidget::edit] export image is null";
        return;
    }
    if (!beginTerminalAction("edit")) {
        return;
    }
    seamNotAvailable("LongShotWidget::edit", true);
    comeBack(tr("The image editor is not available."));
}

void LongShotWidget::copyOcrText()
{
    const QImage image = exportImage();
    if (image.isNull()) {
        qWarning() << "[LongShotWidget::copyOcrText] export image is null";
        return;
    }
    if (!beginTerminalAction("copyOcrText")) {
        return;
    }
    if (!ShotHandoffSeam::current().recognizeText(QPixmap::fromImage(image))) {
        comeBack(tr("Text recognition is not available."));
        return;
    }
    endWindow();
}

QString LongShotWidget::quickSavePath(QString* error) const
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString pattern = ReadStringSetting(QStringLiteral("Save.QuickSave"),
                                              desktop + QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$.png"));
    const auto conflict = static_cast<FileSaveConflict>(ReadIntSetting(QStringLiteral("Save.QuickSave.whenConflict"), 1));
    const QPointer<const LongShotWidget> self(this);
    const QString path = ResolveSavePath(pattern, conflict, [self](QString name, bool* found) {
        return self ? self->fileNameVariable(name, found) : QString();
    }, error);
    return path.isEmpty() ? path : LongShotSavePath::fitSuffix(path, stitchedLength(), conflict == FileSaveConflict(1));
}

void LongShotWidget::quickSave()
{
    if (stitchedLength() <= 0 || !beginTerminalAction("quickSave")) {
        return;
    }
    hideAll();
    const QPointer<LongShotWidget> guard(this);
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (isWidgetGone(guard, "quickSave", "hide")) {
        return;
    }
    QString error;
    const QString path = quickSavePath(&error);
    if (path.isEmpty()) {
        comeBack(error.isEmpty() ? tr("The quick-save path cannot be used.") : error);
        return;
    }
    if (!isSuperLong() && !path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
        && !path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        && !path.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive)) {
        // Other formats go through the program's image writer.
        const QImage image = exportImage();
        QString writeError;
        if (!SaveQImage(image, path, -1, false, &writeError)) {
            comeBack(tr("Failed save to %1: %2").arg(QFileInfo(path).fileName(), writeError));
            emit sigSaveFinished(false, QString());
            return;
        }
        emit sigSaveFinished(true, path);
        endWindow();
        return;
    }
    if (!startSuperLongSave(path)) {
        comeBack(tr("Failed save to %1").arg(QFileInfo(path).fileName()));
        emit sigSaveFinished(false, QString());
    }
}

void LongShotWidget::saveToFile()
{
    if (stitchedLength() <= 0 || !beginTerminalAction("saveToFile")) {
        return;
    }
    hideAll();
    const QPointer<LongShotWidget> guard(this);
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (isWidgetGone(guard, "saveToFile", "hide")) {
        return;
    }
    if (!isSuperLong()) {
        const QString path = ShotHandoffSeam::current().saveWithDialog(QPixmap::fromImage(exportImage()));
        if (isWidgetGone(guard, "saveToFile", "save dialog")) {
            return;
        }
        if (path.isEmpty()) {
            comeBack(tr("The image was not saved."));
            return;
        }
        emit sigSaveFinished(true, path);
        endWindow();
        return;
    }
    const QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
        + QStringLiteral("/Velmo_long.png");
    const QString chosen = QFileDialog::getSaveFileName(nullptr, tr("Save"), start,
                                                        QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg)"));
    if (isWidgetGone(guard, "saveToFile", "file dialog")) {
        return;
    }
    if (chosen.isEmpty()) {
        comeBack(tr("The image was not saved."));
        return;
    }
    QString reason;
    if (!LongShotSavePath::canWrite(chosen, stitchedLength(), &reason)) {
        comeBack(reason);
        return;
    }
    if (!startSuperLongSave(chosen)) {
        comeBack(tr("Failed save to %1").arg(QFileInfo(chosen).fileName()));
    }
}

bool LongShotWidget::startSuperLongSave(const QString& path)
{
    JuxLongImage* image = mStitching ? mStitching->longImage() : nullptr;
    if (!image) {
        return false;
    }
    auto* progress = new LongShotSaveProgressDialog();
    connect(progress, &LongShotSaveProgressDialog::sigCancel, image, &JuxLongImage::cancelEncode);
    connect(image, &JuxLongImage::sigEncodeProgress, progress, &LongShotSaveProgressDialog::setProgress);
    const QPointer<LongShotWidget> self(this);
    const QPointer<LongShotSaveProgressDialog> dialog(progress);
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(image, &JuxLongImage::sigEncodeFinished, this, [self, dialog, path, once](bool success) {
        QObject::disconnect(*once);
        if (dialog) {
            dialog->deleteLater();
        }
        if (!self) {
            return;
        }
        if (!success) {
            self->comeBack(tr("Failed save to %1").arg(QFileInfo(path).fileName()));
            emit self->sigSaveFinished(false, QString());
            return;
        }
        qInfo().noquote() << "[LongShotWidget::onSuperLongSaveFinished] saved" << describePathForLog(path);
        emit self->sigSaveFinished(true, path);
        self->endWindow();
    });
    if (!image->startEncodeToFile(path)) {
        QObject::disconnect(*once);
        delete progress;
        return false;
    }
    progress->show();
    return true;
}
