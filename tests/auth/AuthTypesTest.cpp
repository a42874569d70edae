// The session's value types: tokens and their expiry, the profile read from the service's
// replies (also hostile ones), the region's configuration and the account exception.
#include "auth/JuxAuthConfig.h"
#include "auth/JuxAuthException.h"
#include "auth/JuxAuthToken.h"
#include "auth/JuxAuthUserInfo.h"

#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxMetaDataClass.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <limits>

using JuxAuth::Token;
using JuxAuth::UserInfo;

namespace {

constexpr qint64 T = 1735689600000; // 2025-01-01T00:00:00.000Z
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

QJsonObject parsed(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(AuthToken, ExpiryWithMargins)
{
    struct Case
    {
        const char* name;
        QString value;
        qint64 expiresAt;
        qint64 margin;
        qint64 now;
        bool expired;
    };
    const Case cases[] = {
        {"no expiry", "tok", 0, 0, T - 100000, true},
        {"negative expiry", "tok", -5, 0, T - 100000, true},
        {"empty text", "", kMax, 0, T, true},
        {"a millisecond before", "tok", T, 0, T - 1, false},
        {"at the expiry", "tok", T, 0, T, true},
        {"after the expiry", "tok", T, 0, T + 1, true},
        {"before the margin", "tok", T, 600, T - 600001, false},
        {"at the margin", "tok", T, 600, T - 600000, true},
        {"negative margin as none", "tok", T, -600, T - 1, false},
        {"margin beyond every time", "tok", T, kMax, 0, true},
        {"far expiry, huge margin", "tok", kMax, kMax / 1000, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Token(c.value, c.expiresAt).isExpiredAt(c.margin, c.now), c.expired) << c.name;
    }
    EXPECT_FALSE(Token(QStringLiteral("tok"), QDateTime::currentMSecsSinceEpoch() + 3600000).isExpired(600));
    EXPECT_TRUE(Token(QStringLiteral("tok"), QDateTime::currentMSecsSinceEpoch() + 3600000).isExpired(3601));
}

TEST(AuthToken, ValidityAndClear)
{
    EXPECT_TRUE(Token(QStringLiteral("tok"), 1).isValid());
    EXPECT_FALSE(Token(QStringLiteral("tok"), 0).isValid());
    EXPECT_FALSE(Token(QString(), T).isValid());
    Token token(QStringLiteral("tok"), T);
    EXPECT_EQ(token.expiresAtDateTime().toUTC(), QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));
    token.clear();
    EXPECT_TRUE(token.value().isEmpty());
    EXPECT_EQ(token.expiresAt(), 0);
}

TEST(AuthToken, JsonFormAndHostileMembers)
{
    const QString huge(1024 * 1024, QLatin1Char('a'));
    struct Case
    {
        const char* name;
        QJsonObject object;
        QString value;
        qint64 expiresAt;
    };
    const Case cases[] = {
        {"plain", parsed(R"({"value":"tok","expiresAt":1735689600000})"), "tok", T},
        {"wrong types", parsed(R"({"value":42,"expiresAt":"1735689600000"})"), "", 0},
        {"missing members", QJsonObject(), "", 0},
        {"null members", parsed(R"({"value":null,"expiresAt":null})"), "", 0},
        {"array and object", parsed(R"({"value":["tok"],"expiresAt":{"ms":1}})"), "", 0},
        {"fraction truncated", parsed(R"({"value":"t","expiresAt":1735689600000.9})"), "t", T},
        {"too large a number", parsed(R"({"value":"t","expiresAt":1e300})"), "t", 0},
        {"too small a number", parsed(R"({"value":"t","expiresAt":-1e300})"), "t", 0},
        {"2^63 exactly", parsed(R"({"value":"t","expiresAt":9223372036854775808})"), "t", 0},
        {"megabyte text", QJsonObject{{"value", huge}, {"expiresAt", 5}}, huge, 5},
    };
    for (const Case& c : cases) {
        const Token token = Token::fromJson(c.object);
        EXPECT_EQ(token.value(), c.value) << c.name;
        EXPECT_EQ(token.expiresAt(), c.expiresAt) << c.name;
    }

    // Written and read back, also through text: exact as far as JSON numbers are, beyond that
    // still the far future (never lost, which would sign the user out).
    constexpr qint64 kExact = qint64(1) << 53;
    const QPair<qint64, qint64> roundTrips[] = {
        {T, T}, {0, 0}, {-1, -1}, {kExact, kExact}, {(qint64(1) << 62) + 1, kExact}, {kMax, kExact},
    };
    for (const auto& [expiry, readBack] : roundTrips) {
        const Token token(QStringLiteral("tok"), expiry);
        const QJsonObject json = token.toJson();
        EXPECT_EQ(json.value(QStringLiteral("value")).toString(), QStringLiteral("tok"));
        EXPECT_TRUE(json.value(QStringLiteral("expiresAt")).isDouble());
        EXPECT_EQ(Token::fromJson(json).expiresAt(), readBack) << expiry;
        EXPECT_EQ(Token::fromJson(parsed(QJsonDocument(json).toJson())).expiresAt(), readBack) << expiry;
    }
}

TEST(AuthToken, ServiceExpiryTexts)
{
    struct Case
    {
        QString text;
        qint64 expiresAt;
    };
    const Case cases[] = {
        {"2025-01-01T00:00:00.000Z", T},
        {"2025-01-01T00:00:00Z", T},
        {"2025-01-01T08:00:00.250+08:00", T + 250},
        {"", 0},
        {"tomorrow", 0},
        {"2025-13-45T99:00:00.000Z", 0},
        {"1735689600000", 0},
        {QString(1024 * 1024, QLatin1Char('9')), 0},
        {"2025-01-01T00:00:00.000Z" + QString(1024 * 1024, QLatin1Char(' ')), 0},
    };
    for (const Case& c : cases) {
        const Token token = Token::fromValue(QStringLiteral("tok"), c.text);
        EXPECT_EQ(token.value(), QStringLiteral("tok"));
        EXPECT_EQ(token.expiresAt(), c.expiresAt) << c.text.left(40).toStdString();
    }
}

TEST(AuthUserInfo, ProfileFromTheServiceReply)
{
    const QString huge(1024 * 1024, QLatin1Char('n'));
    struct Case
    {
        const char* name;
        QJsonObject profile;
        QStringList fields; // userId, avatar, nickname, phone, email, wechat, configHash
    };
    const Case cases[] = {
        {"complete",
         parsed(R"({"userId":"u1","avatar":"https://a/b.png","nickName":"Ann","phone":"138","email":"a@b.c",
                    "wechat":"annw","config_hash":"h1","vip":{"level":3}})"),
         {"u1", "https://a/b.png", "Ann", "138", "a@b.c", "annw", "h1"}},
        {"without user id",
         parsed(R"({"nickName":"Ann","email":"a@b.c"})"),
         {"", "", "Ann", "", "a@b.c", "", ""}},
        {"number as user id", parsed(R"({"userId":42,"nickName":"Ann"})"), {"", "", "Ann", "", "", "", ""}},
        {"wrong types everywhere",
         parsed(
             R"({"userId":true,"avatar":[],"nickName":{},"phone":138,"email":null,"wechat":1.5,"config_hash":[1]})"),
         {"", "", "", "", "", "", ""}},
        {"lower-case nickname is another member",
         parsed(R"({"userId":"u","nickname":"x"})"),
         {"u", "", "", "", "", "", ""}},
        {"megabyte strings",
         QJsonObject{{"userId", "u"}, {"nickName", huge}},
         {"u", "", huge, "", "", "", ""}},
    };
    for (const Case& c : cases) {
        UserInfo info;
        // Something of an earlier profile that must not survive.
        info.loadFromJson(
            parsed(R"({"userId":"old","avatar":"old","nickName":"old","phone":"old","email":"old",
                                     "wechat":"old","config_hash":"old"})"));
        info.loadFromJson(c.profile);
        const QStringList fields{info.userId(), info.avatar(), info.nickname(),  info.phone(),
                                 info.email(),  info.wechat(), info.configHash()};
        EXPECT_EQ(fields, c.fields) << c.name;
        EXPECT_EQ(info.isValid(), !c.fields.at(0).isEmpty()) << c.name;
    }
}

