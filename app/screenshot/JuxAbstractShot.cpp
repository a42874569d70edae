#include "screenshot/JuxAbstractShot.h"

#include "base/ScriptEnums.h"
#include "base/ShotSettings.h"
#include "base/seams/AppEventsSeam.h"
#include "base/seams/ApplicationSeam.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/ShotHandoffSeam.h"
#include "configuration/ConfStorage.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "saving/ClipboardUtils.h"
#include "saving/PixmapUtils.h"
#include "saving/PostImageProcess.h"
#include "saving/SaveDialogEntry.h"
#include "style/PixelRatio.h"
#include "translation/JuxTranslateDialog.h"
#include "utils/JuxFocusUtils.h"
#include "utils/LogSafe.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

namespace {

// The texts' context, where lupdate can see it.
struct ShotTexts
{
    Q_DECLARE_TR_FUNCTIONS(JuxAbstractShot)
};

// Tells whether the shot object was deleted during a stage; a shot that is no QObject lives on.
class ShotGuard
{
public:
    ShotGuard(JuxAbstractShot* shot, const char* op)
        : mObject(shot->shotObject()), mIsObject(mObject), mOp(op)
    {
    }

    bool alive(const char* stage) const
    {
        if (!mIsObject || mObject) {
            return true;
        }
        qWarning().noquote() << QStringLiteral(
                                    "[JuxAbstractShot::%1] Shot object was destroyed during %2; skip "
                                    "remaining screenshot cleanup")
                                    .arg(QLatin1String(mOp), QLatin1String(stage));
        return false;
    }

private:
    QPointer<QObject> mObject;
    bool mIsObject;
    const char* mOp;
};

void pasteWhenFocused()
{
    if (JuxFocusUtils::hasSystemInputFocus()) {
        JuxFocusUtils::pasteToFocusedInput();
    }
}

void processEventsFor(int ms)
{
    QEventLoop loop;
    loop.processEvents(QEventLoop::AllEvents, ms);
}

} // namespace

JuxAbstractShot::JuxAbstractShot()
{
    if (ShotSettings::getBool(QStringLiteral("PostProcess.Shot.Enable"), false) &&
        !ShotSettings::getBool(QStringLiteral("PostProcess.Shot.EnableForEveryShot"), false)) {
        ConfStorage::instance()->set<bool>(QStringLiteral("PostProcess.Shot.Enable"), false);
    }
}

JuxAbstractShot::~JuxAbstractShot() = default;

ClipMetaData JuxAbstractShot::createClipMetaData(const QPixmap& pixmap)
{
    ClipMetaData meta;
    meta.pastePos = shotRect().topLeft();
    if (hasShotArea() && ShotSettings::getBool(QStringLiteral("Screenshot.enableRoundRect"), false)) {
        meta.borderRadius = ShotSettings::getDouble(QStringLiteral("Screenshot.roundRectRatio"), 0.0);
    }
    meta.devicePixelRatio = pixmap.devicePixelRatio();
    if (!hasShotArea()) {
        return meta;
    }
    meta.borderParams = PostImageProcess::currentParams();
    return meta;
}

void JuxAbstractShot::runAction(int action)
{
    switch (action) {
    case ShotAction::Copy:
        copyImage();
        break;
    case ShotAction::Pin:
        pinToScreen();
        break;
    case ShotAction::Save:
        saveImage(QString());
        break;
    case ShotAction::QuickSave:
        saveImage(ShotSettings::quickSavePattern());
        break;
    case ShotAction::Translate:
        translateImage();
        break;
    case ShotAction::OcrTable:
        recognizeTable();
        break;
    case ShotAction::LatexRecognition:
        recognizeFormula();
        break;
    case ShotAction::WinRoi:
        pinWindowRegion();
        break;
    case ShotAction::Print:
        printImage();
        break;
    case ShotAction::CopyQRCodeText:
        copyQRCodeText();
        break;
    case ShotAction::Edit:
    case ShotAction::LongShot:
    case ShotAction::GifShot:
    case ShotAction::Close:
    case ShotAction::ImageEdit:
        break;
    default:
        qWarning() << "[JuxAbstractShot::runAction] unknown action" << action;
        break;
    }
}

