#include "editor/imageedit/ImageEditActions.h"

#include "base/GlobalSettings.h"

#include "actions/ActionBarButtons.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/OcrSeam.h"
#include "base/seams/ShotHandoffSeam.h"
#include "configuration/ConfStorage.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "ocr/OcrLanguage.h"
#include "saving/ClipboardUtils.h"
#include "saving/PixmapUtils.h"
#include "saving/SaveDialogEntry.h"
#include "saving/SettingRead.h"
#include "translation/JuxTranslateDialog.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace ImageEditActions {

static void imageEditActionsTell(const QString& text)
{
    NotificationSeam::current().showToast(2, text, 3000);
}

static void imageEditActionsBringBack(ImageEditWindow* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    window->updateActionsBarPosition();
}

void run(ImageEditWindow* window, int id)
{
    if (!window) {
        return;
    }
    switch (id) {
    case ActionBarButtons::ImageEditTranslate:
        window->translateCurrentImage();
        break;
    case ActionBarButtons::ImageEditCopyOcr:
        ImageEditWindow::copyImageOcrText(window->baseImage(), window, false);
        break;
    case ActionBarButtons::ImageEditOcrTable:
        window->recognizeCurrentImageTable();
        break;
    case ActionBarButtons::ImageEditSave:
        save(window);
        break;
    case ActionBarButtons::ImageEditQuickSave:
        quickSave(window);
        break;
    case ActionBarButtons::ImageEditCopyClose:
        copyAndClose(window);
        break;
    default:
        break;
    }
}

void translate(ImageEditWindow* window)
{
    const int mode = ReadIntSetting(QStringLiteral("System.Translate.TranslationMode"), 1);
    if (mode == 2) {
        const QImage image = window->renderCurrentImage();
        if (image.isNull()) {
            qWarning() << "[translate] render scene failed";
            return;
        }
        ShotHandoffSeam::current().translateImage(QPixmap::fromImage(image), 2);
        return;
    }
    const QImage image = window->baseImage();
    if (image.isNull()) {
        qWarning() << "[translate] source image is null";
        return;
    }
    if (JuxTranslateDialog::checkImageSize(image, window)) {
        ShotHandoffSeam::current().translateImage(QPixmap::fromImage(image), 1);
    }
}

void recognizeTable(ImageEditWindow* window)
{
    const QImage image = window->baseImage();
    if (image.isNull()) {
        qWarning() << "[recognizeTable] Source image is null";
        return;
    }
    ShotHandoffSeam::current().recognizeTable(QPixmap::fromImage(image));
}

static const char* const kImageEditCopyConfirmKey = "System.Text Recognition.CopyTextConfirmation";

static void imageEditActionsClearCopyConfirmation()
{
    ConfStorage* store = ConfStorage::instance();
    if (!store || !store->contains(QLatin1String(kImageEditCopyConfirmKey))) {
        return;
    }
    const int value = ReadIntSetting(QLatin1String(kImageEditCopyConfirmKey), 0);
    store->set<int>(QLatin1String(kImageEditCopyConfirmKey), value & ~1);
}

static bool imageEditActionsCopyDirectlyChecked(QDialog* dialog)
{
    bool checked = false;
    QMetaObject::invokeMethod(dialog, "isCopyDirectlyChecked", Qt::DirectConnection,
                              Q_RETURN_ARG(bool, checked));
    return checked;
}

