#include "utils/AvifImageDecoder.h"

#include "platform/kits/OnDemandLibrary.h"

bool DecodeAvifImage(const QByteArray& file, QImage* image)
{
    using Decode = bool (*)(const QByteArray&, QImage*);
    static const auto decode =
        reinterpret_cast<Decode>(OnDemandLibrary::resolve("VelmoAvifCodec", "velmoDecodeAvif"));
    return decode && decode(file, image);
}
