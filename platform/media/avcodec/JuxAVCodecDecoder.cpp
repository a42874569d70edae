#include "JuxAVCodecDecoder.h"

JuxAVCodecDecoder::~JuxAVCodecDecoder() = default;
