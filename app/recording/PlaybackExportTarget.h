#pragma once

#include <QString>

// File names and values of the playback window's exports.
namespace PlaybackExportTarget {

// 0 MP4, 1 GIF, 3 WEBP; any other value exports as MP4.
QString formatSuffix(int format);
QString dialogFilter(int format);
// The name usage events give the format ("Unknown" for values without one).
QString eventName(int format);
// The quality handed to the encoder for a quality level (0 economy, 1 standard, 2 original).
int qualityValue(int level);
// `path` with the suffix of its file name (not of a folder) replaced by `suffix`, or given it.
QString withFileSuffix(const QString& path, const QString& suffix);

} // namespace PlaybackExportTarget
