#include "platform/kits/JuxOcrObject.h"

#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/JuxOcrModels.h"
#include "platform/kits/OcrRunQueue.h"
#include "platform/kits/WaitingPicture.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <list>

namespace JuxOcr {

// What the worker and the object share: the cancel flag, and the object while it lives (the
// lock keeps it alive while the worker posts its result to it).
struct JuxOcrObjectShared
{
    std::atomic_bool cancelled{false};
    QMutex lock;
    JuxOcrObject* owner = nullptr;
};

namespace {

// The runs whose workers have not ended yet, so that a shutdown can cancel and await them.
struct RunningRuns
{
    QMutex lock;
    QWaitCondition ended;
    std::list<std::shared_ptr<JuxOcrObjectShared>> runs;
    bool shutDown = false;
};

RunningRuns& runningRuns()
{
    static RunningRuns* runs = new RunningRuns;
    return *runs;
}

// False once the kit was shut down: the run must not start.
bool registerRun(const std::shared_ptr<JuxOcrObjectShared>& shared)
{
    RunningRuns& running = runningRuns();
    QMutexLocker locker(&running.lock);
    if (running.shutDown) {
        return false;
    }
    running.runs.push_back(shared);
    return true;
}

void unregisterRun(const std::shared_ptr<JuxOcrObjectShared>& shared)
{
    RunningRuns& running = runningRuns();
    QMutexLocker locker(&running.lock);
    running.runs.remove(shared);
    running.ended.wakeAll();
}

void registerErrorType()
{
    static const int registered = qRegisterMetaType<JuxOcr::JuxOcrError>("JuxOcr::JuxOcrError");
    Q_UNUSED(registered);
}

} // namespace

JuxOcrObject::JuxOcrObject(const QImage& image, const JuxOcrParams& params, int mode, QObject* parent)
    : QObject(parent), m_shared(std::make_shared<JuxOcrObjectShared>()), m_mode(mode)
{
    registerErrorType();
    if (image.isNull()) {
        m_error = JuxOcrError(JuxOcrError::InvalidImage, QString());
        return;
    }
    m_picture = std::make_shared<velmo::kits::WaitingPicture>(image);
    std::shared_ptr<velmo::kits::WaitingPicture> picture = m_picture;
    if (start([picture] { return picture->take(); }, params)) {
        // Behind others it may wait for minutes (thirty pins recognised at once): packed meanwhile.
        QThreadPool::globalInstance()->start([picture] { picture->pack(); });
    }
}

JuxOcrObject::JuxOcrObject(PictureReader reader, const JuxOcrParams& params, int mode, QObject* parent)
    : QObject(parent), m_shared(std::make_shared<JuxOcrObjectShared>()), m_mode(mode)
{
    registerErrorType();
    if (!reader) {
        m_error = JuxOcrError(JuxOcrError::InvalidImage, QString());
        return;
    }
    start(std::move(reader), params);
}

bool JuxOcrObject::start(PictureReader picture, const JuxOcrParams& params)
{
    if (tesseractLanguageOfModel(params.recModelPath).isEmpty() || !QFileInfo(params.recModelPath).isFile()) {
        m_error = JuxOcrError(JuxOcrError::ModelMissing, params.languageCode);
        return false;
    }
    if (!registerRun(m_shared)) {
        m_error = JuxOcrError(JuxOcrError::Cancelled, QStringLiteral("text recognition was shut down"));
        return false;
    }
    m_shared->owner = this;
    m_running = true;
    std::shared_ptr<JuxOcrObjectShared> shared = m_shared;
    const QString model = params.recModelPath;
    const QString language = params.languageCode;
    bool backlog = false;
    m_ticket = OcrRunQueue::instance().submit(
        [shared, picture, model, language] {
            JuxOcrError error;
            // A run cancelled while it waited reads and unpacks nothing.
            QImage image = shared->cancelled.load() ? QImage() : picture();
            const TextBlockList result =
                JuxOcrEngine::recognize(std::move(image), model, language, &shared->cancelled, &error);
            {
                QMutexLocker locker(&shared->lock);
                if (shared->owner && !shared->cancelled.load()) {
                    JuxOcrObject* owner = shared->owner;
                    QMetaObject::invokeMethod(
                        owner, [owner, result, error] { owner->deliver(result, error); },
                        Qt::QueuedConnection);
                }
            }
            unregisterRun(shared);
        },
        &backlog);
    return backlog;
}

void JuxOcrObject::readPictureFrom(PictureReader reader)
{
    if (m_picture) {
        m_picture->readFrom(std::move(reader));
    }
}

bool JuxOcrObject::pictureWaitsPacked() const
{
    return m_picture && m_picture->isPacked();
}

bool JuxOcrObject::pictureWaitsStored() const
{
    return m_picture && m_picture->isStored();
}

JuxOcrObject::~JuxOcrObject()
{
    m_shared->cancelled = true;
    QMutexLocker locker(&m_shared->lock);
    m_shared->owner = nullptr;
}

void JuxOcrObject::prefer()
{
    if (m_running) {
        OcrRunQueue::instance().prefer(m_ticket);
    }
}

void JuxOcrObject::cancel()
{
    m_shared->cancelled = true;
}

bool JuxOcrObject::shutdown(int timeoutMs)
{
    RunningRuns& running = runningRuns();
    QMutexLocker locker(&running.lock);
    running.shutDown = true;
    for (const std::shared_ptr<JuxOcrObjectShared>& run : running.runs) {
        run->cancelled = true;
    }
    const QDeadlineTimer deadline(timeoutMs);
    while (!running.runs.empty()) {
        if (!running.ended.wait(&running.lock, deadline)) {
            break;
        }
    }
    return running.runs.empty();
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
