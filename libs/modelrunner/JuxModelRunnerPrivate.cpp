#include "modelrunner/JuxModelRunnerPrivate.h"

#include "modelrunner/ModelSource.h"
#include "platform/files/OnnxRuntimeTelemetry.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

thread_local bool t_holdsRunnerMutex = false;

// Marks this thread as the mutex holder for the guard's lifetime.
class HolderMark
{
public:
    HolderMark() { t_holdsRunnerMutex = true; }
    ~HolderMark() { t_holdsRunnerMutex = false; }
    HolderMark(const HolderMark&) = delete;
    HolderMark& operator=(const HolderMark&) = delete;
};

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toLocal8Bit().toStdString());
}

const void* address(const void* p)
{
    return p;
}

} // namespace

namespace {

QByteArray randomSalt()
{
    QByteArray salt(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    return salt;
}

} // namespace

JuxModelRunnerPrivate::JuxModelRunnerPrivate() : cacheKeys(randomSalt())
{
    qInfo() << "[JuxModelRunnerPrivate::JuxModelRunnerPrivate] Creating private runner.";
    env = createOnnxRuntimeEnv();
    if (!env) {
        throw std::runtime_error("ONNX Runtime environment is null.");
    }
    qInfo() << "[JuxModelRunnerPrivate::JuxModelRunnerPrivate] Private runner created." << "env:" << address(env);
}

Ort::Env* JuxModelRunnerPrivate::createOnnxRuntimeEnv()
{
    qInfo() << "[JuxModelRunnerPrivate::createOnnxRuntimeEnv] Creating ONNX Runtime environment.";
    const OrtApi* api = OrtGetApiBase()->GetApi(VELMO_ONNXRUNTIME_API_VERSION);
    if (!api) {
        fail(QStringLiteral("ONNX Runtime %1 offers no API version %2.")
                 .arg(QString::fromUtf8(OrtGetApiBase()->GetVersionString()))
                 .arg(VELMO_ONNXRUNTIME_API_VERSION));
    }
    Ort::InitApi(api);

    OrtThreadingOptions* threading = nullptr;
    Ort::ThrowOnError(api->CreateThreadingOptions(&threading));
    if (!threading) {
        throw std::runtime_error("CreateThreadingOptions returned null.");
    }
    // Nothing set on them: the global pools take the runtime's default sizes.
    const std::unique_ptr<OrtThreadingOptions, void (*)(OrtThreadingOptions*)> threadingOwner(
        threading, [](OrtThreadingOptions* options) { Ort::GetApi().ReleaseThreadingOptions(options); });
    velmo::platform::OnnxRuntimeTelemetry::turnOff();
    auto* created = new Ort::Env(threading, &JuxModelRunnerPrivate::logSink, nullptr,
                                 ORT_LOGGING_LEVEL_WARNING, "JuxModelRunnerPrivate");
    if (!*created) {
        delete created;
        throw std::runtime_error("Failed to create ONNX Runtime environment.");
    }
    qInfo() << "[JuxModelRunnerPrivate::createOnnxRuntimeEnv] ONNX Runtime environment created." << "env:"
            << address(created) << "threadingOptions:" << address(threading);
    return created;
}

void ORT_API_CALL JuxModelRunnerPrivate::logSink(void*, OrtLoggingLevel severity, const char* category,
                                                 const char* logId, const char* codeLocation, const char* message)
{
    static const char* const names[] = {"VERBOSE", "INFO", "WARNING", "ERROR", "FATAL"};
    const int level = int(severity);
    const QLatin1String name(level >= 0 && level < 5 ? names[level] : "UNKNOWN");
    // One pass over the pattern: a '%1' inside a runtime message stays as it is.
    qInfo().noquote() << QStringLiteral("[ONNX-%1][%2][%3] %4 (%5)")
                             .arg(name, QString::fromUtf8(category), QString::fromUtf8(logId),
                                  QString::fromUtf8(message), QString::fromUtf8(codeLocation));
}

std::shared_ptr<Ort::Session> JuxModelRunnerPrivate::createSession(const QByteArray& bytes)
{
    Ort::SessionOptions options;
    options.SetGraphOptimizationLevel(ORT_ENABLE_ALL)
        .SetLogId("JuxOcrRecInfer")
        .SetLogSeverityLevel(ORT_LOGGING_LEVEL_FATAL)
        .DisablePerSessionThreads()
        .DisableMemPattern()
        .AddConfigEntry("session.use_env_allocators", "1");
    return std::make_shared<Ort::Session>(*env, bytes.constData(), size_t(bytes.size()), options);
}

void JuxModelRunnerPrivate::refuseReentry(const char* method)
{
    if (t_holdsRunnerMutex) {
        qWarning().noquote() << QStringLiteral("[JuxModelRunnerPrivate::%1] Called from the inferring thread itself "
                                               "(a cancel callback calling back into the runner).")
                                    .arg(QLatin1String(method));
        throw std::runtime_error("JuxModelRunner was called again from its own inference's cancel callback.");
    }
}

void JuxModelRunnerPrivate::setCacheCapacity(int count)
{
    refuseReentry("setCacheCapacity");
    const QMutexLocker lock(&mutex);
    sessionCache.setCapacity(count);
}

void JuxModelRunnerPrivate::releaseAtExit()
{
    // The mutex itself stays: a thread may still be waiting on it.
    if (!mutex.tryLock()) {
        qWarning() << "[JuxModelRunnerPrivate::releaseAtExit] An inference is still running; the runtime stays.";
        return;
    }
    sessionCache.setCapacity(0);
    delete env;
    env = nullptr;
    mutex.unlock();
}

QByteArray JuxModelRunnerPrivate::loadModelBytes(const JuxModelRunner::Params& params)
{
    if (!params.modelData.isEmpty()) {
        return params.modelData;
    }
    QFile file(params.modelPath);
    QByteArray bytes;
    bool ok = !params.modelPath.isEmpty() && !QFileInfo(params.modelPath).isDir() && file.open(QIODevice::ReadOnly);
    if (ok) {
        bytes = file.readAll();
        ok = file.error() == QFileDevice::NoError;
    }
    if (!ok) {
        qWarning().noquote() << "[JuxModelRunnerPrivate::loadModelBytes] Failed to open model file:"
                             << params.modelPath;
        fail(QStringLiteral("Failed to open model file: %1").arg(params.modelPath));
    }
    qInfo().noquote() << "[JuxModelRunnerPrivate::loadModelBytes] Loaded model file."
                      << "modelPath:" << params.modelPath << "modelDataSize:" << bytes.size();
    return bytes;
}

std::shared_ptr<Ort::Session> JuxModelRunnerPrivate::obtainSession(const JuxModelRunner::Params& params)
{
    const bool caching = sessionCache.capacity() > 0;
    QString key = caching ? cacheKeys.fileCacheKey(params) : QString();
    if (std::shared_ptr<Ort::Session> cached = sessionCache.findCachedSession(key)) {
        qInfo().noquote() << "[JuxModelRunnerPrivate::obtainSession] Using cached ONNX Runtime session."
                          << "cacheKey:" << key;
        return cached;
    }

    // Our own copy: the caller's bytes are never de-scrambled in place.
    QByteArray bytes = loadModelBytes(params);
    if (!params.modelKey.isEmpty()) {
        qInfo().noquote() << "[JuxModelRunnerPrivate::obtainSession] Decrypting model data."
                          << "modelPath:" << params.modelPath << "modelDataSize:" << bytes.size();
        ModelSource::descramble(bytes, params.modelKey);
    }
    if (key.isEmpty() && caching) {
        key = ModelCacheKeys::dataCacheKey(bytes);
    }
    if (std::shared_ptr<Ort::Session> cached = sessionCache.findCachedSession(key)) {
        qInfo().noquote() << "[JuxModelRunnerPrivate::obtainSession] Using cached ONNX Runtime session after "
                             "loading model data."
                          << "cacheKey:" << key;
        return cached;
    }

    qInfo().noquote() << "[JuxModelRunnerPrivate::obtainSession] Creating new ONNX Runtime session for model."
                      << "cacheEnabled:" << (key.isEmpty() ? "false" : "true") << "cacheKey:" << key
                      << "modelPath:" << params.modelPath << "modelDataSize:" << bytes.size()
                      << "inputTensorCount:" << params.inputs.size();
    std::shared_ptr<Ort::Session> session = createSession(bytes);
    sessionCache.cacheSession(key, session);
    qInfo().noquote() << "[JuxModelRunnerPrivate::obtainSession] ONNX Runtime session ready."
                      << "session:" << address(session.get()) << "cacheKey:" << key;
    return session;
}

JuxModelRunner::Result JuxModelRunnerPrivate::inference(const JuxModelRunner::Params& params)
{
    refuseReentry("inference");
    const QMutexLocker lock(&mutex);
    const HolderMark holder;
    JuxModelRunner::Result result;
    if (!env) {
        qWarning() << "[JuxModelRunnerPrivate::inference] ONNX Runtime environment is null.";
        throw std::runtime_error("ONNX Runtime environment is null.");
    }
    const qint64 inputBytes = JuxModelTensor::tensorBytes(params.inputs);
    qInfo().noquote() << "[JuxModelRunnerPrivate::inference] Starting inference." << "modelPath:" << params.modelPath
                      << "modelDataSize:" << params.modelData.size() << "inputTensorCount:" << params.inputs.size()
                      << "inputTensorBytes:" << inputBytes << "metadataKeyCount:" << params.metadataKeys.size()
                      << "sessionCacheCount:" << sessionCache.capacity();
    if (params.isCanceled && params.isCanceled()) {
        qInfo() << "[JuxModelRunnerPrivate::inference] Inference canceled before session creation.";
        return result;
    }

    std::shared_ptr<Ort::Session> session = obtainSession(params);
    QMap<QString, QString> metadata;
    if (!params.metadataKeys.isEmpty()) {
        metadata = readModelMetadata(*session, params.metadataKeys);
    }
    bool canceled = false;
    for (const JuxModelTensor& group : params.inputs) {
        if (params.isCanceled && params.isCanceled()) {
            canceled = true;
            break;
        }
        result.outputs.append(runGroup(*session, group));
    }
    result.metadata = metadata;

    qInfo().noquote() << "[JuxModelRunnerPrivate::inference] Finished inference." << "inputTensorCount:"
                      << params.inputs.size() << "inputTensorBytes:" << inputBytes
                      << "outputTensorCount:" << result.outputs.size()
                      << "outputTensorBytes:" << JuxModelTensor::tensorBytes(result.outputs)
                      << "wasCanceled:" << (canceled ? "true" : "false")
                      << "sessionUseCountBeforeReturn:" << session.use_count()
                      << "cachedSessionCount:" << sessionCache.size();
    return result;
}

QMap<QString, QString> JuxModelRunnerPrivate::readModelMetadata(const Ort::Session& session, const QStringList& keys)
{
    Ort::AllocatorWithDefaultOptions allocator;
    const Ort::ModelMetadata metadata = session.GetModelMetadata();
    QMap<QString, QString> values;
    for (const QString& key : keys) {
        try {
            const Ort::AllocatedStringPtr value =
                metadata.LookupCustomMetadataMapAllocated(key.toLocal8Bit().constData(), allocator);
            values.insert(key, value ? QString::fromUtf8(value.get()) : QString());
        } catch (const Ort::Exception& e) {
            qWarning().noquote() << "[JuxModelRunnerPrivate::readModelMetadata] Failed to get metadata for key:" << key
                                 << ", error:" << e.what();
        }
    }
    return values;
}

namespace {

// The run's own copy of one input tensor: the runtime never sees the caller's vectors.
struct InputCopy
{
    std::vector<int64_t> shape;
    std::vector<float> floats;
    std::vector<int64_t> int64s;
    bool isInt64 = false;
};

// Checks entry i of the group against what runGroup will read and copies it.
InputCopy copyInput(const JuxModelTensor& group, int i)
{
    const qint32 type = i < group.elementTypes.size() ? group.elementTypes[i] : JuxModelTensor::FloatType;
    if (type != JuxModelTensor::FloatType && type != JuxModelTensor::Int64Type) {
        fail(QStringLiteral("Input tensor at index %1 is empty.").arg(i));
    }
    const bool isInt64 = type == JuxModelTensor::Int64Type;
    const int valueEntries = isInt64 ? group.int64Data.size() : group.floatData.size();
    if (i >= group.shapes.size() || i >= valueEntries) {
        fail(QStringLiteral("Input tensor at index %1 is missing: the group holds %2 shapes and %3 value lists "
                            "for a count of %4.")
                 .arg(i)
                 .arg(group.shapes.size())
                 .arg(valueEntries)
                 .arg(group.count));
    }
    const bool empty = isInt64 ? group.int64Data[i].isEmpty() : group.floatData[i].isEmpty();
    if (empty) {
        fail(QStringLiteral("Input tensor at index %1 is empty.").arg(i));
    }
    InputCopy copy;
    copy.isInt64 = isInt64;
    copy.shape.assign(group.shapes[i].cbegin(), group.shapes[i].cend());
    if (isInt64) {
        copy.int64s.assign(group.int64Data[i].cbegin(), group.int64Data[i].cend());
    } else {
        copy.floats.assign(group.floatData[i].cbegin(), group.floatData[i].cend());
    }
    return copy;
}

std::vector<std::string> namesOf(size_t count, const std::function<Ort::AllocatedStringPtr(size_t)>& nameAt)
{
    std::vector<std::string> names;
    names.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        names.emplace_back(nameAt(i).get());
    }
    return names;
}

std::vector<const char*> pointersOf(const std::vector<std::string>& names)
{
    std::vector<const char*> pointers;
    pointers.reserve(names.size());
    for (const std::string& name : names) {
        pointers.push_back(name.c_str());
    }
    return pointers;
}

} // namespace

