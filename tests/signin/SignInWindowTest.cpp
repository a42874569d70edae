// The sign-in window (its pages, region link, dialog) and the account page host.
#include "SignInFixture.h"

#include "ModalAnswerer.h"

#include "auth/pages/JuxAuthWidget.h"
#include "auth/pages/LoginDialog.h"
#include "auth/pages/LoginWidget.h"
#include "auth/pages/SegmentedControl.h"
#include "auth/pages/SignInWidget.h"
#include "auth/pages/SignInWithWidget.h"
#include "auth/pages/StandardSignInPages.h"
#include "auth/session/JuxAuthApplication.h"
#include "platform/kits/JuxIconButton.h"
#include "utils/JuxMetaDataClass.h"
#include "widget/DialogBodyScrollArea.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace JuxAuth;
using namespace signin_test;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

class SignInWindow : public SignInPages
{
public:
    void TearDown() override
    {
        if (LoginDialog* dialog = LoginDialog::current())
            dialog->close();
        registerStandardSignInPages();
        settle();
        SignInPages::TearDown();
    }
};

template <typename Page>
Page* pageOf(const LoginWidget& widget)
{
    return qobject_cast<Page*>(widget.currentPage());
}

TEST_F(SignInWindow, RegionLinkUsedTwiceReturnsToTheFirstRegion)
{
    LoginWidget widget;
    const QString first = widget.regionLabel()->text();
    EXPECT_TRUE(first.contains(QStringLiteral("Switch to Global Account")));
    emit widget.regionLabel()->linkActivated(QStringLiteral("switchRegion"));
    EXPECT_EQ(JuxMetaDataClass::instance()->region(), JuxMetaDataClass::International);
    EXPECT_TRUE(widget.regionLabel()->text().contains(QStringLiteral("Switch to China Mainland Account")));
    SignInWidget* rebuilt = pageOf<SignInWidget>(widget);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->accountLabel()->text(), QStringLiteral("Email"));
    emit widget.regionLabel()->linkActivated(QStringLiteral("anything"));
    EXPECT_EQ(JuxMetaDataClass::instance()->region(), JuxMetaDataClass::MainlandChina);
    EXPECT_EQ(widget.regionLabel()->text(), first);
}

TEST_F(SignInWindow, PagesFollowTheirSignals)
{
    m_server.on(kSocialNewPath, [](const HttpRequest&) { return HttpResponse::hang(); });
    LoginWidget widget;
    widget.show();
    SignInWidget* signIn = pageOf<SignInWidget>(widget);
    ASSERT_NE(signIn, nullptr);
    emit signIn->sigSignInWith(QStringLiteral("Apple"));
    SignInWithWidget* social = pageOf<SignInWithWidget>(widget);
    ASSERT_NE(social, nullptr);
    EXPECT_EQ(social->signInType(), QStringLiteral("Apple"));
    EXPECT_EQ(widget.loginState(), LoginWidget::SignInWith);
    emit social->sigBackSignIn();
    EXPECT_EQ(widget.loginState(), LoginWidget::SignIn);
    EXPECT_NE(pageOf<SignInWidget>(widget), nullptr);
    EXPECT_NE(pageOf<SignInWidget>(widget), signIn);
}

// The reset and creation pages come from their own factories; without one the sign-in page stays.
TEST_F(SignInWindow, ResetAndCreationPagesComeFromTheirFactories)
{
    LoginWidget widget;
    widget.show();
    LoginWidget::setPageFactory(LoginWidget::ResetPassword, nullptr);
    emit pageOf<SignInWidget>(widget)->sigForgotPassword();
    EXPECT_EQ(widget.loginState(), LoginWidget::SignIn);
    EXPECT_NE(pageOf<SignInWidget>(widget), nullptr);

    LoginWidget::PageHooks hooks;
    LoginWidget::setPageFactory(LoginWidget::ResetPassword, [&](QWidget* parent, const LoginWidget::PageHooks& h) {
        hooks = h;
        auto* page = new QLabel(QStringLiteral("reset"), parent);
        page->setObjectName(QStringLiteral("resetPage"));
        return page;
    });
    emit pageOf<SignInWidget>(widget)->sigForgotPassword();
    EXPECT_EQ(widget.loginState(), LoginWidget::ResetPassword);
    EXPECT_EQ(widget.currentPage()->objectName(), QStringLiteral("resetPage"));
    EXPECT_FALSE(shown(widget.regionLabel()));
    ASSERT_TRUE(hooks.backToSignIn);
    hooks.backToSignIn();
    EXPECT_EQ(widget.loginState(), LoginWidget::SignIn);
    EXPECT_TRUE(shown(widget.regionLabel()));
}

