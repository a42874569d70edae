#pragma once

#include "modelrunner/JuxModelRunner.h"
#include "modelrunner/ModelCacheKeys.h"
#include "modelrunner/ModelSessionCache.h"

#include <QByteArray>
#include <QMutex>

#include <onnxruntime_cxx_api.h>

#include <memory>

// The work behind JuxModelRunner: the process's one ONNX Runtime environment (global thread
// pools, runtime messages into the Qt log), the session cache and the inference itself, all
// under one non-recursive mutex.
class JUXMODELRUNNER_EXPORT JuxModelRunnerPrivate
{
public:
    // Throws when the runtime offers no API table of the version we build against, or when the
    // environment cannot be made.
    JuxModelRunnerPrivate();
    JuxModelRunnerPrivate(const JuxModelRunnerPrivate&) = delete;
    JuxModelRunnerPrivate& operator=(const JuxModelRunnerPrivate&) = delete;

    JuxModelRunner::Result inference(const JuxModelRunner::Params& params);
    void setCacheCapacity(int count);
    // At process exit: drops the sessions and the environment (joining its pool threads) unless
    // an inference still holds them; a later request is refused as with no environment.
    void releaseAtExit();

    // The environment's logging function: one information line per runtime message.
    static void ORT_API_CALL logSink(void* param, OrtLoggingLevel severity, const char* category, const char* logId,
                                     const char* codeLocation, const char* message);

    std::shared_ptr<Ort::Session> createSession(const QByteArray& bytes);
    static QMap<QString, QString> readModelMetadata(const Ort::Session& session, const QStringList& keys);
    // One run of the session over one input group; the group is checked whole before any of it
    // reaches the runtime.
    static JuxModelTensor runGroup(Ort::Session& session, const JuxModelTensor& group);

private:
    Ort::Env* createOnnxRuntimeEnv();
    std::shared_ptr<Ort::Session> obtainSession(const JuxModelRunner::Params& params);
    static QByteArray loadModelBytes(const JuxModelRunner::Params& params);
    // A cancel callback that calls back into the runner on the inferring thread would wait for
    // itself on the mutex.
    static void refuseReentry(const char* method);

    Ort::Env* env = nullptr; // released only at process exit
    void* statsSource = nullptr; // no allocator statistics are reported
    QMutex mutex;
    ModelSessionCache sessionCache;
    ModelCacheKeys cacheKeys; // its key digests use a per-process salt: they mean nothing elsewhere
};
