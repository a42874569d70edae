#include "widget/JuxPermissionDialog.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QList<JuxPermissionDialog::PermissionItem> items()
{
    return {{1, QChar(0xE6AC), QStringLiteral("Screen Recording"), QStringLiteral("Capture the screen")},
            {2, QChar(0xE6AC), QStringLiteral("Microphone"), QStringLiteral("Record your voice")},
            {3, QChar(0xE6AC), QStringLiteral("Camera"), QStringLiteral("Record the camera")}};
}

int dividers(const JuxPermissionDialog& d)
{
    int n = 0;
    for (QWidget* w : d.findChildren<QWidget*>(QStringLiteral("permissionOtherDivider"))) {
        n += w->isHidden() ? 0 : 1;
    }
    return n;
}

} // namespace

TEST(JuxPermissionDialog, CardsAndDividerBeforeTheFirstCheck)
{
    JuxPermissionDialog both(items(), {1});
    EXPECT_EQ(both.pendingKinds(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(dividers(both), 1);
    EXPECT_EQ(both.permissionName(), QStringLiteral("Screen Recording"));
    JuxPermissionDialog onlyOther(items(), {});
    EXPECT_EQ(dividers(onlyOther), 0);
}

TEST(JuxPermissionDialog, RecheckGrantsAndAcceptsOnTheNextTurn)
{
    JuxPermissionDialog d(items(), {1, 2});
    QSignalSpy accepted(&d, &QDialog::accepted);
    d.show();
    d.onRecheckPermissions();
    EXPECT_EQ(accepted.count(), 0);
    ASSERT_TRUE(accepted.wait(1000));
    EXPECT_EQ(d.permissionName(), QStringLiteral("Accessibility"));
}

TEST(JuxPermissionDialog, WithoutRequiredKindsNeverAccepts)
{
    JuxPermissionDialog d(items(), {});
    QSignalSpy accepted(&d, &QDialog::accepted);
    d.show();
    d.onRecheckPermissions();
    QTest::qWait(50);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_TRUE(d.pendingKinds().isEmpty());
}

TEST(JuxPermissionDialog, RechecksAreThrottledAndNeedVisibility)
{
    struct Counting : JuxPermissionDialog
    {
        using JuxPermissionDialog::JuxPermissionDialog;
        mutable int queries = 0;
        int queryPermission(int kind) const override
        {
            ++queries;
            return JuxPermissionDialog::queryPermission(kind);
        }
    };
    Counting d(items(), {});
    d.onRecheckPermissions();
    EXPECT_EQ(d.queries, 0);
    d.show();
    d.onRecheckPermissions();
    EXPECT_EQ(d.queries, 3);
    // At once, not after a short wait: a loaded machine can stretch any wait past the second.
    d.onRecheckPermissions();
    EXPECT_EQ(d.queries, 3);
    QTest::qWait(1100);
    d.onRecheckPermissions();
    EXPECT_EQ(d.queries, 6);
}
