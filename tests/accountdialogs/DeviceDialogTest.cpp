// The device list against the scripted service: the list request, the rows in display order with
// their tags, the red load error, remote sign-out of one row, one dialog at a time, long lists and
// long host names.
#include "DialogsFixture.h"

#include "auth/pages/DeviceItem.h"
#include "auth/pages/DeviceManageDialog.h"
#include "auth/pages/JuxAuthLoadingIndicator.h"
#include "support/LogCapture.h"
#include "support/MsgBoxAnswerer.h"
#include "support/ScreenDpi.h"
#include "support/ScreenOverride.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace accountdialogs_test;
using authpages_test::Body;

namespace {

// The three machines of the account: this Linux box (current), a Windows 11 PC and a Mac.
QJsonArray threeSessions()
{
    return QJsonArray{sessionJson("sid-linux", "linux", 6, 1, 0, "thinkpad", 10, true),
                      sessionJson("sid-win", "windows", 10, 0, 22631, "WIN-PC", 7200, false),
                      sessionJson("sid-mac", "macos", 14, 2, 0, "MacBook", 3 * 86400, false)};
}

QStringList rowNames(DeviceManageDialog* dialog)
{
    QStringList names;
    for (DeviceItem* item : deviceRows(dialog)) {
        names << item->nameText();
    }
    return names;
}

bool shownIn(QWidget* item, const char* name)
{
    QWidget* child = item->findChild<QWidget*>(QLatin1String(name));
    return child && child->isVisibleTo(item);
}

class DeviceDialog : public AccountDialogs
{
protected:
    void SetUp() override
    {
        AccountDialogs::SetUp();
        signInAs(QStringLiteral("13800138000"), QString(), QString());
    }

    void TearDown() override
    {
        delete m_dialog.data();
        AccountDialogs::TearDown();
    }

    void serveList(const QJsonArray& sessions) { serve(kSessionList, Body::json({{"sessions", sessions}})); }

    DeviceManageDialog* open()
    {
        m_dialog = new DeviceManageDialog(nullptr);
        return m_dialog;
    }

    bool waitForList(int timeoutMs = 5000)
    {
        return waitFor([this] { return m_dialog && !m_dialog->loadingIndicator()->isVisibleTo(m_dialog); },
                       timeoutMs);
    }

    QPointer<DeviceManageDialog> m_dialog;
};

} // namespace

TEST_F(DeviceDialog, ListsTheSessionsWithTheCurrentOneLast)
{
    serveList(threeSessions());
    DeviceManageDialog* dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "Device Manage");
    ASSERT_TRUE(waitForList());

    ASSERT_EQ(m_server.requestCount(kSessionList), 1);
    const velmo::test::HttpRequest request = m_server.requests(kSessionList).first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.header("Authorization"), kBearer);

    EXPECT_EQ(rowNames(dialog),
              (QStringList{"MacBook(macOS 14.2)", "WIN-PC(Windows 11)", "thinkpad(Linux)"}));
    const QList<DeviceItem*> items = deviceRows(dialog);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[2]->sessionId(), "sid-linux");

    struct Expect
    {
        bool current, active, time, signOut;
        QString timeText;
    };
    const Expect expected[] = {
        {false, false, true, true, "3 days ago"},
        {false, true, true, true, "2 hours ago"},
        {true, false, false, false, "Just now"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shownIn(items[i], "tagCurrent"), expected[i].current);
        EXPECT_EQ(shownIn(items[i], "tagActive"), expected[i].active);
        EXPECT_EQ(shownIn(items[i], "lblActiveTime"), expected[i].time);
        EXPECT_EQ(shownIn(items[i], "btnDelete"), expected[i].signOut);
        EXPECT_EQ(items[i]->findChild<QLabel*>("lblActiveTime")->text(), expected[i].timeText);
        EXPECT_EQ(items[i]->findChild<QPushButton*>("btnDelete")->property("DangerButton").toString(), "1");
    }
    EXPECT_EQ(dialog->errorLabel(), nullptr);
}

TEST_F(DeviceDialog, UnparsableTimeShowsJustNowWithoutTheActiveTag)
{
    QJsonObject odd = sessionJson("sid-odd", "windows", 10, 0, 19045, "OLD-PC", 0, false);
    odd.insert("updateAt", "not a time");
    serveList(QJsonArray{odd});
    DeviceManageDialog* dialog = open();
    ASSERT_TRUE(waitForList());
    const QList<DeviceItem*> items = deviceRows(dialog);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->nameText(), "OLD-PC(Windows 10)");
    EXPECT_EQ(items[0]->findChild<QLabel*>("lblActiveTime")->text(), "Just now");
    EXPECT_FALSE(shownIn(items[0], "tagActive"));
}

