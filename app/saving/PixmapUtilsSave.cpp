// The saving functions of PixmapUtils: paths, atomic writes, background jobs and their reports.
#include "saving/PixmapUtils.h"

#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "configuration/ZuvConfManage.h"
#include "saving/ClipboardUtils.h"
#include "base/ThreadWorker.h"
#include "base/seams/NotificationSeam.h"
#include "notification/JuxMsgBox.h"
#include "platform/files/SafeFile.h"
#include "saving/AutoSaveNameMatcher.h"
#include "saving/SavePathReservations.h"
#include "saving/SettingRead.h"
#include "systemutils/ShellIntegration.h"
#include "utils/FileUtils.h"
#include "utils/ImageOutputExif.h"
#include "utils/JuxLocalStorage.h"
#include "utils/LogSafe.h"
#include "utils/QFPng.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMetaObject>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

const char* const kDefaultSaveNameTemplate = "Velmo_$yyyy-MM-dd_HH-mm-ss$.png";

namespace PixmapUtilsSave {

constexpr int kUnspecifiedError = QFileDevice::UnspecifiedError;

// The texts' context, where lupdate can see it.
struct SaveTexts
{
    Q_DECLARE_TR_FUNCTIONS(PixmapUtils)
};

// What a background save needs, copied when it is posted.
struct SaveJob
{
    QImage image;
    QString path;
    int quality = 100;
    bool writeExif = false;
    bool reserved = false;
};

// The job with "Save.SaveQuality" and "Save.WriteExif" as they are now.
SaveJob makeSaveJob(const QImage& image, const QString& path, bool reserved)
{
    SaveJob job;
    job.image = image;
    job.path = path;
    job.quality = ReadIntSetting(QStringLiteral("Save.SaveQuality"), 100);
    job.writeExif = ReadBoolSetting(QStringLiteral("Save.WriteExif"), false);
    job.reserved = reserved;
    return job;
}

bool failSave(const QImage& image, const QString& path, int code, const QString& reason, QString* error)
{
    if (error) {
        *error = reason;
    }
    qWarning().noquote() << "[failSave] Failed to save image"
                         << "path:" << describePathForLog(path) << "size:" << image.size()
                         << "format:" << image.format() << "error:" << code
                         << "reason:" << describeTextForLog(reason);
    return false;
}

// The reason alone: the messages name the file beside it.
QString fileError(const velmo::platform::SafeFile& file)
{
    return GetSaveFileErrorMessage(file.error(), file.errorString());
}

// Runs on the GUI thread: now when already there, else queued to the application object.
void onGuiThread(std::function<void()> call)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    if (QThread::currentThread() == app->thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

// Posts the task to the pool; once the pool has shut down (a shot taken while quitting) the
// task runs here and now instead of being dropped.
void runInBackground(std::function<void()> task)
{
    if (ThreadWorker::isShutDown()) {
        qInfo().noquote() << "[runInBackground] Pool shut down, running on the calling thread";
        task();
        return;
    }
    ThreadWorker::instance()->run(std::move(task));
}

// Writes the job and reports on the GUI thread; the picked name is free again afterwards.
void runSaveJob(const SaveJob& job, const SaveDoneCallback& done)
{
    QString error;
    const bool saved = SaveQImage(job.image, job.path, job.quality, job.writeExif, &error);
    if (job.reserved) {
        SavePathReservations::release(job.path);
    }
    if (done) {
        const QString path = job.path;
        onGuiThread([done, saved, path, error] { done(saved, path, error); });
    }
}

void postSaveJob(SaveJob job, SaveDoneCallback done)
{
    runInBackground([job = std::move(job), done = std::move(done)] { runSaveJob(job, done); });
}

void showSaveNotice(QWidget* cause, const QString& title, const QString& text,
                    const QString& actionText = QString(), std::function<void()> action = {})
{
    AppNotice notice;
    notice.title = title;
    notice.text = text;
    notice.actionText = actionText;
    notice.action = std::move(action);
    notice.cause = cause;
    NotificationSeam::current().showNotification(notice);
}

// ResolveSavePath; with `reserve` a numbered name stays taken until release(). Its notices
// belong to `cause`.
QString resolvePath(const QString& pathTemplate, FileSaveConflict conflict,
                    const FormattedPathResolver& resolver, QString* error, const QString& title, bool reserve,
                    bool* reserved, QWidget* cause = nullptr)
{
    const QString noticeTitle = title.isEmpty() ? SaveTexts::tr("Save Image") : title;
    QString expansionError;
    QString path = parseFormattedPath(pathTemplate, resolver, &expansionError);
    if (!expansionError.isEmpty() || path.isEmpty()) {
        if (expansionError.isEmpty()) {
            expansionError = SaveTexts::tr("The path is empty.");
        }
        if (error) {
            *error = SaveTexts::tr("The save path is invalid: %1").arg(expansionError);
        }
        showSaveNotice(cause, noticeTitle, SaveTexts::tr("Wrong save path \n %1").arg(expansionError));
        return {};
    }
    const QDir folder = QFileInfo(path).absoluteDir();
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath())) {
        if (error) {
            *error = SaveTexts::tr(
                "The destination folder could not be created. Check that the path is valid and writable.");
        }
        showSaveNotice(
            cause, noticeTitle,
            SaveTexts::tr("Failed create dir \n %1").arg(QDir::toNativeSeparators(folder.absolutePath())));
        return {};
    }
    if (conflict == FileSaveConflict::AddNumericSuffix) {
        path = reserve ? SavePathReservations::reserveFirstFree(path) : SavePathReservations::firstFree(path);
        if (reserved) {
            *reserved = reserve;
        }
    }
    return path;
}

