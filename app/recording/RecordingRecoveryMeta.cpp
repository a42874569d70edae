#include "RecordingRecoveryMeta.h"

#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace RecordingRecoveryManager {

MetaStatus parsePlaybackParams(const QByteArray& json, PlaybackParams& params, QString* reason)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *reason =
            error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object");
        return MetaStatus::NotJson;
    }
    const QJsonObject meta = document.object();
    const QJsonObject area = meta.value(QStringLiteral("recordArea")).toObject();
    params.area =
        QRect(area.value(QStringLiteral("x")).toInt(), area.value(QStringLiteral("y")).toInt(),
              area.value(QStringLiteral("width")).toInt(), area.value(QStringLiteral("height")).toInt());
    if (params.area.width() <= 0 || params.area.height() <= 0) {
        return MetaStatus::InvalidArea;
    }
    const QJsonObject tracks = meta.value(QStringLiteral("tracks")).toObject();
    params.trackFlags = 0;
    if (tracks.value(QStringLiteral("mouseTrack")).toBool()) {
        params.trackFlags |= 2;
    }
    if (tracks.value(QStringLiteral("keyboardTrack")).toBool()) {
        params.trackFlags |= 4;
    }
    return MetaStatus::Ok;
}

bool LoadPlaybackParams(const QString& dir, PlaybackParams& params)
{
    QFile file(pathAppend(dir, QStringLiteral("TrackManager.meta")));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[RecordingRecoveryManager::LoadPlaybackParams] Failed to open recording metadata:"
                   << describePathForLog(file.fileName());
        return false;
    }
    // A file that grows while it is read is cut at the bound all the same.
    const QByteArray json = file.read(kMaxMetadataBytes + 1);
    if (json.size() > kMaxMetadataBytes) {
        qWarning() << "[RecordingRecoveryManager::LoadPlaybackParams] Invalid recording metadata: too large";
        return false;
    }
    QString reason;
    switch (parsePlaybackParams(json, params, &reason)) {
    case MetaStatus::Ok:
        return true;
    case MetaStatus::NotJson:
        qWarning() << "[RecordingRecoveryManager::LoadPlaybackParams] Invalid recording metadata:" << reason;
        return false;
    case MetaStatus::InvalidArea:
        qWarning() << "[RecordingRecoveryManager::LoadPlaybackParams] Invalid recording area";
        return false;
    }
    return false;
}

} // namespace RecordingRecoveryManager
