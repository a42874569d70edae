// Fuzz target: the AVIF format test and reader must answer any bytes with an image or a refusal,
// never crash, hang, read out of bounds or allocate without limit. The same bytes go through the
// grid encoder's reader of libavif's files, whose picture lies within the bytes it was given.
#include "imageformats/AvifImageHandler.h"
#include "platform/kits/AvifGrid.h"

#include <QBuffer>
#include <QImage>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        qInstallMessageHandler(quietMessages);
        return true;
    }();
    Q_UNUSED(quiet);
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), int(size));
    buffer.open(QIODevice::ReadOnly);
    const bool avif = AvifImageHandler::CanRead(&buffer);
    // The format test consumes nothing.
    if (buffer.pos() != 0) {
        __builtin_trap();
    }
    AvifImageHandler handler;
    handler.setDevice(&buffer);
    QImage image;
    const bool read = handler.read(&image);
    if (read && (image.isNull() || image.format() != QImage::Format_RGBA8888)) {
        __builtin_trap();
    }
    Q_UNUSED(avif);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    AvifCodedImage coded;
    if (ReadAvifCodedImage(bytes, &coded)
        && (coded.payload.isEmpty() || coded.payload.size() > bytes.size() || coded.av1C.mid(4, 4) != "av1C")) {
        __builtin_trap();
    }
    return 0;
}