// Old automatic saves: files of the suffix, older than the cutoff, named by the template.
void removeOldAutoSaves(const QString& folder, const QString& suffix, int days, const QString& pathTemplate)
{
    if (days <= 0 || suffix.isEmpty() || !QDir(folder).exists()) {
        return;
    }
    const AutoSaveNameMatcher matcher(pathTemplate);
    const QDateTime cutoff = QDateTime::currentDateTime().addDays(-days);
    QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.%1").arg(suffix.toLower())},
                                                  QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    int removed = 0;
    for (const QFileInfo& file : files) {
        if (file.lastModified() < cutoff && matcher.matches(file.fileName()) &&
            QFile::remove(file.absoluteFilePath())) {
            ++removed;
        }
    }
    if (removed > 0) {
        qInfo().noquote() << "[removeOldAutoSaves] Removed old automatic saves:" << removed;
    }
}

void postCleanup(const QString& savedFilePath, const QString& pathTemplate, bool enabled, int days)
{
    if (!enabled) {
        return;
    }
    const QFileInfo info(savedFilePath);
    const QString folder = info.absolutePath();
    const QString suffix = info.suffix();
    runInBackground(
        [folder, suffix, days, pathTemplate] { removeOldAutoSaves(folder, suffix, days, pathTemplate); });
}

bool& autoSaveFailureBoxOpen()
{
    static bool open = false;
    return open;
}

