// The account dialogs on a real X server with openbox: the password reset window top-most and
// centred at 448 pixels (xwininfo), its close button where it belongs, dragged by its background
// but not by its account field (xdotool); the device list signing one machine out by a click; and
// every dialog readable with and without xcompmgr, light and dark, and the reset window's margin
// showing the desktop below. VELMO_ACCOUNTDIALOGS_SHOTS names a folder to keep the pictures in.
#include "DialogsFixture.h"

#include "auth/pages/DeleteAccountConfirmWidget.h"
#include "auth/pages/DeleteAccountDialog.h"
#include "auth/pages/DeviceItem.h"
#include "auth/pages/DeviceManageDialog.h"
#include "auth/pages/ResetPasswordDialog.h"
#include "auth/pages/ResetPasswordSuccessWidget.h"
#include "auth/pages/ResetPasswordWidget.h"
#include "auth/pages/VerifyWechatWidget.h"
#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "support/PointerSeen.h"
#include "support/Backdrop.h"
#include "support/ChildProcess.h"
#include "support/MsgBoxAnswerer.h"
#include "support/Readability.h"
#include "support/WholeTexts.h"
#include "support/WindowManagerSession.h"
#include "support/X11Stacking.h"
#include "support/X11WindowTools.h"
#include "widget/ShadowMarginCut.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace accountdialogs_test;
using velmo::test::HttpResponse;

namespace {

void xdo(const QStringList& args)
{
    velmo::test::runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 10000);
}

void pointerTo(const QPoint& global)
{
    EXPECT_TRUE(velmo::test::movePointerTo(global)) << global.x() << "," << global.y();
}

// Presses at `from`, moves by `by` in steps and lets go, the events handled as they come.
void dragWithPointer(const QPoint& from, const QPoint& by)
{
    pointerTo(QPoint(1, 1));
    pointerTo(from);
    xdo({"mousedown", "1"});
    // The press is the program's before the pointer moves on, and its release before the caller looks.
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton); }, 5000));
    for (int step = 1; step <= 4; ++step) {
        pointerTo(from + by * step / 4);
        QTest::qWait(30);
    }
    xdo({"mouseup", "1"});
    EXPECT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton); }, 5000));
}

void clickWithPointer(const QPoint& global)
{
    pointerTo(QPoint(1, 1));
    pointerTo(global);
    xdo({"click", "1"});
}

QString windowId(const QWidget* window)
{
    return QString::number(window->winId());
}

class AccountDialogsX11 : public AccountDialogs
{
protected:
    void SetUp() override
    {
        AccountDialogs::SetUp();
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << velmo::test::WindowManagerSession::shared().error().toStdString();
        ASSERT_TRUE(velmo::test::WindowManagerSession::takesNewWindows());
        signInAs(QStringLiteral("13800138000"), QStringLiteral("ab@example.com"), QString());
    }

    void serveThreeSessions()
    {
        serve(kSessionList,
              authpages_test::Body::json(
                  {{"sessions", QJsonArray{sessionJson("sid-linux", "linux", 6, 1, 0, "debian-box", 5, true),
                                           sessionJson("sid-win", "windows", 10, 0, 22631, "WIN-PC", 600, false),
                                           sessionJson("sid-mac", "macos", 14, 2, 0, "MacBook", 7200, false)}}}));
    }

    // The reset window at ratio 1 (the test's own X server reports about 100 dpi), shown and
    // placed by the window manager on the screen under the cursor.
    std::unique_ptr<ResetPasswordDialog> shownResetDialog()
    {
        pointerTo(QPoint(960, 540));
        auto dialog = std::make_unique<ResetPasswordDialog>(1.0);
        dialog->setAccount(QStringLiteral("13800138000"));
        dialog->setBackToSignInVisible(false);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        const QString id = windowId(dialog.get());
        velmo::test::waitForStillPlace([&] { return velmo::test::xwininfoGeometry(id); }, 200, 5000);
        return dialog;
    }
};

} // namespace

