// The entry of the animation codec library, loaded by JuxAnimationEncoder at its first use.
#include "ApngAnimationBackend.h"
#include "GifAnimationBackend.h"
#include "WebpAnimationBackend.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT JuxAnimationBackend* velmoCreateAnimationBackend(int format)
{
    switch (format) {
    case JuxAnimationBackend::Gif:
        return new GifAnimationBackend;
    case JuxAnimationBackend::Apng:
        return new ApngAnimationBackend;
    case JuxAnimationBackend::WebP:
        return new WebpAnimationBackend;
    default:
        return nullptr;
    }
}
