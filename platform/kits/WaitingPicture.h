#pragma once

#include "platform/kits/JuxOcrGlobal.h"
#include "platform/kits/PixelPack.h"

#include <QImage>
#include <QMutex>

#include <functional>

namespace velmo::kits {

// A picture handed to work that may wait long for its turn (a recognition behind thirty
// others): while it waits it can be kept packed, and the work takes it back whole when its turn
// comes. Any thread.
class VELMOPLATFORMKITS_EXPORT WaitingPicture
{
public:
    explicit WaitingPicture(const QImage& image) : mImage(image) {}

    // Packs the picture unless it was taken meanwhile or would not become much smaller; its
    // pixels leave memory where nothing else holds them.
    void pack();
    // The picture is stored now (a file): it is dropped, and take() reads it with `reader`.
    using Reader = std::function<QImage()>;
    void readFrom(Reader reader);
    // The picture, unpacked or read where it was; taken once, later calls give a null image.
    QImage take();
    bool isPacked() const;
    bool isStored() const;

private:
    mutable QMutex mMutex;
    QImage mImage;
    PixelPack mPack;
    Reader mReader;
    bool mTaken = false;
};

} // namespace velmo::kits
