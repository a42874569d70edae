#include "JuxAuthToken.h"

#include <QJsonValue>
#include <QVariant>

#include <cmath>

namespace JuxAuth {

namespace {

// An ISO 8601 date-time with milliseconds and a zone is about 30 characters; anything far longer
// is no expiry.
constexpr int kMaxExpiryTextLength = 64;
// JSON numbers are doubles, exact up to 2^53 ms (some 285 000 years from now); a later expiry is
// written as that, so it reads back as the far future rather than as a rounded or lost value.
constexpr qint64 kMaxJsonExpiry = qint64(1) << 53;

// A JSON number as a 64-bit integer; non-numbers, non-finite and out-of-range values give 0.
qint64 jsonInteger(const QJsonValue& value)
{
    if (!value.isDouble()) {
        return 0;
    }
    const QVariant variant = value.toVariant();
    if (variant.userType() == QMetaType::LongLong) {
        return variant.toLongLong();
    }
    const double number = value.toDouble();
    // 2^63 as a double; anything from there on (or NaN) has no 64-bit form.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(number) || number >= kLimit || number < -kLimit) {
        return 0;
    }
    return static_cast<qint64>(number);
}

} // namespace

Token::Token(const QString& value, qint64 expiresAt) : m_value(value), m_expiresAt(expiresAt) {}

QDateTime Token::expiresAtDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(m_expiresAt);
}

void Token::clear()
{
    m_value.clear();
    m_expiresAt = 0;
}

bool Token::isValid() const
{
    return !m_value.isEmpty() && m_expiresAt > 0;
}

bool Token::isExpired(qint64 marginSeconds) const
{
    return isExpiredAt(marginSeconds, QDateTime::currentMSecsSinceEpoch());
}

bool Token::isExpiredAt(qint64 marginSeconds, qint64 nowMsecs) const
{
    if (m_expiresAt < 1 || m_value.isEmpty()) {
        return true;
    }
    if (nowMsecs >= m_expiresAt) {
        return true;
    }
    if (marginSeconds >= 1) {
        qint64 marginMsecs = 0;
        // A margin beyond every expiry makes every token expired.
        if (__builtin_mul_overflow(marginSeconds, qint64(1000), &marginMsecs)) {
            return true;
        }
        return nowMsecs >= m_expiresAt - marginMsecs;
    }
    return false;
}

QJsonObject Token::toJson() const
{
    return QJsonObject{{QStringLiteral("value"), m_value},
                       {QStringLiteral("expiresAt"), qBound(-kMaxJsonExpiry, m_expiresAt, kMaxJsonExpiry)}};
}

Token Token::fromJson(const QJsonObject& object)
{
    const QJsonValue value = object.value(QStringLiteral("value"));
    return Token(value.isString() ? value.toString() : QString(),
                 jsonInteger(object.value(QStringLiteral("expiresAt"))));
}

Token Token::fromValue(const QString& value, const QString& expiresAtText)
{
    if (expiresAtText.size() > kMaxExpiryTextLength) {
        return Token(value, 0);
    }
    const QDateTime expiry = QDateTime::fromString(expiresAtText, Qt::ISODateWithMs);
    return Token(value, expiry.isValid() ? expiry.toMSecsSinceEpoch() : 0);
}

} // namespace JuxAuth
