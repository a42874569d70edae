#include "systemutils/WindowStateUtils.h"

#include "support/LogCapture.h"
#include "support/fakes/FakeWindowStateService.h"

#include <QDialog>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using velmo::test::FakeWindowStateService;
using velmo::test::LogCapture;

namespace {
quint64 idOf(QWidget& w)
{
    return static_cast<quint64>(w.winId());
}
} // namespace

TEST(WindowTopmost, AppliesNowToWindowsAndVisibleDialogs)
{
    FakeWindowStateService fake;
    QWidget window;
    SetWindowTopmost(&window, true, JuxWindowTypePin);
    EXPECT_TRUE(fake.state(idOf(window)).above);
    EXPECT_TRUE(IsWindowsTopmost(&window, JuxWindowTypePin));

    QDialog dialog;
    dialog.show();
    SetWindowTopmost(&dialog, true);
    EXPECT_TRUE(fake.state(idOf(dialog)).above);
    SetWindowTopmost(&dialog, false);
    EXPECT_FALSE(IsWindowsTopmost(&dialog));
}

TEST(WindowTopmost, EveryWindowKindBehavesAlike)
{
    FakeWindowStateService fake;
    for (int kind = JuxWindowTypeDefault; kind <= JuxWindowTypeOverlay; ++kind) {
        QWidget window;
        SetWindowTopmost(&window, true, static_cast<JuxWindowType>(kind));
        EXPECT_TRUE(IsWindowsTopmost(&window, static_cast<JuxWindowType>(kind))) << kind;
        SetWindowTopmost(&window, false, static_cast<JuxWindowType>(kind));
        EXPECT_FALSE(IsWindowsTopmost(&window, JuxWindowTypeDefault)) << kind;
    }
}

TEST(WindowTopmost, HiddenDialogGetsItOneTurnLater)
{
    FakeWindowStateService fake;
    QDialog dialog;
    const quint64 id = idOf(dialog);
    SetWindowTopmost(&dialog, true, JuxWindowTypeEditDialog);
    EXPECT_FALSE(fake.state(id).above);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fake.state(id).above);
}

TEST(WindowTopmost, DialogDestroyedBeforeTheTurnIsLeftAlone)
{
    FakeWindowStateService fake;
    auto* dialog = new QDialog;
    dialog->winId();
    SetWindowTopmost(dialog, true);
    delete dialog;
    const int calls = fake.calls();
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.calls(), calls);
}

TEST(WindowTopmostAtPoint, TogglesTheWindowUnderThePoint)
{
    FakeWindowStateService fake;
    fake.addWindow(101, QRect(0, 0, 400, 300));
    fake.addWindow(202, QRect(100, 100, 100, 100)); // above 101
    EXPECT_TRUE(toggleWindowTopmostAtPoint(QPoint(150, 150)));
    EXPECT_TRUE(fake.state(202).above);
    EXPECT_FALSE(fake.state(101).above);
    EXPECT_FALSE(toggleWindowTopmostAtPoint(QPoint(150, 150)));
    EXPECT_FALSE(fake.state(202).above);
    EXPECT_TRUE(toggleWindowTopmostAtPoint(QPoint(10, 10)));
    EXPECT_TRUE(fake.state(101).above);
}

TEST(WindowTopmostAtPoint, NothingThereChangesNothing)
{
    FakeWindowStateService fake;
    fake.addWindow(101, QRect(0, 0, 10, 10));
    const int calls = fake.calls();
    EXPECT_FALSE(toggleWindowTopmostAtPoint(QPoint(-500, 900)));
    EXPECT_EQ(fake.calls(), calls);
}

TEST(WindowNotRecord, RoundTripThroughTheLayer)
{
    FakeWindowStateService fake;
    QWidget window;
    const quint64 id = idOf(window);
    EXPECT_FALSE(GetWindowIsNotRecord(id));
    SetWindowNotRecord(&window, true);
    EXPECT_TRUE(GetWindowIsNotRecord(id));
    SetWindowNotRecord(&window, false);
    EXPECT_FALSE(GetWindowIsNotRecord(id));
}

TEST(WindowNotRecord, NullWidgetAndZeroHandle)
{
    FakeWindowStateService fake;
    LogCapture log;
    SetWindowNotRecord(nullptr, true);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("[SetWindowNotRecord] widget is null")});
    log.clear();
    EXPECT_FALSE(GetWindowIsNotRecord(0));
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_EQ(fake.calls(), 0);
}

TEST(WindowNotRecord, RefusalIsLogged)
{
    FakeWindowStateService fake;
    fake.setRefuseUnknown(true);
    QWidget window;
    window.setObjectName(QStringLiteral("pin"));
    LogCapture log;
    SetWindowNotRecord(&window, true);
    ASSERT_EQ(log.lines(QtWarningMsg).size(), 1);
    EXPECT_TRUE(
        log.lines(QtWarningMsg)
            .first()
            .startsWith(QStringLiteral(
                "[SetWindowNotRecord] SetWindowDisplayAffinity FAILED for widget: \"pin\" QWidget hwnd:")));
    EXPECT_FALSE(GetWindowIsNotRecord(idOf(window)));
}

TEST(WindowFlags, EachHelperReachesItsState)
{
    FakeWindowStateService fake;
    QWidget a;
    QWidget b;
    SetWindowShowInTaskbar(&a, false);
    SetWindowIgnoreMouse(&a, true);
    SetWindowCanBeFocus(&a, false);
    SetWindowDarkTitlebar(&a, true);
    SetWindowOnAllDesktops(&a, false);
    SetWindowOnAllDesktops(&b, false);
    const auto sa = fake.state(idOf(a));
    EXPECT_TRUE(sa.skipTaskbar);
    EXPECT_TRUE(sa.inputTransparent);
    EXPECT_FALSE(sa.acceptsActivation);
    EXPECT_TRUE(sa.darkTitleBar);
    EXPECT_FALSE(sa.onAllDesktops);
    EXPECT_EQ(sa.owner, fake.state(idOf(b)).owner);

    SetWindowShowInTaskbar(&a, true);
    SetWindowIgnoreMouse(&a, false);
    SetWindowCanBeFocus(&a, true);
    SetWindowDarkTitlebar(&a, false);
    SetWindowOnAllDesktops(&a, true);
    const auto back = fake.state(idOf(a));
    EXPECT_FALSE(back.skipTaskbar);
    EXPECT_FALSE(back.inputTransparent);
    EXPECT_TRUE(back.acceptsActivation);
    EXPECT_FALSE(back.darkTitleBar);
    EXPECT_TRUE(back.onAllDesktops);
}
