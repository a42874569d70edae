#pragma once

#include "platform/media/JuxAudioConverter.h"

#include <QByteArray>
#include <QString>

// Local speech synthesis with espeak-ng, for when no speech service is configured.
namespace JuxSpeechSynth {

// Speaks `text` in the voice that best fits `languageCode` ("en-us", "de-DE", "zh-cn"...; the
// primary subtag when the whole code has no voice; none when neither has) into a complete
// 16-bit mono PCM WAV. Safe from any thread: calls into the engine are serialised. False with
// the reason in `error`.
VELMOPLATFORMMEDIA_EXPORT bool synthesizeWav(const QString& text, const QString& languageCode, QByteArray* wav,
                                             QString* error);

// The espeak-ng voice name chosen for a language code, or empty when there is none at all.
VELMOPLATFORMMEDIA_EXPORT QString voiceForLanguage(const QString& languageCode);

} // namespace JuxSpeechSynth
