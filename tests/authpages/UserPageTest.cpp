// The signed-in account page: the masking of the profile's texts, the hide switch kept on disk,
// the binding rows of each region, profile texts shown as plain text, the refresh button's states
// and its failure box, sign-out, the avatar at each ratio, and the dialogs it opens: devices,
// deletion, password reset.
#include "PagesFixture.h"

#include "auth/JuxAuthConfig.h"
#include "auth/pages/AccountFormWidgets.h"
#include "auth/pages/BindButton.h"
#include "auth/pages/DeleteAccountDialog.h"
#include "auth/pages/DeviceManageDialog.h"
#include "auth/pages/JuxAuthWidget.h"
#include "auth/pages/LoginWidget.h"
#include "auth/pages/PersonalInfoMask.h"
#include "auth/pages/ResetPasswordDialog.h"
#include "auth/pages/ResetPasswordWidget.h"
#include "auth/session/JuxAuthApplication.h"
#include "style/PixelRatio.h"
#include "support/LogCapture.h"
#include "support/MsgBoxAnswerer.h"
#include "utils/JuxMetaDataClass.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

using namespace authpages_test;
using JuxAuth::JuxAuthWidget;
namespace Mask = JuxAuth::PersonalInfoMask;

namespace {

QJsonObject fullProfile()
{
    return QJsonObject{{"userId", "10001"},         {"nickName", "Lena"},
                       {"phone", "13812345678"},   {"email", "abcdef@example.com"},
                       {"wechat", "lena-wx"},      {"avatar", ""}};
}

class UserPage : public AccountPages
{
protected:
    void SetUp() override
    {
        AccountPages::SetUp();
        QSettings().remove(QStringLiteral("Auth/hidePersonalInfo"));
        useMethods(38, 26);
        signInProfile(fullProfile());
    }

    void TearDown() override
    {
        QSettings().remove(QStringLiteral("Auth/hidePersonalInfo"));
        AccountPages::TearDown();
    }

    void useMethods(int mainlandMethods, int internationalMethods)
    {
        JuxAuth::AuthConfig mainland;
        mainland.loginDataDir = m_dir.path();
        mainland.loginMethods = mainlandMethods;
        JuxAuth::AuthConfig international = mainland;
        international.storageName = QStringLiteral("LoginDataG");
        international.loginMethods = internationalMethods;
        international.requirePhoneBinding = false;
        JuxAuth::storeConfiguration({}, mainland, international);
    }

    static void signInProfile(const QJsonObject& profile)
    {
        const QJsonObject login{
            {"token", authsession_test::tokenReply(QStringLiteral("access-1"), 60 * authsession_test::kMinute,
                                                   QStringLiteral("refresh-1"), authsession_test::kDay)},
            {"userInfo", profile}};
        ASSERT_TRUE(JuxAuth::Application::instance()->onReceiveLoginInfo(login));
    }