void showAutoSaveFailureBox(const QString& location, const QString& reason)
{
    const QString dontAskKey = QStringLiteral("AutoSave.FailureDialog.DontAskAgain");
    if (LocalStorage.get(dontAskKey, false).toBool() || autoSaveFailureBoxOpen()) {
        return;
    }
    QString place = QDir::toNativeSeparators(location).toHtmlEscaped();
    place.replace(QLatin1Char('\\'), QStringLiteral("\\<wbr/>"))
        .replace(QLatin1Char('/'), QStringLiteral("/<wbr/>"));
    const QString why =
        (reason.trimmed().isEmpty() ? SaveTexts::tr("The file could not be saved for an unknown reason. "
                                                    "Please try a different save location and try "
                                                    "again.")
                                    : reason)
            .toHtmlEscaped();
    JuxMsgBox box(nullptr);
    box.setTitle(SaveTexts::tr("Auto Save Failed"));
    box.setRichMessage(
        QStringLiteral("<b>%1</b><br/><br/>%2<br/><span style=\"color:#8C8C8C;\">%3</span><br/><br/>%4"
                       "<br/><span style=\"color:#8C8C8C;\">%5</span>")
            .arg(SaveTexts::tr("Automatic save failed."), SaveTexts::tr("Location:"), place,
                 SaveTexts::tr("Reason:"), why));
    box.setButton(JuxMsgBox::ButtonConfirm, SaveTexts::tr("OK"), JuxMsgBox::ButtonColorMain);
    box.setNotAskAgainVisible(true);
    box.setNotAskAgainText(SaveTexts::tr("Don't ask again"));
    autoSaveFailureBoxOpen() = true;
    box.exec();
    autoSaveFailureBoxOpen() = false;
    if (box.isNotAskAgain()) {
        LocalStorage.set(dontAskKey, true);
        LocalStorage.save();
    }
}

std::function<void()> successAction(int action, const QString& path, QString* text)
{
    if (action == 1) {
        *text = SaveTexts::tr("Copy file");
        return [path] { ClipboardUtils::ClipSetFile(path); };
    }
    if (action == 2) {
        *text = SaveTexts::tr("Copy path");
        return [path] { ClipboardUtils::ClipSetText(path); };
    }
    *text = SaveTexts::tr("Locating file");
    return [path] { RevealInExplorerView(path); };
}

void notifySaveOutcome(bool saved, bool notifySuccess, const QString& path, const QString& reason, int action,
                       QWidget* cause = nullptr, const QString& title = QString())
{
    const QString noticeTitle = title.isEmpty() ? SaveTexts::tr("Save Image") : title;
    if (saved) {
        if (notifySuccess) {
            QString actionText;
            std::function<void()> run = successAction(action, path, &actionText);
            showSaveNotice(cause, noticeTitle,
                           SaveTexts::tr("Saved to\n%1").arg(QDir::toNativeSeparators(path)),
                           actionText, std::move(run));
        }
        return;
    }
    QString text = SaveTexts::tr("Failed to save to\n%1").arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty()) {
        text += QLatin1Char('\n') + reason;
    }
    showSaveNotice(cause, noticeTitle, text);
}

} // namespace PixmapUtilsSave

QString ResolveSavePath(const QString& pathTemplate, FileSaveConflict conflict,
                        const FormattedPathResolver& resolver, QString* error, const QString& title)
{
    return PixmapUtilsSave::resolvePath(pathTemplate, conflict, resolver, error, title, false, nullptr);
}

QString MakeUniqueFilePath(const QString& path)
{
    return SavePathReservations::firstFree(path);
}

bool SaveQImage(const QImage& image, const QString& path, int quality, bool writeExif, QString* error)
{
    if (image.isNull()) {
        return PixmapUtilsSave::failSave(
            image, path, PixmapUtilsSave::kUnspecifiedError,
            PixmapUtilsSave::SaveTexts::tr("The source image is empty and cannot be saved."), error);
    }
    velmo::platform::SafeFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return PixmapUtilsSave::failSave(image, path, file.error(), PixmapUtilsSave::fileError(file), error);
    }
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    if (writeExif && SupportsImageOutputExif(format)) {
        QString encodeError;
        const QByteArray bytes =
            EncodeImageOutput(image, format, quality, true, &encodeError, QDateTime::currentDateTime());
        if (bytes.isEmpty() || file.write(bytes) != bytes.size()) {
            const QString reason = encodeError.isEmpty() ? PixmapUtilsSave::fileError(file) : encodeError;
            file.cancelWriting();
            return PixmapUtilsSave::failSave(image, path, PixmapUtilsSave::kUnspecifiedError, reason, error);
        }
    } else if (format.toLower() == "png") {
        QFPngSaveTo(image, &file);
        if (file.error() != QFileDevice::NoError) {
            const QFileDevice::FileError code = file.error();
            const QString reason = PixmapUtilsSave::fileError(file);
            file.cancelWriting();
            return PixmapUtilsSave::failSave(image, path, code, reason, error);
        }
        if (file.pos() == 0) {
            file.cancelWriting();
            return PixmapUtilsSave::failSave(
                image, path, PixmapUtilsSave::kUnspecifiedError,
                PixmapUtilsSave::SaveTexts::tr(
                    "The image could not be encoded. The image may be too large or the selected image "
                    "format may be unavailable."),
                error);
        }
    } else {
        QImage copy = image;
        QFApplyHiDpiSaveMetadata(copy, image, true);
        QImageWriter writer(&file, format);
        writer.setQuality(quality);
        if (!writer.write(copy)) {
            const QFileDevice::FileError code = file.error();
            const QString reason = code != QFileDevice::NoError
                                       ? PixmapUtilsSave::fileError(file)
                                       : GetSaveFileErrorMessage(code, writer.errorString());
            file.cancelWriting();
            return PixmapUtilsSave::failSave(image, path, code, reason, error);
        }
    }
    if (!file.commit()) {
        return PixmapUtilsSave::failSave(image, path, file.error(), PixmapUtilsSave::fileError(file), error);
    }
    return true;
}

