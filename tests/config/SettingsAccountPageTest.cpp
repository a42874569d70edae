// The settings class of the account: a page of its own, the account library's host widget, with
// no rows and no restore-default button.
#include "ConfigTestSupport.h"

#include "auth/pages/JuxAuthWidget.h"
#include "auth/pages/LoginWidget.h"
#include "configuration/MajorConfItem.h"
#include "configuration/ZuvConfManage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(SettingsAccountPage, IsTheAccountHostWithoutRows)
{
    ensureSchemaRegistered();
    ZuvConf::ZuvConfManage* manage = ZuvConf::ZuvConfManage::instance();
    ZuvConf::MajorConfItem* account = manage->getMajorConfItemByName(QStringLiteral("Account/VIP"));
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->flags, 4);
    EXPECT_TRUE(manage->getConfItemList(QStringLiteral("Account/VIP")).isEmpty());
    ASSERT_TRUE(account->majorWidget);
    QWidget parent;
    QWidget* page = account->majorWidget(&parent);
    auto* host = qobject_cast<JuxAuth::JuxAuthWidget*>(page);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(page->parentWidget(), &parent);
    // Nobody is signed in in the test's fresh profile: the host shows the sign-in widget.
    EXPECT_NE(qobject_cast<JuxAuth::LoginWidget*>(host->mainWidget()), nullptr);
}

} // namespace
