#include "modelrunner/JuxModelRunner.h"

#include <QDebug>
#include <QMetaType>

#include <stdexcept>

#if VELMO_HAVE_ONNXRUNTIME
#include "modelrunner/JuxModelRunnerPrivate.h"

#include <onnxruntime_cxx_api.h>
#endif

namespace {

void registerMetaTypes()
{
    qRegisterMetaType<JuxModelTensor>("JuxModelTensor");
    // Registering the containers also registers their iterable conversions.
    qRegisterMetaType<QVector<JuxModelTensor>>("QVector<JuxModelTensor>");
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString, QString>");
}

// Why every call is refused when the runner did not start. A build made while ONNX Runtime could
// not be fetched never starts one.
const char* notStartedError()
{
    return VELMO_HAVE_ONNXRUNTIME ? "JuxModelRunner is not initialized."
                                  : "ONNX Runtime is not available in this build: ONNX models cannot run.";
}

#if VELMO_HAVE_ONNXRUNTIME
void warnRequest(QDebug line, const JuxModelRunner::Params& params)
{
    line.noquote() << "modelPath:" << params.modelPath << "modelDataSize:" << params.modelData.size();
}
#endif

} // namespace

JuxModelRunner::JuxModelRunner()
{
    registerMetaTypes();
#if VELMO_HAVE_ONNXRUNTIME
    qInfo() << "[JuxModelRunner::JuxModelRunner] Initializing ONNX Runtime runner.";
    try {
        d = new JuxModelRunnerPrivate();
        qInfo() << "[JuxModelRunner::JuxModelRunner] ONNX Runtime runner initialized." << "private:"
                << static_cast<const void*>(d);
    } catch (const Ort::Exception& e) {
        qWarning().noquote() << "[JuxModelRunner::JuxModelRunner] Failed to initialize ONNX Runtime:" << e.what();
    } catch (const std::exception& e) {
        qWarning().noquote() << "[JuxModelRunner::JuxModelRunner] Failed to initialize:" << e.what();
    } catch (...) {
        qWarning() << "[JuxModelRunner::JuxModelRunner] Failed to initialize with unknown exception.";
    }
#else
    qWarning() << "[JuxModelRunner::JuxModelRunner] ONNX Runtime is not part of this build (it could not be "
                  "fetched when the build was set up): ONNX models cannot run.";
#endif
}

// The private runner, its environment and its sessions live until the process ends.
JuxModelRunner::~JuxModelRunner() = default;

JuxModelRunner& JuxModelRunner::operator=(const JuxModelRunner& other) = default;

JuxModelRunner* JuxModelRunner::getInstance()
{
    static JuxModelRunner instance;
#if VELMO_HAVE_ONNXRUNTIME
    // The runtime's global pool threads, left running at exit, went on using the runtime's own
    // static objects while exit destroyed them. Made after the instance, this is destroyed before
    // it and before those objects, and stops the threads first.
    struct ReleaseAtExit
    {
        JuxModelRunnerPrivate* d;
        ~ReleaseAtExit()
        {
            if (d) {
                d->releaseAtExit();
            }
        }
    };
    static const ReleaseAtExit releaseAtExit{instance.d};
#endif
    return &instance;
}

void JuxModelRunner::setSessionCacheCount(int count)
{
    JuxModelRunner* runner = getInstance();
#if VELMO_HAVE_ONNXRUNTIME
    if (runner->d) {
        runner->d->setCacheCapacity(count);
        return;
    }
#else
    Q_UNUSED(runner)
    Q_UNUSED(count)
#endif
    qWarning() << "[JuxModelRunner::setSessionCacheCount]" << notStartedError();
}

JuxModelRunner::Result JuxModelRunner::inference(const Params& params)
{
#if VELMO_HAVE_ONNXRUNTIME
    if (d) {
        try {
            return d->inference(params);
        } catch (const Ort::Exception& e) {
            warnRequest(qWarning().noquote() << "[JuxModelRunner::inference] ONNX Runtime inference failed:" << e.what(),
                        params);
            throw;
        } catch (const std::exception& e) {
            warnRequest(qWarning().noquote() << "[JuxModelRunner::inference] Inference failed:" << e.what(), params);
            throw;
        } catch (...) {
            warnRequest(qWarning() << "[JuxModelRunner::inference] Inference failed with unknown exception.", params);
            throw;
        }
    }
#else
    Q_UNUSED(params)
#endif
    qWarning() << "[JuxModelRunner::inference]" << notStartedError();
    throw std::runtime_error(notStartedError());
}
