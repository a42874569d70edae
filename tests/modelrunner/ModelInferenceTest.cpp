// One inference end to end on the real runtime: results, metadata, cancellation, the errors of
// the runner's own checks and of the runtime, and the runtime's messages in the log.
#include "ModelFixtures.h"

#include "modelrunner/JuxModelRunnerPrivate.h"

#include <onnxruntime_cxx_api.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

namespace modelrunner_inference_test {

using modelrunner_test::addRequest;
using modelrunner_test::modelPath;
using modelrunner_test::vectorGroup;

class ModelInference : public modelrunner_test::ModelRunnerTest
{
};

TEST_F(ModelInference, AddsTwoVectors)
{
    const JuxModelRunner::Result result = runner->inference(addRequest(modelPath(QStringLiteral("add.onnx"))));

    ASSERT_EQ(result.outputs.size(), 1);
    const JuxModelTensor& out = result.outputs[0];
    EXPECT_EQ(out.count, 1);
    EXPECT_EQ(out.shapes, (QVector<QVector<qint64>>{{3}}));
    EXPECT_EQ(out.floatData, (QVector<QVector<float>>{{11, 22, 33}}));
    EXPECT_EQ(out.elementTypes, (QVector<qint32>{1}));
    EXPECT_TRUE(result.metadata.isEmpty());
}

TEST_F(ModelInference, RunsEachGroupOnceInOrder)
{
    JuxModelRunner::Params params = addRequest(modelPath(QStringLiteral("add.onnx")));
    params.inputs.append(vectorGroup({{0.5f}, {0.25f}}));

    const JuxModelRunner::Result result = runner->inference(params);

    ASSERT_EQ(result.outputs.size(), 2);
    EXPECT_EQ(result.outputs[0].floatData[0], (QVector<float>{11, 22, 33}));
    EXPECT_EQ(result.outputs[1].floatData[0], (QVector<float>{0.75f}));
    EXPECT_EQ(modelrunner_test::loggedValue(log, QStringLiteral("Finished inference."), QStringLiteral("outputTensorBytes:")),
              QStringLiteral("16"));
}

TEST_F(ModelInference, BindsInt64Inputs)
{
    JuxModelRunner::Params params;
    params.modelPath = modelPath(QStringLiteral("int64_input.onnx"));
    JuxModelTensor group;
    group.addData({3}, {1, 2, 3});
    group.addInt64Data({3}, {10, 20, 30});
    params.inputs = {group};

    const JuxModelRunner::Result result = runner->inference(params);

    ASSERT_EQ(result.outputs.size(), 1);
    EXPECT_EQ(result.outputs[0].floatData[0], (QVector<float>{11, 22, 33}));
    EXPECT_EQ(modelrunner_test::loggedValue(log, QStringLiteral("Starting inference."), QStringLiteral("inputTensorBytes:")),
              QStringLiteral("36"));
}

TEST_F(ModelInference, MetadataHasOneEntryPerDistinctKey)
{
    JuxModelRunner::Params params = addRequest(modelPath(QStringLiteral("metadata.onnx")));
    params.metadataKeys = QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")};

    const JuxModelRunner::Result result = runner->inference(params);

    const QMap<QString, QString> expected{{QStringLiteral("a"), QStringLiteral("alpha \u03b1")},
                                          {QStringLiteral("b"), QString()}};
    EXPECT_EQ(result.metadata, expected);
    EXPECT_EQ(result.outputs.size(), 1);
}

TEST_F(ModelInference, WithoutInputsStillBuildsTheSessionAndReadsMetadata)
{
    JuxModelRunner::Params params;
    params.modelPath = modelPath(QStringLiteral("metadata.onnx"));
    params.metadataKeys = QStringList{QStringLiteral("a")};

    const JuxModelRunner::Result result = runner->inference(params);

    EXPECT_TRUE(result.outputs.isEmpty());
    EXPECT_EQ(result.metadata.value(QStringLiteral("a")), QStringLiteral("alpha \u03b1"));
    EXPECT_TRUE(log.contains(QStringLiteral("ONNX Runtime session ready.")));
}

TEST_F(ModelInference, CancelBetweenGroupsKeepsWhatRan)
{
    JuxModelRunner::Params params = addRequest(modelPath(QStringLiteral("metadata.onnx")));
    params.inputs.append(params.inputs[0]);
    params.metadataKeys = QStringList{QStringLiteral("a")};
    int polls = 0;
    // Polled before the session, then before each group: true from the third poll on.
    params.isCanceled = [&polls] { return ++polls > 2; };

    const JuxModelRunner::Result result = runner->inference(params);

    EXPECT_EQ(polls, 3);
    ASSERT_EQ(result.outputs.size(), 1);
    EXPECT_EQ(result.outputs[0].floatData[0], (QVector<float>{11, 22, 33}));
    EXPECT_EQ(result.metadata.value(QStringLiteral("a")), QStringLiteral("alpha \u03b1"));
    EXPECT_EQ(modelrunner_test::loggedValue(log, QStringLiteral("Finished inference."), QStringLiteral("wasCanceled:")),
              QStringLiteral("true"));
}

TEST_F(ModelInference, CancelFromTheStartOpensNoFile)
{
    JuxModelRunner::Params params = addRequest(dir.filePath(QStringLiteral("not-there.onnx")));
    params.metadataKeys = QStringList{QStringLiteral("a")};
    params.isCanceled = [] { return true; };

    const JuxModelRunner::Result result = runner->inference(params);

    EXPECT_TRUE(result.outputs.isEmpty());
    EXPECT_TRUE(result.metadata.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxModelRunnerPrivate::inference] Inference canceled before session creation.")));
    EXPECT_FALSE(log.contains(QStringLiteral("Failed to open model file")));
    EXPECT_FALSE(log.contains(QStringLiteral("Loaded model file")));
}

TEST_F(ModelInference, MissingOrUnreadableModelFileIsNamed)
{
    for (const QString& path : {dir.filePath(QStringLiteral("not-there.onnx")), dir.path()}) {
        log.clear();
        try {
            runner->inference(addRequest(path));
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const Ort::Exception& e) {
            ADD_FAILURE() << "a runtime error for " << path.toStdString() << ": " << e.what();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromLocal8Bit(e.what()), QStringLiteral("Failed to open model file: ") + path);
        }
        EXPECT_EQ(
            log.count(QStringLiteral("[JuxModelRunnerPrivate::loadModelBytes] Failed to open model file: ") +
                      path),
            1);
        EXPECT_EQ(log.count(QStringLiteral("[JuxModelRunner::inference] Inference failed: Failed to open model file")), 1);
    }
}

