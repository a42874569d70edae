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
        emit refreshFinished(request.generation, result);
    }
}
