#include "auth/storage/SecureStorageTypes.h"

#include <cstring>

namespace JuxAuth {

const QStringList& SessionKeyNames()
{
    static const QStringList names{QStringLiteral("juxAccessToken"),         QStringLiteral("juxAccessTokenExpiresAt"),
                                   QStringLiteral("juxRefreshToken"),        QStringLiteral("juxRefreshTokenExpiresAt"),
                                   QStringLiteral("juxUserInfo"),            QStringLiteral("juxUserAttributes")};
    return names;
}

bool ValidSettingsEntry(const QString& key, const QString& value)
{
    return !key.isEmpty() && key.size() <= kMaxSettingsKeyLength && value.size() <= kMaxSettingsValueLength;
}

bool ValidateSettings(const SettingsMap& settings)
{
    if (settings.size() > kMaxSettingsEntries) {
        return false;
    }
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        if (!ValidSettingsEntry(it.key(), it.value())) {
            return false;
        }
    }
    return true;
}

void WipeBytes(QByteArray& bytes)
{
    if (!bytes.isEmpty() && !bytes.isDetached()) {
        // Shared data belongs to another copy too; that owner wipes it.
        bytes.clear();
        return;
    }
    if (!bytes.isEmpty()) {
        explicit_bzero(bytes.data(), size_t(bytes.size()));
    }
    bytes.clear();
}

void WipeText(QString& text)
{
    if (!text.isEmpty() && text.isDetached()) {
        explicit_bzero(text.data(), size_t(text.size()) * sizeof(QChar));
    }
    text.clear();
}

} // namespace JuxAuth
