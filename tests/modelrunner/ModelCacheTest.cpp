// The session cache as the runner's log shows it: capacity, most-recently-used order, file and
// data keys, scrambled models, and bad model bytes that must leave nothing behind.
#include "ModelFixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <onnxruntime_cxx_api.h>

#include <chrono>
#include <future>

namespace modelrunner_cache_test {

using modelrunner_test::addRequest;
using modelrunner_test::loggedValue;
using modelrunner_test::modelBytes;
using modelrunner_test::modelPath;
using modelrunner_test::scrambledReference;

const QByteArray kKey = QByteArrayLiteral("K3y-0f-16-bytes!");

class ModelCache : public modelrunner_test::ModelRunnerTest
{
protected:
    // Copies of add.onnx under other names: one model each for the cache.
    QStringList models(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            paths << writeFile(QStringLiteral("model-%1.onnx").arg(i), modelBytes(QStringLiteral("add.onnx")));
        }
        return paths;
    }
    QString finished(const QString& label) const { return loggedValue(log, QStringLiteral("Finished inference."), label); }
};

struct SequenceCase
{
    const char* name;
    int capacity;
    const char* models; // one letter per inference, each letter its own model file
    const char* outcomes; // h: taken from the cache, m: built
};

class CacheSequence : public ModelCache, public ::testing::WithParamInterface<SequenceCase>
{
};