bool JuxAbstractShot::editImage(const char* caller)
{
    const QPixmap image = exportProcessedImage(true);
    if (image.isNull()) {
        qWarning().noquote()
            << QStringLiteral("[%1] Export image is null for image edit").arg(QLatin1String(caller));
        return false;
    }
    saveAutomatically(image, kMomentImageEdit);
    // The window lives on its own and deletes itself when closed.
    new ImageEditWindow(image.toImage());
    exitShot();
    return true;
}

QPixmap JuxAbstractShot::exportProcessedImage(bool recordHistory)
{
    const QPixmap image = getRawPixmap(recordHistory);
    return hasShotArea() ? PostImageProcess::apply(image, shotPath()) : image;
}

void JuxAbstractShot::saveAutomatically(const QPixmap& image, int moment)
{
    if (!mAutoSaved) {
        mAutoSaved = AutoSaveShotIfAsked(image.toImage(), moment, [this](QString name, bool* known) {
            return resolveVariable(name, known);
        });
    }
}

void JuxAbstractShot::reportShotAction(int action, const QString& runFrom)
{
    if ((action & ~16) == 0) {
        return;
    }
    const QMetaEnum meta = QMetaEnum::fromType<ShotAction::ShotActionEnum>();
    const char* name = meta.valueToKey(action);
    ApplicationSeam& app = ApplicationSeam::current();
    const bool shortcut = app.isFromShortcut() || app.isInScript();
    ShotHandoffSeam::current().trackShotAction(name ? QString::fromLatin1(name) : QString::number(action),
                                               runFrom, shortcut);
}

void EmitScreenshotFeatureUsed()
{
    constexpr int kScreenshotFeature = 0;
    AppEventsSeam::current().reportFeatureUsed(kScreenshotFeature);
}

void JuxAbstractShot::reportShotFailure(const QString& reason, const QString& action)
{
    qWarning().noquote()
        << QStringLiteral("[JuxAbstractShot::reportShotFailure] reason=%1 action=%2").arg(reason, action);
    ShotHandoffSeam::current().trackShotFailure(reason, action);
}