TEST_F(SignInWindow, CompletedSignInStoresTheSessionAndReturnsToAFreshPage)
{
    LoginWidget widget;
    SignInWidget* before = pageOf<SignInWidget>(widget);
    QSignalSpy signedIn(Application::instance(), &Application::sigUserLogined);
    emit before->sigSignInSuccess(loginInfo(QStringLiteral("u-9")));
    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_TRUE(Application::instance()->isLogined());
    EXPECT_NE(pageOf<SignInWidget>(widget), before);
    // The session survives a reload from the store, as after a restart.
    Application::instance()->reloadUserInfo();
    EXPECT_TRUE(Application::instance()->isLogined());
}

TEST_F(SignInWindow, AReplyTheSessionCannotStoreKeepsThePageAndSaysSo)
{
    LoginWidget widget;
    widget.show();
    SignInWidget* page = pageOf<SignInWidget>(widget);
    page->accountEdit()->setText(QStringLiteral("kept@b.cn"));
    ModalAnswerer modal;
    QSignalSpy signedIn(Application::instance(), &Application::sigUserLogined);
    // No tokens: nothing to store.
    emit page->sigSignInSuccess(QJsonObject{{QStringLiteral("userInfo"), authsession_test::profile("u-x")}});
    EXPECT_EQ(modal.messages, QStringList{QStringLiteral("Unable to save your sign-in information. Please try again.")});
    EXPECT_EQ(signedIn.count(), 0);
    EXPECT_FALSE(Application::instance()->isLogined());
    EXPECT_EQ(pageOf<SignInWidget>(widget), page);
    EXPECT_EQ(page->accountEdit()->text(), QStringLiteral("kept@b.cn"));
}

TEST_F(SignInWindow, DialogSizeRuleAndCloseButtonPlace)
{
    EXPECT_EQ(LoginDialog::dialogSizeFor(1.5, 36, 100), QSize(672, 930 + 72));
    EXPECT_EQ(LoginDialog::dialogSizeFor(1.5, 36, 1200), QSize(672, 1200 + 72));
    EXPECT_EQ(LoginDialog::dialogSizeFor(1.0, 24, 0), QSize(448, 668));
    // A work area lower than that: the floor gives way, the content never runs beyond it.
    EXPECT_EQ(LoginDialog::dialogSizeFor(1.0, 24, 500, 600), QSize(448, 552 + 48));
    EXPECT_EQ(LoginDialog::dialogSizeFor(1.0, 24, 400, 1080), QSize(448, 668));
    EXPECT_EQ(LoginDialog::dialogSizeFor(2.0, 48, 1100, 600), QSize(896, 504 + 96));
    EXPECT_EQ(LoginDialog::closeButtonGeometry(1.5, 36), QRect(570, 54, 48, 48));
    EXPECT_EQ(LoginDialog::closeButtonGeometry(1.0, 24), QRect(380, 36, 32, 32));
}

TEST_F(SignInWindow, OneDialogAtATimeClosedBySigningIn)
{
    Application::instance()->openLoginDialog(nullptr, QStringLiteral("test"));
    QPointer<LoginDialog> first = LoginDialog::current();
    ASSERT_TRUE(first);
    Application::instance()->openLoginDialog(nullptr, QStringLiteral("test"));
    EXPECT_EQ(LoginDialog::current(), first.data());
    EXPECT_TRUE(first->isVisible());
    // At least ratio × 620 high where the work area has room for it, and within the work area;
    // a page higher than that scrolls beside a bar the card widens for.
    const int m = first->shadowMargin();
    const int bar = first->body()->isScrolling() ? first->body()->scrollBarWidth() : 0;
    const int available = QGuiApplication::primaryScreen()->availableGeometry().height();
    EXPECT_EQ(first->width(), int(first->pixelRatio() * 400) + 2 * m + bar);
    EXPECT_GE(first->height(), qMin(qRound(first->pixelRatio() * 620) + 2 * m, available));
    EXPECT_LE(first->height(), available);
    EXPECT_EQ(first->closeButton()->geometry(), LoginDialog::closeButtonGeometry(first->pixelRatio(), m));

    QSignalSpy success(first.data(), &LoginDialog::sigLoginSuccess);
    SignInWidget* page = pageOf<SignInWidget>(*first->loginWidget());
    ASSERT_NE(page, nullptr);
    emit page->sigSignInSuccess(loginInfo());
    EXPECT_EQ(success.count(), 1);
    ASSERT_TRUE(waitFor([&] { return first.isNull(); }));

    Application::instance()->clearLoginInfo();
    LoginDialog* second = LoginDialog::showLoginDialog();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->loginWidget()->loginState(), LoginWidget::SignIn);
    EXPECT_NE(pageOf<SignInWidget>(*second->loginWidget()), nullptr);
}

TEST_F(SignInWindow, CloseButtonClosesTheDialog)
{
    QPointer<LoginDialog> dialog = LoginDialog::showLoginDialog();
    dialog->closeButton()->click();
    ASSERT_TRUE(waitFor([&] { return dialog.isNull(); }));
    EXPECT_EQ(LoginDialog::current(), nullptr);
}

