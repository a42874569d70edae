#include "longshot/GreyFrameMatch.h"

#include "platform/kits/OnDemandLibrary.h"

std::unique_ptr<GreyFrameMatch> GreyFrameMatch::create(int direction)
{
    using Create = GreyFrameMatch* (*)(int);
    static const auto make =
        reinterpret_cast<Create>(OnDemandLibrary::resolve("JuxLongShotMatch", "velmoCreateGreyFrameMatch"));
    return std::unique_ptr<GreyFrameMatch>(make ? make(direction) : nullptr);
}
