// What a hand-edited or damaged "LocalStorage.data" may hold for the desktop bar, and the values
// the bar takes from it.
#include "desktopbar/DesktopBarLocalStore.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace DesktopBarLocalStoreTest {

using State = DesktopBarLocalStore::CloseUntilState;

TEST(DelaySeconds, OnlyAPositiveIntegerIsTaken)
{
    const struct
    {
        QVariant stored;
        int want;
    } cases[] = {
        {QVariant(), 3},
        {QVariant("5"), 5},
        {QVariant(10), 10},
        {QVariant(" 7 "), 7},
        {QVariant(7.0), 7},
        {QVariant("0"), 3},
        {QVariant("-4"), 3},
        {QVariant("2.5"), 3},
        {QVariant(2.5), 3},
        {QVariant("abc"), 3},
        {QVariant(""), 3},
        {QVariant("99999999999"), 3},
        {QVariant(qint64(1) << 40), 3},
        {QVariant(std::nan("")), 3},
        {QVariant("2147483647"), 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopBarLocalStore::delaySeconds(c.stored), c.want) << c.stored.toString().toStdString();
    }
}

TEST(IdleOpacity, NotANumberOrInfiniteGivesTheDefault)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        QVariant stored;
        double want;
    } cases[] = {
        {QVariant(), 0.6},
        {QVariant("0.8"), 0.8},
        {QVariant(0.2), 0.2},
        {QVariant("nan"), 0.6},
        {QVariant("inf"), 0.6},
        {QVariant("-inf"), 0.6},
        {QVariant(std::nan("")), 0.6},
        {QVariant(inf), 0.6},
        {QVariant("abc"), 0.6},
        {QVariant("1e999"), 0.6},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(DesktopBarLocalStore::idleOpacity(c.stored), c.want)
            << c.stored.toString().toStdString();
    }
}

