#pragma once

#include "saving/JuxPdfOutput.h"
#include "saving/LatestRequestSlot.h"

#include <QThread>

// Prepares the PDF preview (pages and estimated size) off the GUI thread. Only the newest
// request waits; the result carries the request's generation so the window can drop stale ones.
class JuxPdfRefreshWorker : public QThread
{
    Q_OBJECT
public:
    // Not started: the owner starts it.
    explicit JuxPdfRefreshWorker(QObject* parent = nullptr);
    // Stops and waits for a running job.
    ~JuxPdfRefreshWorker() override;

    void requestRefresh(const JuxPdfRefreshRequest& request);
    void stop();

signals:
    void refreshFinished(int generation, JuxPdfRefreshResult result);

protected:
    void run() override;

private:
    LatestRequestSlot<JuxPdfRefreshRequest> mSlot;
};
