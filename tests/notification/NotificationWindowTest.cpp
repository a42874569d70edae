#include "notification/JuxFeatureGuidePanel.h"
#include "notification/JuxMsgBox.h"
#include "notification/JuxNotification.h"
#include "notification/JuxNotificationWindow.h"
#include "notification/NotificationSound.h"
#include "platform/kits/JuxIconButton.h"
#include "utils/JuxLocalStorage.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NotificationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NotificationSound::setPlayerForTest([this] { ++sounds; });
    }
    void TearDown() override
    {
        JuxNotificationClear();
        NotificationSound::setPlayerForTest({});
    }
    int sounds = 0;
};

JuxNotificationParams textParams(const QString& text, int displayTime = -1)
{
    JuxNotificationParams p;
    p.text = text;
    p.displayTime = displayTime;
    return p;
}

} // namespace

// The close buttons in the title rows of a notice and of a question show an icon glyph; a screen
// reader read the glyph, or nothing.
TEST_F(NotificationTest, TheTitleRowsCloseButtonHasANameInWords)
{
    JuxNotificationShow(textParams(QStringLiteral("notice")));
    QPointer<JuxNotificationWindow> window = JuxNotificationWindow::sharedWindow();
    ASSERT_TRUE(window);
    JuxMsgBox box;
    for (QWidget* top : {static_cast<QWidget*>(window.data()), static_cast<QWidget*>(&box)}) {
        auto* button = top->findChild<QPushButton*>(QStringLiteral("btnCloseIcon"));
        ASSERT_NE(button, nullptr) << top->metaObject()->className();
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Close")) << top->metaObject()->className();
    }
}

TEST_F(NotificationTest, SecondShowReusesTheWindowAndPlaysAgain)
{
    JuxNotificationShow(textParams(QStringLiteral("first")));
    QPointer<JuxNotificationWindow> window = JuxNotificationWindow::sharedWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(JuxNotificationExists());
    EXPECT_EQ(window->interval(), 4000);
    JuxNotificationShow(textParams(QStringLiteral("second"), 8000));
    EXPECT_EQ(JuxNotificationWindow::sharedWindow(), window.data());
    EXPECT_EQ(window->textLabel()->text(), QStringLiteral("second"));
    EXPECT_EQ(window->interval(), 8000);
    EXPECT_TRUE(window->isTimerRunning());
    EXPECT_EQ(sounds, 2);
}

TEST_F(NotificationTest, TimeoutClosesAfterIntervalAndFadeCallingOnTimeout)
{
    int timeouts = 0;
    int byUser = 0;
    JuxNotificationParams p = textParams(QStringLiteral("t"), 150);
    p.onTimeout = [&] { ++timeouts; };
    p.onClosedByUser = [&] { ++byUser; };
    JuxNotificationShow(p);
    QPointer<JuxNotificationWindow> window = JuxNotificationWindow::sharedWindow();
    QTRY_COMPARE_WITH_TIMEOUT(timeouts, 1, 2000);
    // No longer the shared window while it fades out, then gone.
    EXPECT_EQ(JuxNotificationWindow::sharedWindow(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 2000);
    EXPECT_EQ(byUser, 0);
}

TEST_F(NotificationTest, ActionButtonOnlyWithCallback)
{
    JuxNotificationParams p = textParams(QStringLiteral("saved"));
    p.mainButtonText = QStringLiteral("Copy path");
    JuxNotificationShow(p);
    JuxNotificationWindow* window = JuxNotificationWindow::sharedWindow();
    EXPECT_TRUE(window->mainButton()->isHidden());
    int clicks = 0;
    p.onMainButtonClicked = [&] { ++clicks; };
    JuxNotificationShow(p);
    EXPECT_FALSE(window->mainButton()->isHidden());
    window->mainButton()->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(window->isClosing());
}

TEST_F(NotificationTest, DontAskAgainIsPersistedUnderItsKey)
{
    const struct
    {
        const char* key;
        bool tick;
        int how; // 0 close button, 1 action button, 2 clear
        bool stored;
    } rows[] = {
        {"UpgradeSuccess", true, 0, true},
        {"SaveResult", true, 1, true},
        {"ClearedNotice", true, 2, false},
        {"UntickedNotice", false, 0, false},
    };
    for (const auto& row : rows) {
        JuxNotificationParams p = textParams(QStringLiteral("x"));
        p.noAskAgainKey = QLatin1String(row.key);
        p.onMainButtonClicked = [] {};
        JuxNotificationShow(p);
        JuxNotificationWindow* window = JuxNotificationWindow::sharedWindow();
        ASSERT_NE(window, nullptr) << row.key;
        EXPECT_FALSE(window->noAskAgainBox()->isHidden());
        window->noAskAgainBox()->setChecked(row.tick);
        if (row.how == 0) {
            window->closeButton()->click();
        } else if (row.how == 1) {
            window->mainButton()->click();
        } else {
            JuxNotificationClear();
        }
        const QString storageKey =
            QStringLiteral("JuxNotification.NoAskAgain.%1").arg(QLatin1String(row.key));
        EXPECT_EQ(LocalStorage.get(storageKey, false).toBool(), row.stored) << row.key;
        // A stored answer suppresses later notifications with the key.
        JuxNotificationShow(p);
        EXPECT_EQ(JuxNotificationWindow::sharedWindow() == nullptr, row.stored) << row.key;
        JuxNotificationClear();
    }
}

TEST_F(NotificationTest, CardRestsAtTheWorkAreaCorner)
{
    JuxNotificationShow(textParams(QStringLiteral("corner")));
    JuxNotificationWindow* window = JuxNotificationWindow::sharedWindow();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect a = screen->availableGeometry();
    const int m = int(window->pixelRatio() * 8);
    const QRect end = window->endRect();
    EXPECT_EQ(end.width(), int(window->pixelRatio() * 350));
    EXPECT_EQ(end.right(), a.right() - m);
    if (screen->geometry().bottom() == a.bottom()) {
        EXPECT_EQ(end.top(), a.top() + m);
    } else {
        EXPECT_EQ(end.bottom(), a.bottom() - m);
    }
    QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), end, 2000);
}