// A model output with a zero-sized dimension keeps its place: output k stays model output k.
TEST_F(ModelInference, RejectedOutputKeepsItsPlace)
{
    JuxModelRunner::Params params;
    params.modelPath = modelPath(QStringLiteral("zero_dim_output.onnx"));
    params.inputs = {vectorGroup({{1, 2, 3}})};

    const JuxModelRunner::Result result = runner->inference(params);

    ASSERT_EQ(result.outputs.size(), 1);
    const JuxModelTensor& out = result.outputs[0];
    ASSERT_EQ(out.count, 2);
    EXPECT_EQ(out.shapes, (QVector<QVector<qint64>>{{0}, {3}}));
    EXPECT_EQ(out.floatData, (QVector<QVector<float>>{{}, {2, 4, 6}}));
    EXPECT_EQ(out.int64Data.size(), 2);
    EXPECT_EQ(out.elementTypes, (QVector<qint32>{1, 1}));
    EXPECT_EQ(log.count(QStringLiteral("[JuxModelTensor::addData] Invalid shape dimension: 0")), 1);
}

struct CheckCase
{
    const char* name;
    const char* model;
    std::function<JuxModelTensor()> group;
    const char* message;
};

JuxModelTensor withSecondTensorOfType(qint32 type)
{
    JuxModelTensor group = vectorGroup({{1, 2, 3}, {10, 20, 30}});
    group.elementTypes[1] = type;
    return group;
}