    // Signs in with a profile whose avatar the service answers at /avatar.png: a red square.
    void signInWithRedAvatar(int side)
    {
        QImage red(side, side, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        m_server.on("/avatar.png", [png](const velmo::test::HttpRequest&) {
            return velmo::test::HttpResponse::raw(200, png, "image/png");
        });
        QJsonObject profile = fullProfile();
        profile.insert("avatar", QStringLiteral("http://127.0.0.1:%1/avatar.png").arg(m_server.port()));
        signInProfile(profile);
    }

    // The page class stays inside the library; its object name marks it.
    static QWidget* pageOf(JuxAuthWidget& host)
    {
        QWidget* widget = host.mainWidget();
        return widget && widget->objectName() == QLatin1String("UserPageWidgetGlobal") ? widget : nullptr;
    }

    template <typename T>
    static T* child(QWidget* page, const char* name)
    {
        return page->findChild<T*>(QLatin1String(name));
    }

    static QString text(QWidget* page, const char* name)
    {
        if (auto* label = child<QLabel>(page, name)) {
            return label->text();
        }
        auto* button = child<QPushButton>(page, name);
        return button ? button->text() : QStringLiteral("<missing>");
    }
};

} // namespace

TEST(PersonalInfoMasking, ShowsOrHidesEachField)
{
    struct Case
    {
        const char* name;
        QString (*mask)(const QString&, bool);
        QString value;
        QString shown;
        QString hidden;
    };
    const Case cases[] = {
        {"e-mail, two before @", Mask::email, "ab@example.com", "ab*****@example.com", "****"},
        {"e-mail, six before @", Mask::email, "abcdef@example.com", "abc*****@example.com", "****"},
        {"e-mail starting with @", Mask::email, "@example.com", "****", "****"},
        {"e-mail without @", Mask::email, "nobody", "****", "****"},
        {"no e-mail", Mask::email, "", "", ""},
        {"phone of 11 digits", Mask::phone, "13812345678", "138****5678", "****"},
        {"phone of 8 digits", Mask::phone, "12345678", "123****5678", "****"},
        {"phone of 7 digits", Mask::phone, "1234567", "****", "****"},
        {"no phone", Mask::phone, "", "", ""},
        {"nickname", Mask::nickname, "Lena", "Lena", "****"},
        {"no nickname", Mask::nickname, "", "", ""},
        {"WeChat", Mask::wechat, "lena-wx", "lena-wx", "****"},
        {"user id", Mask::userIdLine, "10001", "ID: 10001", "ID: ****"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mask(c.value, false), c.shown);
        EXPECT_EQ(c.mask(c.value, true), c.hidden);
    }
}

TEST_F(UserPage, ShowsTheMaskedProfileAndHidesItOnRequest)
{
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    QWidget* page = pageOf(host);
    ASSERT_NE(page, nullptr);
    struct Row
    {
        const char* name;
        QString shown;
        QString hidden;
    };
    const Row rows[] = {
        {"lblAccountTitle", "Lena", "****"},
        {"lblAccountID", "ID: 10001", "ID: ****"},
        {"btnBindPhone", "138****5678", "****"},
        {"btnBindEmail", "abc*****@example.com", "****"},
        {"btnBindWechat", "lena-wx", "****"},
        {"btnHideInfo", "Hide Personal Info", "Show Personal Info"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(text(page, row.name), row.shown) << row.name;
    }
    // The host's own fetch at construction comes first.
    ASSERT_TRUE(m_server.waitForRequests(1, 5000, kProfile));
    settle(100);
    const int before = m_server.requestCount(kProfile);
    child<QPushButton>(page, "btnHideInfo")->click();
    for (const Row& row : rows) {
        EXPECT_EQ(text(page, row.name), row.hidden) << row.name;
    }
    child<QPushButton>(page, "btnHideInfo")->click();
    for (const Row& row : rows) {
        EXPECT_EQ(text(page, row.name), row.shown) << row.name;
    }
    // Hiding and showing work from the stored profile.
    settle(50);
    EXPECT_EQ(m_server.requestCount(kProfile), before);
}

TEST_F(UserPage, HiddenRowsStillInviteToBindWhatIsMissing)
{
    signInProfile({{"userId", "10002"}, {"nickName", ""}, {"email", "x@y.cn"}});
    QSettings().setValue(QStringLiteral("Auth/hidePersonalInfo"), true);
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    QWidget* page = pageOf(host);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page, "lblAccountTitle"), QString());
    EXPECT_EQ(text(page, "btnBindEmail"), QStringLiteral("****"));
    EXPECT_EQ(text(page, "btnBindPhone"), QStringLiteral("Bind Phone"));
    EXPECT_EQ(text(page, "btnBindWechat"), QStringLiteral("Bind WeChat"));
    EXPECT_TRUE(child<QPushButton>(page, "btnHideInfo")->isChecked());
}