bool SaveImage(QImage image, const QString& path, SaveDoneCallback done)
{
    if (image.isNull() || path.isEmpty()) {
        qWarning().noquote() << "[SaveImage] Nothing to save" << describePathForLog(path);
        return false;
    }
    PixmapUtilsSave::SaveJob job = PixmapUtilsSave::makeSaveJob(image, path, false);
    PixmapUtilsSave::postSaveJob(std::move(job), std::move(done));
    return true;
}

bool SaveImage(QPixmap pixmap, const QString& path, SaveDoneCallback done)
{
    return SaveImage(pixmap.toImage(), path, std::move(done));
}

QString AutoSaveImage(const QImage& image, const QString& pathTemplate, FileSaveConflict conflict,
                      const FormattedPathResolver& resolver)
{
    QString error;
    bool reserved = false;
    const QString path =
        PixmapUtilsSave::resolvePath(pathTemplate, conflict, resolver, &error, QString(), true, &reserved);
    if (path.isEmpty()) {
        ReportAutoSaveFailure(pathTemplate, error);
        return {};
    }
    PixmapUtilsSave::SaveJob job = PixmapUtilsSave::makeSaveJob(image, path, reserved);
    const bool cleanup = ReadBoolSetting(QStringLiteral("Save.AutoSave.autoCleanupEnabled"), false);
    const int days = ReadIntSetting(QStringLiteral("Save.AutoSave.cleanupDays"), 7);
    PixmapUtilsSave::runInBackground([job, pathTemplate, cleanup, days] {
        QString saveError;
        const bool saved = SaveQImage(job.image, job.path, job.quality, job.writeExif, &saveError);
        if (job.reserved) {
            SavePathReservations::release(job.path);
        }
        if (saved) {
            qInfo().noquote() << "[AutoSaveImage] Image saved path:" << describePathForLog(job.path);
            PixmapUtilsSave::postCleanup(job.path, pathTemplate, cleanup, days);
        } else {
            ReportAutoSaveFailure(job.path, saveError);
        }
    });
    return path;
}

QString AutoSaveImage(const QPixmap& pixmap, const QString& pathTemplate, FileSaveConflict conflict,
                      const FormattedPathResolver& resolver)
{
    return AutoSaveImage(pixmap.toImage(), pathTemplate, conflict, resolver);
}