JuxModelTensor JuxModelRunnerPrivate::runGroup(Ort::Session& session, const JuxModelTensor& group)
{
    Ort::AllocatorWithDefaultOptions allocator;
    const std::vector<std::string> inputNames =
        namesOf(session.GetInputCount(), [&](size_t i) { return session.GetInputNameAllocated(i, allocator); });
    if (qint64(inputNames.size()) != group.count) {
        fail(QStringLiteral("Model input count mismatch. Model expects %1 inputs, but got %2.")
                 .arg(inputNames.size())
                 .arg(group.count));
    }
    const std::vector<std::string> outputNames =
        namesOf(session.GetOutputCount(), [&](size_t i) { return session.GetOutputNameAllocated(i, allocator); });

    // Every entry is checked and copied before the first tensor is made.
    std::vector<InputCopy> copies;
    copies.reserve(inputNames.size());
    for (int i = 0; i < int(inputNames.size()); ++i) {
        copies.push_back(copyInput(group, i));
    }

    const Ort::MemoryInfo memory = Ort::MemoryInfo::CreateCpu(OrtDeviceAllocator, OrtMemTypeCPU);
    std::vector<Ort::Value> tensors;
    tensors.reserve(copies.size());
    for (InputCopy& copy : copies) {
        if (copy.isInt64) {
            tensors.push_back(Ort::Value::CreateTensor(memory, copy.int64s.data(), copy.int64s.size() * sizeof(int64_t),
                                                       copy.shape.data(), copy.shape.size(),
                                                       ONNX_TENSOR_ELEMENT_DATA_TYPE_INT64));
        } else {
            tensors.push_back(Ort::Value::CreateTensor(memory, copy.floats.data(), copy.floats.size() * sizeof(float),
                                                       copy.shape.data(), copy.shape.size(),
                                                       ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT));
        }
    }

    const std::vector<const char*> inputPointers = pointersOf(inputNames);
    const std::vector<const char*> outputPointers = pointersOf(outputNames);
    std::vector<Ort::Value> outputs = session.Run(Ort::RunOptions{nullptr}, inputPointers.data(), tensors.data(),
                                                  tensors.size(), outputPointers.data(), outputPointers.size());

    JuxModelTensor result;
    for (int j = 0; j < int(outputs.size()); ++j) {
        const Ort::Value& value = outputs[size_t(j)];
        if (!value.IsTensor()) {
            fail(QStringLiteral("Output at index %1 is not a tensor.").arg(j));
        }
        const Ort::TensorTypeAndShapeInfo info = value.GetTensorTypeAndShapeInfo();
        if (info.GetElementType() != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT) {
            fail(QStringLiteral("Output tensor at index %1 is not float type.").arg(j));
        }
        const std::vector<int64_t> dims = info.GetShape();
        const QVector<qint64> shape(dims.cbegin(), dims.cend());
        const size_t elements = info.GetElementCount();
        QVector<float> values(static_cast<int>(elements));
        if (elements > 0) {
            std::memcpy(values.data(), value.GetTensorData<float>(), elements * sizeof(float));
        }
        if (!result.addData(shape, values)) {
            // Output j stays output j: an entry with its real shape and no values.
            result.shapes.append(shape);
            result.floatData.append(QVector<float>());
            result.int64Data.append(QVector<qint64>());
            result.elementTypes.append(JuxModelTensor::FloatType);
            ++result.count;
        }
    }
    return result;
}