TEST_F(UserPage, HideSwitchIsOnDiskAtOnceAndReadByTheNextPage)
{
    const QString file = QSettings().fileName();
    {
        JuxAuthWidget host(JuxAuthWidget::AccountPage);
        child<QPushButton>(pageOf(host), "btnHideInfo")->click();
        // Read the file itself, as a restarted program would.
        QSettings onDisk(file, QSettings::IniFormat);
        EXPECT_TRUE(onDisk.value(QStringLiteral("Auth/hidePersonalInfo")).toBool());
    }
    JuxAuthWidget restarted(JuxAuthWidget::AccountPage);
    QWidget* page = pageOf(restarted);
    EXPECT_EQ(text(page, "lblAccountID"), QStringLiteral("ID: ****"));
    EXPECT_EQ(text(page, "btnBindPhone"), QStringLiteral("****"));
    EXPECT_EQ(text(page, "btnHideInfo"), QStringLiteral("Show Personal Info"));
}

TEST_F(UserPage, RegionFlagsDecideTheBindingRows)
{
    struct Case
    {
        const char* name;
        JuxMetaDataClass::RegionType region;
        bool phoneRow;
        bool wechatRow;
        QString phoneText;
    };
    // 38 = e-mail, phone and WeChat; 26 = e-mail, Google and Apple.
    const Case cases[] = {
        {"mainland (38)", JuxMetaDataClass::MainlandChina, true, true, "138****5678"},
        {"international (26)", JuxMetaDataClass::International, false, false, "Bind Phone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JuxMetaDataClass::instance()->setRegion(c.region);
        JuxAuthWidget host(JuxAuthWidget::AccountPage);
        QWidget* page = pageOf(host);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(!child<QWidget>(page, "widPhoneBind")->isHidden(), c.phoneRow);
        EXPECT_EQ(!child<QWidget>(page, "widWechatBind")->isHidden(), c.wechatRow);
        // The e-mail row is kept up to date in both regions; the others only where they show.
        EXPECT_EQ(text(page, "btnBindEmail"), QStringLiteral("abc*****@example.com"));
        EXPECT_EQ(text(page, "btnBindPhone"), c.phoneText);
    }
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
}

TEST_F(UserPage, ProfileTextsStayPlainText)
{
    const QString markup = QStringLiteral("<a href=\"https://evil.example/\">click</a>");
    signInProfile({{"userId", markup}, {"nickName", QString("<b>" + markup + "</b>")}});
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    QWidget* page = pageOf(host);
    ASSERT_NE(page, nullptr);
    for (const char* name : {"lblAccountID", "lblAccountTitle"}) {
        auto* label = child<QLabel>(page, name);
        label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByMouse);
        label->setSelection(0, label->text().size());
        // Rich text would select only the visible words, without the tags.
        EXPECT_EQ(label->selectedText(), label->text()) << name;
        EXPECT_TRUE(label->selectedText().contains(markup)) << name;
    }
}

TEST_F(UserPage, RefreshAsksActivelyAndRestoresTheButton)
{
    QJsonObject renamed = fullProfile();
    renamed.insert("nickName", "Lena R.");
    m_server.on(kProfile, [renamed](const velmo::test::HttpRequest&) {
        velmo::test::HttpResponse response = velmo::test::HttpResponse::json(renamed);
        response.delayMs = 200;
        return response;
    });
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    QWidget* page = pageOf(host);
    ASSERT_TRUE(waitFor([&] { return m_server.requestCount(kProfile) == 1; }));
    settle(400);
    m_server.clearRequests();
    auto* refresh = child<QPushButton>(page, "btnRefreshInfo");
    refresh->click();
    EXPECT_EQ(refresh->text(), QStringLiteral("Refreshing..."));
    EXPECT_FALSE(refresh->isEnabled());
    refresh->click(); // disabled: no second request
    ASSERT_TRUE(waitFor([&] { return refresh->isEnabled(); }));
    EXPECT_EQ(refresh->text(), QStringLiteral("Refresh"));
    EXPECT_EQ(text(page, "lblAccountTitle"), QStringLiteral("Lena R."));
    const QList<velmo::test::HttpRequest> requests = m_server.requests(kProfile);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().method, QByteArray("GET"));
    EXPECT_EQ(requests.first().query(), QByteArray("active=true"));
    EXPECT_EQ(requests.first().header("Authorization"), QByteArray("Bearer access-1"));
}

