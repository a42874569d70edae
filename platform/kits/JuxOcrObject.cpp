#include "platform/kits/JuxOcrObject.h"

#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/JuxOcrModels.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

#include <atomic>

namespace JuxOcr {

// What the worker and the object share: the cancel flag, and the object while it lives (the
// lock keeps it alive while the worker posts its result to it).
struct JuxOcrObjectShared
{
    std::atomic_bool cancelled{false};
    QMutex lock;
    JuxOcrObject* owner = nullptr;
};

JuxOcrObject::JuxOcrObject(const QImage& image, const JuxOcrParams& params, int mode, QObject* parent)
    : QObject(parent), m_shared(std::make_shared<JuxOcrObjectShared>()), m_mode(mode)
{
    static const int registered = qRegisterMetaType<JuxOcr::JuxOcrError>("JuxOcr::JuxOcrError");
    Q_UNUSED(registered);
    if (image.isNull()) {
        m_error = JuxOcrError(JuxOcrError::InvalidImage, QString());
        return;
    }
    if (tesseractLanguageOfModel(params.recModelPath).isEmpty() || !QFileInfo(params.recModelPath).isFile()) {
        m_error = JuxOcrError(JuxOcrError::ModelMissing, params.languageCode);
        return;
    }
    m_shared->owner = this;
    m_running = true;
    std::shared_ptr<JuxOcrObjectShared> shared = m_shared;
    const QString model = params.recModelPath;
    const QString language = params.languageCode;
    QThreadPool::globalInstance()->start([shared, image, model, language] {
        JuxOcrError error;
        const TextBlockList result = JuxOcrEngine::recognize(image, model, language, &shared->cancelled, &error);
        QMutexLocker locker(&shared->lock);
        if (shared->owner && !shared->cancelled.load()) {
            JuxOcrObject* owner = shared->owner;
            QMetaObject::invokeMethod(
                owner, [owner, result, error] { owner->deliver(result, error); }, Qt::QueuedConnection);
        }
    });
}

JuxOcrObject::~JuxOcrObject()
{
    m_shared->cancelled = true;
    QMutexLocker locker(&m_shared->lock);
    m_shared->owner = nullptr;
}

void JuxOcrObject::cancel()
{
    m_shared->cancelled = true;
}

void JuxOcrObject::deliver(const TextBlockList& result, const JuxOcrError& error)
{
    m_running = false;
    if (m_shared->cancelled.load()) {
        return;
    }
    m_error = error;
    m_result = result;
    if (error.isError()) {
        emit sigError(error);
    } else {
        emit sigJuxOcrRecFinished();
    }
}

} // namespace JuxOcr
