#include "saving/JuxPdfRefreshWorker.h"

JuxPdfRefreshWorker::JuxPdfRefreshWorker(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<QVector<QImage>>("QVector<QImage>");
    qRegisterMetaType<JuxPdfRefreshResult>("JuxPdfRefreshResult");
}

JuxPdfRefreshWorker::~JuxPdfRefreshWorker()
{
    stop();
    wait();
}

void JuxPdfRefreshWorker::requestRefresh(const JuxPdfRefreshRequest& request)
{
    mSlot.post(request);
}

void JuxPdfRefreshWorker::stop()
{
    mSlot.stop();
}

void JuxPdfRefreshWorker::run()
{
    JuxPdfRefreshRequest request;
    while (mSlot.take(&request)) {
        const JuxPdfRefreshResult result = buildPdfPreview(request);
        // On this object's thread, where its receivers run, direct ones too.
        QMetaObject::invokeMethod(
            this, [this, generation = request.generation, result] { emit refreshFinished(generation, result); },
            Qt::QueuedConnection);
    }
}
