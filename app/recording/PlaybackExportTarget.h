#pragma once

#include <QString>

// File names and values of the playback window's exports, and the write beside the target that
// replaces a file only once a new one is complete.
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
// A free name beside `target`, with its suffix, for the export to write before the target is
// replaced; empty when the folder cannot take a file.
QString reserveSibling(const QString& target);
// Moves the finished file over the target in one step; the finished file is gone afterwards either
// way. False (the target untouched) when the move fails.
bool replaceWith(const QString& finished, const QString& target);

} // namespace PlaybackExportTarget
