#pragma once

#include "platform/kits/JuxOcrError.h"
#include "platform/kits/JuxOcrParams.h"
#include "platform/kits/JuxOcrTextBlockList.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

namespace velmo::kits {
class WaitingPicture;
}

namespace JuxOcr {

struct JuxOcrObjectShared;

// One recognition of an image, queued with the others of the program (OcrRunQueue). Exactly one of the two
// signals arrives later on this object's thread, unless `cancel` came first or a failure was found at
// construction (then `hasError` tells it and no signal follows). Deleting the object cancels the run.
class VELMOPLATFORMKITS_EXPORT JuxOcrObject : public QObject
{
    Q_OBJECT
public:
    JuxOcrObject(const QImage& image, const JuxOcrParams& params, int mode, QObject* parent = nullptr);
    // The picture is read on the queue's thread when the run's turn comes: a stored picture (a
    // pin's file) waits as nothing. A null picture then is reported as InvalidImage.
    using PictureReader = std::function<QImage()>;
    JuxOcrObject(PictureReader reader, const JuxOcrParams& params, int mode, QObject* parent = nullptr);
    ~JuxOcrObject() override;

    bool hasError() const { return m_error.isError(); }
    JuxOcrError getError() const { return m_error; }
    TextBlockList getLayoutResult() const { return m_result; }
    int mode() const { return m_mode; }
    bool isRunning() const { return m_running; }
    // The user looks at what this reads: a run still waiting for a free core goes next.
    void prefer();
    // Safe at any time; a cancelled run reports nothing.
    void cancel();
    // The picture given at construction is stored now: a run that has not started yet drops it
    // and reads it with `reader` when its turn comes.
    void readPictureFrom(PictureReader reader);
    // The run waits behind others with its picture packed, or stored.
    bool pictureWaitsPacked() const;
    bool pictureWaitsStored() const;

    // At quit: every run still going is cancelled and waited for (at most `timeoutMs`), and
    // later objects fail at construction with Cancelled. True when no run is left.
    static bool shutdown(int timeoutMs);

signals:
    void sigJuxOcrRecFinished();
    void sigError(JuxOcr::JuxOcrError error);

private:
    // True when the run waits behind others.
    bool start(PictureReader picture, const JuxOcrParams& params);
    void deliver(const TextBlockList& result, const JuxOcrError& error);

    std::shared_ptr<JuxOcrObjectShared> m_shared;
    std::shared_ptr<velmo::kits::WaitingPicture> m_picture;
    TextBlockList m_result;
    JuxOcrError m_error;
    int m_mode = OcrModeLayout;
    bool m_running = false;
    quint64 m_ticket = 0;
};

} // namespace JuxOcr