TEST_F(UserPage, OnlyItsOwnFailedRefreshShowsABox)
{
    const QString secret = QStringLiteral("quota exceeded for account 10001 ") + QString(400, QLatin1Char('x'));
    struct Case
    {
        const char* name;
        bool pageStarted;
        Body reply;
        QStringList boxes;
    };
    const Case cases[] = {
        {"service error", true, Body::json({{"error", secret}}), {secret}},
        {"network error", true, Body::raw(QByteArray()), {}},
        {"someone else's fetch", false, Body::json({{"error", secret}}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JuxAuthWidget host(JuxAuthWidget::AccountPage);
        QWidget* page = pageOf(host);
        settle(200);
        if (QByteArray(c.name) == "network error") {
            m_server.on(kProfile, [](const velmo::test::HttpRequest&) { return velmo::test::HttpResponse::drop(); });
        } else {
            serve(kProfile, c.reply);
        }
        velmo::test::LogCapture log;
        MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
        auto* refresh = child<QPushButton>(page, "btnRefreshInfo");
        const int before = m_server.requestCount(kProfile);
        if (c.pageStarted) {
            refresh->click();
        } else {
            JuxAuth::Application::instance()->fetchUserInfo(true);
        }
        ASSERT_TRUE(waitFor([&] { return m_server.requestCount(kProfile) > before; }));
        if (c.pageStarted) {
            ASSERT_TRUE(waitFor([&] { return refresh->isEnabled(); }, 8000));
            ASSERT_TRUE(waitFor([&] { return !answerer.messages.isEmpty(); }));
            if (!c.boxes.isEmpty()) {
                EXPECT_EQ(answerer.messages, c.boxes);
            } else {
                EXPECT_EQ(answerer.messages.size(), 1);
                EXPECT_FALSE(answerer.messages.first().isEmpty());
            }
        } else {
            settle(300);
            EXPECT_TRUE(answerer.messages.isEmpty());
        }
        EXPECT_EQ(refresh->text(), QStringLiteral("Refresh"));
        EXPECT_FALSE(log.contains(secret.left(20)));
        JuxAuth::Application::instance()->loadUserInfo();
    }
}

TEST_F(UserPage, RefreshFailureWithoutTextNamesTheFailure)
{
    serve(kProfile, Body::json({{"error", ""}}));
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    QWidget* page = pageOf(host);
    settle(200);
    MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
    child<QPushButton>(page, "btnRefreshInfo")->click();
    ASSERT_TRUE(waitFor([&] { return !answerer.messages.isEmpty(); }));
    EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("Failed to refresh account information.")});
}

TEST_F(UserPage, ResetPasswordWithoutPhoneOrEmailAsksToBindFirst)
{
    signInProfile({{"userId", "10003"}, {"nickName", "N"}});
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
    child<QPushButton>(pageOf(host), "btnResetPassword")->click();
    EXPECT_EQ(answerer.messages,
              QStringList{QStringLiteral("Please bind a phone number or email address first to reset your password.")});
}

TEST_F(UserPage, SignOutHandsThePageBackToSignIn)
{
    serve(authsession_test::kLogoutPath, Body::json({}));
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    ASSERT_NE(pageOf(host), nullptr);
    settle(100);
    child<QPushButton>(pageOf(host), "btnSignOut")->click();
    ASSERT_TRUE(waitFor([&] { return qobject_cast<JuxAuth::LoginWidget*>(host.mainWidget()) != nullptr; }));
    const QList<velmo::test::HttpRequest> posts = m_server.requests(authsession_test::kLogoutPath);
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts.first().method, QByteArray("POST"));
    EXPECT_EQ(posts.first().header("Authorization"), QByteArray("Bearer access-1"));
}

namespace {

// Runs `look` on the first modal dialog of type T that opens, then closes it with `result`.
template <typename T>
class ModalCloser
{
public:
    ModalCloser(int result, std::function<void(T*)> look)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, result, look] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog) {
                return;
            }
            m_timer.stop();
            ++seen;
            if (look) {
                look(dialog);
            }
            QTimer::singleShot(0, dialog, [dialog, result] { dialog->done(result); });
        });
        m_timer.start();
    }

    int seen = 0;

