// A settings file that holds no JSON, met by the real program at its start: the file is kept aside
// byte for byte, the program starts with its defaults and tells the user so once, in a notice that
// names the kept copy (found in the program's accessibility tree); the next start says nothing.
#include "VelmoCopy.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using appx11::VelmoCopy;

namespace {

const QByteArray kDamaged =
    QByteArray("{\"Pin.MaxHistoryCount\":{\"v\":42,\"t\":17") + QByteArray("\0\xff\xfe tail", 8);
const QString kTold = QStringLiteral("The unreadable file was kept as:");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DamagedSettings, TheUserIsToldOnceWhereTheUnreadableFileWasKept)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    const QString config = velmo.programDir() + QStringLiteral("/Config");
    QDir().mkpath(config);
    QFile file(config + QStringLiteral("/VelmoConfig.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(kDamaged), kDamaged.size());
    file.close();

    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning()) << velmo.log().toStdString();
    const QStringList kept =
        QDir(config).entryList({QStringLiteral("VelmoConfig.corrupt-*.json")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << QDir(config).entryList().join(QLatin1Char(' ')).toStdString();
    const QString keptPath = config + QLatin1Char('/') + kept.first();
    EXPECT_EQ(readAll(keptPath), kDamaged);
    // The notice names the kept copy.
    ASSERT_TRUE(velmo.widgets().waitText(kTold)) << velmo.widgets().lastText().toStdString();
    EXPECT_TRUE(velmo.widgets().waitText(QDir::toNativeSeparators(keptPath)))
        << velmo.widgets().lastText().toStdString();
    velmo.quitAndReadLog();

    // The file the quit wrote holds the settings again: nothing more to say.
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning()) << velmo.log().toStdString();
    EXPECT_TRUE(velmo.widgets().waitGone(kTold)) << velmo.widgets().lastText().toStdString();
    EXPECT_FALSE(velmo.widgets().lastTextContains(kTold));
    EXPECT_EQ(QDir(config).entryList({QStringLiteral("VelmoConfig.corrupt-*.json")}, QDir::Files), kept);
    EXPECT_EQ(readAll(keptPath), kDamaged);
    velmo.quitAndReadLog();
}

} // namespace