TEST_F(AccountDialogsX11, ResetWindowIsTopMostCentredAnd448Wide)
{
    auto dialog = shownResetDialog();
    ASSERT_DOUBLE_EQ(dialog->pixelRatio(), 1.0);
    const QString id = windowId(dialog.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return velmo::test::xpropHasWmState(id, "_NET_WM_STATE_ABOVE"); }, 3000));
    const QRect placed = velmo::test::xwininfoGeometry(id);
    EXPECT_EQ(placed.width(), 448);
    const QRect area = QGuiApplication::screenAt(QPoint(960, 540))->availableGeometry();
    EXPECT_EQ(placed.topLeft(), QPoint(area.left() + (area.width() - placed.width()) / 2,
                                       area.top() + (area.height() - placed.height()) / 2));
    EXPECT_EQ(dialog->closeButton()->mapTo(dialog.get(), QPoint(0, 0)), QPoint(380, 36));

    // The close button is really there: a click at (380, 36) + half its size closes the window.
    QSignalSpy rejected(dialog.get(), &QDialog::rejected);
    clickWithPointer(placed.topLeft() + QPoint(380 + 16, 36 + 16));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rejected.isEmpty(); }, 3000));
}

// Verifying by WeChat: the code, the line under it in each of its states, and the title show
// whole in the deletion window. With VELMO_WINDOW_SHOTS set, each state is kept as a PNG.
TEST_F(AccountDialogsX11, DeletingByWeChatShowsTheCodeAndItsLineWhole)
{
    signInAs(QString(), QString(), QStringLiteral("Wei"));
    serve(authpages_test::kWxNew,
          authpages_test::Body::json({{"qrcode", "https://wx.example/qr/0123456789abcdef"}, {"session_id", "wx-1"}}));
    int state = 0;
    m_server.on(authpages_test::kWxCheck,
                [&state](const velmo::test::HttpRequest&) { return HttpResponse::json({{"state", state}}); });
    // The failure also says so in a message box; it is answered so the line under the code shows.
    MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
    DeleteAccountDialog dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* wechat = dialog.findChild<VerifyWechatWidget*>();
    ASSERT_NE(wechat, nullptr);
    const QString shots = qEnvironmentVariable("VELMO_WINDOW_SHOTS");
    const struct
    {
        const char* name;
        int state;
        QString line;
    } stages[] = {{"scan", 0, QStringLiteral("Scan the QR code with WeChat")},
                  {"confirm", 1, QStringLiteral("Please confirm in WeChat")},
                  {"failed", 99, QStringLiteral("Verification failed")}};
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.name);
        state = stage.state;
        ASSERT_TRUE(waitFor(
            [&] {
                QLabel* line = wechat->instructionLabel();
                return wechat->qrCodeWidget() && line && line->text() == stage.line;
            },
            10000));
        QStringList cut;
        const bool whole = QTest::qWaitFor(
            [&] {
                cut = velmo::test::cutTexts(&dialog) + velmo::test::widgetsBeyondTheirParent(&dialog);
                return cut.isEmpty();
            },
            3000);
        EXPECT_TRUE(whole) << dialog.width() << "x" << dialog.height() << ":\n  "
                           << qPrintable(cut.join(QStringLiteral("\n  ")));
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            dialog.grab().save(QStringLiteral("%1/delete-wechat-%2.png").arg(shots, QLatin1String(stage.name)));
        }
    }
}

TEST_F(AccountDialogsX11, DraggingTheBackgroundMovesTheWindowAndTheAccountFieldDoesNot)
{
    auto dialog = shownResetDialog();
    const QString id = windowId(dialog.get());
    // Once the window manager's placing and the dialog's own fitting to the work area are done.
    const QRect before = velmo::test::waitForStillPlace([&] { return velmo::test::xwininfoGeometry(id); }, 200, 3000);
    // Points from where the X server has the window: the program's own idea of it may lag behind
    // the window manager's placing on a busy machine.
    QLineEdit* account = dialog->form()->form().edtAccount;
    const QPoint onField = before.topLeft() + account->mapTo(dialog.get(), QPoint(account->width() / 2, account->height() / 2));
    dragWithPointer(onField, QPoint(80, 60));
    EXPECT_EQ(velmo::test::xwininfoGeometry(id).topLeft(), before.topLeft());

    // The card's corner inside the rounded border: background, no control.
    const QPoint onBackground = before.topLeft() + dialog->centralCard()->mapTo(dialog.get(), QPoint(20, 20));
    dragWithPointer(onBackground, QPoint(80, 60));
    const QRect moved = velmo::test::waitForStillPlace([&] { return velmo::test::xwininfoGeometry(id); }, 200, 3000);
    EXPECT_EQ(moved.topLeft(), before.topLeft() + QPoint(80, 60));
}

