#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

// What recovery reads of an interrupted recording's "TrackManager.meta": its area and tracks.
namespace RecordingRecoveryManager {

struct PlaybackParams
{
    QRect area;
    int trackFlags = 0; // 2 the mouse track, 4 the keyboard track
};

// Larger metadata than this is no recorder's and is not read.
constexpr qint64 kMaxMetadataBytes = 1 << 20;

enum class MetaStatus
{
    Ok,
    NotJson,     // `reason` holds the parser's error
    InvalidArea, // width or height not positive
};

MetaStatus parsePlaybackParams(const QByteArray& json, PlaybackParams& params, QString* reason);
bool LoadPlaybackParams(const QString& dir, PlaybackParams& params);

} // namespace RecordingRecoveryManager
