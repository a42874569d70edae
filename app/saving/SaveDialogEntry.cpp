#include "saving/SaveDialogEntry.h"

#include "base/AppHelpers.h"
#include "configuration/ConfStorage.h"
#include "notification/JuxMsgBox.h"
#include "saving/JuxSaveDialogWindow.h"
#include "saving/SavePathTagStore.h"
#include "saving/SettingRead.h"
#include "utils/JuxLocalStorage.h"
#include "utils/LogSafe.h"
#include "widget/DialogUtils.h"
#include "widget/SaveFileFormatDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace SaveDialogEntryDetail {

const char* const kPathTags = "SaveDialog.PathTags";
const char* const kLastSavePath = "SaveDialog.LastSavePath";
const char* const kSaveDialogStyle = "Appearance.SaveDialogStyle";

// Calls a slot of the protocol by name when the window has it; others get no call.
void callIfPresent(QWidget* window, const char* slot)
{
    if (window &&
        window->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slot).constData()) >= 0) {
        const QByteArray name(slot);
        QMetaObject::invokeMethod(window, name.left(name.indexOf('(')).constData(), Qt::DirectConnection);
    }
}

bool& dontWarnAlpha()
{
    static bool flag = false;
    return flag;
}

// What the save window's handlers share for one save.
struct SaveContext
{
    QList<QPointer<QWidget>> hiddenWindows;
    QPointer<QWidget> parent;
    bool parentHidden = false;
    bool saved = false;
    bool switched = false;
    ImageSaver saver;
    FormattedPathResolver resolver;
    SaveCompletionCallback completion;
    QPixmap pixmap;
    QPointer<JuxSaveDialogWindow> window;
};

void hideParent(SaveContext* context)
{
    QWidget* parent = context->parent.data();
    if (parent && parent->isVisible()) {
        bool listed = false;
        for (const QPointer<QWidget>& w : context->hiddenWindows) {
            listed = listed || w == parent;
        }
        if (!listed) {
            callIfPresent(parent, "onParentWindowTempHideForSaveDialog()");
            context->hiddenWindows.append(parent);
            parent->hide();
            context->parentHidden = true;
        }
    }
    if (!context->hiddenWindows.isEmpty()) {
        QCoreApplication::processEvents();
    }
}

void restoreHidden(SaveContext* context)
{
    for (const QPointer<QWidget>& w : context->hiddenWindows) {
        if (w) {
            w->show();
        }
    }
    if (context->parentHidden && context->parent) {
        callIfPresent(context->parent.data(), "onParentWindowRestoreFromSaveDialog()");
    }
    if (!context->hiddenWindows.isEmpty()) {
        QCoreApplication::processEvents();
    }
}

bool hasTranslucentPixel(const QPixmap& pixmap)
{
    return JuxSaveDialogWindow::hasTranslucentPixels(pixmap.toImage());
}

// False when the user declined the transparency warning.
bool confirmTransparency(const QPixmap& pixmap, const QString& suffix)
{
    if (dontWarnAlpha()) {
        return true;
    }
    const bool jpg = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
    if ((!jpg && suffix != QLatin1String("bmp")) || !hasTranslucentPixel(pixmap)) {
        return true;
    }
    const QString format = jpg ? QStringLiteral("JPG") : QStringLiteral("BMP");
    QPointer<JuxMsgBox> box = new JuxMsgBox(nullptr);
    box->setTitle(QApplication::translate("PixmapUtils", "Transparent Channel Warning"));
    box->setMessage(
        QApplication::translate(
            "PixmapUtils",
            "The transparent parts of the image (such as shadows, rounded corners, etc.) are not "
            "supported in %1 format. It is recommended to save in PNG or WebP format. Do you want to "
            "continue saving in %1 format?")
            .arg(format));
    box->setNotAskAgainVisible(true);
    box->setButton(JuxMsgBox::ButtonConfirm, QApplication::translate("PixmapUtils", "Continue"),
                   JuxMsgBox::ButtonColorMain);
    box->setButton(JuxMsgBox::ButtonCancel, QApplication::translate("PixmapUtils", "Cancel"),
                   JuxMsgBox::ButtonColorNone);
    const int result = box->exec();
    if (!box) {
        return false;
    }
    if (box->isNotAskAgain()) {
        dontWarnAlpha() = true;
        const QString key = QStringLiteral("pinWindow.dontShowAlphaWarningWhenSavingJpgBmp");
        if (ConfStorage::instance()->contains(key)) {
            ConfStorage::instance()->set<bool>(key, true);
        }
    }
    box->deleteLater();
    return result == JuxMsgBox::ButtonConfirm;
}

