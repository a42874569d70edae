#include "JuxAVCodecDecoder.h"

JuxAVCodecDecoder::~JuxAVCodecDecoder() = default;

AVFrame* JuxAVCodecDecoder::decodePicture(int)
{
    return nullptr;
}

QImage JuxAVCodecDecoder::imageOf(const AVFrame*)
{
    return QImage();
}
