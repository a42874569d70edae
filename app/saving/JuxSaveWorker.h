#pragma once

#include "saving/LatestRequestSlot.h"

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QThread>

// One save of the save window.
struct JuxSaveRequest
{
    int generation = 0;
    QString filePath;
    // Lower case: "png", "jpg", "jpeg", "bmp", "webp", "avif" or "pdf".
    QString format;
    int quality = 100;
    // Invalid or empty: the source size.
    QSize targetSize;
    QImage image;
    // The preview encoder's bytes for these choices, written as they are when present.
    QByteArray encodedData;
    QPageLayout pageLayout;
    bool paging = false;
    bool isPdf = false;
    bool outputExif = false;
};

struct JuxSaveResult
{
    bool success = false;
    QString filePath;
    QString errorMessage;
};
Q_DECLARE_METATYPE(JuxSaveResult)

// Writes the save window's file off the GUI thread, atomically: the target is replaced only
// once everything was written, and every failure comes back as a message.
class JuxSaveWorker : public QThread
{
    Q_OBJECT
public:
    // Not started: the owner starts it.
    explicit JuxSaveWorker(QObject* parent = nullptr);
    // Finishes a save in progress, then ends.
    ~JuxSaveWorker() override;

    void requestSave(const JuxSaveRequest& request);
    void stop();
    // A request posted that the thread has not taken up yet.
    bool hasWaitingRequest() const { return mSlot.isPending(); }

    static JuxSaveResult performSave(const JuxSaveRequest& request);
    static bool encodeAndWrite(const JuxSaveRequest& request, QString* error);

signals:
    void saveFinished(int generation, JuxSaveResult result);

protected:
    void run() override;

private:
    LatestRequestSlot<JuxSaveRequest> mSlot;
};
