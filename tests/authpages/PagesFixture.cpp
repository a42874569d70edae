#include "PagesFixture.h"

#include "auth/pages/VerifyCodePage.h"
#include "auth/session/JuxAuthApplication.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace authpages_test {

Body Body::json(const QJsonObject& object)
{
    return Body{QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

void AccountPages::signInWith(const QString& phone, const QString& email)
{
    QJsonObject profile = authsession_test::profile(QStringLiteral("u-1"));
    profile.insert(QStringLiteral("phone"), phone);
    profile.insert(QStringLiteral("email"), email);
    const QJsonObject login{
        {QStringLiteral("token"), authsession_test::tokenReply(QStringLiteral("access-1"), 60 * authsession_test::kMinute,
                                                              QStringLiteral("refresh-1"), authsession_test::kDay)},
        {QStringLiteral("userInfo"), profile}};
    ASSERT_TRUE(JuxAuth::Application::instance()->onReceiveLoginInfo(login));
}

void AccountPages::serve(const char* path, const Body& body)
{
    const QByteArray bytes = body.bytes;
    m_server.on(path, [bytes](const velmo::test::HttpRequest&) {
        return velmo::test::HttpResponse::raw(200, bytes, "application/json");
    });
}

QJsonObject AccountPages::lastBody(const char* path) const
{
    const QList<velmo::test::HttpRequest> requests = m_server.requests(path);
    return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
}

void AccountPages::passCodePage(VerifyCodePage* page, const QString& account, const QString& id)
{
    if (!account.isEmpty()) {
        page->accountField()->setText(account);
    }
    serve(kVerifySend, Body::json({{"session_id", id}}));
    serve(kVerifyCode, Body::json({{"state", 2}}));
    page->sendButton()->click();
    ASSERT_TRUE(waitFor([page] { return page->sendButton()->text().startsWith(QStringLiteral("Resend")); }));
    page->codeField()->setText(QStringLiteral("123456"));
    page->confirmButton()->click();
}

bool AccountPages::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(10);
    }
    return true;
}

} // namespace authpages_test
