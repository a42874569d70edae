#pragma once

#include "platform/kits/JuxOcrGlobal.h"

#include <QByteArray>
#include <QString>

#include <atomic>

namespace JuxOcr {

// One exchange with a recognition worker: the program is started, given the request on its
// standard input (closed after it), and its standard output read to its end, which is the
// answer. Its standard error is the program's. Any thread; the call blocks until the worker
// ended, and a cancel ends it at once. The request is let go as soon as the worker has all of
// it: a recognition runs for seconds, its request (the picture's pixels) is megabytes.
class VELMOPLATFORMKITS_EXPORT OcrWorkerProcess
{
public:
    enum class Outcome
    {
        Answered,  // it ended of itself, status 0, after writing the answer
        Cancelled, // `cancel` was set: it was killed
        Failed,    // it could not start, died, ended with another status or said too much
    };

    static Outcome exchange(const QString& program, QByteArray request, const std::atomic_bool* cancel,
                            qint64 maxAnswerBytes, QByteArray* answer);
};

} // namespace JuxOcr