class RunnerChecks : public modelrunner_test::ModelRunnerTest, public ::testing::WithParamInterface<CheckCase>
{
};

// The runner's own checks: a standard runtime error with the exact text, logged by the facade.
TEST_P(RunnerChecks, RefuseTheGroupWithTheirText)
{
    const CheckCase& c = GetParam();
    JuxModelRunner::Params params;
    params.modelPath = modelPath(QString::fromLatin1(c.model));
    params.inputs = {c.group()};
    try {
        runner->inference(params);
        ADD_FAILURE() << "no error";
    } catch (const Ort::Exception& e) {
        ADD_FAILURE() << "the runtime's error: " << e.what();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), std::string(c.message));
    }
    EXPECT_EQ(log.count(QStringLiteral("[JuxModelRunner::inference] Inference failed: ") + QString::fromLatin1(c.message)),
              1);
    EXPECT_TRUE(log.contains(QStringLiteral("modelPath: ") + params.modelPath));
}

INSTANTIATE_TEST_SUITE_P(
    Groups, RunnerChecks,
    ::testing::Values(
        CheckCase{"too_few_inputs", "add.onnx", [] { return vectorGroup({{1, 2, 3}}); },
                  "Model input count mismatch. Model expects 2 inputs, but got 1."},
        CheckCase{"unknown_element_type", "add.onnx", [] { return withSecondTensorOfType(3); },
                  "Input tensor at index 1 is empty."},
        CheckCase{"no_values", "add.onnx",
                  [] {
                      JuxModelTensor group = vectorGroup({{1, 2, 3}, {10, 20, 30}});
                      group.floatData[0].clear();
                      return group;
                  },
                  "Input tensor at index 0 is empty."},
        CheckCase{"int64_without_values", "add.onnx", [] { return withSecondTensorOfType(7); },
                  "Input tensor at index 1 is empty."},
        CheckCase{"int64_output", "int64_output.onnx", [] { return vectorGroup({{1, 2, 3}}); },
                  "Output tensor at index 0 is not float type."},
        // A count larger than the vectors: refused before anything is read past them.
        CheckCase{"fewer_shapes_than_count", "add.onnx",
                  [] {
                      JuxModelTensor group = vectorGroup({{1, 2, 3}, {10, 20, 30}});
                      group.shapes.removeLast();
                      return group;
                  },
                  "Input tensor at index 1 is missing: the group holds 1 shapes and 2 value lists for a count of 2."},
        CheckCase{"fewer_value_lists_than_count", "add.onnx",
                  [] {
                      JuxModelTensor group;
                      group.count = 2;
                      group.shapes = {{3}, {3}};
                      group.floatData = {{1, 2, 3}};
                      return group;
                  },
                  "Input tensor at index 1 is missing: the group holds 2 shapes and 1 value lists for a count of 2."}),
    [](const auto& info) { return std::string(info.param.name); });

struct RuntimeCase
{
    const char* name;
    QVector<qint64> shape;
    int values;
};

class RuntimeChecks : public modelrunner_test::ModelRunnerTest, public ::testing::WithParamInterface<RuntimeCase>
{
};