TEST_F(AccountDialogsX11, SigningOutOneMachineRemovesOnlyItsRow)
{
    serveThreeSessions();
    m_server.on(kSessionLogout, [](const velmo::test::HttpRequest&) { return HttpResponse::json({{"result", "ok"}}); });
    QPointer<DeviceManageDialog> dialog = new DeviceManageDialog(nullptr);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ASSERT_TRUE(waitFor([&] { return deviceRows(dialog).size() == 3; }));
    QStringList names;
    for (DeviceItem* item : deviceRows(dialog)) {
        names << item->findChild<QLabel*>("lblName")->text();
    }
    EXPECT_EQ(names, (QStringList{"MacBook(macOS 14.2)", "WIN-PC(Windows 11)", "debian-box(Linux)"}));

    QPointer<DeviceItem> windows = deviceRows(dialog)[1];
    auto* button = windows->findChild<QPushButton*>("btnDelete");
    settle(200);
    clickWithPointer(button->mapToGlobal(button->rect().center()));
    ASSERT_TRUE(waitFor([&] { return windows.isNull(); }));
    expectOnePost(kSessionLogout, QJsonObject{{"sid", "sid-win"}});
    EXPECT_EQ(deviceRows(dialog).size(), 2);
    EXPECT_EQ(deviceRows(dialog)[0]->sessionId(), "sid-mac");
    EXPECT_EQ(deviceRows(dialog)[1]->sessionId(), "sid-linux");
    dialog->close();
}

struct Look
{
    bool compositor;
    JuxStyleTheme::ThemeMode theme;
};

class AccountDialogLooks : public AccountDialogsX11, public ::testing::WithParamInterface<Look>
{
protected:
    void SetUp() override
    {
        AccountDialogsX11::SetUp();
        if (GetParam().compositor) {
            QString error;
            ASSERT_TRUE(m_compositor.start(&error)) << error.toStdString();
        }
        m_previousTheme = JuxStyleTheme::instance()->mode();
        JuxStyleTheme::instance()->setThemeMode(GetParam().theme);
        ASSERT_TRUE(m_shots.isValid());
    }
    void TearDown() override
    {
        JuxStyleTheme::instance()->setThemeMode(m_previousTheme);
        AccountDialogsX11::TearDown();
    }

    // What the screen shows of the window's client area once the window manager has placed it,
    // kept as "<name>-<plain|xcompmgr>-<light|dark>.png".
    QImage shoot(QWidget* window, const char* name)
    {
        settle(300);
        const QString id = windowId(window);
        const QRect area = velmo::test::waitForStillPlace([&] { return velmo::test::xwininfoGeometry(id); }, 200, 3000);
        EXPECT_FALSE(area.isEmpty());
        const QImage shot =
            QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        keep(shot, name);
        return shot;
    }

    void keep(const QImage& shot, const char* name)
    {
        const QString file = QStringLiteral("%1-%2-%3.png")
                                 .arg(QLatin1String(name), GetParam().compositor ? "xcompmgr" : "plain",
                                      GetParam().theme == JuxStyleTheme::Dark ? "dark" : "light");
        shot.save(m_shots.filePath(file));
        const QString review = qEnvironmentVariable("VELMO_ACCOUNTDIALOGS_SHOTS");
        if (!review.isEmpty()) {
            shot.save(QDir(review).filePath(file));
        }
    }

    // The widget's text stands out from its background on screen. Red on the dark background
    // differs in luminance by about 50 only, yet reads well (contrast ratio 5).
    static void expectReadable(const QImage& shot, const QWidget* window, const QWidget* widget)
    {
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        EXPECT_GT(velmo::test::areaColours(shot, area, 40).contrasting, 20) << widget->objectName().toStdString();
    }

