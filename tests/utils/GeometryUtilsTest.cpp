#include "utils/GeometryUtils.h"
#include "utils/ThreadUtils.h"
#include "utils/VariantBytes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

TEST(NearestRect, PicksContainingOrNearest)
{
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(2000, 0, 1280, 1024)};
    const struct
    {
        QPoint p;
        int expected;
    } cases[] = {
        {{100, 100}, 0},   // inside the first
        {{2100, 500}, 1},  // inside the second
        {{-10, 500}, 0},   // 10 px left of the leftmost screen
        {{1930, 500}, 0},  // in the gap, nearer the first (last pixel is x = 1919)
        {{1990, 500}, 1},  // in the gap, nearer the second
        {{2500, 2000}, 1}, // below the second
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nearestRectIndex(c.p, screens), c.expected) << c.p.x() << "," << c.p.y();
    }
    // Equal distance: the earlier one wins.
    EXPECT_EQ(nearestRectIndex({1959, 500}, {QRect(0, 0, 1920, 1000), QRect(1999, 0, 100, 1000)}), 0);
    EXPECT_EQ(nearestRectIndex({1959, 500}, {QRect(1999, 0, 100, 1000), QRect(0, 0, 1920, 1000)}), 0);
    EXPECT_EQ(nearestRectIndex({5, 5}, {}), -1);
}

TEST(ScreenAt, AlwaysGivesAScreen)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(JuxScreenAt(primary->geometry().center()), primary);
    EXPECT_EQ(JuxScreenAt(primary->geometry().topLeft() - QPoint(10, 0)), primary);
    EXPECT_EQ(JuxScreenAt(QPoint(-100000, 100000)), primary);
}

TEST(VariantBytes, RoundTrip)
{
    const QMap<QString, QVariant> map = {
        {QStringLiteral("text"), QStringLiteral("héllo")},
        {QStringLiteral("number"), 42},
        {QStringLiteral("real"), 2.5},
        {QStringLiteral("list"), QVariantList{1, QStringLiteral("two"), QPoint(3, 4)}},
    };
    EXPECT_EQ(toQVariantMap(toQByteArray(map)), map);
    const QList<QVariant> list = {QStringLiteral("a"), 7, QVariant(map), QRect(1, 2, 3, 4)};
    EXPECT_EQ(toQVariantList(toQByteArray(list)), list);
    EXPECT_TRUE(toQVariantList(toQByteArray(QList<QVariant>())).isEmpty());
}

TEST(VariantBytes, ForeignOrDamagedInputGivesEmpty)
{
    EXPECT_TRUE(toQVariantList(QByteArray("\x01\x02\x03", 3)).isEmpty());
    EXPECT_TRUE(toQVariantMap(QByteArray()).isEmpty());

    const QByteArray whole = toQByteArray(QList<QVariant>{QStringLiteral("first"), QStringLiteral("second")});
    EXPECT_TRUE(toQVariantList(whole.left(whole.size() - 3)).isEmpty());

    // A damaged count must not make the reader reserve gigabytes.
    QByteArray hugeCount = QByteArray::fromHex("7fffffff") + QByteArray(16, '\0');
    EXPECT_TRUE(toQVariantList(hugeCount).isEmpty());
    EXPECT_TRUE(toQVariantMap(hugeCount).isEmpty());

    // Nor may one of a container inside a value: Qt asks for more memory than exists and throws.
    QByteArray nested = toQByteArray(QList<QVariant>{QStringList{QStringLiteral("a")}});
    // The list's count, the value's type and null flag, then the string list's count.
    ASSERT_GT(nested.size(), 13);
    qToBigEndian(quint32(0x7ffffff0), nested.data() + 9);
    EXPECT_TRUE(toQVariantList(nested).isEmpty());
}

TEST(PointText, PaddedFields)
{
    EXPECT_EQ(PointToString({5, -12}), QStringLiteral("(   5 ,  -12)"));
    EXPECT_EQ(PointToString({12345, 0}), QStringLiteral("(12345 ,    0)"));
}

TEST(StepAdjust, SnapsThenStepsWithinLimits)
{
    const struct
    {
        double value, step, minimum, maximum, expected;
    } cases[] = {
        {2.3, 0.5, -100, 100, 3.0}, {2.3, -0.5, -100, 100, 2.0},
        {9.9, 1, 0, 10, 10}, // 11 lowered to the maximum
        {0.2, -1, 0, 10, 0}, // -1 raised to the minimum
        {4, 1, 0, 10, 5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(adjustParamsFByStep(c.value, c.step, c.minimum, c.maximum), c.expected)
            << c.value << " step " << c.step;
    }
}

TEST(AngleSnap, KeepsLengthOnNearestMultiple)
{
    const QPointF snapped = adjustPointToNearestAngle({0, 0}, {10, 1}, 45);
    EXPECT_NEAR(snapped.x(), std::sqrt(101.0), 1e-9);
    EXPECT_NEAR(snapped.y(), 0, 1e-9);

    const QPointF diagonal = adjustPointToNearestAngle({10, 10}, {20, 19}, 45);
    EXPECT_NEAR(diagonal.x() - 10, diagonal.y() - 10, 1e-9);
    EXPECT_NEAR(calculateDistance({10, 10}, diagonal), std::sqrt(181.0), 1e-9);
}

TEST(TransformAngle, RotationInDegrees)
{
    EXPECT_NEAR(calcTransformAngle(QTransform().rotate(90)), 90, 1e-9);
    EXPECT_NEAR(calcTransformAngle(QTransform().rotate(-30).scale(2, 2)), -30, 1e-9);
    EXPECT_NEAR(calcTransformAngle(QTransform()), 0, 1e-9);
}

TEST(Clamp, LowIsTestedFirst)
{
    EXPECT_EQ(clamp(5, 0, 10), 5);
    EXPECT_EQ(clamp(-1, 0, 10), 0);
    EXPECT_EQ(clamp(11, 0, 10), 10);
    EXPECT_EQ(clamp(-1, 5, 0), 5);
    EXPECT_DOUBLE_EQ(calculateDistance({0, 0}, {3, 4}), 5);
}

TEST(NewThreadTask, RunsOnAnotherThreadAndReturnsAtOnce)
{
    std::atomic<bool> release{false};
    std::atomic<bool> ran{false};
    std::atomic<Qt::HANDLE> worker{nullptr};
    RunTaskInNewThread([&] {
        while (!release) {
            QThread::msleep(1);
        }
        worker = QThread::currentThreadId();
        ran = true;
    });
    // Still blocked in the task: the call did not wait for it.
    EXPECT_FALSE(ran.load());
    release = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.load(); }, 5000));
    EXPECT_NE(worker.load(), QThread::currentThreadId());
}
