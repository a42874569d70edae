#pragma once

#include "modelrunner/JuxModelRunner.h"

#include "support/LogCapture.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace modelrunner_test {

// A generated model of the build tree ("add.onnx", "metadata.onnx", ...).
QString modelPath(const QString& name);
QByteArray modelBytes(const QString& name);

// The scrambling rule written plainly, byte by byte: XOR of the first 16384 bytes with the key.
QByteArray scrambledReference(QByteArray bytes, const QByteArray& key);

// One group of float tensors with shape [n] each.
JuxModelTensor vectorGroup(const QVector<QVector<float>>& vectors);
// add.onnx (or another two-input Add) over a = [1, 2, 3], b = [10, 20, 30].
JuxModelRunner::Params addRequest(const QString& path);

// The value after "<label>" in the last log line holding `lineFragment`, or empty.
QString loggedValue(const velmo::test::LogCapture& log, const QString& lineFragment, const QString& label);

// Every test starts from an empty cache of capacity 0 and a temporary folder of its own.
class ModelRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString writeFile(const QString& name, const QByteArray& bytes) const;
    // Runs the request and tells whether the session came from the cache ("hit") or was built
    // ("miss"), from the runner's log.
    QString hitOrMiss(const JuxModelRunner::Params& params);

    JuxModelRunner* runner = nullptr;
    QTemporaryDir dir;
    velmo::test::LogCapture log;
};

} // namespace modelrunner_test
