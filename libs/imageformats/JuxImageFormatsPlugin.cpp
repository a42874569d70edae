#include "imageformats/JuxImageFormatsPlugin.h"

#include "imageformats/AvifImageHandler.h"

namespace {

const QByteArray kAvifFormat("avif");

bool deviceLooksLikeAvif(QIODevice* device)
{
    return device && device->isOpen() && device->isReadable() && AvifImageHandler::CanRead(device);
}

} // namespace

QImageIOPlugin::Capabilities JuxImageFormatsPlugin::capabilities(QIODevice* device,
                                                                 const QByteArray& format) const
{
    if (format == kAvifFormat) {
        return Capabilities(CanRead | CanWrite);
    }
    if (format.isEmpty() && deviceLooksLikeAvif(device)) {
        return CanRead;
    }
    return {};
}

QImageIOHandler* JuxImageFormatsPlugin::create(QIODevice* device, const QByteArray& format) const
{
    if (format != kAvifFormat && !(format.isEmpty() && device && AvifImageHandler::CanRead(device))) {
        return nullptr;
    }
    auto* handler = new AvifImageHandler;
    handler->setDevice(device);
    handler->setFormat(kAvifFormat);
    return handler;
}