TEST(AuthUserInfo, ClearEmptiesEveryField)
{
    UserInfo info;
    info.loadFromJson(
        parsed(R"({"userId":"u","avatar":"a","nickName":"n","phone":"p","email":"e","wechat":"w",
                                 "config_hash":"h"})"));
    UserInfo copy = info;
    info.clear();
    EXPECT_FALSE(info.isValid());
    for (const QString& field :
         {info.avatar(), info.nickname(), info.phone(), info.email(), info.wechat(), info.configHash()}) {
        EXPECT_TRUE(field.isEmpty());
    }
    EXPECT_EQ(copy.userId(), QStringLiteral("u"));
    EXPECT_EQ(copy.configHash(), QStringLiteral("h"));
}

TEST(AuthConfig, DefaultsBeforeTheHostStoresItsOwn)
{
    const JuxAuth::AuthConfig config;
    EXPECT_EQ(config.loginMethods, 62);
    EXPECT_TRUE(config.requirePhoneBinding);
    EXPECT_EQ(config.storageName, QStringLiteral("LoginData"));
    EXPECT_TRUE(config.loginDataDir.isEmpty());
    EXPECT_TRUE(config.privacyPolicyUrl.startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(config.termsOfServiceUrl.startsWith(QStringLiteral("https://")));
}

TEST(AuthConfig, RegionPicksItsRecordOnEveryCall)
{
    LocalStorage.init(velmo::test::TestEnvironment::home() + QStringLiteral("/LocalStorage.data"));
    JuxAuth::AuthConfig china;
    china.loginMethods = 38;
    china.loginDataDir = QStringLiteral("/data/root");
    JuxAuth::AuthConfig international;
    international.loginMethods = 26;
    international.requirePhoneBinding = false;
    international.storageName = QStringLiteral("LoginDataG");
    int opened = 0;
    JuxAuth::AuthCallback callbacks;
    callbacks.openAccountPage = [&opened] { ++opened; };

    velmo::test::LogCapture log;
    JuxAuth::storeConfiguration(callbacks, china, international);
    EXPECT_EQ(log.count(QStringLiteral("loginDataDir is empty, use current directory.")), 1);

    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
    EXPECT_EQ(JuxAuth::config().loginMethods, 38);
    EXPECT_EQ(JuxAuth::config().loginDataDir, QStringLiteral("/data/root"));
    EXPECT_EQ(JuxAuth::config().storageName, QStringLiteral("LoginData"));

    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::International);
    EXPECT_EQ(JuxAuth::config().loginMethods, 26);
    EXPECT_FALSE(JuxAuth::config().requirePhoneBinding);
    EXPECT_EQ(JuxAuth::config().storageName, QStringLiteral("LoginDataG"));
    EXPECT_EQ(JuxAuth::config().loginDataDir, QStringLiteral("."));

    ASSERT_TRUE(bool(JuxAuth::callback().openAccountPage));
    JuxAuth::callback().openAccountPage();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(bool(JuxAuth::callback().closeScreenshotOverlay));
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
}