bool copyOcrText(const QImage& image, QObject* parent, bool deferred)
{
    if (image.isNull()) {
        qWarning() << "[copyOcrText] source image is null";
        return false;
    }
    OcrDialogParams params;
    params.image = image;
    params.language = GetOcrLanguage().languageCode;
    params.copyDirectly = (GlobalSettings::instance().system.copyTextConfirmation & 1) == 0;
    params.copyWhenRead = true;
    params.layoutType = GlobalSettings::instance().system.ocrLayout;
    params.punctuationType = GlobalSettings::instance().system.punctuationProcessing;
    if (deferred) {
        QPointer<QObject> guard(parent);
        const bool hadParent = parent != nullptr;
        QTimer::singleShot(0, qApp, [params, guard, hadParent]() {
            if (hadParent && !guard) {
                qWarning() << "[copyOcrText] Parent was destroyed before opening OCR dialog";
                return;
            }
            QDialog* dialog =
                OcrSeam::current().createConfirmedDialog(params, qobject_cast<QWidget*>(guard.data()));
            if (!dialog) {
                return;
            }
            if (params.copyDirectly) {
                dialog->exec();
                dialog->deleteLater();
                return;
            }
            dialog->setAttribute(Qt::WA_DeleteOnClose, true);
            QPointer<QDialog> shown(dialog);
            QObject::connect(dialog, &QDialog::finished, qApp, [shown](int result) {
                if (result == 1 && shown && imageEditActionsCopyDirectlyChecked(shown)) {
                    imageEditActionsClearCopyConfirmation();
                }
            });
            dialog->show();
        });
        return true;
    }
    QDialog* dialog = OcrSeam::current().createConfirmedDialog(params, qobject_cast<QWidget*>(parent));
    if (!dialog) {
        return false;
    }
    QPointer<QDialog> guard(dialog);
    const int result = dialog->exec();
    if (!guard) {
        qWarning() << "[copyOcrText] OCR dialog was destroyed with its parent";
        return false;
    }
    if (result == 1 && !params.copyDirectly && imageEditActionsCopyDirectlyChecked(dialog)) {
        imageEditActionsClearCopyConfirmation();
    }
    dialog->deleteLater();
    return result == 1;
}

void save(ImageEditWindow* window)
{
    const QImage image = window->renderCurrentImage();
    if (image.isNull()) {
        // Closing here would lose the annotated image: keep the window and say so.
        qWarning() << "[save] save image is null";
        imageEditActionsTell(QObject::tr("The image could not be rendered for saving"));
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    if (pixmap.isNull()) {
        qWarning() << "[save] convert save image to pixmap failed";
        imageEditActionsTell(QObject::tr("The image could not be rendered for saving"));
        return;
    }
    QPointer<ImageEditWindow> self(window);
    const bool modern = ReadIntSetting(QStringLiteral("Appearance.SaveDialogStyle"), 1) != 0;
    SaveCompletionCallback completion;
    if (modern) {
        completion = [self](bool saved, const QString&) {
            if (!self) {
                return;
            }
            if (saved) {
                self->close();
            } else {
                imageEditActionsBringBack(self);
            }
        };
    }
    const QString path = SaveImageWithDialog(MakeImmediateImageSaver(pixmap), pixmap, {}, window, completion);
    if (modern || !self) {
        return;
    }
    if (path.isEmpty()) {
        imageEditActionsBringBack(self);
        return;
    }
    CopySavedFileAsAsked(path);
    self->close();
}

void quickSave(ImageEditWindow* window)
{
    const QImage image = window->renderCurrentImage();
    if (image.isNull()) {
        qWarning() << "[quickSave] quick save image is null";
        imageEditActionsTell(QObject::tr("The image could not be rendered for saving"));
        return;
    }
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString pattern = ReadStringSetting(QStringLiteral("Save.QuickSave"),
                                              desktop + QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$.png"));
    const auto conflict =
        static_cast<FileSaveConflict>(ReadIntSetting(QStringLiteral("Save.QuickSave.whenConflict"), 1));
    QPointer<ImageEditWindow> self(window);
    // The file is written in the background: the window closes once it is really there.
    const QString path = DirectSavePixmap(
        image, pattern, conflict, ReadBoolSetting(QStringLiteral("Save.QuickSave.showNotification"), true),
        {}, ReadIntSetting(QStringLiteral("Save.QuickSave.notifAction"), 0),
        [self](bool saved, const QString& savedPath, const QString&) {
            if (!saved) {
                if (self) {
                    imageEditActionsTell(QObject::tr("The image could not be saved; the editor stays open"));
                }
                return;
            }
            CopySavedFileAsAsked(savedPath);
            if (self) {
                self->close();
            }
        });
    if (path.isEmpty()) {
        imageEditActionsTell(QObject::tr("The image could not be saved; the editor stays open"));
    }
}

void copyAndClose(ImageEditWindow* window)
{
    const QImage image = window->renderCurrentImage();
    if (image.isNull()) {
        qWarning() << "[copyAndClose] copy image is null";
        imageEditActionsTell(QObject::tr("The image could not be copied"));
        return;
    }
    if (!ClipboardUtils::ClipSetImage(image, nullptr)) {
        qWarning() << "[copyAndClose] the clipboard did not take the image";
        imageEditActionsTell(QObject::tr("The image could not be copied"));
        return;
    }
    window->close();
}

} // namespace ImageEditActions
