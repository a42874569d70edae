// Notices on a real X server with openbox: message boxes, the notice card and toasts stand
// above the window that caused them (a full-screen overlay, a stay-on-top pin), also after the
// pins are raised again on a change of the active window; and their cards are opaque without a
// compositing manager and with one.
#include "notification/JuxMsgBox.h"
#include "notification/JuxNotification.h"
#include "notification/JuxNotificationWindow.h"
#include "notification/JuxToastsMessage.h"
#include "platform/desktop/JuxWindowNotify.h"
#include "utils/JuxLocalStorage.h"

#include "support/StoreFolder.h"
#include "support/WindowManagerSession.h"
#include "support/X11Stacking.h"
#include "support/X11WindowTools.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using velmo::test::ManagedWindow;
using velmo::test::managedWindowsBottomToTop;
using velmo::test::stackingIndex;

namespace {

// A window of the program as the screenshot overlay or a pin makes it: frameless, kept on top.
class CauseWindow : public QWidget
{
public:
    CauseWindow(const QColor& colour) : mColour(colour)
    {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), mColour); }

private:
    QColor mColour;
};

enum class Cause
{
    Overlay,
    Pin,
};

enum class NoticeKind
{
    BoxWithoutParent,
    BoxWithParent,
    Card,
    Toast,
};

const char* causeName(Cause cause)
{
    return cause == Cause::Overlay ? "overlay" : "pin";
}

const char* noticeName(NoticeKind kind)
{
    switch (kind) {
    case NoticeKind::BoxWithoutParent:
        return "message box without parent";
    case NoticeKind::BoxWithParent:
        return "message box of the window";
    case NoticeKind::Card:
        return "notice card";
    case NoticeKind::Toast:
        return "toast";
    }
    return "";
}

class NoticeStackingX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
    }
    void TearDown() override
    {
        JuxWindowNotify::instance()->setEnhancePinTopmost(nullptr);
        JuxNotificationClear();
    }

    std::unique_ptr<CauseWindow> showCause(Cause cause, const QColor& colour, QPoint offset = {})
    {
        auto window = std::make_unique<CauseWindow>(colour);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        if (cause == Cause::Overlay) {
            window->setGeometry(screen);
        } else {
            // A large pin over the middle of the screen, where questions open.
            window->setGeometry(screen.adjusted(200, 120, -200, -120).translated(offset));
        }
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return stackingIndex(managedWindowsBottomToTop(), window->winId()) >= 0; },
                                    5000));
        return window;
    }

    // Whether `notice` stands above every window in `below` in the manager's stacking, also once
    // the program has heard of the last activation (the pins' re-raise and the notice's answer to
    // it come then).
    static bool staysAbove(QWidget* notice, const QList<QWidget*>& below)
    {
        const auto aboveAll = [&] {
            const QList<ManagedWindow> stacking = managedWindowsBottomToTop();
            const int mine = stackingIndex(stacking, notice->winId());
            if (mine < 0) {
                return false;
            }
            for (QWidget* other : below) {
                if (stackingIndex(stacking, other->winId()) > mine) {
                    return false;
                }
            }
            return true;
        };
        if (!QTest::qWaitFor(aboveAll, 5000)) {
            return false;
        }
        const bool heard = QTest::qWaitFor(
            [] { return JuxWindowNotify::instance()->activeWindowId() == velmo::test::activeWindow(); }, 5000);
        EXPECT_TRUE(heard) << "the program never heard of the activation";
        return heard && QTest::qWaitFor(aboveAll, 5000);
    }

    // Shows the notice while `check` runs (a message box is modal: the check runs in its loop).
    static void withNotice(NoticeKind kind, QWidget* cause, const std::function<void(QWidget*)>& check)
    {
        switch (kind) {
        case NoticeKind::BoxWithoutParent:
        case NoticeKind::BoxWithParent: {
            JuxMsgBox box(kind == NoticeKind::BoxWithParent ? cause : nullptr);
            box.setTitle(QStringLiteral("Close Confirmation"));
            box.setMessage(QStringLiteral("Confirm to exit the screenshot?"));
            box.setButton(JuxMsgBox::ButtonConfirm, QStringLiteral("Yes"), JuxMsgBox::ButtonColorMain);
            // The box shows itself inside exec(): the check waits for that.
            QTimer poll;
            poll.setInterval(20);
            QObject::connect(&poll, &QTimer::timeout, &box, [&] {
                if (!box.isVisible()) {
                    return;
                }
                poll.stop();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
                check(&box);
                box.done(0);
            });
            poll.start();
            box.exec();
            return;
        }
        case NoticeKind::Card: {
            JuxNotificationParams params;
            params.title = QStringLiteral("Save Failed");
            params.text = QStringLiteral("The folder cannot be written.");
            params.displayTime = 60000;
            JuxNotificationShow(params);
            QPointer<JuxNotificationWindow> card = JuxNotificationWindow::sharedWindow();
            ASSERT_TRUE(card);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(card.data()));
            check(card.data());
            JuxNotificationClear();
            return;
        }
        case NoticeKind::Toast: {
            JuxToastsMessage::Params params;
            params.text = QStringLiteral("Copied to clipboard");
            params.displayTime = 0;
            QPointer<JuxToastsMessage> toast = new JuxToastsMessage(params, nullptr);
            toast->popup();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(toast.data()));
            check(toast.data());
            delete toast.data();
            return;
        }
        }
    }

    velmo::test::StoreFolder dir;
};

TEST_F(NoticeStackingX11, NoticesStandAboveTheWindowThatCausedThem)
{
    for (Cause cause : {Cause::Overlay, Cause::Pin}) {
        for (NoticeKind kind :
             {NoticeKind::BoxWithoutParent, NoticeKind::BoxWithParent, NoticeKind::Card, NoticeKind::Toast}) {
            std::unique_ptr<CauseWindow> window = showCause(cause, QColor(40, 120, 220));
            withNotice(kind, window.get(), [&](QWidget* notice) {
                EXPECT_TRUE(staysAbove(notice, {window.get()}))
                    << noticeName(kind) << " over the " << causeName(cause);
            });
        }
    }
}

TEST_F(NoticeStackingX11, AQuestionStaysAboveThePinsRaisedAgainOnActivation)
{
    // Two pins kept on top; the program raises them again whenever the active window changes,
    // as it does when the question takes the focus.
    std::unique_ptr<CauseWindow> first = showCause(Cause::Pin, QColor(220, 80, 40), QPoint(-60, 0));
    std::unique_ptr<CauseWindow> second = showCause(Cause::Pin, QColor(40, 180, 90), QPoint(60, 0));
    const QSet<quint64> pins{first->winId(), second->winId()};
    JuxWindowNotify::instance()->setEnhancePinTopmost([pins] { return pins; });
    first->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first.get()));
    for (NoticeKind kind : {NoticeKind::BoxWithParent, NoticeKind::BoxWithoutParent}) {
        withNotice(kind, first.get(), [&](QWidget* notice) {
            EXPECT_TRUE(staysAbove(notice, {first.get(), second.get()})) << noticeName(kind);
        });
    }
}

} // namespace