    velmo::test::CompositorSession m_compositor;
    JuxStyleTheme::ThemeMode m_previousTheme = JuxStyleTheme::Light;
    QTemporaryDir m_shots;
};

TEST_P(AccountDialogLooks, DialogsAreReadable)
{
    serveThreeSessions();
    {
        QPointer<DeviceManageDialog> devices = new DeviceManageDialog(nullptr);
        devices->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(devices));
        ASSERT_TRUE(waitFor([&] { return deviceRows(devices).size() == 3; }));
        const QImage shot = shoot(devices, "devices");
        for (DeviceItem* item : deviceRows(devices)) {
            expectReadable(shot, devices, item->findChild<QLabel*>("lblName"));
        }
        expectReadable(shot, devices, deviceRows(devices)[2]->findChild<QLabel*>("tagCurrent"));
        devices->close();
    }
    serve(kSessionList, authpages_test::Body::json({{"error", "The device list is not available right now, please "
                                                              "try again in a few minutes."}}));
    {
        QPointer<DeviceManageDialog> failed = new DeviceManageDialog(nullptr);
        failed->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(failed));
        ASSERT_TRUE(waitFor([&] { return failed->errorLabel() != nullptr; }));
        expectReadable(shoot(failed, "devices-error"), failed, failed->errorLabel());
        failed->close();
    }
    {
        serve(kDestroy, authpages_test::Body::json({{"state", 1}, {"message", "This account still has an active "
                                                                              "subscription; cancel it before "
                                                                              "deleting the account."}}));
        DeleteAccountDialog deletion(nullptr);
        deletion.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&deletion));
        expectReadable(shoot(&deletion, "delete-verify"), &deletion, deletion.findChild<QLabel*>("delAccountTitle"));
        deletion.onVerificationCompleted(QStringLiteral("vs-1"));
        QSignalSpy failed(deletion.confirmPage(), &DeleteAccountConfirmWidget::deletionFailed);
        deletion.confirmPage()->deleteButton()->click();
        ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }));
        const QImage shot = shoot(&deletion, "delete-confirm");
        expectReadable(shot, &deletion, deletion.confirmPage()->errorLabel());
        expectReadable(shot, &deletion, deletion.confirmPage()->deleteButton());
    }
    {
        auto reset = shownResetDialog();
        expectReadable(shoot(reset.get(), "reset-form"), reset.get(), reset->form()->form().edtAccount);
        emit reset->form()->sigResetPasswordSuccess();
        const QImage shot = shoot(reset.get(), "reset-success");
        expectReadable(shot, reset.get(), reset->successPage()->findChild<QLabel*>("lblSuccessTitle"));
    }
}

// Over a desktop of one colour, the reset window's margin shows that colour: blended by the
// compositing manager, or, without one, because the window is cut to its card, whose corners are
// then square rather than black.
TEST_P(AccountDialogLooks, ResetWindowMarginShowsTheDesktopBelow)
{
    velmo::test::Backdrop below(QColor(40, 160, 90));
    ASSERT_TRUE(below.showOnScreen());
    auto reset = shownResetDialog();
    const bool composited = GetParam().compositor;
    const velmo::test::MarginLook look =
        velmo::test::waitForMarginLook(reset.get(), reset->centralCard(), reset->outerMargin(), below, composited);
    keep(look.shot, "reset-margin");
    EXPECT_TRUE(look.expected) << look.describe();
    EXPECT_EQ(ShadowMarginCut::isCut(reset.get()), !composited);
}

INSTANTIATE_TEST_SUITE_P(Looks, AccountDialogLooks,
                         ::testing::Values(Look{false, JuxStyleTheme::Light}, Look{false, JuxStyleTheme::Dark},
                                           Look{true, JuxStyleTheme::Light}, Look{true, JuxStyleTheme::Dark}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             return std::string(info.param.compositor ? "xcompmgr" : "plain") +
                                    (info.param.theme == JuxStyleTheme::Dark ? "_dark" : "_light");
                         });
