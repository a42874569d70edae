#include "DialogsFixture.h"

#include "auth/pages/DeviceItem.h"
#include "auth/pages/DeviceManageDialog.h"
#include "auth/session/JuxAuthApplication.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QVBoxLayout>

namespace accountdialogs_test {

QJsonObject sessionJson(const QString& id, const QString& os, int major, int minor, int patch, const QString& host,
                        qint64 secondsAgo, bool current)
{
    return QJsonObject{{"session_id", id},
                       {"osinfo", QJsonObject{{"os_type", os},
                                              {"os_ver_major", major},
                                              {"os_ver_minor", minor},
                                              {"os_ver_patch", patch},
                                              {"host_name", host}}},
                       {"updateAt", double(QDateTime::currentMSecsSinceEpoch() - secondsAgo * 1000)},
                       {"isCurrent", current}};
}

QList<DeviceItem*> deviceRows(DeviceManageDialog* dialog)
{
    QList<DeviceItem*> items;
    QVBoxLayout* layout = dialog->listLayout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto* item = qobject_cast<DeviceItem*>(layout->itemAt(i)->widget())) {
            items << item;
        }
    }
    return items;
}

void AccountDialogs::signInAs(const QString& phone, const QString& email, const QString& wechat)
{
    QJsonObject profile = authsession_test::profile(QStringLiteral("u-1"));
    profile.insert(QStringLiteral("phone"), phone);
    profile.insert(QStringLiteral("email"), email);
    profile.insert(QStringLiteral("wechat"), wechat);
    const QJsonObject login{
        {QStringLiteral("token"), authsession_test::tokenReply(QStringLiteral("access-1"), 60 * authsession_test::kMinute,
                                                              QStringLiteral("refresh-1"), authsession_test::kDay)},
        {QStringLiteral("userInfo"), profile}};
    ASSERT_TRUE(JuxAuth::Application::instance()->onReceiveLoginInfo(login));
}

void AccountDialogs::expectOnePost(const char* path, const QJsonObject& body) const
{
    ASSERT_EQ(m_server.requestCount(path), 1);
    const velmo::test::HttpRequest request = m_server.requests(path).first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object(), body);
    EXPECT_EQ(request.header("Authorization"), kBearer);
}

} // namespace accountdialogs_test