TEST_F(DeviceDialog, AnswersWithoutSessionsShowAnEmptyListWithoutError)
{
    const Body bodies[] = {Body::json({{"sessions", QJsonArray{}}}), Body::json({}), Body::raw("[1,2]"),
                           Body::json({{"sessions", "many"}})};
    for (const Body& body : bodies) {
        SCOPED_TRACE(body.bytes.constData());
        serve(kSessionList, body);
        DeviceManageDialog* dialog = open();
        ASSERT_TRUE(waitForList());
        EXPECT_TRUE(deviceRows(dialog).isEmpty());
        EXPECT_EQ(dialog->errorLabel(), nullptr);
        delete dialog;
    }
}

TEST_F(DeviceDialog, FailedListShowsTheRedErrorAndLogsItRedacted)
{
    const QString secret = QStringLiteral("Service unavailable for user secret-user@example.com");
    struct Case
    {
        const char* name;
        velmo::test::HttpResponse response;
        QString shownText; // empty: any network error text
    };
    const Case cases[] = {
        {"service error member", velmo::test::HttpResponse::json({{"error", secret}}), secret},
        {"connection dropped", velmo::test::HttpResponse::drop(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const velmo::test::HttpResponse response = c.response;
        m_server.on(kSessionList, [response](const velmo::test::HttpRequest&) { return response; });
        velmo::test::LogCapture log;
        DeviceManageDialog* dialog = open();
        ASSERT_TRUE(waitForList());
        QLabel* error = dialog->errorLabel();
        ASSERT_NE(error, nullptr);
        EXPECT_TRUE(error->text().startsWith("Failed to load device list: "));
        if (!c.shownText.isEmpty()) {
            EXPECT_EQ(error->text(), "Failed to load device list: " + c.shownText);
        }
        EXPECT_TRUE(error->wordWrap());
        EXPECT_EQ(error->textFormat(), Qt::PlainText);
        EXPECT_TRUE(error->styleSheet().contains("#ff0000"));
        EXPECT_TRUE(deviceRows(dialog).isEmpty());
        EXPECT_FALSE(log.contains("secret-user"));
        delete dialog;
    }
}

TEST_F(DeviceDialog, SignOutRemovesOnlyThatRow)
{
    serveList(threeSessions());
    velmo::test::HttpResponse ok = velmo::test::HttpResponse::json({{"result", "ok"}});
    ok.delayMs = 200;
    m_server.on(kSessionLogout, [ok](const velmo::test::HttpRequest&) { return ok; });
    DeviceManageDialog* dialog = open();
    ASSERT_TRUE(waitForList());

    QPointer<DeviceItem> windows = deviceRows(dialog)[1];
    auto* button = windows->findChild<QPushButton*>("btnDelete");
    button->click();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), "Logging out...");
    ASSERT_TRUE(waitFor([&] { return windows.isNull(); }));

    expectOnePost(kSessionLogout, QJsonObject{{"sid", "sid-win"}});
    EXPECT_EQ(rowNames(dialog), (QStringList{"MacBook(macOS 14.2)", "thinkpad(Linux)"}));
}

