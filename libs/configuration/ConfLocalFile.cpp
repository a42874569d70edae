#include "configuration/ConfLocalFile.h"

#include "platform/files/KeptAside.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

ConfLocalFile::ReadStatus ConfLocalFile::read(const QString& path, QJsonObject* conf, QString* keptAs)
{
    QFile file(path);
    if (!file.exists()) {
        return ReadStatus::Missing;
    }
    QString reason;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("cannot be opened: ") + file.errorString();
    } else {
        const QByteArray data = file.readAll();
        file.close();
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
        if (error.error != QJsonParseError::NoError) {
            reason = QStringLiteral("does not parse: %1 at offset %2 of %3 bytes")
                         .arg(error.errorString())
                         .arg(error.offset)
                         .arg(data.size());
        } else if (!doc.isObject()) {
            reason = QStringLiteral("is not a JSON object");
        } else {
            *conf = doc.object();
            return ReadStatus::Loaded;
        }
    }

    const QString kept = keepAside(path);
    if (keptAs) {
        *keptAs = kept;
    }
    if (kept.isEmpty()) {
        qCritical().noquote() << "[ConfLocalFile::read] the configuration file" << reason
                              << "- it could not be kept aside; defaults are used"
                              << describePathForLog(path);
    } else {
        qCritical().noquote() << "[ConfLocalFile::read] the configuration file" << reason << "- kept as"
                              << describePathForLog(kept) << "and defaults are used";
    }
    return ReadStatus::Unusable;
}

QString ConfLocalFile::keepAside(const QString& path)
{
    return velmo::platform::KeptAside::keep(path);
}
