#include "modelrunner/JuxModelRunner.h"

#include "modelrunner/JuxModelRunnerPrivate.h"

#include <QDebug>
#include <QMetaType>

#include <onnxruntime_cxx_api.h>

#include <stdexcept>

namespace {

void registerMetaTypes()
{
    qRegisterMetaType<JuxModelTensor>("JuxModelTensor");
    // Registering the containers also registers their iterable conversions.
    qRegisterMetaType<QVector<JuxModelTensor>>("QVector<JuxModelTensor>");
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString, QString>");
}

void warnRequest(QDebug line, const JuxModelRunner::Params& params)
{
    line.noquote() << "modelPath:" << params.modelPath << "modelDataSize:" << params.modelData.size();
}

} // namespace

JuxModelRunner::JuxModelRunner()
{
    registerMetaTypes();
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
}

// The private runner, its environment and its sessions live until the process ends.
JuxModelRunner::~JuxModelRunner() = default;

JuxModelRunner& JuxModelRunner::operator=(const JuxModelRunner& other) = default;

JuxModelRunner* JuxModelRunner::getInstance()
{
    static JuxModelRunner instance;
    return &instance;
}

void JuxModelRunner::setSessionCacheCount(int count)
{
    JuxModelRunner* runner = getInstance();
    if (!runner->d) {
        qWarning() << "[JuxModelRunner::setSessionCacheCount] JuxModelRunner is not initialized.";
        return;
    }
    runner->d->setCacheCapacity(count);
}

JuxModelRunner::Result JuxModelRunner::inference(const Params& params)
{
    if (!d) {
        qWarning() << "[JuxModelRunner::inference] JuxModelRunner is not initialized.";
        throw std::runtime_error("JuxModelRunner is not initialized.");
    }
    try {
        return d->inference(params);
    } catch (const Ort::Exception& e) {
        warnRequest(qWarning().noquote() << "[JuxModelRunner::inference] ONNX Runtime inference failed:" << e.what(), params);
        throw;
    } catch (const std::exception& e) {
        warnRequest(qWarning().noquote() << "[JuxModelRunner::inference] Inference failed:" << e.what(), params);
        throw;
    } catch (...) {
        warnRequest(qWarning() << "[JuxModelRunner::inference] Inference failed with unknown exception.", params);
        throw;
    }
}
