#include "ModelFixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace modelrunner_test {

QString modelPath(const QString& name)
{
    const QString binary = qEnvironmentVariable("VELMO_TEST_BINARY_DIR");
    const QString root = binary.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..") : binary;
    return root + QStringLiteral("/tests/modelrunner/models/") + name;
}

QByteArray modelBytes(const QString& name)
{
    QFile file(modelPath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing generated model " << modelPath(name).toStdString();
        return {};
    }
    return file.readAll();
}

QByteArray scrambledReference(QByteArray bytes, const QByteArray& key)
{
    for (int i = 0; i < bytes.size() && i < 16384; ++i) {
        bytes[i] = char(bytes[i] ^ key[i % 16]);
    }
    return bytes;
}

JuxModelTensor vectorGroup(const QVector<QVector<float>>& vectors)
{
    JuxModelTensor group;
    for (const QVector<float>& values : vectors) {
        group.addData({qint64(values.size())}, values);
    }
    return group;
}

JuxModelRunner::Params addRequest(const QString& path)
{
    JuxModelRunner::Params params;
    params.modelPath = path;
    params.inputs = {vectorGroup({{1, 2, 3}, {10, 20, 30}})};
    return params;
}

QString loggedValue(const velmo::test::LogCapture& log, const QString& lineFragment, const QString& label)
{
    const QStringList lines = log.lines();
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (it->contains(lineFragment)) {
            const QRegularExpression value(QRegularExpression::escape(label) + QStringLiteral(" (\\S*)"));
            return value.match(*it).captured(1);
        }
    }
    return {};
}

void ModelRunnerTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    runner = JuxModelRunner::getInstance();
    JuxModelRunner::setSessionCacheCount(0);
    log.clear();
}

void ModelRunnerTest::TearDown()
{
    JuxModelRunner::setSessionCacheCount(0);
}

QString ModelRunnerTest::writeFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

QString ModelRunnerTest::hitOrMiss(const JuxModelRunner::Params& params)
{
    log.clear();
    runner->inference(params);
    const bool hit = log.contains(QStringLiteral("Using cached ONNX Runtime session"));
    const bool miss = log.contains(QStringLiteral("Creating new ONNX Runtime session"));
    if (hit == miss) {
        return QStringLiteral("neither or both");
    }
    return hit ? QStringLiteral("hit") : QStringLiteral("miss");
}

} // namespace modelrunner_test