// Shapes the values cannot fill: the runtime refuses them (never reading past the run's copy).
TEST_P(RuntimeChecks, RefuseShapesTheValuesDoNotFill)
{
    const RuntimeCase& c = GetParam();
    JuxModelTensor group = vectorGroup({{1, 2, 3}});
    group.shapes.append(c.shape);
    group.floatData.append(QVector<float>(c.values, 1.f));
    group.int64Data.append(QVector<qint64>());
    group.elementTypes.append(1);
    group.count = 2;
    JuxModelRunner::Params params;
    params.modelPath = modelPath(QStringLiteral("add.onnx"));
    params.inputs = {group};

    EXPECT_THROW(runner->inference(params), Ort::Exception);
    EXPECT_EQ(log.count(QStringLiteral("[JuxModelRunner::inference] ONNX Runtime inference failed:")), 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RuntimeChecks,
                         ::testing::Values(RuntimeCase{"fewer_values_than_shape", {3}, 2},
                                           RuntimeCase{"far_fewer_values", {1000000}, 1},
                                           RuntimeCase{"negative_dimension", {-3}, 3},
                                           RuntimeCase{"shape_add_cannot_broadcast", {2}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cancel callback that calls back into the runner on the inferring thread would wait for the
// mutex its own thread holds: it gets an error instead, and the runner stays usable.
TEST_F(ModelInference, CallbackCallingBackIntoTheRunnerFailsInsteadOfHanging)
{
    const std::vector<std::pair<const char*, std::function<void()>>> reentries{
        {"inference", [this] { runner->inference(addRequest(modelPath(QStringLiteral("add.onnx")))); }},
        {"setSessionCacheCount", [] { JuxModelRunner::setSessionCacheCount(3); }}};
    for (const auto& reentry : reentries) {
        SCOPED_TRACE(reentry.first);
        auto outcome = std::make_shared<std::promise<std::string>>();
        std::future<std::string> done = outcome->get_future();
        std::thread caller([this, outcome, call = reentry.second] {
            JuxModelRunner::Params params = addRequest(modelPath(QStringLiteral("add.onnx")));
            params.isCanceled = [call] {
                call();
                return false;
            };
            try {
                runner->inference(params);
                outcome->set_value("no error");
            } catch (const std::exception& e) {
                outcome->set_value(e.what());
            }
        });
        if (done.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            // The caller still holds this fixture and its runner: the process cannot go on.
            ADD_FAILURE() << "the runner hangs";
            std::fflush(nullptr);
            std::_Exit(1);
        }
        caller.join();
        EXPECT_EQ(done.get(), "JuxModelRunner was called again from its own inference's cancel callback.");
    }
    EXPECT_EQ(runner->inference(addRequest(modelPath(QStringLiteral("add.onnx")))).outputs.size(), 1);
}

struct SinkCase
{
    int severity;
    const char* category;
    const char* message;
    const char* line;
};

TEST(ModelRunnerLogSink, WritesOneInformationLinePerMessage)
{
    const SinkCase cases[] = {
        {0, "cat", "m", "[ONNX-VERBOSE][cat][id] m (where)"},
        {1, "cat", "m", "[ONNX-INFO][cat][id] m (where)"},
        {2, "cat", "m", "[ONNX-WARNING][cat][id] m (where)"},
        {3, "cat", "m", "[ONNX-ERROR][cat][id] m (where)"},
        {4, "cat", "m", "[ONNX-FATAL][cat][id] m (where)"},
        {7, "cat", "m", "[ONNX-UNKNOWN][cat][id] m (where)"},
        {2, nullptr, "m", "[ONNX-WARNING][][id] m (where)"},
        // Placeholders inside a message are the runtime's text, not the pattern's.
        {2, "%3", "size %1 of %5", "[ONNX-WARNING][%3][id] size %1 of %5 (where)"},
        {2, "cat", "\xce\xb1", "[ONNX-WARNING][cat][id] \u03b1 (where)"},
    };
    for (const SinkCase& c : cases) {
        velmo::test::LogCapture log;
        log.clear();
        JuxModelRunnerPrivate::logSink(nullptr, OrtLoggingLevel(c.severity), c.category, "id", "where", c.message);
        EXPECT_EQ(log.lines(QtInfoMsg), QStringList{QString::fromUtf8(c.line)});
        EXPECT_TRUE(log.lines(QtWarningMsg).isEmpty());
    }
}

} // namespace modelrunner_inference_test
