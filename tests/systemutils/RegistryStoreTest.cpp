#include "platform/desktop/RegistryStore.h"

#include "support/FullDisk.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>
#include <sys/stat.h>
#include <vector>

using velmo::platform::RegistryStore;
using velmo::test::LogCapture;

namespace {
const QString kScheme = QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\velmo");
} // namespace

TEST(RegistryStore, ValuesKeepTheirTypes)
{
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    EXPECT_TRUE(store.setValue(kScheme, QString(), QStringLiteral("Velmo")));
    EXPECT_TRUE(store.setValue(kScheme, QStringLiteral("URL Protocol"), QString()));
    EXPECT_TRUE(store.setValue(kScheme, QStringLiteral("Flag"), true));
    EXPECT_TRUE(store.setValue(kScheme, QStringLiteral("Count"), 42));
    EXPECT_EQ(store.value(kScheme, QString()), QVariant(QStringLiteral("Velmo")));
    EXPECT_EQ(store.value(kScheme, QStringLiteral("URL Protocol")), QVariant(QString()));
    EXPECT_TRUE(store.value(kScheme, QStringLiteral("URL Protocol")).isValid())
        << "an empty text is still a value";
    EXPECT_EQ(store.value(kScheme, QStringLiteral("Flag")).toBool(), true);
    EXPECT_EQ(store.value(kScheme, QStringLiteral("Count")).toInt(), 42);
    EXPECT_FALSE(store.value(kScheme, QStringLiteral("Missing")).isValid());
    EXPECT_FALSE(store.value(kScheme + QStringLiteral("\\nothing"), QString()).isValid());
}

TEST(RegistryStore, NamesIgnoreCaseAndKeepTheFirstSpelling)
{
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    store.setValue(QStringLiteral("HKCU\\Software\\Velmo\\Display"), QStringLiteral("HDREnabled"), 1);
    store.setValue(QStringLiteral("hkey_current_user/software/VELMO/display"), QStringLiteral("hdrenabled"),
                   0);
    EXPECT_EQ(store.subKeys(QStringLiteral("HKEY_CURRENT_USER\\Software")),
              QStringList{QStringLiteral("Velmo")});
    EXPECT_EQ(store.valueNames(QStringLiteral("HKCU\\software\\velmo\\display")),
              QStringList{QStringLiteral("HDREnabled")});
    EXPECT_EQ(
        store.value(QStringLiteral("HKCU\\Software\\Velmo\\Display"), QStringLiteral("HDRENABLED")).toInt(),
        0);
}

TEST(RegistryStore, ClassesRootIsTheUsersClasses)
{
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    store.setValue(QStringLiteral("HKEY_CLASSES_ROOT\\SystemFileAssociations\\image\\shell\\pin"), QString(),
                   QStringLiteral("Pin"));
    EXPECT_EQ(
        store.value(QStringLiteral("HKCU\\Software\\Classes\\SystemFileAssociations\\image\\shell\\pin"),
                    QString()),
        QVariant(QStringLiteral("Pin")));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/HKEY_CURRENT_USER.json")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.json")));
}

TEST(RegistryStore, RemovingAKeyTakesItsSubtreeOnly)
{
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    const QString shell = QStringLiteral("HKCR\\SystemFileAssociations\\image\\shell");
    store.setValue(shell + QStringLiteral("\\commandName"), QString(), QStringLiteral("Pin"));
    store.setValue(shell + QStringLiteral("\\commandName\\command"), QString(), QStringLiteral("cmd"));
    store.setValue(shell + QStringLiteral("\\otherApp"), QString(), QStringLiteral("Other"));
    EXPECT_TRUE(store.removeKey(shell + QStringLiteral("\\CommandName")));
    EXPECT_FALSE(store.keyExists(shell + QStringLiteral("\\commandName\\command")));
    EXPECT_EQ(store.subKeys(shell), QStringList{QStringLiteral("otherApp")});
    EXPECT_TRUE(store.removeKey(shell + QStringLiteral("\\commandName"))) << "already gone counts as removed";
    EXPECT_FALSE(store.removeKey(QStringLiteral("HKEY_CURRENT_USER"))) << "a whole hive stays";

    EXPECT_TRUE(store.removeValue(shell + QStringLiteral("\\otherApp"), QString()));
    EXPECT_TRUE(store.keyExists(shell + QStringLiteral("\\otherApp")));
    EXPECT_TRUE(store.valueNames(shell + QStringLiteral("\\otherApp")).isEmpty());
}

