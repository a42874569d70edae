// The model runner, measured on a model of about 2 MB (y = x W + c, W 512 x 1024), its input a
// batch of rows of 512 values (the argument: 32 rows, and 1 row to show the runner's fixed cost):
// - BM_Inference_uncached: 50 inferences with capacity 0, each reading the file and building a
//   session.
// - BM_Inference_bare_runtime: the same inputs through ONNX Runtime's own C++ API on one session
//   made once, with the runner's session options (the runtime without the runner around it).
// - BM_Inference_cached: 50 inferences with capacity 4, each followed by one bare run that is not
//   part of the row's time, so both see the same machine load. Goals: at most a fifth of an
//   uncached inference (counter per_uncached) and at most 1.2 times the bare runtime (per_bare,
//   against the bare runs interleaved with it). Ratios are of medians (median_ms): on a shared
//   machine a few preempted runs would otherwise decide a mean of 50; the rows' times are means.
// - BM_Descramble: de-scrambling the 16 KiB head (goal: under 10 us).
// - BM_FileCacheKey: the file key every cached inference starts with.
#include "modelrunner/JuxModelRunner.h"
#include "modelrunner/ModelCacheKeys.h"
#include "modelrunner/ModelSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>
#include <onnxruntime_cxx_api.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace ModelRunnerBench {

constexpr int kInferences = 50;
double gUncachedMedian = 0;

QString modelPath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../bench/modelrunner/models/bench_matmul.onnx"));
}

constexpr int kRowValues = 512;

QVector<float> inputValues(int rows)
{
    QVector<float> values(kRowValues * rows);
    for (int i = 0; i < values.size(); ++i) {
        values[i] = float(i % 17) / 17.f;
    }
    return values;
}

JuxModelRunner::Params request(int rows)
{
    JuxModelRunner::Params params;
    params.modelPath = modelPath();
    JuxModelTensor group;
    group.addData({rows, kRowValues}, inputValues(rows));
    params.inputs = {group};
    return params;
}

template<typename Body>
double secondsOf(Body body)
{
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> seconds)
{
    if (seconds.empty()) {
        return 0;
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

// The runner's info lines would dominate a cached inference's time on a terminal.
void quietLog()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

// One session of the model on the runtime's own C++ API, made once.
class BareRuntime
{
public:
    static BareRuntime& instance()
    {
        static BareRuntime bare;
        return bare;
    }

    void run(QVector<float>& values)
    {
        const int64_t shape[] = {values.size() / kRowValues, kRowValues};
        Ort::Value input = Ort::Value::CreateTensor<float>(m_memory, values.data(), size_t(values.size()), shape, 2);
        std::vector<Ort::Value> outputs = m_session->Run(Ort::RunOptions{nullptr}, kInputs, &input, 1, kOutputs, 1);
        benchmark::DoNotOptimize(outputs.front().GetTensorData<float>());
    }

private:
    BareRuntime()
    {
        JuxModelRunner::getInstance(); // the process's one environment, with its global pools
        Ort::InitApi(OrtGetApiBase()->GetApi(VELMO_ONNXRUNTIME_API_VERSION));
        m_env = std::make_unique<Ort::Env>(ORT_LOGGING_LEVEL_WARNING, "bench");
        Ort::SessionOptions options;
        options.SetGraphOptimizationLevel(ORT_ENABLE_ALL).DisablePerSessionThreads().DisableMemPattern();
        const QByteArray path = modelPath().toLocal8Bit();
        m_session = std::make_unique<Ort::Session>(*m_env, path.constData(), options);
        m_memory = Ort::MemoryInfo::CreateCpu(OrtDeviceAllocator, OrtMemTypeCPU);
    }

    static constexpr const char* kInputs[] = {"x"};
    static constexpr const char* kOutputs[] = {"y"};
    std::unique_ptr<Ort::Env> m_env;
    std::unique_ptr<Ort::Session> m_session;
    // Made in the body: a member initialiser would run before the API is set up above, which is
    // only done already when a runner benchmark ran first.
    Ort::MemoryInfo m_memory{nullptr};
};

void BM_Inference_uncached(benchmark::State& state)
{
    quietLog();
    JuxModelRunner::setSessionCacheCount(0);
    const JuxModelRunner::Params params = request(int(state.range(0)));
    JuxModelRunner* runner = JuxModelRunner::getInstance();
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.push_back(secondsOf([&] { benchmark::DoNotOptimize(runner->inference(params)); }));
        state.SetIterationTime(seconds.back());
    }
    gUncachedMedian = median(seconds);
    state.counters["median_ms"] = gUncachedMedian * 1000;
}
BENCHMARK(BM_Inference_uncached)->Unit(benchmark::kMillisecond)->Iterations(kInferences)->UseManualTime()->Arg(32);

void BM_Inference_bare_runtime(benchmark::State& state)
{
    BareRuntime& bare = BareRuntime::instance();
    QVector<float> values = inputValues(int(state.range(0)));
    bare.run(values); // its first run allocates, as the cached row's first inference does
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.push_back(secondsOf([&] { bare.run(values); }));
        state.SetIterationTime(seconds.back());
    }
    state.counters["median_ms"] = median(seconds) * 1000;
}
BENCHMARK(BM_Inference_bare_runtime)->Unit(benchmark::kMillisecond)->Iterations(kInferences)->UseManualTime()
    ->Arg(32)->Arg(1);

void BM_Inference_cached(benchmark::State& state)
{
    quietLog();
    BareRuntime& bare = BareRuntime::instance();
    QVector<float> values = inputValues(int(state.range(0)));
    bare.run(values);
    JuxModelRunner::setSessionCacheCount(4);
    const JuxModelRunner::Params params = request(int(state.range(0)));
    JuxModelRunner* runner = JuxModelRunner::getInstance();
    runner->inference(params); // builds and caches the session
    std::vector<double> cached;
    std::vector<double> bareRuns;
    for (auto _ : state) {
        cached.push_back(secondsOf([&] { benchmark::DoNotOptimize(runner->inference(params)); }));
        state.SetIterationTime(cached.back());
        bareRuns.push_back(secondsOf([&] { bare.run(values); }));
    }
    const double cachedMedian = median(cached);
    state.counters["median_ms"] = cachedMedian * 1000;
    state.counters["bare_median_ms"] = median(bareRuns) * 1000;
    state.counters["per_bare"] = cachedMedian / median(bareRuns);
    if (gUncachedMedian > 0 && state.range(0) == 32) {
        state.counters["per_uncached"] = cachedMedian / gUncachedMedian;
    }
    JuxModelRunner::setSessionCacheCount(0);
}
BENCHMARK(BM_Inference_cached)->Unit(benchmark::kMillisecond)->Iterations(kInferences)->UseManualTime()->Arg(32)->Arg(1);

void BM_Descramble(benchmark::State& state)
{
    QByteArray bytes(ModelSource::ScrambledHeadBytes, Qt::Uninitialized);
    QRandomGenerator random(3);
    for (char& b : bytes) {
        b = char(random.bounded(256));
    }
    const QString key = QStringLiteral("0123456789abcdef");
    for (auto _ : state) {
        ModelSource::descramble(bytes, key);
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_Descramble)->Unit(benchmark::kMicrosecond);

void BM_FileCacheKey(benchmark::State& state)
{
    ModelCacheKeys keys(QByteArrayLiteral("salt"));
    const JuxModelRunner::Params params = request(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(keys.fileCacheKey(params));
    }
}
BENCHMARK(BM_FileCacheKey)->Unit(benchmark::kMicrosecond);

} // namespace ModelRunnerBench
