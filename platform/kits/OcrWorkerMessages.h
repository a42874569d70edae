#pragma once

#include "platform/kits/JuxOcrError.h"
#include "platform/kits/JuxOcrTextBlockList.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace JuxOcr {

// What the program and its recognition worker (VelmoOcrWorker) send each other: one request,
// the image with its pixels as they are, and one answer. Neither side trusts the other's bytes:
// a message of another shape is refused whole.
class VELMOPLATFORMKITS_EXPORT OcrWorkerMessages
{
public:
    struct Request
    {
        QImage image;
        QString modelPath;
        QString languageCode;
    };

    // An 8K screen in 32 bits is 133 MB; a request beyond this is no screen's.
    static constexpr qint64 kMaxRequestBytes = 600LL * 1024 * 1024;
    static constexpr qint64 kMaxAnswerBytes = 64LL * 1024 * 1024;
    static constexpr int kMaxImageSide = 32767;

    // Images with a colour table go as 32-bit ARGB; every other format as it is.
    static QByteArray encodeRequest(const Request& request);
    static bool decodeRequest(const QByteArray& bytes, Request* request);

    static QByteArray encodeAnswer(const TextBlockList& result, const JuxOcrError& error);
    static bool decodeAnswer(const QByteArray& bytes, TextBlockList* result, JuxOcrError* error);
};

} // namespace JuxOcr