TEST(RegistryStore, SurvivesAsPlainJsonFiles)
{
    QTemporaryDir dir;
    {
        RegistryStore store(dir.path());
        store.setValue(QStringLiteral("HKLM\\SYSTEM\\Monitors\\A"), QStringLiteral("HDREnabled"), 1);
    }
    RegistryStore again(dir.path());
    EXPECT_EQ(
        again.value(QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\Monitors\\A"), QStringLiteral("HDREnabled"))
            .toInt(),
        1);
    QFile file(dir.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(root[QStringLiteral("keys")][QStringLiteral("SYSTEM")][QStringLiteral("keys")]
                  [QStringLiteral("Monitors")][QStringLiteral("keys")][QStringLiteral("A")]
                  [QStringLiteral("values")][QStringLiteral("HDREnabled")]
                      .toInt(),
              1);
}

// Every start sets its entries again: only a change is written (a write replaces the file).
TEST(RegistryStore, OnlyAChangedValueRewritesTheHive)
{
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    const QString hive = dir.path() + QStringLiteral("/HKEY_CURRENT_USER.json");
    const auto inode = [&hive] {
        struct stat info {};
        return ::stat(QFile::encodeName(hive).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    ASSERT_TRUE(store.setValue(kScheme, QStringLiteral("URL Protocol"), QString()));
    ASSERT_TRUE(store.setValue(kScheme, QString(), QStringLiteral("Velmo")));
    const ino_t written = inode();
    ASSERT_NE(written, ino_t(0));
    EXPECT_TRUE(store.setValue(kScheme, QString(), QStringLiteral("Velmo")));
    EXPECT_TRUE(store.setValue(kScheme, QStringLiteral("url protocol"), QString()));
    EXPECT_EQ(inode(), written) << "the same values again rewrote the hive";
    EXPECT_TRUE(store.setValue(kScheme, QString(), QStringLiteral("Velmo 2")));
    EXPECT_NE(inode(), written);
    EXPECT_EQ(store.value(kScheme, QString()), QVariant(QStringLiteral("Velmo 2")));
}

TEST(RegistryStore, MalformedPathsAndUnknownHives)
{
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    LogCapture log;
    EXPECT_FALSE(store.setValue(QStringLiteral("HKEY_USERS\\x"), QString(), 1));
    EXPECT_FALSE(store.setValue(QString(), QString(), 1));
    EXPECT_FALSE(store.keyExists(QStringLiteral("\\\\")));
    EXPECT_TRUE(log.contains(QStringLiteral("[RegistryStore::locate] unknown hive in key path")));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(RegistryStore, DamagedHiveIsKeptAside)
{
    QTemporaryDir dir;
    QFile damaged(dir.path() + QStringLiteral("/HKEY_CURRENT_USER.json"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{ \"keys\": { broken");
    damaged.close();
    RegistryStore store(dir.path());
    EXPECT_FALSE(store.keyExists(QStringLiteral("HKCU\\Software")));
    LogCapture log;
    EXPECT_TRUE(store.setValue(QStringLiteral("HKCU\\Software\\Velmo"), QStringLiteral("k"), 1));
    EXPECT_EQ(store.value(QStringLiteral("HKCU\\Software\\Velmo"), QStringLiteral("k")).toInt(), 1);
    QFile aside(dir.path() + QStringLiteral("/HKEY_CURRENT_USER.json.damaged"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("{ \"keys\": { broken"));
    EXPECT_TRUE(log.contains(QStringLiteral("damaged hive kept aside")));
}

TEST(RegistryStore, UnwritableFolderFails)
{
    QTemporaryDir dir;
    const QString blocker = dir.path() + QStringLiteral("/file");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    RegistryStore store(blocker + QStringLiteral("/registry"));
    LogCapture log;
    EXPECT_FALSE(store.setValue(QStringLiteral("HKCU\\a"), QString(), 1));
}

// The store's file on a full disk: the value written before stays readable.
TEST(RegistryStore, OnAFullDiskTheHiveWrittenBeforeStays)
{
    velmo::test::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    {
        RegistryStore store(disk.path());
        ASSERT_TRUE(store.setValue(kScheme, QString(), QStringLiteral("Velmo")));
    }
    ASSERT_TRUE(disk.fill());
    {
        RegistryStore store(disk.path());
        EXPECT_FALSE(store.setValue(kScheme, QString(), QStringLiteral("Changed")));
    }
    disk.release();
    RegistryStore store(disk.path());
    EXPECT_EQ(store.value(kScheme, QString()), QVariant(QStringLiteral("Velmo")));
}

TEST(RegistryStore, ConcurrentWritersLoseNothing)
{
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 25; ++i) {
                store.setValue(QStringLiteral("HKCU\\Writers\\T%1").arg(t), QStringLiteral("v%1").arg(i), i);
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(store.valueNames(QStringLiteral("HKCU\\Writers\\T%1").arg(t)).size(), 25) << t;
    }
}

TEST(RegistryStore, DefaultFolderIsInTheUsersConfiguration)
{
    EXPECT_TRUE(RegistryStore::defaultFolder().endsWith(QStringLiteral("/velmo/registry")));
    EXPECT_TRUE(RegistryStore::defaultFolder().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
}