void onSaved(const std::shared_ptr<SaveContext>& context, const QString& path)
{
    if (path.isEmpty()) {
        return;
    }
    context->saved = true;
    PlayShutterSound(4);
    const QFileInfo info(path);
    SyncManualSaveImageExtensionToConfig(info.suffix().toLower());
    LocalStorage.set(QStringLiteral("SaveInfoPath"), info.absolutePath());
    CopySavedFileAsAsked(path);
    if (context->completion) {
        context->completion(true, path);
    }
}

void setClassicStyle()
{
    ConfStorage* store = ConfStorage::instance();
    if (store && store->contains(QLatin1String(kSaveDialogStyle))) {
        store->set<int>(QLatin1String(kSaveDialogStyle), 0);
        store->saveToLocalConfFile();
        return;
    }
    qWarning() << "[setClassicStyle] SaveDialogStyle config item not found";
}

void onSwitch(const std::shared_ptr<SaveContext>& context, const QString& currentSavePath)
{
    context->switched = true;
    if (!currentSavePath.isEmpty()) {
        LocalStorage.set(QLatin1String(kLastSavePath), currentSavePath);
        LocalStorage.set(QStringLiteral("SaveInfoPath"), currentSavePath);
    }
    setClassicStyle();
    if (JuxSaveDialogWindow* window = context->window.data()) {
        window->hide();
        window->close();
    }
    // After the window's own handler and close have finished.
    QTimer::singleShot(0, qApp, [context] {
        const QString path =
            SaveImageWithClassicDialog(context->saver, context->pixmap, context->resolver, nullptr);
        restoreHidden(context.get());
        if (!path.isEmpty()) {
            onSaved(context, path);
        } else if (context->completion) {
            context->completion(false, QString());
        }
    });
}

void onClosed(const std::shared_ptr<SaveContext>& context)
{
    if (context->switched) {
        return;
    }
    restoreHidden(context.get());
    if (!context->saved && context->completion) {
        context->completion(false, QString());
    }
}

} // namespace SaveDialogEntryDetail

void CopySavedFileAsAsked(const QString& path)
{
    const int actions = ReadIntSetting(QStringLiteral("Save.AfterSaveActions"), 0);
    if (actions == 0 || path.isEmpty()) {
        return;
    }
    auto* mime = new QMimeData();
    if (actions & 1) {
        mime->setUrls({QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())});
    }
    if (actions & 2) {
        mime->setText(QDir::toNativeSeparators(path));
    }
    QApplication::clipboard()->setMimeData(mime);
}

QString SaveImageWithDialog(const ImageSaver& saver, const QPixmap& pixmap,
                            const FormattedPathResolver& resolver, QWidget* parent,
                            const SaveCompletionCallback& completion, bool onlyCopy)
{
    if (ReadIntSetting(QLatin1String(SaveDialogEntryDetail::kSaveDialogStyle), 1) != 0) {
        return SaveImageWithModernDialog(saver, pixmap, resolver, parent, completion, onlyCopy);
    }
    return SaveImageWithClassicDialog(saver, pixmap, resolver, parent);
}

QString SaveFilterForSuffix(const QString& suffix)
{
    const QString s = suffix.toLower();
    if (s == QLatin1String("png")) {
        return QStringLiteral("Portable Network Graphics (*.png)");
    }
    if (s == QLatin1String("jpg") || s == QLatin1String("jpeg")) {
        return QStringLiteral("Joint Photographic Experts Group (*.jpg *.jpeg)");
    }
    if (s == QLatin1String("bmp")) {
        return QStringLiteral("Windows Bitmap (*.bmp)");
    }
    if (s == QLatin1String("webp")) {
        return QStringLiteral("WebP (*.webp)");
    }
    if (s == QLatin1String("avif")) {
        return QStringLiteral("AV1 Image File Format (*.avif)");
    }
    return {};
}

QString SaveImageWithClassicDialog(const ImageSaver& saver, const QPixmap& pixmap,
                                   const FormattedPathResolver& resolver, QWidget* parent)
{
    using namespace SaveDialogEntryDetail;
    QString suffix;
    const QString start = DefaultSaveDialogPath(&suffix, QString(), resolver);
    SaveContext flow;
    flow.parent = parent;
    hideParent(&flow);
    const QStringList filters = {
        SaveFilterForSuffix(QStringLiteral("png")), SaveFilterForSuffix(QStringLiteral("jpg")),
        SaveFilterForSuffix(QStringLiteral("bmp")), SaveFilterForSuffix(QStringLiteral("webp")),
        SaveFilterForSuffix(QStringLiteral("avif"))};
    // The name's suffix picks among the formats offered; any other name gets the chosen one's. The
    // file that will be written is replaced only when the user agrees.
    const SaveFileChoice chosen = GetSaveFileWithFormatByDialog(
        flow.parent.data(), QApplication::translate("PixmapUtils", "Save Image"), start, filters,
        qMax(0, int(filters.indexOf(SaveFilterForSuffix(QFileInfo(start).suffix())))), {}, false,
        [](const QString& path) { return JuxSaveDialogWindow::ConfirmOverwriteExistingFile(nullptr, path); });
    restoreHidden(&flow);
    const QString path = chosen.path;
    if (path.isEmpty()) {
        return {};
    }
    suffix = SaveFileFormats::typedSuffix(path).toLower();
    if (!confirmTransparency(pixmap, suffix)) {
        return {};
    }
    QString copy = path;
    if (!saver || !saver(copy)) {
        return {};
    }
    SyncManualSaveImageExtensionToConfig(suffix);
    LocalStorage.set(QStringLiteral("SaveInfoPath"), QFileInfo(path).absolutePath());
    return path;
}