class CloseUntil : public ::testing::Test
{
protected:
    // A fixed afternoon, so "tomorrow" and "the day after" are plain dates.
    const QDateTime now{QDate(2026, 3, 10), QTime(15, 30), Qt::LocalTime};
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const qint64 tomorrow = QDateTime(QDate(2026, 3, 11), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
    const qint64 dayAfter = QDateTime(QDate(2026, 3, 12), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
};

TEST_F(CloseUntil, AHidingReachesNoFurtherThanTheNextMidnightPlusADay)
{
    const struct
    {
        const char* what;
        QVariant stored;
        State want;
    } cases[] = {
        {"absent", QVariant(), State::None},
        {"zero", QVariant("0"), State::None},
        {"passed", QVariant(nowMs - 1), State::Expired},
        {"this very moment", QVariant(nowMs), State::Expired},
        {"a moment ahead", QVariant(nowMs + 1), State::Active},
        {"the next midnight, as text", QVariant(QString::number(tomorrow)), State::Active},
        {"the next midnight plus a day", QVariant(dayAfter), State::Active},
        {"one ms beyond", QVariant(dayAfter + 1), State::Expired},
        {"the year 3000", QVariant(QDateTime(QDate(3000, 1, 1), QTime(0, 0)).toMSecsSinceEpoch()),
         State::Expired},
        {"the largest number", QVariant("9223372036854775807"), State::Expired},
        {"beyond 64 bits", QVariant("99999999999999999999"), State::Expired},
        {"negative", QVariant("-5"), State::Expired},
        {"a word", QVariant("tomorrow"), State::Expired},
        {"a fraction", QVariant(double(nowMs) + 1000.5), State::Expired},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopBarLocalStore::closeUntilState(c.stored, now), c.want) << c.what;
    }
}

TEST_F(CloseUntil, NextMidnightIsTomorrowAtZeroLocalTime)
{
    EXPECT_EQ(DesktopBarLocalStore::nextMidnight(now), tomorrow);
    const QDateTime lateEvening(QDate(2026, 3, 10), QTime(23, 59, 59, 999), Qt::LocalTime);
    EXPECT_EQ(DesktopBarLocalStore::nextMidnight(lateEvening), tomorrow);
    const QDateTime midnight(QDate(2026, 3, 11), QTime(0, 0), Qt::LocalTime);
    EXPECT_EQ(DesktopBarLocalStore::nextMidnight(midnight), dayAfter);
    // Given in UTC, the moment still counts in local time.
    EXPECT_EQ(DesktopBarLocalStore::nextMidnight(now.toUTC()), tomorrow);
}

TEST(Position, TheCentreMustLieOnAScreenAndTheNumbersInRange)
{
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const QSize ball(104, 104);
    const struct
    {
        const char* what;
        QVariant x, y;
        std::optional<QPoint> want;
    } cases[] = {
        {"on the first screen", QVariant("100"), QVariant("200"), QPoint(100, 200)},
        {"half across onto the second", QVariant(1900), QVariant(500), QPoint(1900, 500)},
        {"partly off the left edge", QVariant(-50), QVariant(0), QPoint(-50, 0)},
        {"off every screen", QVariant(-5000), QVariant(0), std::nullopt},
        {"below the shorter screen", QVariant(2500), QVariant(1030), std::nullopt},
        {"at int's end", QVariant("2147483647"), QVariant("0"), std::nullopt},
        {"beyond int", QVariant("3000000000"), QVariant("10"), std::nullopt},
        {"below int", QVariant("10"), QVariant("-3000000000"), std::nullopt},
        {"a fraction", QVariant("12.5"), QVariant("3"), std::nullopt},
        {"a word", QVariant("left"), QVariant("3"), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopBarLocalStore::position(c.x, c.y, ball, screens), c.want) << c.what;
    }
    EXPECT_EQ(DesktopBarLocalStore::position(QVariant(10), QVariant(10), ball, {}), std::nullopt);
}

// The keys as they stand in the INI file: the slash keys in their own group, the others at the top.
class StoreFile : public ::testing::Test
{
protected:
    void load(const QByteArray& text)
    {
        const QString path = mDir.filePath(QStringLiteral("LocalStorage%1.data").arg(++mFiles));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        LocalStorage.init(path);
    }
    velmo::test::StoreFolder mDir;
    int mFiles = 0;
};

TEST_F(StoreFile, ValuesReadFromAHandEditedFile)
{
    load("[General]\n"
         "JuxDesktopBar.DelaySeconds=-2\n"
         "JuxDesktopBar.ToolbarPosX=40\n"
         "JuxDesktopBar.ToolbarPosY=99999999999\n"
         "[JuxDesktopBar]\n"
         "IdleOpacity=nan\n"
         "ToolBallPosX=10\n"
         "ToolBallPosY=20\n");
    EXPECT_EQ(DesktopBarLocalStore::readDelaySeconds(), 3);
    EXPECT_DOUBLE_EQ(DesktopBarLocalStore::readIdleOpacity(), 0.6);
    EXPECT_EQ(DesktopBarLocalStore::readPosition(DesktopBarLocalStore::kBallPosX,
                                                 DesktopBarLocalStore::kBallPosY, QSize(104, 104)),
              QPoint(10, 20));
    EXPECT_EQ(DesktopBarLocalStore::readPosition(DesktopBarLocalStore::kToolbarPosX,
                                                 DesktopBarLocalStore::kToolbarPosY, QSize(300, 48)),
              std::nullopt);
}

TEST_F(StoreFile, OnePositionKeyAloneIsNoPosition)
{
    load("[JuxDesktopBar]\nToolBallPosX=10\nIdleOpacity=0.8\n");
    EXPECT_EQ(DesktopBarLocalStore::readPosition(DesktopBarLocalStore::kBallPosX,
                                                 DesktopBarLocalStore::kBallPosY, QSize(104, 104)),
              std::nullopt);
    EXPECT_DOUBLE_EQ(DesktopBarLocalStore::readIdleOpacity(), 0.8);
}

} // namespace DesktopBarLocalStoreTest