bool JuxAbstractShot::copyImage()
{
    ShotGuard guard(this, "copyImage");
    QPixmap image = exportProcessedImage(true);
    if (!guard.alive("image export")) {
        return false;
    }
    const int zoom = ShotSettings::getInt(QStringLiteral("Screenshot.ZoomOutOnCopy"), 0);
    if (zoom != 0 && !image.isNull()) {
        const QRect r = shotRect();
        if (!guard.alive("screen geometry lookup")) {
            return false;
        }
        const double ratio = getPixelRatio(r.center());
        const double limit = zoom / 100.0;
        if (ratio > limit) {
            image = image.scaled(r.size() * (limit / ratio), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
    }
    if (image.isNull()) {
        reportShotFailure(QStringLiteral("image_export_failed"), QStringLiteral("copy"));
        NotificationSeam::current().showToast(2, ShotTexts::tr("The screenshot could not be copied"), 3000);
        return false;
    }
    saveAutomatically(image, kMomentCopy);
    if (!guard.alive("automatic save")) {
        return false;
    }
    ShotHandoffSeam::current().playShutterSound(16);
    if (!guard.alive("screenshot sound")) {
        return false;
    }
    const ClipMetaData meta = createClipMetaData(image);
    if (!guard.alive("clipboard metadata creation")) {
        return false;
    }
    const bool paste = ShotSettings::getBool(QStringLiteral("Screenshot.PasteAfterCopy"), false);
    // The paste waits for the clipboard itself: with a file the image arrives later.
    const bool set =
        ClipboardUtils::ClipSetImage(image, &meta, [paste](const ClipboardUtils::ImageCopyResult& r) {
            if (r.fileFailed) {
                NotificationSeam::current().showToast(
                    2, ShotTexts::tr("The image was copied, but its file could not be written"), 3000);
            }
            if (paste && r.clipboardSet) {
                pasteWhenFocused();
            }
        });
    if (!set) {
        // Nothing reached the clipboard: the overlay stays so the user can try another way.
        reportShotFailure(QStringLiteral("clipboard_failed"), QStringLiteral("copy"));
        NotificationSeam::current().showToast(
            2, ShotTexts::tr("The screenshot could not be put on the clipboard"), 3000);
        return false;
    }
    if (!guard.alive("clipboard update")) {
        qWarning() << "[JuxAbstractShot::copyImage] Shot object was destroyed during clipboard update; skip "
                      "exitShot";
        return true;
    }
    exitShot();
    return true;
}

bool JuxAbstractShot::pinToScreen()
{
    ShotGuard guard(this, "pinToScreen");
    const QPixmap image = exportProcessedImage(true);
    if (!guard.alive("image export")) {
        return false;
    }
    if (image.isNull()) {
        reportShotFailure(QStringLiteral("image_export_failed"), QStringLiteral("pin"));
        return false;
    }
    saveAutomatically(image, kMomentPin);
    if (!guard.alive("automatic save")) {
        return false;
    }
    ShotHandoffSeam::current().playShutterSound(2);
    if (!guard.alive("screenshot sound")) {
        return false;
    }
    const ClipMetaData meta = createClipMetaData(image);
    if (!guard.alive("clipboard metadata creation")) {
        return false;
    }
    QMimeData mime;
    mime.setImageData(image);
    SetClipMetaDataToMimeData(&mime, &meta);
    const bool pinned = ShotHandoffSeam::current().pinFromMimeData(&mime);
    if (!guard.alive("pin window loading")) {
        return false;
    }
    if (!pinned) {
        // No pin came of it: the overlay stays, as for any other failed finish.
        NotificationSeam::current().showToast(2, ShotTexts::tr("No pin could be made of the screenshot"),
                                              3000);
        return false;
    }
    if (ShotSettings::getBool(QStringLiteral("Screenshot.SaveAndCopy"), false)) {
        ClipboardUtils::ClipSetImage(image, &meta);
        if (!guard.alive("clipboard update")) {
            return true;
        }
    }
    exitShot();
    return true;
}

QString JuxAbstractShot::saveImage(const QString& pathPattern)
{
    if (!pathPattern.isEmpty() && mQuickSaving) {
        qInfo() << "[JuxAbstractShot::saveImage] A quick save is still being written; the repeat is ignored";
        return {};
    }
    const QPixmap image = exportProcessedImage(true);
    if (image.isNull()) {
        reportShotFailure(QStringLiteral("image_export_failed"), QStringLiteral("save"));
        NotificationSeam::current().showToast(2, ShotTexts::tr("The screenshot could not be saved"), 3000);
        return {};
    }
    saveAutomatically(image, kMomentSave);
    if (!pathPattern.isEmpty()) {
        return quickSave(image, pathPattern);
    }
    refreshPreview(true);
    exitShot();
    processEventsFor(100);
    const QString result = ShotHandoffSeam::current().saveWithDialog(image);
    if (result.isEmpty()) {
        return {};
    }
    // The file or its path goes to the clipboard only once the file exists.
    CopySavedFileAsAsked(result);
    ShotHandoffSeam::current().playShutterSound(4);
    return result;
}

QString JuxAbstractShot::quickSave(const QPixmap& image, const QString& pathPattern)
{
    const auto conflict =
        static_cast<FileSaveConflict>(ShotSettings::getInt(QStringLiteral("Save.QuickSave.whenConflict"), 1));
    // The shot stays until the file is really written, so a failed write loses nothing. A shot that
    // is no QObject (a direct shot on the stack) cannot be followed: it ends at once, as before.
    QPointer<QObject> object(shotObject());
    JuxAbstractShot* shot = object ? this : nullptr;
    const auto done = [object, shot](bool saved, const QString& path, const QString&) {
        if (saved) {
            CopySavedFileAsAsked(path);
            ShotHandoffSeam::current().playShutterSound(8);
        } else {
            reportShotFailure(QStringLiteral("save_failed"), QStringLiteral("save"));
        }
        if (!shot || !object) {
            return;
        }
        shot->mQuickSaving = false;
        if (saved) {
            shot->finishQuickSave();
        }
    };
    mQuickSaving = shot != nullptr;
    const QString result = DirectSavePixmap(
        image.toImage(), pathPattern, conflict,
        ShotSettings::getBool(QStringLiteral("Save.QuickSave.showNotification"), true),
        [this](QString name, bool* known) { return resolveVariable(name, known); },
        ShotSettings::getInt(QStringLiteral("Save.QuickSave.notifAction"), 0), done, noticeWindow());
    if (result.isEmpty()) {
        mQuickSaving = false;
        reportShotFailure(QStringLiteral("save_failed"), QStringLiteral("save"));
    } else if (!shot) {
        exitShot();
    }
    return result;
}

void JuxAbstractShot::translateImage()
{
    const int mode = ShotSettings::getInt(QStringLiteral("System.Translate.TranslationMode"), 1) == 2 ? 2 : 1;
    const QPixmap image = exportProcessedImage(true);
    if (image.isNull()) {
        // An empty image has nothing to translate: say so and keep the overlay.
        reportShotFailure(QStringLiteral("image_export_failed"), QStringLiteral("translate"));
        NotificationSeam::current().showToast(2, ShotTexts::tr("The screenshot could not be exported"), 3000);
        return;
    }
    saveAutomatically(image, kMomentTranslate);
    if (mode == 2) {
        if (pinToScreen()) {
            ShotHandoffSeam::current().translateImage(image, 2);
        }
        return;
    }
    if (!JuxTranslateDialog::checkImageSize(image.toImage(), nullptr)) {
        reportShotFailure(QStringLiteral("image_not_supported"), QStringLiteral("translate"));
        return;
    }
    if (ShotHandoffSeam::current().translateImage(image, 1)) {
        exitShot();
    }
}

void JuxAbstractShot::recognizeTable()
{
    const QPixmap image = exportProcessedImage(true);
    if (image.isNull()) {
        reportShotFailure(QStringLiteral("image_export_failed"), QStringLiteral("table_recognition"));
        NotificationSeam::current().showToast(2, ShotTexts::tr("The screenshot could not be exported"), 3000);
        return;
    }
    saveAutomatically(image, kMomentRecognize);
    // The table window's own size check tells the user; the shot ends either way.
    if (!ShotHandoffSeam::current().recognizeTable(image)) {
        reportShotFailure(QStringLiteral("image_not_supported"), QStringLiteral("table_recognition"));
    }
    exitShot();
}

void JuxAbstractShot::recognizeFormula()
{
    const QPixmap image = exportProcessedImage(true);
    if (image.isNull()) {
        reportShotFailure(QStringLiteral("image_export_failed"), QStringLiteral("formula_recognition"));
        NotificationSeam::current().showToast(2, ShotTexts::tr("The screenshot could not be exported"), 3000);
        return;
    }
    saveAutomatically(image, kMomentRecognize);
    if (ShotHandoffSeam::current().recognizeFormula(image)) {
        exitShot();
    }
}

void JuxAbstractShot::pinWindowRegion()
{
    const QRect r = shotRect();
    ShotGuard guard(this, "pinWindowRegion");
    refreshPreview(true);
    processEventsFor(100);
    const bool pinned = ShotHandoffSeam::current().pinWindowRegion(r, pickedWindowPoint());
    if (!guard.alive("pin window loading")) {
        return;
    }
    if (pinned) {
        exitShot();
    } else {
        refreshPreview(false);
    }
}

void JuxAbstractShot::printImage()
{
    const QPixmap image = exportProcessedImage(true);
    if (image.isNull()) {
        reportShotFailure(QStringLiteral("image_export_failed"), QStringLiteral("print"));
        return;
    }
    if (ShotHandoffSeam::current().printImage(image)) {
        exitShot();
    } else {
        reportShotFailure(QStringLiteral("print_failed"), QStringLiteral("print"));
    }
}

void JuxAbstractShot::copyQRCodeText()
{
    const QPixmap image = getRawPixmap(true);
    if (image.isNull()) {
        qWarning() << "[JuxAbstractShot::copyQRCodeText] Invalid pixmap for QR code detection";
        NotificationSeam::current().showToast(2, ShotTexts::tr("The screenshot could not be exported"), 3000);
        return;
    }
    bool available = false;
    const QString text = ShotHandoffSeam::current().decodeQRCode(image, &available);
    if (!available) {
        return;
    }
    if (text.isEmpty()) {
        NotificationSeam::current().showToast(1, ShotTexts::tr("No QR code detected"), 3000);
        exitShot();
        return;
    }
    ClipboardUtils::ClipSetText(text);
    ShotHandoffSeam::current().playShutterSound(16);
    exitShot();
}