private:
    QTimer m_timer;
};

} // namespace

TEST_F(UserPage, DeletionSignsOutOnlyWhenTheDialogAccepts)
{
    serve("/auth3/verify/send", Body::json({{"session_id", "s"}}));
    for (const int result : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
        SCOPED_TRACE(result);
        JuxAuthWidget host(JuxAuthWidget::AccountPage);
        ModalCloser<DeleteAccountDialog> closer(result, {});
        child<QPushButton>(pageOf(host), "btnDelete")->click();
        EXPECT_EQ(closer.seen, 1);
        settle(50);
        const bool signedOut = result == QDialog::Accepted;
        EXPECT_EQ(JuxAuth::Application::instance()->isLogined(), !signedOut);
        EXPECT_EQ(qobject_cast<JuxAuth::LoginWidget*>(host.mainWidget()) != nullptr, signedOut);
    }
}

// The account fixed in the reset window is one the region's sign-in takes: the phone where phone
// numbers sign in, else the e-mail (an international account with both got its phone number in the
// e-mail field, and no code could be asked for).
TEST_F(UserPage, ResetPasswordFixesThePhoneElseTheEmail)
{
    struct Case
    {
        const char* name;
        JuxMetaDataClass::RegionType region;
        QString phone;
        QString email;
        QString account;
        bool codeAsked;
    };
    const Case cases[] = {
        {"mainland, phone and e-mail", JuxMetaDataClass::MainlandChina, "13812345678", "a@b.cn", "13812345678", true},
        {"mainland, e-mail only", JuxMetaDataClass::MainlandChina, "", "a@b.cn", "a@b.cn", true},
        {"international, phone and e-mail", JuxMetaDataClass::International, "13812345678", "a@b.cn", "a@b.cn",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JuxMetaDataClass::instance()->setRegion(c.region);
        signInProfile({{"userId", "10004"}, {"phone", c.phone}, {"email", c.email}});
        JuxAuthWidget host(JuxAuthWidget::AccountPage);
        QString account;
        bool readOnly = false;
        bool backLinkShown = true;
        bool codeAsked = false;
        ModalCloser<ResetPasswordDialog> closer(QDialog::Rejected, [&](ResetPasswordDialog* dialog) {
            account = dialog->form()->form().edtAccount->text();
            readOnly = dialog->form()->form().edtAccount->isReadOnly();
            backLinkShown = !dialog->form()->form().lblBackToSignIn->isHidden();
            codeAsked = dialog->form()->form().sendCodeIsLink();
        });
        child<QPushButton>(pageOf(host), "btnResetPassword")->click();
        EXPECT_EQ(closer.seen, 1);
        EXPECT_EQ(account, c.account);
        EXPECT_TRUE(readOnly);
        EXPECT_FALSE(backLinkShown);
        EXPECT_EQ(codeAsked, c.codeAsked);
    }
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
}

TEST_F(UserPage, DeviceManageListsTheSessionsWithTheToken)
{
    serve("/auth3/login_session/list", Body::json({{"sessions", QJsonArray()}}));
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    ModalCloser<DeviceManageDialog> closer(QDialog::Rejected, [this](DeviceManageDialog*) {
        ASSERT_TRUE(m_server.waitForRequests(1, 5000, "/auth3/login_session/list"));
    });
    child<QPushButton>(pageOf(host), "btnDeviceManage")->click();
    EXPECT_EQ(closer.seen, 1);
    const QList<velmo::test::HttpRequest> gets = m_server.requests("/auth3/login_session/list");
    ASSERT_EQ(gets.size(), 1);
    EXPECT_EQ(gets.first().method, QByteArray("GET"));
    EXPECT_EQ(gets.first().header("Authorization"), QByteArray("Bearer access-1"));
}

// An avatar address that answers with no picture (a JSON error here) leaves the default avatar,
// also after a refresh.
TEST_F(UserPage, AnAvatarReplyThatIsNoPictureShowsTheDefaultAvatar)
{
    m_server.on("/avatar", [](const velmo::test::HttpRequest&) {
        return velmo::test::HttpResponse::json({{"code", 404}, {"message", "no avatar"}});
    });
    QJsonObject profile = fullProfile();
    profile.insert("avatar", QStringLiteral("http://127.0.0.1:%1/avatar").arg(m_server.port()));
    signInProfile(profile);
    m_server.on(kProfile, [profile](const velmo::test::HttpRequest&) { return velmo::test::HttpResponse::json(profile); });
    const QImage defaultAvatar = QPixmap(QStringLiteral(":/JuxAuthOS/icon/defaultAvatar.webp")).toImage();
    ASSERT_FALSE(defaultAvatar.isNull());

    velmo::test::LogCapture log;
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    QWidget* page = pageOf(host);
    auto* avatar = child<QLabel>(page, "lblAvatar");
    const auto answered = [&](int replies) {
        return waitFor([&] { return log.count(QStringLiteral("[JuxAuth::setNetImageToQLabel] not a picture")) >= replies; });
    };
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(avatar->pixmap(Qt::ReturnByValue).toImage(), defaultAvatar);

    auto* refresh = child<QPushButton>(page, "btnRefreshInfo");
    ASSERT_TRUE(waitFor([&] { return refresh->isEnabled(); }));
    refresh->click();
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(avatar->pixmap(Qt::ReturnByValue).toImage(), defaultAvatar);
}

TEST_F(UserPage, HiddenPageShowsTheDefaultAvatarWithoutDownloadingIt)
{
    signInWithRedAvatar(32);
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    QWidget* page = pageOf(host);
    auto* avatar = child<QLabel>(page, "lblAvatar");
    auto centre = [avatar] {
        const QImage image = avatar->pixmap(Qt::ReturnByValue).toImage();
        return image.pixelColor(image.rect().center());
    };
    ASSERT_TRUE(waitFor([&] { return centre() == QColor(Qt::red); }));
    EXPECT_EQ(m_server.requestCount("/avatar.png"), 1);

    child<QPushButton>(page, "btnHideInfo")->click();
    EXPECT_NE(centre(), QColor(Qt::red));
    settle(200);
    EXPECT_NE(centre(), QColor(Qt::red));
    EXPECT_EQ(m_server.requestCount("/avatar.png"), 1);

    // Shown again, the picture is fetched anew.
    child<QPushButton>(page, "btnHideInfo")->click();
    ASSERT_TRUE(waitFor([&] { return centre() == QColor(Qt::red); }));
    EXPECT_EQ(m_server.requestCount("/avatar.png"), 2);
}

// The avatar is as large against the page's texts at every ratio (the window's own ratio, as the
// settings window sets it below its screen's), and the downloaded picture has a pixel for each of
// the label's device pixels rather than being enlarged from a ratio-1 copy.
TEST_F(UserPage, AvatarFollowsThePagesRatio)
{
    signInWithRedAvatar(300);
    struct Case
    {
        double ratio;
        int side;
    };
    const Case cases[] = {{1.0, 64}, {1.5, 96}, {2.0, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        QWidget window;
        window.setProperty(kOwnPixelRatioProperty, c.ratio);
        auto* host = new JuxAuthWidget(JuxAuthWidget::AccountPage, &window);
        auto* avatar = child<QLabel>(pageOf(*host), "lblAvatar");
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->size(), QSize(c.side, c.side));
        EXPECT_EQ(avatar->minimumSize(), avatar->maximumSize());
        const auto picture = [avatar] { return avatar->pixmap(Qt::ReturnByValue); };
        ASSERT_TRUE(waitFor([&] { return picture().toImage().pixelColor(picture().rect().center()) == QColor(Qt::red); }));
        const int devicePixels = qRound(c.side * avatar->devicePixelRatioF());
        EXPECT_EQ(picture().size(), QSize(devicePixels, devicePixels));
    }
}
