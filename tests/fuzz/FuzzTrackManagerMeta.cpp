// Fuzz target: the description file of a recording as the player reads it. Any bytes give values
// the frame clock can run on: a frame rate of 1 to 240, counts and durations that are not
// negative, pixel ratios above 0 and at most 16; a document that is not an object gives exactly
// the defaults.
#include "movie/playback/PlaybackManagerMeta.h"

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velmo_fuzz::silenceQtMessages();
    PlaybackManagerMeta meta;
    meta.fps = -1; // parse starts from the defaults whatever it is given
    const PlaybackManagerMeta::Status status =
        PlaybackManagerMeta::parse(velmo_fuzz::inputBytes(data, size), &meta);
    VELMO_FUZZ_CHECK(meta.fps >= 1 && meta.fps <= PlaybackManagerMeta::MaxFps);
    VELMO_FUZZ_CHECK(meta.recordedFrames >= 0);
    VELMO_FUZZ_CHECK(meta.durationMs >= 0);
    VELMO_FUZZ_CHECK(meta.pixelRatio > 0 && meta.pixelRatio <= PlaybackManagerMeta::MaxPixelRatio);
    VELMO_FUZZ_CHECK(meta.devicePixelRatio > 0 &&
                     meta.devicePixelRatio <= PlaybackManagerMeta::MaxPixelRatio);
    VELMO_FUZZ_CHECK(!meta.durationMissing || meta.durationMs == 0);
    if (status == PlaybackManagerMeta::Status::NotAnObject) {
        const PlaybackManagerMeta defaults;
        VELMO_FUZZ_CHECK(meta.fps == defaults.fps && meta.recordedFrames == 0 && meta.durationMissing);
        VELMO_FUZZ_CHECK(meta.recordArea == defaults.recordArea && meta.screenTrack && meta.mouseTrack);
        VELMO_FUZZ_CHECK(!meta.keyboardTrack && !meta.systemAudio && !meta.microphoneAudio);
    }
    return 0;
}
