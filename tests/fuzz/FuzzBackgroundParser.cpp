// Fuzz target: the background description parser must give a result or a message for any
// text, never crash, hang or read out of bounds.
#include "style/BackgroundParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString css = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    BackgroundSpec spec;
    QString error;
    const bool ok = parseBackground(css, &spec, &error);
    // A failure always explains itself, a success never carries a message.
    if (ok != error.isEmpty()) {
        __builtin_trap();
    }
    for (const BackgroundLayer& layer : spec.layers) {
        if (ok && (layer.stops.size() < 2 || layer.stops.size() > 256)) {
            __builtin_trap();
        }
    }
    return 0;
}