bool AutoSaveShotIfAsked(const QImage& image, int moment, const FormattedPathResolver& resolver, QString* path)
{
    if (image.isNull() || !ReadBoolSetting(QStringLiteral("Save.AutoSave.enable"), false) ||
        !(ReadIntSetting(QStringLiteral("Save.AutoSave.saveTypes"), 127) & moment)) {
        return false;
    }
    const QString pattern = ReadStringSetting(
        QStringLiteral("Save.AutoSave"),
        QDir::homePath() + QStringLiteral("/Pictures/VelmoAutoSave/Velmo_$yyyy-MM-dd_HH-mm-ss$.png"));
    const auto conflict = static_cast<FileSaveConflict>(ReadIntSetting(QStringLiteral("Save.AutoSave.whenConflict"), 1));
    // A failure is told by the saving functions ("Auto Save Failed"), also when the write fails later.
    const QString written = AutoSaveImage(image, pattern, conflict, resolver);
    if (path) {
        *path = written;
    }
    return true;
}

void CleanupOldImageFiles(const QString& savedFilePath, const QString& pathTemplate)
{
    PixmapUtilsSave::postCleanup(savedFilePath, pathTemplate,
                                 ReadBoolSetting(QStringLiteral("Save.AutoSave.autoCleanupEnabled"), false),
                                 ReadIntSetting(QStringLiteral("Save.AutoSave.cleanupDays"), 7));
}

void ReportAutoSaveFailure(const QString& location, const QString& reason)
{
    qWarning().noquote() << "[ReportAutoSaveFailure] Automatic save failed" << describePathForLog(location)
                         << describeTextForLog(reason);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    // Always queued: the box runs modally and must not run inside the caller.
    QMetaObject::invokeMethod(
        app, [location, reason] { PixmapUtilsSave::showAutoSaveFailureBox(location, reason); },
        Qt::QueuedConnection);
}

QString DirectSavePixmap(const ImageSaver& saver, const QString& pathTemplate, FileSaveConflict conflict,
                         bool notify, const FormattedPathResolver& resolver, int action, const QString& title)
{
    QString path = ResolveSavePath(pathTemplate, conflict, resolver, nullptr, title);
    if (path.isEmpty()) {
        return {};
    }
    const bool saved = saver && saver(path);
    PixmapUtilsSave::notifySaveOutcome(saved, notify, path, QString(), action, nullptr, title);
    return saved ? path : QString();
}

QString DirectSavePixmap(const QImage& image, const QString& pathTemplate, FileSaveConflict conflict,
                         bool notify, const FormattedPathResolver& resolver, int action,
                         SaveDoneCallback done, QWidget* noticeOwner)
{
    bool reserved = false;
    const QString path = PixmapUtilsSave::resolvePath(pathTemplate, conflict, resolver, nullptr, QString(), true,
                                                      &reserved, noticeOwner);
    if (path.isEmpty()) {
        return {};
    }
    if (image.isNull()) {
        if (reserved) {
            SavePathReservations::release(path);
        }
        PixmapUtilsSave::notifySaveOutcome(
            false, notify, path,
            PixmapUtilsSave::SaveTexts::tr("The source image is empty and cannot be saved."), action,
            noticeOwner);
        return {};
    }
    PixmapUtilsSave::SaveJob job = PixmapUtilsSave::makeSaveJob(image, path, reserved);
    // The outcome is told once the file is committed, never before; the owner may be gone by then.
    // Only a failure keeps the owner open: a success notice outlives it and belongs to no window.
    QPointer<QWidget> owner(noticeOwner);
    PixmapUtilsSave::postSaveJob(
        std::move(job), [notify, action, done, owner](bool saved, const QString& written, const QString& error) {
            PixmapUtilsSave::notifySaveOutcome(saved, notify, written, error, action, saved ? nullptr : owner);
            if (done) {
                done(saved, written, error);
            }
        });
    return path;
}

QString DirectSavePixmap(const QPixmap& pixmap, const QString& pathTemplate, FileSaveConflict conflict,
                         bool notify, const FormattedPathResolver& resolver, int action,
                         SaveDoneCallback done, QWidget* noticeOwner)
{
    return DirectSavePixmap(pixmap.toImage(), pathTemplate, conflict, notify, resolver, action,
                            std::move(done), noticeOwner);
}

