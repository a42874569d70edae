#pragma once

#include <QString>
#include <QtGlobal>

#if defined(VELMOPLATFORMMEDIA_LIBRARY)
#define VELMOPLATFORMMEDIA_EXPORT Q_DECL_EXPORT
#else
#define VELMOPLATFORMMEDIA_EXPORT Q_DECL_IMPORT
#endif

// Audio format conversion with Debian's codecs.
namespace JuxAudioConverter {

// A 16-bit PCM WAV file (mono or stereo) to an MP3 file through libmp3lame, written beside the
// target and moved into place. False with the reason in `error`.
VELMOPLATFORMMEDIA_EXPORT bool ConvertWavToMp3(const QString& wavPath, const QString& mp3Path, QString* error);

} // namespace JuxAudioConverter
