#include "widget/JuxCountdownDialog.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

JuxCountdownDialog::Params countdown(int seconds, const QString& text, const QString& key = {})
{
    JuxCountdownDialog::Params p;
    p.seconds = seconds;
    p.text = text;
    p.key = key;
    return p;
}

} // namespace

TEST(JuxCountdownDialog, CountsDownDisappearsThenReportsTimeout)
{
    QPointer<JuxCountdownDialog> d = JuxCountdownDialog::startCountdown(countdown(2, "Screenshot in %1s"));
    QSignalSpy timeout(d.data(), &JuxCountdownDialog::sigTimeout);
    QSignalSpy canceled(d.data(), &JuxCountdownDialog::sigCanceled);
    EXPECT_EQ(d->currentText(), QStringLiteral("Screenshot in 2s"));
    QTRY_COMPARE_WITH_TIMEOUT(d->currentText(), QStringLiteral("Screenshot in 1s"), 1500);
    QTRY_COMPARE_WITH_TIMEOUT(d->windowOpacity(), 0.0, 1500);
    EXPECT_FALSE(d->isVisible()) << "a window faded without a compositing manager still shows";
    // Invisible first, the timeout about 100 ms later.
    EXPECT_EQ(timeout.count(), 0);
    ASSERT_TRUE(timeout.wait(500));
    EXPECT_EQ(canceled.count(), 0);
    d->close();
    EXPECT_EQ(timeout.count(), 1);
}

TEST(JuxCountdownDialog, TextWithoutPlaceholderAndZeroSeconds)
{
    QPointer<JuxCountdownDialog> wait = JuxCountdownDialog::startCountdown(countdown(5, "Wait"));
    EXPECT_EQ(wait->currentText(), QStringLiteral("Wait (5)"));
    wait->close();
    QPointer<JuxCountdownDialog> now = JuxCountdownDialog::startCountdown(countdown(0, "Now %1"));
    QSignalSpy timeout(now.data(), &JuxCountdownDialog::sigTimeout);
    ASSERT_TRUE(timeout.wait(1000));
    now->close();
}

TEST(JuxCountdownDialog, SameKeyReplacesAndCancels)
{
    QPointer<JuxCountdownDialog> first = JuxCountdownDialog::startCountdown(countdown(5, "a", "delay"));
    QSignalSpy canceled(first.data(), &JuxCountdownDialog::sigCanceled);
    QSignalSpy timeout(first.data(), &JuxCountdownDialog::sigTimeout);
    QPointer<JuxCountdownDialog> second = JuxCountdownDialog::startCountdown(countdown(5, "b", "delay"));
    EXPECT_EQ(canceled.count(), 1);
    EXPECT_EQ(timeout.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 1000);
    EXPECT_EQ(JuxCountdownDialog::countdownForKey("delay"), second.data());
    second->close();
    QTRY_VERIFY_WITH_TIMEOUT(JuxCountdownDialog::countdownForKey("delay") == nullptr, 1000);
}

TEST(JuxCountdownDialog, CrossCancelsAndDragPauses)
{
    QPointer<JuxCountdownDialog> d = JuxCountdownDialog::startCountdown(countdown(5, "%1"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.data()));
    QSignalSpy canceled(d.data(), &JuxCountdownDialog::sigCanceled);
    QSignalSpy timeout(d.data(), &JuxCountdownDialog::sigTimeout);
    QTest::mousePress(d.data(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    const int elapsed = d->elapsedMs();
    QTest::qWait(1200);
    EXPECT_EQ(d->remainingSeconds(), 5);
    EXPECT_EQ(d->elapsedMs(), elapsed);
    QTest::mouseRelease(d.data(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseClick(d.data(), Qt::LeftButton, Qt::NoModifier, d->closeButtonRect().center());
    EXPECT_EQ(canceled.count(), 1);
    EXPECT_EQ(timeout.count(), 0);
}

TEST(JuxCountdownDialog, AnchorAtTheTopPutsItBelow)
{
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    JuxCountdownDialog::Params p = countdown(5, "%1");
    p.anchorRect = QRect(a.left() + 200, a.top(), 300, 40);
    QPointer<JuxCountdownDialog> d = JuxCountdownDialog::startCountdown(p);
    EXPECT_EQ(d->y(), p.anchorRect.bottom() + 8);
    EXPECT_EQ(d->x(), p.anchorRect.center().x() - d->width() / 2);
    d->close();
}
