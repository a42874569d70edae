// Fuzz target: a recognition result stored with a pin. Any bytes read without crashing or
// allocating what a count only claims; a stream that fails reads as an empty result; whatever
// reads cleanly is written and read back unchanged, and its text can be built in every layout.
#include "platform/kits/JuxOcrTextBlockList.h"

#include <QDataStream>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QDataStream in(bytes);
    JuxOcr::TextBlockList list;
    in >> list;
    if (in.status() != QDataStream::Ok) {
        if (!list.isEmpty()) {
            __builtin_trap();
        }
        return 0;
    }
    for (int layout = 0; layout < 3; ++layout) {
        list.getText(layout, layout, layout % 2);
    }
    QByteArray again;
    {
        QDataStream out(&again, QIODevice::WriteOnly);
        out << list;
    }
    QDataStream back(again);
    JuxOcr::TextBlockList reread;
    back >> reread;
    // Compared as bytes: a stored NaN position never equals itself.
    QByteArray third;
    {
        QDataStream out(&third, QIODevice::WriteOnly);
        out << reread;
    }
    if (back.status() != QDataStream::Ok || third != again) {
        __builtin_trap();
    }
    return 0;
}
