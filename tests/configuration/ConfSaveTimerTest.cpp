// The debounced save: a burst of changes is written once, three seconds after the last one.
#include "configuration/ConfStorage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

ino_t inodeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

TEST(DebouncedSave, BurstIsWrittenOnceThreeSecondsAfterTheLastChange)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VelmoConfig.json"));
    ConfStorage store;
    int value = 0;
    store.registerConf(QStringLiteral("Burst.value"), &value);
    store.setLocalSaveFile(path);

    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= 3; ++i) {
        if (i > 1) {
            QTest::qWait(200);
        }
        store.set(QStringLiteral("Burst.value"), i);
    }
    const qint64 lastChange = clock.elapsed();

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, 5000));
    const qint64 delay = clock.elapsed() - lastChange;
    // Qt's coarse timers may fire up to 5 % early.
    EXPECT_GE(delay, 2850);
    EXPECT_LT(delay, 3600);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll())["Burst.value"]["v"].toInt(), 3);
    EXPECT_FALSE(store.isDirty());

    // Nothing else follows: the file is not replaced again.
    const ino_t written = inodeOf(path);
    QTest::qWait(300);
    EXPECT_EQ(inodeOf(path), written);
}
