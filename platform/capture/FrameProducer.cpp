#include "platform/capture/FrameProducer.h"

namespace velmo::platform {

FrameProducer::~FrameProducer() = default;

} // namespace velmo::platform