// A tray icon in a panel that reserves no room sits where the card would rest: the card moves
// past it along the screen's edge instead of covering it.
TEST_F(NotificationTest, CardRestsClearOfTheTrayIcon)
{
    JuxNotificationShow(textParams(QStringLiteral("icon")));
    JuxNotificationWindow* window = JuxNotificationWindow::sharedWindow();
    QScreen* screen = QGuiApplication::primaryScreen();
    const bool hangDown = screen->geometry().bottom() == screen->availableGeometry().bottom();
    const int m = int(window->pixelRatio() * 8);
    const QRect corner = window->endRect();
    const QSize icon(24, 26);
    struct Case
    {
        const char* name;
        QRect area;
        bool moves;
    };
    const Case cases[] = {
        {"over the corner",
         QRect(hangDown ? corner.topRight() - QPoint(icon.width(), m)
                        : corner.bottomRight() - QPoint(icon.width(), icon.height() - m),
               icon),
         true},
        {"beside the card", QRect(corner.topLeft() - QPoint(icon.width() + 1, 0), icon), false},
        {"none", QRect(), false},
    };
    for (const Case& c : cases) {
        JuxNotificationWindow::setKeepClearArea([&c]() { return c.area; });
        const QRect end = window->endRect();
        EXPECT_FALSE(end.intersects(c.area)) << c.name;
        EXPECT_EQ(end.size(), corner.size()) << c.name;
        EXPECT_EQ(end.right(), corner.right()) << c.name;
        if (!c.moves) {
            EXPECT_EQ(end, corner) << c.name;
        } else if (hangDown) {
            EXPECT_EQ(end.top(), c.area.bottom() + 1 + m) << c.name;
        } else {
            EXPECT_EQ(end.bottom(), c.area.top() - 1 - m) << c.name;
        }
    }
    JuxNotificationWindow::setKeepClearArea({});
}

TEST_F(NotificationTest, HoverPausesTheTimer)
{
    JuxNotificationShow(textParams(QStringLiteral("hover"), 300));
    JuxNotificationWindow* window = JuxNotificationWindow::sharedWindow();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window, &enter);
    EXPECT_FALSE(window->isTimerRunning());
    QTest::qWait(400);
    EXPECT_TRUE(JuxNotificationExists());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window, &leave);
    EXPECT_TRUE(window->isTimerRunning());
}

TEST(JuxFeatureGuidePanel, HighlightRendersBoldPartAndEscapes)
{
    JuxFeatureGuidePanel panel;
    panel.setHighlightText(QStringLiteral("<b>Press and drag the mouse</b> to move the pinned image."));
    const QString bold = panel.highlightLabel()->text();
    EXPECT_TRUE(bold.contains(QStringLiteral("font-weight:700;\">Press and drag the mouse</span>")));
    EXPECT_TRUE(bold.contains(QStringLiteral("> to move the pinned image.</span>")));
    panel.setHighlightText(QStringLiteral("a < b"));
    EXPECT_TRUE(panel.highlightLabel()->text().contains(QStringLiteral("a &lt; b")));
    EXPECT_FALSE(panel.highlightLabel()->text().contains(QStringLiteral("font-weight")));
}

TEST(JuxFeatureGuidePanel, FooterFollowsItsItems)
{
    JuxFeatureGuidePanel panel;
    panel.setNoShowText(QString(), QStringLiteral("k"));
    panel.setButtonTexts(QString(), QString());
    EXPECT_TRUE(panel.footer()->isHidden());
    panel.setButtonTexts(QStringLiteral("Got it"), QString());
    EXPECT_FALSE(panel.footer()->isHidden());
}

TEST(JuxFeatureGuidePanel, NoShowStoredOnAcceptNotOnGlyph)
{
    const QString key = QStringLiteral("MouseThroughCtrl.NoShowGuide");
    QWidget owner;
    owner.resize(200, 40);
    owner.show();
    {
        JuxFeatureGuidePanel panel;
        panel.setAnchorWidgets(&owner, &owner);
        panel.setNoShowText(QStringLiteral("Don't show again"), key);
        panel.setButtonTexts(QStringLiteral("OK"), QString());
        panel.noShowBox()->setChecked(true);
        panel.closeGlyph()->click();
        EXPECT_FALSE(LocalStorage.get(key, false).toBool());
        panel.acceptButton()->click();
        EXPECT_TRUE(LocalStorage.get(key, false).toBool());
    }
    JuxFeatureGuidePanel again;
    again.setAnchorWidgets(&owner, &owner);
    again.setNoShowText(QStringLiteral("Don't show again"), key);
    again.present();
    QTest::qWait(50);
    EXPECT_FALSE(again.isVisible());
    LocalStorage.remove(key);
}
