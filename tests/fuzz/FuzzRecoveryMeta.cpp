// Fuzz target: what recovery reads of a recording's description. Any bytes give either a refusal
// with its reason or a non-empty area with only the mouse and keyboard track bits.
#include "recording/RecordingRecoveryMeta.h"

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velmo_fuzz::silenceQtMessages();
    RecordingRecoveryManager::PlaybackParams params;
    QString reason;
    switch (
        RecordingRecoveryManager::parsePlaybackParams(velmo_fuzz::inputBytes(data, size), params, &reason)) {
    case RecordingRecoveryManager::MetaStatus::Ok:
        VELMO_FUZZ_CHECK(params.area.width() > 0 && params.area.height() > 0);
        VELMO_FUZZ_CHECK((params.trackFlags & ~6) == 0);
        break;
    case RecordingRecoveryManager::MetaStatus::NotJson:
        VELMO_FUZZ_CHECK(!reason.isEmpty());
        break;
    case RecordingRecoveryManager::MetaStatus::InvalidArea:
        VELMO_FUZZ_CHECK(params.area.width() <= 0 || params.area.height() <= 0);
        break;
    }
    return 0;
}
