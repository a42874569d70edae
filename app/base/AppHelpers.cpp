#include "base/AppHelpers.h"

#include "configuration/ConfStorage.h"
#include "notification/JuxNotification.h"
#include "platform/files/SafeFile.h"
#include "platform/media/MediaPlayback.h"
#include "utils/FileUtils.h"
#include "utils/JuxMetaDataClass.h"
#include "utils/LogSafe.h"

#include <QBrush>
#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <private/qzipwriter_p.h>

namespace {

const QString kSoundTimingKey = QStringLiteral("Screenshot.ScreenShotSoundTiming");

std::function<void()>& shutterTestPlayer()
{
    static std::function<void()> player;
    return player;
}

void playShutterNow()
{
    if (shutterTestPlayer()) {
        shutterTestPlayer()();
        return;
    }
    MediaPlayback::playEffect(QUrl(QStringLiteral("qrc:/sound/Screenshot")));
}

} // namespace

void ShowAppNotification(const QString& title, const QString& text, int, const QString& actionText,
                         std::function<void()> action)
{
    JuxNotificationParams params;
    params.title = title;
    params.text = text;
    params.mainButtonText = actionText;
    params.onMainButtonClicked = std::move(action);
    JuxNotificationShow(std::move(params));
}

void OpenUrlFromText(const QString& text)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (!QDesktopServices::openUrl(url)) {
        qInfo().noquote() << "[OpenUrlFromText] No handler opened" << describeUrlForLog(url);
    }
}

void OpenQuickStartDoc()
{
    const QString domain = JuxMetaDataClass::instance()->websiteDomain();
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("https://") + domain + QStringLiteral("/docs/start/quick-start")));
}

void PlayShutterSound(int moment)
{
    ConfStorage* store = ConfStorage::instance();
    const int timing = store->contains(kSoundTimingKey) ? store->get<int>(kSoundTimingKey) : 0;
    if ((timing & moment) == 0) {
        return;
    }
    QTimer::singleShot(0, qApp, &playShutterNow);
}

void SetShutterSoundPlayerForTest(std::function<void()> player)
{
    shutterTestPlayer() = std::move(player);
}

const QBrush& TransparentTileBrush()
{
    static const QBrush brush(QPixmap(QStringLiteral(":/brush/transtiled")));
    return brush;
}

bool ZipFiles(const QString& archivePath, const QStringList& filePaths, QStringList* skipped,
              QString* failure)
{
    // Packed in memory: the zip writer closes its device, which would drop an uncommitted file.
    QBuffer package;
    package.open(QIODevice::WriteOnly);
    bool ok = true;
    {
        QZipWriter writer(&package);
        for (const QString& path : filePaths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                if (skipped) {
                    skipped->append(path);
                }
                continue;
            }
            const QByteArray content = file.readAll();
            file.close();
            writer.addFile(QFileInfo(path).fileName(), content);
        }
        writer.close();
        ok = writer.status() == QZipWriter::NoError;
    }
    velmo::platform::WriteFailure written;
    ok = ok && velmo::platform::SafeFile::writeAll(archivePath, package.data(), &written);
    if (!ok) {
        qWarning().noquote() << "[ZipFiles] Writing failed:" << describePathForLog(archivePath)
                             << written.detail;
        if (failure && written.error != QFileDevice::NoError) {
            *failure = SaveFailureText(written, archivePath);
        }
    }
    return ok;
}
