// The bind button: its text, which dialog or menu a release opens by type, binding and region,
// the phone demanded first in mainland China, the unbind dialogs of bound rows,
// and the profile fetched again only after an accepted dialog.
#include "PagesFixture.h"

#include "auth/JuxAuthConfig.h"
#include "auth/pages/BindButton.h"
#include "notification/JuxMsgBox.h"
#include "utils/JuxMetaDataClass.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace authpages_test;
using JuxAuth::BindButton;

namespace {

// Answers what a click opens: menus (their first entry is taken), message boxes (confirmed) and
// dialogs (accepted or rejected). Keeps what it saw.
class Answerer
{
public:
    explicit Answerer(bool accept)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, accept] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions()) {
                    menus << action->text();
                }
                // Closed first, so that what the entry opens meets no open menu; triggered later, as
                // this timer does not fire again while its own handler runs.
                QAction* first = menu->actions().first();
                menu->hide();
                QTimer::singleShot(0, first, [first] { first->trigger(); });
                return;
            }
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->property("answeredByTest").toBool()) {
                return;
            }
            modal->setProperty("answeredByTest", true);
            if (auto* box = qobject_cast<JuxMsgBox*>(modal)) {
                boxes << box->messageLabel()->text();
                box->done(JuxMsgBox::ButtonConfirm);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialogs << QString::fromLatin1(dialog->metaObject()->className());
                QTimer::singleShot(0, dialog, [dialog, accept] { accept ? dialog->accept() : dialog->reject(); });
            }
        });
        m_timer.start();
    }

    QStringList menus;
    QStringList boxes;
    QStringList dialogs;

private:
    QTimer m_timer;
};

class BindButtons : public AccountPages
{
protected:
    void useRegion(JuxMetaDataClass::RegionType region)
    {
        JuxAuth::AuthConfig mainland;
        mainland.loginDataDir = m_dir.path();
        mainland.requirePhoneBinding = true;
        JuxAuth::AuthConfig international = mainland;
        international.storageName = QStringLiteral("LoginDataG");
        international.requirePhoneBinding = false;
        JuxAuth::storeConfiguration({}, mainland, international);
        JuxMetaDataClass::instance()->setRegion(region);
    }
};

const QString kPhoneFirst = QStringLiteral(
    "To ensure the security and normal use of your account, please bind your mobile phone number first "
    "according to the relevant provisions of the Cybersecurity Law.");

} // namespace

TEST_F(BindButtons, TextNamesTheBindingOrInvitesToBind)
{
    struct Case
    {
        BindButton::BindType type;
        QString value;
        QString text;
    };
    const Case cases[] = {
        {BindButton::Phone, "", "Bind Phone"},
        {BindButton::Email, "", "Bind Email"},
        {BindButton::Wechat, "", "Bind WeChat"},
        {BindButton::Email, "a***@b.cn", "a***@b.cn"},
    };
    BindButton button;
    for (const Case& c : cases) {
        button.setBindInfo(c.type, c.value);
        EXPECT_EQ(button.text(), c.text);
    }
}

TEST_F(BindButtons, ReleaseOpensTheFittingDialog)
{
    struct Case
    {
        const char* name;
        JuxMetaDataClass::RegionType region;
        QString profilePhone;
        BindButton::BindType type;
        QString bound;
        Qt::MouseButton mouse;
        bool accept;
        QStringList menus;
        QStringList boxes;
        QStringList dialogs;
    };
    const auto mainland = JuxMetaDataClass::MainlandChina;
    const auto international = JuxMetaDataClass::International;
    const QString phone = QStringLiteral("13900139000");
    const Case cases[] = {
        {"first phone", mainland, "", BindButton::Phone, "", Qt::LeftButton, true, {}, {}, {"BindPhoneDialog"}},
        {"phone change", mainland, phone, BindButton::Phone, phone, Qt::LeftButton, true, {"Change Phone"}, {},
         {"BindPhoneDialog"}},
        {"right button", mainland, phone, BindButton::Phone, "", Qt::RightButton, false, {}, {}, {"BindPhoneDialog"}},
        {"first e-mail", mainland, phone, BindButton::Email, "", Qt::LeftButton, false, {}, {}, {"BindEmailDialog"}},
        {"e-mail without phone", mainland, "", BindButton::Email, "", Qt::LeftButton, true, {}, {kPhoneFirst}, {}},
        {"bound e-mail", mainland, phone, BindButton::Email, "a@b.cn", Qt::LeftButton, true, {"Unbind Email"},
         {}, {"UnBindEmailDialog"}},
        {"first WeChat", mainland, phone, BindButton::Wechat, "", Qt::LeftButton, true, {}, {}, {"BingWechatDialog"}},
        {"WeChat without phone", mainland, "", BindButton::Wechat, "", Qt::LeftButton, true, {}, {kPhoneFirst}, {}},
        {"bound WeChat without phone", mainland, "", BindButton::Wechat, "nick", Qt::LeftButton, true,
         {"Unbind WeChat"}, {kPhoneFirst}, {}},
        {"bound WeChat", mainland, phone, BindButton::Wechat, "nick", Qt::LeftButton, true, {"Unbind WeChat"}, {},
         {"UnBingWechatDialog"}},
        {"international empty e-mail", international, "", BindButton::Email, "", Qt::LeftButton, true, {}, {},
         {"ChangeEmailDialog"}},
        {"international bound e-mail", international, "", BindButton::Email, "a@b.cn", Qt::LeftButton, true,
         {"Change Email"}, {}, {"ChangeEmailDialog"}},
    };
    serve(kProfile, Body::json(authsession_test::profile(QStringLiteral("u-1"))));
    serve(kWxNew, Body::json({{"qrcode", "https://wx.example/q"}, {"session_id", "s"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useRegion(c.region);
        signInWith(c.profilePhone, QString());
        settle(50);
        m_server.clearRequests();
        Answerer answerer(c.accept);
        BindButton button;
        button.setBindInfo(c.type, c.bound);
        button.resize(120, 30);
        QTest::mouseClick(&button, c.mouse, Qt::NoModifier, QPoint(10, 10));
        settle(50);
        EXPECT_EQ(answerer.menus, c.menus);
        EXPECT_EQ(answerer.boxes, c.boxes);
        EXPECT_EQ(answerer.dialogs, c.dialogs);
        // Only an accepted dialog asks for the profile again.
        const int expected = c.accept && !c.dialogs.isEmpty() ? 1 : 0;
        if (expected > 0) {
            EXPECT_TRUE(m_server.waitForRequests(1, 5000, kProfile));
        }
        settle(50);
        EXPECT_EQ(m_server.requestCount(kProfile), expected);
    }
}

TEST_F(BindButtons, KeyboardOpensNothing)
{
    useRegion(JuxMetaDataClass::MainlandChina);
    signInWith(QStringLiteral("13900139000"), QString());
    Answerer answerer(false);
    BindButton button;
    button.setBindInfo(BindButton::Phone, QString());
    int clicked = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicked] { ++clicked; });
    QTest::keyClick(&button, Qt::Key_Space);
    settle(50);
    EXPECT_EQ(clicked, 1);
    EXPECT_TRUE(answerer.dialogs.isEmpty());
}
