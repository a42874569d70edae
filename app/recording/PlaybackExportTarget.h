#pragma once

#include <QString>
#include <QStringList>

// File names and values of the playback window's exports.
namespace PlaybackExportTarget {

// 0 MP4, 1 GIF, 3 WEBP; any other value exports as MP4.
QString formatSuffix(int format);
QString dialogFilter(int format);
// The filters of every format the window exports, and the index of a format's among them.
QStringList dialogFilters();
int filterIndex(int format);
// The format of the filter at `index` of dialogFilters (MP4 for any other index).
int formatOfFilter(int index);
// The format a file name names by its suffix (any case); `fallback` for any other name.
int formatOfPath(const QString& path, int fallback);
// The name usage events give the format ("Unknown" for values without one).
QString eventName(int format);
// The quality handed to the encoder for a quality level (0 economy, 1 standard, 2 original).
int qualityValue(int level);
// `path` with the suffix of its file name (not of a folder) replaced by `suffix`, or given it.
QString withFileSuffix(const QString& path, const QString& suffix);

} // namespace PlaybackExportTarget
