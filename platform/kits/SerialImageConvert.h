#pragma once

#include "platform/kits/JuxOcrGlobal.h"

#include <QImage>

// QImage::convertToFormat on the calling thread only. Qt 5.15 splits a conversion of 128 KB and
// more across its global thread pool and waits for the parts on a semaphore on its stack; the
// part that finishes last still writes to that semaphore (QSemaphore::release clears a bit after
// handing out the count) when the caller may already have gone on, so it clears the top bit of
// whatever the caller's stack holds there by then: a stack protector's guard word aborts the
// program ("stack smashing detected"). Pictures converted for every frame come through here.
class VELMOPLATFORMKITS_EXPORT SerialImageConvert
{
public:
    // The same pixels as image.convertToFormat(format), converted in bands small enough for Qt
    // to keep on this thread.
    static QImage convert(const QImage& image, QImage::Format format);
};
