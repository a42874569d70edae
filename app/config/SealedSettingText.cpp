#include "config/SealedSettingText.h"

#include "configuration/ConfStorage.h"
#include "utils/JuxEncryption.h"

#include <QDebug>

#include <exception>

namespace {
const QString kPrefix = QStringLiteral("sealed:");
}

QString SealedSettingText::seal(const QString& clearText)
{
    return clearText.isEmpty() ? QString() : kPrefix + LocalEncrypt(clearText);
}

bool SealedSettingText::isSealed(const QString& stored)
{
    return stored.startsWith(kPrefix);
}

QString SealedSettingText::open(const QString& stored)
{
    if (!isSealed(stored)) {
        return stored;
    }
    try {
        return LocalDecrypt(stored.mid(kPrefix.size()));
    } catch (const std::exception&) {
        qWarning().noquote() << "[SealedSettingText::open] sealed value can't be opened";
        return QString();
    }
}

QString SealedSettingText::read(const QString& key)
{
    return open(ConfStorage::instance()->get<QString>(key));
}

void SealedSettingText::write(const QString& key, const QString& clearText)
{
    ConfStorage::instance()->set(key, seal(clearText));
}

void SealedSettingText::install(const QString& key)
{
    ConfStorage::instance()->setConfChangedCallback(key, [](const QString& changedKey, const ConfValue* value) {
        const QString text = value ? value->get<QString>() : QString();
        if (!text.isEmpty() && !isSealed(text)) {
            ConfStorage::instance()->set(changedKey, seal(text));
        }
    });
}
