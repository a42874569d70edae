#include "download/DownloadSidecar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// A byte count as JSON gives it (a double): whole, not negative and exactly representable.
qint64 sidecarByteCount(const QJsonValue& value, qint64 fallback)
{
    constexpr double kLargestExact = 9007199254740992.0; // 2^53
    const double d = value.toDouble(-1);
    if (!(d >= 0 && d <= kLargestExact) || std::floor(d) != d) {
        return fallback;
    }
    return static_cast<qint64>(d);
}

} // namespace

QByteArray DownloadSidecar::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("taskName"), taskName);
    object.insert(QStringLiteral("targetPath"), targetPath);
    object.insert(QStringLiteral("expectedMd5"), expectedMd5);
    object.insert(QStringLiteral("urlList"), QJsonArray::fromStringList(urlList));
    object.insert(QStringLiteral("currentUrl"), currentUrl);
    object.insert(QStringLiteral("currentUrlIndex"), currentUrlIndex);
    object.insert(QStringLiteral("downloadedBytes"), downloadedBytes);
    object.insert(QStringLiteral("totalBytes"), totalBytes);
    object.insert(QStringLiteral("updatedAt"), updatedAt);
    object.insert(QStringLiteral("etag"), etag);
    object.insert(QStringLiteral("lastModified"), lastModified);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool DownloadSidecar::fromJson(const QByteArray& json, DownloadSidecar* out)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        return false;
    }
    const QJsonObject object = doc.object();
    DownloadSidecar read;
    read.taskName = object.value(QLatin1String("taskName")).toString();
    read.targetPath = object.value(QLatin1String("targetPath")).toString();
    read.expectedMd5 = object.value(QLatin1String("expectedMd5")).toString();
    for (const QJsonValue& url : object.value(QLatin1String("urlList")).toArray()) {
        read.urlList.append(url.toString());
    }
    read.currentUrl = object.value(QLatin1String("currentUrl")).toString();
    const int index = object.value(QLatin1String("currentUrlIndex")).toInt(-1);
    read.currentUrlIndex = index >= 0 && index < read.urlList.size() ? index : -1;
    read.downloadedBytes = sidecarByteCount(object.value(QLatin1String("downloadedBytes")), 0);
    read.totalBytes = sidecarByteCount(object.value(QLatin1String("totalBytes")), -1);
    read.updatedAt = object.value(QLatin1String("updatedAt")).toString();
    read.etag = object.value(QLatin1String("etag")).toString();
    read.lastModified = object.value(QLatin1String("lastModified")).toString();
    *out = read;
    return true;
}

bool DownloadSidecar::operator==(const DownloadSidecar& other) const
{
    return taskName == other.taskName && targetPath == other.targetPath && expectedMd5 == other.expectedMd5 &&
           urlList == other.urlList && currentUrl == other.currentUrl &&
           currentUrlIndex == other.currentUrlIndex && downloadedBytes == other.downloadedBytes &&
           totalBytes == other.totalBytes && updatedAt == other.updatedAt && etag == other.etag &&
           lastModified == other.lastModified;
}
