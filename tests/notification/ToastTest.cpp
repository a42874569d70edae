#include "notification/JuxToastsMessage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

JuxToastsMessage::Params params(int displayTime, bool closeButton = false, int type = 1,
                                const QString& text = QStringLiteral("Copied to clipboard"))
{
    JuxToastsMessage::Params p;
    p.type = type;
    p.text = text;
    p.displayTime = displayTime;
    p.showCloseButton = closeButton;
    return p;
}

} // namespace

TEST(JuxToastsMessage, CloseGlyphAndTimerByDisplayTime)
{
    const struct
    {
        int displayTime;
        bool showClose;
        bool glyph;
        bool timer;
    } rows[] = {
        {2000, false, false, true},
        {3000, true, true, true},
        {0, false, true, false},
        // A toast that never closes by itself must offer a way to close it.
        {-1, false, true, false},
    };
    for (const auto& row : rows) {
        auto* toast = new JuxToastsMessage(params(row.displayTime, row.showClose), nullptr);
        toast->popup();
        EXPECT_EQ(toast->closeButtonVisible(), row.glyph) << row.displayTime;
        EXPECT_EQ(toast->isAutoCloseRunning(), row.timer) << row.displayTime;
        delete toast;
    }
}

TEST(JuxToastsMessage, AutoClosesAfterDisplayTimeAndFade)
{
    QPointer<JuxToastsMessage> toast = new JuxToastsMessage(params(200), nullptr);
    QSignalSpy autoClosed(toast.data(), &JuxToastsMessage::sigMessageAutoClosed);
    QSignalSpy manual(toast.data(), &JuxToastsMessage::sigMessageManuallyClosed);
    QElapsedTimer clock;
    clock.start();
    toast->popup();
    ASSERT_TRUE(autoClosed.wait(3000));
    // 200 ms on screen after popup, then a 300 ms fade.
    EXPECT_GE(clock.elapsed(), 480);
    EXPECT_EQ(manual.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 1000);
}

TEST(JuxToastsMessage, GlyphClosesManuallyBeforeTheTimer)
{
    QPointer<JuxToastsMessage> toast = new JuxToastsMessage(params(3000, true), nullptr);
    QSignalSpy autoClosed(toast.data(), &JuxToastsMessage::sigMessageAutoClosed);
    QSignalSpy manual(toast.data(), &JuxToastsMessage::sigMessageManuallyClosed);
    toast->popup();
    toast->closeButton()->click();
    ASSERT_TRUE(manual.wait(2000));
    EXPECT_EQ(autoClosed.count(), 0);
}

TEST(JuxToastsMessage, GeometryWithAndWithoutParent)
{
    QWidget parent;
    parent.resize(1000, 600);
    auto* child = new JuxToastsMessage(params(2000), &parent);
    const QSize z = child->sizeHint();
    EXPECT_EQ(child->geometry(), QRect(QPoint((1000 - z.width()) / 2, 60), z));
    EXPECT_FALSE(child->isWindow());
    EXPECT_NE(child->graphicsEffect(), nullptr);

    QScreen* screen = QGuiApplication::primaryScreen();
    JuxToastsMessage top(params(2000), nullptr);
    top.setDisplayScreen(screen);
    const QRect a = screen->availableGeometry();
    const QSize tz = top.sizeHint();
    EXPECT_EQ(top.pos(), QPoint(a.x() + (a.width() - tz.width()) / 2, int(a.y() + a.height() * 0.1)));
    EXPECT_TRUE(top.isWindow());
    EXPECT_TRUE(top.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(top.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(JuxToastsMessage, LongTextWrapsAtAFifthOfTheScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const int limit = int(screen->availableGeometry().width() * 0.2);
    JuxToastsMessage longToast(params(2000, false, 1, QString(400, QLatin1Char('x')).replace(7, 1, " ")),
                               nullptr);
    longToast.setDisplayScreen(screen);
    EXPECT_EQ(longToast.label()->width(), limit);
    JuxToastsMessage shortToast(params(2000, false, 1, QStringLiteral("Saved")), nullptr);
    shortToast.setDisplayScreen(screen);
    EXPECT_LT(shortToast.label()->width(), limit);
}

TEST(JuxToastsMessage, TypeSelectsStyleClass)
{
    const struct
    {
        int type;
        const char* frame;
    } rows[] = {{0, "infoSuccessWiget"},
                {1, "infoMessageWiget"},
                {2, "infoWarningWiget"},
                {3, "infoErrorWiget"},
                {7, "infoMessageWiget"}};
    for (const auto& row : rows) {
        JuxToastsMessage toast(params(2000, false, row.type), nullptr);
        EXPECT_EQ(toast.frame()->property("class").toString(), QLatin1String(row.frame)) << row.type;
    }
}
