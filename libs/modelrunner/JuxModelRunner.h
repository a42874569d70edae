#pragma once

#include "modelrunner/JuxModelRunnerGlobal.h"
#include "modelrunner/JuxModelTensor.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class JuxModelRunnerPrivate;

// The process's one ONNX model runner. Any thread may call it; inferences run one at a time.
// Errors are thrown after a warning line: the runtime's own as Ort::Exception, unchanged, the
// runner's checks as std::runtime_error.
class JUXMODELRUNNER_EXPORT JuxModelRunner
{
public:
    struct Params
    {
        QString modelPath;                 // read when modelData is empty
        QByteArray modelData;              // the model in memory; wins over modelPath
        QVector<JuxModelTensor> inputs;    // one group per run, in order
        QString modelKey;                  // 16 UTF-8 bytes scramble the first 16 KiB; empty: plain
        QStringList metadataKeys;          // custom metadata to look up
        std::function<bool()> isCanceled;  // polled before the session and before each group;
                                           // must not call back into the runner
    };

    struct Result
    {
        QVector<JuxModelTensor> outputs;   // one group per input group that ran
        QMap<QString, QString> metadata;   // empty value: the model has no such key
    };

    // Built once, thread-safe; a failed start is not retried and leaves every inference throwing.
    // A build without ONNX Runtime (it could not be fetched) always starts failed.
    static JuxModelRunner* getInstance();
    // Sessions kept ready between inferences (0 or less: none). Waits for a running inference.
    static void setSessionCacheCount(int count);

    Result inference(const Params& params);

    ~JuxModelRunner();
    JuxModelRunner& operator=(const JuxModelRunner& other);

private:
    JuxModelRunner();
    JuxModelRunner(const JuxModelRunner& other) = default;

    JuxModelRunnerPrivate* d = nullptr;
};
