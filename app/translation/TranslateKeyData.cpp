#include "translation/TranslateKeyData.h"

#include "utils/JuxEncryption.h"

#include <QStringList>

#include <exception>

namespace TranslateKeyDataImpl {

const QChar kSeparator = QLatin1Char('|');

// The opened text, or nothing when the part was not sealed under this machine's key.
bool openPart(const QString& part, QString* out)
{
    if (part.isEmpty()) {
        out->clear();
        return true;
    }
    try {
        const QString opened = LocalDecrypt(part);
        // A wrong key or damaged text gives an empty result (bad padding).
        if (opened.isEmpty()) {
            out->clear();
            return false;
        }
        *out = opened;
        return true;
    } catch (const std::exception&) {
        out->clear();
        return false;
    }
}

} // namespace TranslateKeyDataImpl

TranslateKeyData parseTranslateKey(const QString& stored)
{
    TranslateKeyData data;
    const QStringList parts = stored.split(TranslateKeyDataImpl::kSeparator, Qt::KeepEmptyParts);
    if (parts.size() != 4) {
        return data;
    }
    TranslateKeyDataImpl::openPart(parts.at(0), &data.service);
    TranslateKeyDataImpl::openPart(parts.at(1), &data.appId);
    TranslateKeyDataImpl::openPart(parts.at(2), &data.secretKey);
    bool ok = false;
    const qint64 flags = parts.at(3).toLongLong(&ok);
    data.flags = ok ? flags : 0;
    return data;
}

QString formatTranslateKey(const TranslateKeyData& data)
{
    return LocalEncrypt(data.service) + TranslateKeyDataImpl::kSeparator + LocalEncrypt(data.appId) +
           TranslateKeyDataImpl::kSeparator + LocalEncrypt(data.secretKey) + TranslateKeyDataImpl::kSeparator +
           QString::number(data.flags);
}

bool isStoredTranslateKeyForm(const QString& stored)
{
    const QStringList parts = stored.split(TranslateKeyDataImpl::kSeparator, Qt::KeepEmptyParts);
    if (parts.size() != 4) {
        return false;
    }
    QString opened;
    for (int i = 0; i < 3; ++i) {
        if (!TranslateKeyDataImpl::openPart(parts.at(i), &opened)) {
            return false;
        }
    }
    return true;
}
