// A start looks whether the auxiliary program is applying an upgrade: only a live holder of its
// lock counts, and looking must not itself look like an upgrade to a start beginning beside it.
#include "base/UpgradeHandoff.h"
#include "platform/kits/SingleApplication.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

QString updaterLockPath()
{
    return SingleApplication::channelFolder() + QStringLiteral("/VelmoUpdater.lock");
}

void writeUpdaterLock(qint64 pid)
{
    QFile file(updaterLockPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(pid) + "\nVelmoUpdater\n\n");
}

class UpgradeLookup : public ::testing::Test
{
protected:
    void TearDown() override
    {
        QFile::remove(updaterLockPath());
        if (m_holder.state() != QProcess::NotRunning) {
            m_holder.kill();
            m_holder.waitForFinished(5000);
        }
    }

    QProcess m_holder;
};

TEST_F(UpgradeLookup, OnlyALiveHolderOfTheUpdaterLockCounts)
{
    QFile::remove(updaterLockPath());
    EXPECT_FALSE(UpgradeHandoff::isUpgradeRunning());

    m_holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(m_holder.waitForStarted(5000));
    writeUpdaterLock(m_holder.processId());
    EXPECT_TRUE(UpgradeHandoff::isUpgradeRunning());

    const qint64 pid = m_holder.processId();
    m_holder.kill();
    m_holder.waitForFinished(5000);
    writeUpdaterLock(pid);
    EXPECT_FALSE(UpgradeHandoff::isUpgradeRunning());
}

TEST_F(UpgradeLookup, TwoStartsLookingAtOnceNeverSeeAnUpgrade)
{
    QFile::remove(updaterLockPath());
    std::atomic<int> seen{0};
    std::atomic<bool> stop{false};
    std::thread other([&] {
        while (!stop) {
            seen += UpgradeHandoff::isUpgradeRunning() ? 1 : 0;
        }
    });
    for (int i = 0; i < 2000; ++i) {
        seen += UpgradeHandoff::isUpgradeRunning() ? 1 : 0;
    }
    stop = true;
    other.join();
    EXPECT_EQ(seen.load(), 0);
    EXPECT_FALSE(QFile::exists(updaterLockPath()));
}

} // namespace