QString ReplaceTemplateExtension(const QString& nameTemplate, const QString& extension)
{
    QString ext = extension.trimmed().toLower();
    if (ext.startsWith(QLatin1Char('.'))) {
        ext.remove(0, 1);
    }
    if (ext == QLatin1String("jpeg")) {
        ext = QStringLiteral("jpg");
    }
    if (ext.isEmpty()) {
        return nameTemplate;
    }
    const QString name =
        nameTemplate.isEmpty() ? QString::fromLatin1(kDefaultSaveNameTemplate) : nameTemplate;
    const int separator = qMax(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > separator + 1) {
        return name.left(dot + 1) + ext;
    }
    return name + QLatin1Char('.') + ext;
}

QString BuildSaveFileName(const QString& extension, QString* error, const FormattedPathResolver& resolver)
{
    const QString manual =
        ReadStringSetting(QStringLiteral("Save.ManualSave"), QString::fromLatin1(kDefaultSaveNameTemplate));
    QString name = parseFormattedPath(manual, resolver, error);
    if (name.isEmpty()) {
        const QString first = error ? *error : QString();
        name = parseFormattedPath(QString::fromLatin1(kDefaultSaveNameTemplate), resolver, error);
        if (error && !first.isEmpty()) {
            *error = first;
        }
    }
    if (!extension.isEmpty()) {
        // The expanded name is no template any more: only its last dot matters.
        name = ReplaceTemplateExtension(name, extension);
    }
    return name;
}

QString DefaultSaveFolder()
{
    for (const auto location : {QStandardPaths::DesktopLocation, QStandardPaths::PicturesLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir().mkpath(pictures)) {
        qInfo() << "[DefaultSaveFolder] Neither a desktop nor a pictures folder: made the pictures "
                   "folder";
        return pictures;
    }
    qWarning() << "[DefaultSaveFolder] No pictures folder could be made; the home folder is used";
    return QDir::homePath();
}

QString ExistingSaveFolder(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : DefaultSaveFolder();
}

QString DefaultSaveDialogPath(QString* suffix, const QString& extension,
                              const FormattedPathResolver& resolver)
{
    QString error;
    const QString name = BuildSaveFileName(extension, &error, resolver);
    if (suffix) {
        *suffix = QFileInfo(name).suffix();
    }
    const QString folder =
        ExistingSaveFolder(LocalStorage.get(QStringLiteral("SaveInfoPath"), QString()).toString());
    return folder + QLatin1Char('/') + name;
}

void SyncManualSaveImageExtensionToConfig(const QString& extension)
{
    const QString ext = extension.trimmed().toLower();
    static const QStringList kImageExtensions = {QStringLiteral("png"),  QStringLiteral("jpg"),
                                                 QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                                 QStringLiteral("webp"), QStringLiteral("avif")};
    if (!kImageExtensions.contains(ext)) {
        return;
    }
    const QString key = QStringLiteral("Save.ManualSave");
    const QString current = ReadStringSetting(key, QString::fromLatin1(kDefaultSaveNameTemplate));
    const QString updated = ReplaceTemplateExtension(current, ext);
    if (updated == current) {
        return;
    }
    ZuvConf::ZuvConfManage* manager = ZuvConf::ZuvConfManage::instance();
    bool found = false;
    for (ZuvConf::ConfItem* item : manager->getConfItemList(QStringLiteral("Save"))) {
        found = found || (item->secondName() == QLatin1String("ManualSave") && item->thirdName().isEmpty());
    }
    if (!found) {
        qWarning().noquote() << "[SyncManualSaveImageExtensionToConfig] ManualSave config item not found";
    }
    ConfStorage* store = ConfStorage::instance();
    if (store->contains(key)) {
        store->set<QString>(key, updated);
    }
    manager->saveToFile();
}

void StoreSaveInfoPath(bool cancelled, QString path)
{
    if (cancelled || path.isEmpty()) {
        return;
    }
    // The dialogs start in a folder: a saved file's path stands for its folder.
    const QFileInfo info(path);
    LocalStorage.set(QStringLiteral("SaveInfoPath"),
                     info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}
