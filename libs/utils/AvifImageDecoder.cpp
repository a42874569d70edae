#include "utils/AvifImageDecoder.h"

#include "platform/avifcodec/AvifCodec.h"
#include "platform/kits/OnDemandLibrary.h"

bool DecodeAvifImage(const QByteArray& file, QImage* image)
{
    static const auto decode = reinterpret_cast<AvifCodec::DecodeEntry>(
        OnDemandLibrary::resolve(AvifCodec::kLibrary, AvifCodec::kDecodeEntry));
    return decode && decode(file, image);
}
