// Fuzz target: the account service's replies as the session types read them: tokens in their
// stored JSON form and in the service's form (text and ISO 8601 expiry), and the profile. Every
// member of another type reads as empty; a token read back from what it writes is the same token
// (its expiry bounded to what JSON numbers hold exactly); a profile is valid exactly with a user id.
#include "FuzzSupport.h"

#include "auth/JuxAuthToken.h"
#include "auth/JuxAuthUserInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

constexpr qint64 kExact = qint64(1) << 53;

void checkToken(const QJsonObject& object)
{
    const JuxAuth::Token token = JuxAuth::Token::fromJson(object);
    const QJsonValue value = object.value(QStringLiteral("value"));
    VELMO_FUZZ_CHECK(token.value() == (value.isString() ? value.toString() : QString()));
    if (!object.value(QStringLiteral("expiresAt")).isDouble()) {
        VELMO_FUZZ_CHECK(token.expiresAt() == 0);
    }
    const JuxAuth::Token again = JuxAuth::Token::fromJson(token.toJson());
    VELMO_FUZZ_CHECK(again.value() == token.value());
    VELMO_FUZZ_CHECK(again.expiresAt() == qBound(-kExact, token.expiresAt(), kExact));
    VELMO_FUZZ_CHECK(token.isValid() == (!token.value().isEmpty() && token.expiresAt() > 0));
    if (!token.isValid()) {
        VELMO_FUZZ_CHECK(token.isExpiredAt(0, 0));
    }
}

void checkServiceToken(const QJsonObject& object, const QString& valueName, const QString& expiryName)
{
    const QString text = object.value(valueName).toString();
    const QString expiry = object.value(expiryName).toString();
    const JuxAuth::Token token = JuxAuth::Token::fromValue(text, expiry);
    VELMO_FUZZ_CHECK(token.value() == text);
    if (expiry.isEmpty()) {
        VELMO_FUZZ_CHECK(token.expiresAt() == 0);
    }
    for (qint64 margin : {qint64(-1), qint64(0), qint64(600), std::numeric_limits<qint64>::max()}) {
        if (token.isExpiredAt(0, 0)) {
            VELMO_FUZZ_CHECK(token.isExpiredAt(margin, 0));
        }
    }
}

void checkProfile(const QJsonObject& object)
{
    JuxAuth::UserInfo info;
    info.loadFromJson(object);
    const auto member = [&object](const char* name) {
        const QJsonValue value = object.value(QLatin1String(name));
        return value.isString() ? value.toString() : QString();
    };
    VELMO_FUZZ_CHECK(info.userId() == member("userId"));
    VELMO_FUZZ_CHECK(info.avatar() == member("avatar"));
    VELMO_FUZZ_CHECK(info.nickname() == member("nickName"));
    VELMO_FUZZ_CHECK(info.phone() == member("phone"));
    VELMO_FUZZ_CHECK(info.email() == member("email"));
    VELMO_FUZZ_CHECK(info.wechat() == member("wechat"));
    VELMO_FUZZ_CHECK(info.configHash() == member("config_hash"));
    VELMO_FUZZ_CHECK(info.isValid() == !info.userId().isEmpty());
}

void checkObject(const QJsonObject& object, int depth)
{
    checkToken(object);
    checkServiceToken(object, QStringLiteral("accessToken"), QStringLiteral("accessExpiresAt"));
    checkServiceToken(object, QStringLiteral("refreshToken"), QStringLiteral("refreshExpiresAt"));
    checkProfile(object);
    if (depth >= 3) {
        return;
    }
    // Sign-in replies nest the session and the profile.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isObject()) {
            checkObject(it.value().toObject(), depth + 1);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = velmo_fuzz::inputBytes(data, size);
    // The whole input as an expiry text.
    const JuxAuth::Token raw = JuxAuth::Token::fromValue(QStringLiteral("t"), QString::fromUtf8(body));
    VELMO_FUZZ_CHECK(raw.value() == QStringLiteral("t"));
    if (body.size() > 64) {
        VELMO_FUZZ_CHECK(raw.expiresAt() == 0);
    }

    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        checkObject(document.object(), 0);
    } else if (document.isArray()) {
        for (const QJsonValue& element : document.array()) {
            if (element.isObject()) {
                checkObject(element.toObject(), 1);
            }
        }
    }
    return 0;
}
