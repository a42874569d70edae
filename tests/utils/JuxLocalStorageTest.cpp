#include "utils/JuxLocalStorage.h"

#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velmo::test::LogCapture;
using velmo::test::runChild;
using velmo::test::TestEnvironment;

TEST(LocalStorageUnopened, NeutralResultsAndWarnings)
{
    JuxLocalStorage store;
    LogCapture log;
    EXPECT_EQ(store.get(QStringLiteral("k"), 5).toInt(), 5);
    EXPECT_EQ(
        log.lines(QtWarningMsg).value(0),
        QStringLiteral("[JuxLocalStorage::get] LocalStorage not initialized, please call init() first."));
    log.clear();
    EXPECT_FALSE(store.contains(QStringLiteral("k")));
    EXPECT_EQ(log.lines(QtWarningMsg).value(0),
              QStringLiteral(
                  "[JuxLocalStorage::contains] LocalStorage not initialized, please call init() first."));
    log.clear();
    store.set(QStringLiteral("k"), 1);
    EXPECT_FALSE(store[QStringLiteral("k")].isValid());
    store.remove(QStringLiteral("k"));
    store.save();
    EXPECT_EQ(log.count(QStringLiteral("JuxLocalStorage not initialized, please call init() first.")), 4);
}

TEST(LocalStorageOpen, ValuesKeys)
{
    QTemporaryDir dir;
    JuxLocalStorage store;
    store.init(dir.path() + QStringLiteral("/LocalStorage.data"));
    EXPECT_FALSE(store[QStringLiteral("absent")].isValid());
    EXPECT_EQ(store.get(QStringLiteral("absent"), QStringLiteral("dflt")), QVariant(QStringLiteral("dflt")));
    store.set(QStringLiteral("Ocr.RemoveSpaces"), true);
    EXPECT_EQ(store.get(QStringLiteral("Ocr.RemoveSpaces"), false).type(), QVariant::Bool);
    store.set(QStringLiteral("Sec/inner"), 1);
    store.remove(QStringLiteral("nothing-here"));
    EXPECT_TRUE(store.contains(QStringLiteral("Ocr.RemoveSpaces")));
    store.remove(QStringLiteral("Sec"));
    EXPECT_FALSE(store.contains(QStringLiteral("Sec/inner")));
}

// The store's life spans processes: the probe program sets without save() and exits normally.
TEST(LocalStorageRestart, SurvivesAndIsPlainIni)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/LocalStorage.data");
    const QString probe = TestEnvironment::binDir() + QStringLiteral("/utils_probe");
    ASSERT_EQ(runChild(probe, {QStringLiteral("ls-set"), file, QStringLiteral("IsFirstRun"),
                               QStringLiteral("bool"), QStringLiteral("true")})
                  .exitCode,
              0);
    ASSERT_EQ(runChild(probe, {QStringLiteral("ls-set"), file, QStringLiteral("SaveDialog.LastSavePath"),
                               QStringLiteral("text"), QStringLiteral("/home/u/shots")})
                  .exitCode,
              0);
    EXPECT_EQ(runChild(probe, {QStringLiteral("ls-get"), file, QStringLiteral("IsFirstRun")}).out.trimmed(),
              QStringLiteral("true 1"));
    EXPECT_EQ(runChild(probe, {QStringLiteral("ls-get"), file, QStringLiteral("nope")}).out.trimmed(),
              QStringLiteral("<invalid> 0"));

    // Another program reads the same file as an ordinary INI file.
    const auto py =
        runChild(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser,sys;c=configparser.RawConfigParser();"
                                 "c.optionxform=str;c.read(sys.argv[1]);"
                                 "print(c['General']['IsFirstRun'],c['General']['SaveDialog.LastSavePath'])"),
                  file});
    EXPECT_EQ(py.out.trimmed(), QStringLiteral("true /home/u/shots")) << py.err.toStdString();
}

// A damaged store gives back every key that reads, and the file as it was is kept aside, so the
// lines that did not read are not lost without a trace.
TEST(LocalStorageDamaged, ReadableKeysStayAndTheFileIsKeptAside)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
        QStringList readable;
    } cases[] = {
        {"bytes that are no text in the middle", QByteArray("[General]\nA=1\n\x01\x02\xff\xfe", 14) + QByteArray(8, '\0') +
                                                     "zz\nB=hello\n",
         {"A", "B"}},
        {"a section never closed", "[General\nA=1\nB=hello\n", {"A", "B"}},
        {"a picture where the store was", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/LocalStorage.data");
        {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.bytes);
        }
        JuxLocalStorage store;
        store.init(file);
        for (const QString& key : c.readable) {
            EXPECT_TRUE(store.contains(key)) << key.toStdString();
        }
        EXPECT_EQ(store.get(QStringLiteral("B"), QString()).toString(),
                  c.readable.contains(QStringLiteral("B")) ? QStringLiteral("hello") : QString());
        store.set(QStringLiteral("New"), 5);
        store.close();

        const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("LocalStorage.corrupt-*.data")}, QDir::Files);
        ASSERT_EQ(kept.size(), 1) << QDir(dir.path()).entryList().join(' ').toStdString();
        QFile keptFile(dir.filePath(kept.first()));
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptFile.readAll(), c.bytes) << "kept byte for byte";
        // The new store reads whole, with what was read and what came since.
        JuxLocalStorage again;
        again.init(file);
        for (const QString& key : c.readable + QStringList{QStringLiteral("New")}) {
            EXPECT_TRUE(again.contains(key)) << key.toStdString();
        }
        again.close();
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("LocalStorage.corrupt-*")}, QDir::Files), kept);
    }
}
