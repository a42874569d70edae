#pragma once

// The tracks of an interrupted recording, as bits: those its metadata says it recorded, and
// those that can be read after the repair. The playback window opens when any of them can.
namespace RecordingRecoveryManager {

enum RecoveredTrack
{
    TrackVideo = 1,
    TrackSound = 2,
    TrackMouse = 4,
    TrackKeys = 8,
};

struct RecoveredTracks
{
    int recorded = 0;
    int readable = 0;

    // Packed into one int across the library boundary: recorded in the high half-byte.
    int packed() const { return recorded << 4 | readable; }
    static RecoveredTracks unpacked(int bits) { return {bits >> 4 & 0xF, bits & 0xF}; }
};

} // namespace RecordingRecoveryManager