TEST_F(SignInWindow, OnlyEmptyPartsOfTheCardStartADrag)
{
    LoginDialog* dialog = LoginDialog::showLoginDialog();
    SignInWidget* page = pageOf<SignInWidget>(*dialog->loginWidget());
    const auto pressAt = [&](QWidget* target) {
        const QPoint pos = target->mapTo(dialog, target->rect().center());
        QTest::mousePress(dialog, Qt::LeftButton, Qt::NoModifier, pos);
        const bool dragging = dialog->isDragging();
        QTest::mouseRelease(dialog, Qt::LeftButton, Qt::NoModifier, pos);
        return dragging;
    };
    EXPECT_FALSE(pressAt(dialog->closeButton()));
    EXPECT_FALSE(pressAt(page->accountEdit()));
    EXPECT_FALSE(pressAt(page->signInButton()));
    QLabel* title = page->findChild<QLabel*>(QStringLiteral("title"));
    EXPECT_TRUE(pressAt(title));
    EXPECT_FALSE(dialog->isDragging());
}

TEST_F(SignInWindow, AccountHostFollowsTheSession)
{
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    auto* login = qobject_cast<LoginWidget*>(host.mainWidget());
    ASSERT_NE(login, nullptr);
    // A sign-out while the sign-in widget shows keeps its page and input.
    SignInWidget* page = pageOf<SignInWidget>(*login);
    page->accountEdit()->setText(QStringLiteral("a@b.cn"));
    emit Application::instance()->sigUserLogout();
    EXPECT_EQ(host.mainWidget(), login);
    EXPECT_EQ(page->accountEdit()->text(), QStringLiteral("a@b.cn"));

    signIn(QStringLiteral("acc"), 60 * authsession_test::kMinute, QStringLiteral("ref"), authsession_test::kDay);
    ASSERT_NE(host.mainWidget(), nullptr);
    EXPECT_EQ(qobject_cast<LoginWidget*>(host.mainWidget()), nullptr);
    EXPECT_EQ(host.mainWidget()->objectName(), QStringLiteral("UserPageWidgetGlobal"));

    Application::instance()->logout();
    ASSERT_TRUE(waitFor([&] { return qobject_cast<LoginWidget*>(host.mainWidget()) != nullptr; }));
}

TEST_F(SignInWindow, AccountHostBuiltWhileSignedInAsksForOneProfile)
{
    signIn(QStringLiteral("acc"), 60 * authsession_test::kMinute, QStringLiteral("ref"), authsession_test::kDay);
    m_server.clearRequests();
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    EXPECT_EQ(host.mainWidget()->objectName(), QStringLiteral("UserPageWidgetGlobal"));
    ASSERT_TRUE(m_server.waitForRequests(1, 3000, authsession_test::kProfilePath));
    settle(100);
    EXPECT_EQ(m_server.requestCount(authsession_test::kProfilePath), 1);

    JuxAuthWidget signInOnly(JuxAuthWidget::SignInOnly);
    EXPECT_NE(qobject_cast<LoginWidget*>(signInOnly.mainWidget()), nullptr);
}

TEST_F(SignInWindow, PasswordSignInOnTheAccountPageSurvivesARestartUntilTheServiceEndsIt)
{
    const QJsonObject info = loginInfo(QStringLiteral("u-pw"));
    m_server.on(kPasswordPath, [info](const HttpRequest&) {
        return HttpResponse::json({{"state", 2}, {"loginInfo", info}});
    });
    JuxAuthWidget host(JuxAuthWidget::AccountPage);
    host.show();
    auto* login = qobject_cast<LoginWidget*>(host.mainWidget());
    ASSERT_NE(login, nullptr);
    SignInWidget* page = pageOf<SignInWidget>(*login);
    ASSERT_EQ(page->segmentedControl()->currentIndex(), 0);
    page->segmentedControl()->setCurrentIndex(1);
    QTest::keyClicks(page->accountEdit(), QStringLiteral("a@b.cn"));
    QTest::keyClicks(page->passwordEdit(), QStringLiteral("Secret123"));
    QTest::keyClick(page->passwordEdit(), Qt::Key_Enter);
    ASSERT_TRUE(waitFor([&] { return host.mainWidget() &&
                                     host.mainWidget()->objectName() == QLatin1String("UserPageWidgetGlobal"); }));
    const QJsonObject body = bodyOf(m_server.requests(kPasswordPath).first().body);
    EXPECT_EQ(body.value("password").toString(), QStringLiteral("1561482c1292222496d39bb43eb61619184a51c9"));
    EXPECT_TRUE(body.value("osinfo").isObject());

    // A restart reads the stored session again.
    Application::instance()->reloadUserInfo();
    EXPECT_TRUE(Application::instance()->isLogined());

    // The service ends the session: the page is the sign-in page again.
    QString code = QStringLiteral("SessionLoginState.ForceLogout");
    Application::onSessionError(code);
    ASSERT_TRUE(waitFor([&] { return qobject_cast<LoginWidget*>(host.mainWidget()) != nullptr; }));
    EXPECT_FALSE(Application::instance()->isLogined());
}

} // namespace
