// The account page inside the real settings window: every field of the sign-in form gets at least
// the height its text needs, however the window's page is laid out.
#include "ConfigTestSupport.h"
#include "PageLaidOut.h"

#include "configuration/ConfigurationWindow.h"
#include "configuration/ZuvConfManage.h"
#include "style/JuxStyleTheme.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SettingsAccountPageFit, SignInFieldsAreNeverSqueezedBelowTheirText)
{
    ensureSchemaRegistered();
    JuxStyleTheme::instance()->loadMainQss();
    ZuvConf::ConfigurationWindow* window = ZuvConf::ConfigurationWindow::showWindow(ZuvConf::ZuvConfManage::instance());
    ASSERT_NE(window, nullptr);
    window->switchToView(QStringLiteral("Account/VIP"));
    QLineEdit* account = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            account = window->findChild<QLineEdit*>(QStringLiteral("edtSignInAccount"));
            return account && account->isVisible();
        },
        5000));
    ASSERT_TRUE(waitPageLaidOut(window));
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isVisible()) {
            continue;
        }
        EXPECT_GE(edit->height(), edit->minimumSizeHint().height()) << qPrintable(edit->objectName());
    }
    delete ZuvConf::ConfigurationWindow::instance();
}

} // namespace
