#include "platform/media/JuxSpeechSynth.h"

#include "platform/kits/OnDemandLibrary.h"

namespace JuxSpeechSynth {

namespace {

// espeak-ng and the audio libraries it links are loaded at the first use.
constexpr char kLibrary[] = "VelmoMediaCodecs";

} // namespace

QString voiceForLanguage(const QString& languageCode)
{
    using Voice = QString (*)(const QString&);
    const auto voice = reinterpret_cast<Voice>(OnDemandLibrary::resolve(kLibrary, "velmoVoiceForLanguage"));
    return voice ? voice(languageCode) : QString();
}

bool synthesizeWav(const QString& text, const QString& languageCode, QByteArray* wav, QString* error)
{
    using Synthesize = bool (*)(const QString&, const QString&, QByteArray*, QString*);
    const auto synthesize =
        reinterpret_cast<Synthesize>(OnDemandLibrary::resolve(kLibrary, "velmoSynthesizeWav"));
    if (!synthesize) {
        wav->clear();
        if (error) {
            *error = QStringLiteral("The speech engine is not available");
        }
        return false;
    }
    return synthesize(text, languageCode, wav, error);
}

} // namespace JuxSpeechSynth