QList<QPair<QString, QString>> StoredSavePathTags()
{
    QList<QPair<QString, QString>> tags;
    const QStringList stored =
        LocalStorage.get(QLatin1String(SaveDialogEntryDetail::kPathTags), QStringList()).toStringList();
    if (stored.isEmpty()) {
        const QString folder = DefaultSaveFolder();
        const bool desktop = folder == QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        tags.append({desktop ? QApplication::translate("PixmapUtils", "Desktop")
                             : QApplication::translate("PixmapUtils", "Pictures"),
                     folder});
        return tags;
    }
    return ParseSavePathTags(stored);
}

void StoreSavePathTags(JuxSaveDialogWindow* window)
{
    if (!window) {
        return;
    }
    LocalStorage.set(QLatin1String(SaveDialogEntryDetail::kPathTags), FormatSavePathTags(window->pathTags()));
}

QString SaveImageWithModernDialog(const ImageSaver& saver, const QPixmap& pixmap,
                                  const FormattedPathResolver& resolver, QWidget* parent,
                                  const SaveCompletionCallback& completion, bool onlyCopy)
{
    using namespace SaveDialogEntryDetail;
    auto context = std::make_shared<SaveContext>();
    context->parent = parent;
    context->saver = saver;
    context->resolver = resolver;
    context->completion = completion;
    context->pixmap = pixmap;
    hideParent(context.get());
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(pixmap.devicePixelRatio());
    QString name = ReadStringSetting(QStringLiteral("Save.ManualSave"), QString());
    if (resolver) {
        QString error;
        name = BuildSaveFileName(QString(), &error, resolver);
    }
    auto* window = new JuxSaveDialogWindow(image, nullptr, name,
                                           ReadIntSetting(QStringLiteral("Save.SaveQuality"), 100));
    window->outputExif = ReadBoolSetting(QStringLiteral("Save.WriteExif"), false);
    window->setOnlyCopy(onlyCopy);
    window->setAttribute(Qt::WA_DeleteOnClose);
    context->window = window;
    window->setSavePath(
        ExistingSaveFolder(LocalStorage.get(QLatin1String(kLastSavePath), QString()).toString()));
    for (const auto& tag : StoredSavePathTags()) {
        window->addPathTag(tag.first, tag.second);
    }
    QObject::connect(window, &JuxSaveDialogWindow::pathTagsChanged, window,
                     [window] { StoreSavePathTags(window); });
    QObject::connect(window, &JuxSaveDialogWindow::fileSaved, window,
                     [context](const QString& path) { onSaved(context, path); });
    QObject::connect(window, &JuxSaveDialogWindow::sigSaveQualityConfirmed, window, [](int quality) {
        if (ConfStorage::instance()->contains(QStringLiteral("Save.SaveQuality"))) {
            ConfStorage::instance()->set<int>(QStringLiteral("Save.SaveQuality"), quality);
        }
    });
    QObject::connect(window, &JuxSaveDialogWindow::sigSwitchToClassicRequested, window,
                     [context](const QString& path) { onSwitch(context, path); });
    QObject::connect(window, &QObject::destroyed, qApp, [context] { onClosed(context); });
    window->show();
    return {};
}

ImageSaver MakeImmediateImageSaver(const QPixmap& pixmap)
{
    return [pixmap](QString& path) {
        QString error;
        QImage image = pixmap.toImage();
        if (SaveQImage(image, path, ReadIntSetting(QStringLiteral("Save.SaveQuality"), 100),
                       ReadBoolSetting(QStringLiteral("Save.WriteExif"), false), &error)) {
            qInfo().noquote() << "[MakeImmediateImageSaver] Image saved:" << describePathForLog(path);
            return true;
        }
        qWarning().noquote() << "[MakeImmediateImageSaver] Save failed:" << describePathForLog(path);
        JuxMsgBox box(nullptr);
        box.setTitle(JuxSaveDialogWindow::tr("Save Failed"));
        box.setRichMessage(JuxSaveDialogWindow::saveFailedMessage(path, error));
        box.setButton(JuxMsgBox::ButtonConfirm, JuxSaveDialogWindow::tr("OK"), JuxMsgBox::ButtonColorMain);
        box.exec();
        return false;
    };
}
