#pragma once

#include "support/LoopbackHttpServer.h"

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace authsession_test {

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kDay = 24 * 60 * kMinute;
constexpr const char* kRefreshPath = "/auth3/token/new_access_token";
constexpr const char* kProfilePath = "/auth3/info/userinfo";
constexpr const char* kLogoutPath = "/auth3/logout";

// An ISO 8601 expiry `fromNowMs` from now, as the service writes it.
QString expiryIn(qint64 fromNowMs);
QJsonObject tokenReply(const QString& access, qint64 accessLeftMs, const QString& refresh = QString(),
                       qint64 refreshLeftMs = 0);
QJsonObject profile(const QString& userId);

// Both regions' stores in a fresh folder, signed out, and the service root on a loopback server
// of the test's own. No Secret Service: the per-user key seals the stores.
class AccountSession : public ::testing::Test
{
public:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A stored session whose tokens expire after the given times.
    void signIn(const QString& access, qint64 accessLeftMs, const QString& refresh, qint64 refreshLeftMs,
                const QString& userId = QStringLiteral("u-1"));
    // The refresh answers with a new access token (valid an hour, refresh token not rotated).
    void serveRefresh(const QString& access, int delayMs);
    // `count` profile requests as the program sends them; `finished` counts the answered ones.
    static void startProfileRequests(int count, QObject* owner, int* finished);
    // Lets queued work (deferred deletes, timers due now) run.
    static void settle(int ms = 20);

    velmo::test::LoopbackHttpServer m_server;
    QTemporaryDir m_dir;
    int m_accountPageOpened = 0;
};

} // namespace authsession_test