TEST(AuthException, LastErrorAndMessage)
{
    JuxAuthException::PopError();
    const JuxAuthException first(JuxAuthExceptions::Network, QNetworkReply::TimeoutError,
                                 QStringLiteral("first"));
    const JuxAuthException second(JuxAuthExceptions::InvalidReply,
                                  QString::fromUtf8("zweite Meldung \xc3\xa4"));
    const JuxAuthException copy = first;
    EXPECT_EQ(JuxAuthException::PopError(), QString::fromUtf8("zweite Meldung \xc3\xa4"));
    EXPECT_EQ(JuxAuthException::PopError(), QString());

    EXPECT_EQ(first.networkError(), QNetworkReply::TimeoutError);
    EXPECT_EQ(second.networkError(), QNetworkReply::NoError);
    EXPECT_EQ(copy.kind(), JuxAuthExceptions::Network);
    EXPECT_STREQ(second.what(), "zweite Meldung \xc3\xa4");
    const char* text = copy.what();
    EXPECT_STREQ(text, "first");
    EXPECT_EQ(copy.what(), text);

    const JuxAuthException empty(JuxAuthExceptions::Unknown, QString());
    EXPECT_STREQ(empty.what(), "");
    EXPECT_STREQ(empty.what(), "");
    try {
        throw JuxAuthException(JuxAuthExceptions::NotSignedIn, QStringLiteral("Not signed in"));
    } catch (const std::exception& caught) {
        EXPECT_STREQ(caught.what(), "Not signed in");
    }
}
