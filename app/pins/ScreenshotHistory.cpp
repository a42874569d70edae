#include "pins/ScreenshotHistory.h"

#include "platform/files/SafeFile.h"
#include "saving/SettingRead.h"
#include "utils/BoundedVariantReader.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
const QString kSuffix = QStringLiteral(".his");

bool resolveIndex(int index, int count, int* resolved)
{
    if (index >= 0 && index < count) {
        *resolved = index;
        return true;
    }
    if (index < 0 && index >= -count) {
        *resolved = index + count;
        return true;
    }
    return false;
}
} // namespace

ScreenshotHistory& ScreenshotHistory::instance()
{
    static ScreenshotHistory history;
    return history;
}

ScreenshotHistory::ScreenshotHistory()
{
    QDir dir(folderPath());
    QFileInfoList files = dir.entryInfoList(QDir::Files);
    // Oldest first; the names (milliseconds) order files written within one clock tick.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        if (ta != tb) {
            return ta < tb;
        }
        return a.fileName() < b.fileName();
    });
    for (const QFileInfo& file : files) {
        if (file.fileName().endsWith(kSuffix, Qt::CaseSensitive)) {
            mFileNames.append(file.fileName());
        }
    }
}

QString ScreenshotHistory::folderPath()
{
    const QString path = genHistoryFileName(QStringLiteral("_ScreenshotRecord"));
    QDir().mkpath(path);
    return path;
}

int ScreenshotHistory::maxCount()
{
    return ReadIntSetting(QString::fromLatin1(kMaxCountKey), kDefaultMaxCount);
}

QString ScreenshotHistory::pathOf(const QString& name) const
{
    const QString folder = folderPath();
    return name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
}

QString ScreenshotHistory::newFileName() const
{
    // Two entries within one millisecond must not share (and overwrite) one file.
    qint64 ms = QDateTime::currentMSecsSinceEpoch();
    QString name = QString::number(ms) + kSuffix;
    while (mFileNames.contains(name) || QFileInfo::exists(pathOf(name))) {
        name = QString::number(++ms) + kSuffix;
    }
    return name;
}

QVariantMap ScreenshotHistory::load(int index) const
{
    int resolved = 0;
    if (!resolveIndex(index, count(), &resolved) || maxCount() == 0) {
        return QVariantMap();
    }
    QFile file(pathOf(mFileNames.at(resolved)));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[ScreenshotHistory::load] cannot open"
                             << describePathForLog(file.fileName());
        return QVariantMap();
    }
    // Entries are files on disk: a damaged one must not make the reader loop or reserve gigabytes.
    QVariantMap entry;
    if (!BoundedVariantReader::readVariantMap(file.readAll(), &entry)) {
        qWarning().noquote() << "[ScreenshotHistory::load] unreadable entry"
                             << describePathForLog(file.fileName());
        return QVariantMap();
    }
    return entry;
}

bool ScreenshotHistory::write(const QString& name, const QVariantMap& entry) const
{
    velmo::platform::SafeFile file(pathOf(name));
    bool written = false;
    if (file.open(QIODevice::WriteOnly)) {
        QDataStream out(&file);
        out << entry;
        written = out.status() == QDataStream::Ok && file.commit();
    }
    if (!written) {
        qWarning().noquote() << "[ScreenshotHistory::write] cannot write"
                             << describePathForLog(file.fileName()) << file.errorString();
    }
    return written;
}

bool ScreenshotHistory::replaceNewest(const QString& name, const QVariantMap& entry)
{
    if (name.isEmpty() || name != newestName()) {
        return false;
    }
    return write(name, entry);
}

bool ScreenshotHistory::add(const QVariantMap& entry)
{
    const QString name = newFileName();
    const bool written = write(name, entry);
    mFileNames.append(name);

    const int limit = qMax(0, maxCount());
    while (mFileNames.size() > limit) {
        QFile::remove(pathOf(mFileNames.takeFirst()));
    }
    return written;
}

void ScreenshotHistory::clear()
{
    QDir(folderPath()).removeRecursively();
    mFileNames.clear();
}