TEST_F(DeviceDialog, RefusedOrFailedSignOutKeepsTheRowAndWarns)
{
    struct Case
    {
        const char* name;
        velmo::test::HttpResponse response;
        QString message; // prefix of the box's text
    };
    const Case cases[] = {
        {"result not ok", velmo::test::HttpResponse::json({{"result", "denied"}}),
         "Failed to sign out device"},
        {"empty object", velmo::test::HttpResponse::json({}), "Failed to sign out device"},
        {"html page", velmo::test::HttpResponse::raw(200, "<html>oops</html>", "text/html"),
         "Failed to sign out device"},
        {"service error", velmo::test::HttpResponse::json({{"error", "<b>not yours</b>"}}),
         "Failed to sign out device: <b>not yours</b>"},
        {"connection dropped", velmo::test::HttpResponse::drop(), "Failed to sign out device: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveList(threeSessions());
        const velmo::test::HttpResponse response = c.response;
        m_server.on(kSessionLogout, [response](const velmo::test::HttpRequest&) { return response; });
        DeviceManageDialog* dialog = open();
        ASSERT_TRUE(waitForList());
        MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
        auto* button = deviceRows(dialog)[0]->findChild<QPushButton*>("btnDelete");
        button->click();
        ASSERT_TRUE(waitFor([&] { return !answerer.messages.isEmpty(); }));
        EXPECT_TRUE(answerer.messages.first().startsWith(c.message))
            << answerer.messages.first().toStdString();
        ASSERT_TRUE(waitFor([&] { return button->isEnabled(); }));
        // The refused row's button reads as every other row's.
        EXPECT_EQ(button->text(), "Sign out");
        EXPECT_EQ(deviceRows(dialog)[1]->findChild<QPushButton*>("btnDelete")->text(), button->text());
        EXPECT_EQ(deviceRows(dialog).size(), 3);
        delete dialog;
    }
}

TEST_F(DeviceDialog, OpeningASecondDialogClosesTheFirst)
{
    serveList(threeSessions());
    QPointer<DeviceManageDialog> first = open();
    first->show();
    EXPECT_EQ(DeviceManageDialog::current(), first.data());
    QPointer<DeviceManageDialog> second = open();
    EXPECT_EQ(DeviceManageDialog::current(), second.data());
    ASSERT_TRUE(waitFor([&] { return first.isNull(); }));
    delete second.data();
    EXPECT_EQ(DeviceManageDialog::current(), nullptr);
}

TEST_F(DeviceDialog, LongListsAndLongHostNamesKeepTheDialogUsable)
{
    QJsonArray sessions;
    for (int i = 0; i < 5000; ++i) {
        sessions.append(sessionJson(QStringLiteral("sid-%1").arg(i), "windows", 10, 0, 19045,
                                    QStringLiteral("PC-%1").arg(i), 5000 - i, false));
    }
    const QString hugeHost(100000, QLatin1Char('h'));
    sessions.append(sessionJson("sid-huge", "linux", 6, 0, 0, hugeHost, 0, true));
    serveList(sessions);
    DeviceManageDialog* dialog = open();
    dialog->show();
    // A megabyte of answer and 5,001 rows: a loaded two-core machine took over five seconds.
    ASSERT_TRUE(waitForList(30000));
    const QList<DeviceItem*> items = deviceRows(dialog);
    ASSERT_EQ(items.size(), 5001);
    EXPECT_EQ(items.first()->sessionId(), "sid-0");
    EXPECT_EQ(items[4999]->sessionId(), "sid-4999");
    settle(50);
    // The huge name is elided to its row; the dialog keeps its width.
    EXPECT_LT(dialog->width(), 1200);
    DeviceItem* huge = items.last();
    const QString shown = huge->findChild<QLabel*>("lblName")->text();
    EXPECT_LT(shown.size(), 1000);
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_EQ(huge->nameText().size(), hugeHost.size() + QStringLiteral("(Linux)").size());
}

TEST_F(DeviceDialog, LongListsFillInOverSeveralTurnsAndShowWhenComplete)
{
    serveList(QJsonArray{});
    DeviceManageDialog* dialog = open();
    dialog->show();
    ASSERT_TRUE(waitForList());
    QVector<DeviceSession> sessions(DeviceManageDialog::kRowsPerTurn * 2 + 7);
    for (int i = 0; i < sessions.size(); ++i) {
        sessions[i].sessionId = QStringLiteral("s-%1").arg(i);
    }
    auto* list = dialog->findChild<QWidget*>("deviceManageScrollArea");
    dialog->showSessions(sessions);
    // The first part at once, the list hidden behind the spinner until the last part came.
    EXPECT_EQ(deviceRows(dialog).size(), DeviceManageDialog::kRowsPerTurn);
    EXPECT_TRUE(dialog->isFilling());
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(dialog->loadingIndicator()->isVisible());
    ASSERT_TRUE(waitFor([&] { return !dialog->isFilling(); }));
    const QList<DeviceItem*> items = deviceRows(dialog);
    ASSERT_EQ(items.size(), sessions.size());
    EXPECT_EQ(items.last()->sessionId(), sessions.last().sessionId);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(dialog->loadingIndicator()->isVisible());
}

// On a 1024x600 screen at ratios 1.5 and 2 the design (466x500 at ratio 1) is taller than the work
// area: the window keeps within it, with the Close button in reach; on a large
// screen it keeps the design.
TEST_F(DeviceDialog, KeepsToTheWorkAreaOfASmallScreen)
{
    struct Case
    {
        QSize screen;
        double dpi;
        bool keepsDesign;
    };
    const Case cases[] = {
        {{1024, 600}, 96, true},
        {{1024, 600}, 144, false},
        {{1024, 600}, 192, false},
        {{1920, 1080}, 192, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        SCOPED_TRACE(::testing::PrintToString(c.screen));
        const velmo::test::ScopedScreenDpi dpi(c.dpi);
        const velmo::test::ScreenOverride screen(QRect(QPoint(0, 0), c.screen));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const double ratio = c.dpi / 96;
        serveList(threeSessions());
        DeviceManageDialog* dialog = open();
        dialog->show();
        ASSERT_TRUE(waitForList());
        auto* close = dialog->findChild<QPushButton*>(QStringLiteral("closeButton"));
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(waitFor([&] {
            return area.contains(dialog->frameGeometry()) && close->isVisible() &&
                   dialog->rect().contains(QRect(close->mapTo(dialog, QPoint(0, 0)), close->size()));
        })) << ::testing::PrintToString(dialog->geometry())
            << " in " << ::testing::PrintToString(area);
        if (c.keepsDesign) {
            EXPECT_GE(dialog->height(), int(500 * ratio));
        }
        delete dialog;
    }
}
