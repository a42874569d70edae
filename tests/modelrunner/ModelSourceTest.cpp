// Model source: the de-scrambling of the model's head and the two kinds of cache key.
#include "ModelFixtures.h"

#include "modelrunner/ModelCacheKeys.h"
#include "modelrunner/ModelSource.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

namespace modelrunner_source_test {

using modelrunner_test::scrambledReference;

const QString kKey = QStringLiteral("0123456789abcdef");

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes) {
        b = char(random.bounded(256));
    }
    return bytes;
}

struct ScrambleCase
{
    const char* name;
    int size;
    QString key;
    int changedUpTo; // bytes from here on must stay as they were
};

class Descramble : public ::testing::TestWithParam<ScrambleCase>
{
};

TEST_P(Descramble, XorsTheHeadWithAKeyOfSixteenBytes)
{
    const ScrambleCase& c = GetParam();
    const QByteArray original = randomBytes(c.size, 11);
    QByteArray bytes = original;

    ModelSource::descramble(bytes, c.key);

    const QByteArray key = c.key.toUtf8();
    const QByteArray expected = key.size() == 16 ? scrambledReference(original, key) : original;
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.mid(c.changedUpTo), original.mid(c.changedUpTo));
    ModelSource::descramble(bytes, c.key);
    EXPECT_EQ(bytes, original) << "the rule is its own inverse";
}

INSTANTIATE_TEST_SUITE_P(
    Heads, Descramble,
    ::testing::Values(ScrambleCase{"ten_bytes", 10, kKey, 10}, ScrambleCase{"thirteen_bytes", 13, kKey, 13},
                      ScrambleCase{"empty", 0, kKey, 0}, ScrambleCase{"twenty_thousand_bytes", 20000, kKey, 16384},
                      ScrambleCase{"one_past_the_head", 16385, kKey, 16384},
                      ScrambleCase{"odd_size_in_the_head", 16383, kKey, 16383},
                      // 16 characters, 32 bytes in UTF-8: no effect.
                      ScrambleCase{"non_ascii_key", 64, QString(16, QChar(0x00e9)), 0},
                      ScrambleCase{"short_key", 64, QStringLiteral("0123456789abcde"), 0},
                      ScrambleCase{"no_key", 64, QString(), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModelSourceKeys, DataKeyIsTheMd5OfTheBytes)
{
    EXPECT_EQ(ModelCacheKeys::dataCacheKey(QByteArrayLiteral("abc")), QStringLiteral("data:900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_TRUE(ModelCacheKeys::dataCacheKey(QByteArray()).isEmpty());
}

class ModelSourceFileKey : public modelrunner_test::ModelRunnerTest
{
protected:
    JuxModelRunner::Params fileRequest(const QString& path, const QString& key = QString()) const
    {
        JuxModelRunner::Params params;
        params.modelPath = path;
        params.modelKey = key;
        return params;
    }
    QString fileKey(const QString& path, const QString& key = QString()) { return keys.fileCacheKey(fileRequest(path, key)); }

    ModelCacheKeys keys{QByteArrayLiteral("per-process salt")};
};

TEST_F(ModelSourceFileKey, NamesTheFileItsSizeAndItsTime)
{
    const QString path = writeFile(QStringLiteral("model.onnx"), QByteArray(100, 'm'));
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(1600000000123);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    const QString link = dir.filePath(QStringLiteral("link.onnx"));
    ASSERT_TRUE(QFile::link(path, link));

    const QString expected = QStringLiteral("path:%1:100:1600000000123:").arg(QFileInfo(path).canonicalFilePath());
    EXPECT_EQ(fileKey(path), expected);
    EXPECT_EQ(fileKey(link), expected) << "a link names its target";
}

TEST_F(ModelSourceFileKey, FollowsALinkPointedElsewhere)
{
    const QString first = writeFile(QStringLiteral("first.onnx"), QByteArray(10, 'a'));
    const QString second = writeFile(QStringLiteral("second.onnx"), QByteArray(10, 'b'));
    const QString link = dir.filePath(QStringLiteral("current.onnx"));
    ASSERT_TRUE(QFile::link(first, link));
    EXPECT_TRUE(fileKey(link).startsWith(QStringLiteral("path:") + QFileInfo(first).canonicalFilePath() + QLatin1Char(':')));

    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(second, link));
    EXPECT_TRUE(fileKey(link).startsWith(QStringLiteral("path:") + QFileInfo(second).canonicalFilePath() + QLatin1Char(':')));
}

TEST_F(ModelSourceFileKey, IsEmptyWithoutAFileToRead)
{
    EXPECT_TRUE(fileKey(dir.filePath(QStringLiteral("missing.onnx"))).isEmpty());
    EXPECT_TRUE(fileKey(QString()).isEmpty());
    JuxModelRunner::Params inMemory = fileRequest(writeFile(QStringLiteral("m.onnx"), "m"));
    inMemory.modelData = QByteArrayLiteral("model bytes");
    EXPECT_TRUE(keys.fileCacheKey(inMemory).isEmpty()) << "bytes in memory win over the path";
}

TEST_F(ModelSourceFileKey, CarriesADigestOfTheKeyNeverTheKey)
{
    const QString path = writeFile(QStringLiteral("model.onnx"), QByteArray(10, 'm'));
    const QString first = fileKey(path, kKey);
    const QString again = fileKey(path, kKey);
    const QString other = fileKey(path, QStringLiteral("fedcba9876543210"));
    const QString plain = fileKey(path);

    EXPECT_FALSE(first.contains(kKey));
    EXPECT_FALSE(first.contains(QString::fromLatin1(kKey.toUtf8().toHex())));
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_NE(first, plain);
    EXPECT_NE(first, ModelCacheKeys(QByteArrayLiteral("another process")).fileCacheKey(fileRequest(path, kKey)));
}

TEST_F(ModelSourceFileKey, ChangesWhenTheFileIsTouchedOrReplaced)
{
    const QString path = writeFile(QStringLiteral("model.onnx"), QByteArray(10, 'm'));
    const QString before = fileKey(path);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QFileInfo(path).lastModified().addSecs(5), QFileDevice::FileModificationTime));
    }
    const QString touched = fileKey(path);
    EXPECT_NE(touched, before);
    writeFile(QStringLiteral("model.onnx"), QByteArray(11, 'm'));
    EXPECT_NE(fileKey(path), touched);
}

} // namespace modelrunner_source_test