TEST_P(CacheSequence, KeepsTheMostRecentlyUsedSessions)
{
    const SequenceCase& c = GetParam();
    const QStringList paths = models(26);
    JuxModelRunner::setSessionCacheCount(c.capacity);
    QString outcomes;
    for (const char* m = c.models; *m; ++m) {
        outcomes += hitOrMiss(addRequest(paths[*m - 'A'])).at(0);
    }
    EXPECT_EQ(outcomes, QString::fromLatin1(c.outcomes));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CacheSequence,
    ::testing::Values(
        // A, B, A, C leave A and C: both hit, B misses.
        SequenceCase{"capacity_2_hit_moves_to_front", 2, "ABACACB", "mmhmhhm"},
        // The first of five was evicted when the fourth came.
        SequenceCase{"capacity_3_five_then_first", 3, "ABCDEA", "mmmmmm"},
        SequenceCase{"capacity_1_two_in_turn", 1, "ABAB", "mmmm"}, SequenceCase{"capacity_1_repeat", 1, "AA", "mh"},
        SequenceCase{"capacity_0_builds_every_time", 0, "AA", "mm"},
        SequenceCase{"negative_capacity_as_0", -5, "AA", "mm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModelCache, LoweringTheCapacityReleasesTheLeastRecentlyUsed)
{
    const QStringList paths = models(5);
    JuxModelRunner::setSessionCacheCount(5);
    for (const QString& path : paths) {
        ASSERT_EQ(hitOrMiss(addRequest(path)), QStringLiteral("miss"));
    }
    JuxModelRunner::setSessionCacheCount(3);
    for (int i = 4; i >= 2; --i) {
        EXPECT_EQ(hitOrMiss(addRequest(paths[i])), QStringLiteral("hit")) << i;
    }
    EXPECT_EQ(finished(QStringLiteral("cachedSessionCount:")), QStringLiteral("3"));
    EXPECT_EQ(hitOrMiss(addRequest(paths[1])), QStringLiteral("miss"));
}

TEST_F(ModelCache, TouchingTheFileBuildsANewSession)
{
    const QString path = models(1).first();
    JuxModelRunner::setSessionCacheCount(2);
    ASSERT_EQ(hitOrMiss(addRequest(path)), QStringLiteral("miss"));
    ASSERT_EQ(hitOrMiss(addRequest(path)), QStringLiteral("hit"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QFileInfo(path).lastModified().addSecs(60), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(hitOrMiss(addRequest(path)), QStringLiteral("miss"));
    EXPECT_EQ(finished(QStringLiteral("cachedSessionCount:")), QStringLiteral("2"));
}

TEST_F(ModelCache, OneFileWithTwoKeysIsCachedTwice)
{
    // Keys that are not 16 bytes leave the plain model as it is, so both keys run it.
    const QString path = models(1).first();
    JuxModelRunner::setSessionCacheCount(4);
    JuxModelRunner::Params first = addRequest(path);
    first.modelKey = QStringLiteral("first");
    JuxModelRunner::Params second = addRequest(path);
    second.modelKey = QStringLiteral("second");

    EXPECT_EQ(hitOrMiss(first), QStringLiteral("miss"));
    EXPECT_EQ(hitOrMiss(second), QStringLiteral("miss"));
    EXPECT_EQ(hitOrMiss(first), QStringLiteral("hit"));
    EXPECT_EQ(hitOrMiss(second), QStringLiteral("hit"));
    EXPECT_EQ(finished(QStringLiteral("cachedSessionCount:")), QStringLiteral("2"));
}

TEST_F(ModelCache, SessionHoldersBeforeReturn)
{
    const QString path = models(1).first();
    runner->inference(addRequest(path));
    EXPECT_EQ(finished(QStringLiteral("sessionUseCountBeforeReturn:")), QStringLiteral("1")) << "caching off";

    JuxModelRunner::setSessionCacheCount(1);
    ASSERT_EQ(hitOrMiss(addRequest(path)), QStringLiteral("miss"));
    EXPECT_EQ(finished(QStringLiteral("sessionUseCountBeforeReturn:")), QStringLiteral("2")) << "built and cached";
    ASSERT_EQ(hitOrMiss(addRequest(path)), QStringLiteral("hit"));
    EXPECT_EQ(finished(QStringLiteral("sessionUseCountBeforeReturn:")), QStringLiteral("2")) << "from the cache";
}

TEST_F(ModelCache, ScrambledCopyRunsWithItsKeyOnly)
{
    const QString path = writeFile(QStringLiteral("scrambled.onnx"), scrambledReference(modelBytes(QStringLiteral("add.onnx")), kKey));
    JuxModelRunner::setSessionCacheCount(4);
    JuxModelRunner::Params wrong = addRequest(path);
    wrong.modelKey = QStringLiteral("another-16-bytes");
    EXPECT_THROW(runner->inference(wrong), Ort::Exception);
    EXPECT_THROW(runner->inference(addRequest(path)), Ort::Exception) << "no key";

    JuxModelRunner::Params right = addRequest(path);
    right.modelKey = QString::fromLatin1(kKey);
    log.clear();
    const JuxModelRunner::Result result = runner->inference(right);
    ASSERT_EQ(result.outputs.size(), 1);
    EXPECT_EQ(result.outputs[0].floatData[0], (QVector<float>{11, 22, 33}));
    EXPECT_TRUE(log.contains(QStringLiteral("Creating new ONNX Runtime session")));
    EXPECT_EQ(finished(QStringLiteral("cachedSessionCount:")), QStringLiteral("1")) << "the failures cached nothing";
    EXPECT_EQ(hitOrMiss(right), QStringLiteral("hit"));
}

// Bytes past the scrambled head are read as they are: the padded model's metadata lies there.
TEST_F(ModelCache, LongScrambledModelKeepsItsTail)
{
    const QByteArray plain = modelBytes(QStringLiteral("padded.onnx"));
    ASSERT_GT(plain.size(), 20000);
    JuxModelRunner::Params params = addRequest(QString());
    params.modelData = scrambledReference(plain, kKey);
    params.modelKey = QString::fromLatin1(kKey);
    params.metadataKeys = QStringList{QStringLiteral("padding")};

    const JuxModelRunner::Result result = runner->inference(params);

    EXPECT_EQ(result.metadata.value(QStringLiteral("padding")), QString(20000, QLatin1Char('p')));
    EXPECT_EQ(result.outputs.value(0).floatData.value(0), (QVector<float>{11, 22, 33}));
}

// The caller's key reaches no log line, also when its session comes from the cache.
TEST_F(ModelCache, KeyNeverReachesTheLog)
{
    const QString path = writeFile(QStringLiteral("scrambled.onnx"), scrambledReference(modelBytes(QStringLiteral("add.onnx")), kKey));
    JuxModelRunner::setSessionCacheCount(2);
    JuxModelRunner::Params params = addRequest(path);
    params.modelKey = QString::fromLatin1(kKey);
    JuxModelRunner::Params wrong = params;
    wrong.modelKey = QStringLiteral("wrong-key-16byte");
    QStringList lines;

    ASSERT_EQ(hitOrMiss(params), QStringLiteral("miss"));
    lines << log.lines();
    ASSERT_EQ(hitOrMiss(params), QStringLiteral("hit"));
    lines << log.lines();
    log.clear();
    EXPECT_THROW(runner->inference(wrong), Ort::Exception);
    lines << log.lines();

    // Built (creating, ready), taken from the cache, and the wrong key's attempt.
    EXPECT_EQ(lines.filter(QStringLiteral("cacheKey:")).size(), 4);
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QString::fromLatin1(kKey))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("wrong-key-16byte"))) << line.toStdString();
    }
}

TEST_F(ModelCache, ModelInMemoryIsCachedUnderItsPlainBytes)
{
    JuxModelRunner::setSessionCacheCount(2);
    const QByteArray plain = modelBytes(QStringLiteral("add.onnx"));
    JuxModelRunner::Params inMemory = addRequest(QString());
    inMemory.modelData = plain;
    JuxModelRunner::Params scrambled = addRequest(QString());
    scrambled.modelData = scrambledReference(plain, kKey);
    scrambled.modelKey = QString::fromLatin1(kKey);
    const QByteArray callersBytes = scrambled.modelData;

    EXPECT_EQ(hitOrMiss(inMemory), QStringLiteral("miss"));
    EXPECT_EQ(hitOrMiss(scrambled), QStringLiteral("hit"));
    EXPECT_TRUE(log.contains(QStringLiteral("Using cached ONNX Runtime session after loading model data.")));
    EXPECT_EQ(scrambled.modelData, callersBytes) << "the caller's bytes are never de-scrambled in place";
}

struct BadBytesCase
{
    const char* name;
    std::function<QByteArray()> bytes;
    const char* key;
};

class BadModelBytes : public ModelCache, public ::testing::WithParamInterface<BadBytesCase>
{
};

// Bytes no session can be built from: the runtime's error, nothing cached, the mutex free again.
TEST_P(BadModelBytes, FailInTheRuntimeAndLeaveNothingBehind)
{
    const BadBytesCase& c = GetParam();
    JuxModelRunner::setSessionCacheCount(4);
    const QString path = writeFile(QStringLiteral("bad.onnx"), c.bytes());
    JuxModelRunner::Params fromFile = addRequest(path);
    fromFile.modelKey = QString::fromUtf8(c.key);
    JuxModelRunner::Params inMemory = fromFile;
    inMemory.modelData = c.bytes();

    EXPECT_THROW(runner->inference(fromFile), Ort::Exception);
    if (!inMemory.modelData.isEmpty()) {
        EXPECT_THROW(runner->inference(inMemory), Ort::Exception);
    }
    EXPECT_FALSE(log.contains(QStringLiteral("ONNX Runtime session ready.")));

    // Another thread gets the mutex and finds an empty cache.
    auto next = std::async(std::launch::async, [this] {
        log.clear();
        return runner->inference(addRequest(modelPath(QStringLiteral("add.onnx")))).outputs.size();
    });
    ASSERT_EQ(next.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(next.get(), 1);
    EXPECT_EQ(finished(QStringLiteral("cachedSessionCount:")), QStringLiteral("1"));
}

QByteArray randomModelBytes()
{
    QRandomGenerator random(5);
    QByteArray bytes(4096, Qt::Uninitialized);
    for (char& b : bytes) {
        b = char(random.bounded(256));
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BadModelBytes,
    ::testing::Values(
        BadBytesCase{"empty", [] { return QByteArray(); }, ""},
        BadBytesCase{"truncated", [] { return modelBytes(QStringLiteral("add.onnx")).left(60); }, ""},
        BadBytesCase{"random", randomModelBytes, ""},
        BadBytesCase{"wrong_key", [] { return scrambledReference(modelBytes(QStringLiteral("add.onnx")), kKey); },
                     "another-16-bytes"},
        // 16 characters but 17 bytes in UTF-8: the bytes stay scrambled.
        BadBytesCase{"key_not_16_bytes", [] { return scrambledReference(modelBytes(QStringLiteral("add.onnx")), kKey); },
                     "K3y-0f-16-bytes\xc3\xa9"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace modelrunner_cache_test
