#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace JuxAuth {

// A bearer token (access or refresh) with its expiry in milliseconds since the epoch (UTC);
// an expiry of 0 or less means none.
class JUXAUTH_EXPORT Token
{
public:
    Token() = default;
    Token(const QString& value, qint64 expiresAt);

    QString value() const { return m_value; }
    qint64 expiresAt() const { return m_expiresAt; }
    QDateTime expiresAtDateTime() const;

    void clear();
    bool isValid() const;
    // Expired without a text or an expiry, from the expiry on, and with a margin of a second or
    // more already that many seconds before it.
    bool isExpired(qint64 marginSeconds) const;
    bool isExpiredAt(qint64 marginSeconds, qint64 nowMsecs) const;

    // {"value": text, "expiresAt": milliseconds}
    QJsonObject toJson() const;
    // Members of another type than the form above count as absent: empty text, expiry 0.
    static Token fromJson(const QJsonObject& object);
    // The service's form: the expiry as an ISO 8601 date-time with milliseconds; a text that is
    // none gives the expiry 0.
    static Token fromValue(const QString& value, const QString& expiresAtText);

private:
    QString m_value;
    qint64 m_expiresAt = 0;
};

} // namespace JuxAuth
