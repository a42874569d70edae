#include "platform/media/JuxAudioConverter.h"

#include "platform/kits/OnDemandLibrary.h"

namespace JuxAudioConverter {

bool ConvertWavToMp3(const QString& wavPath, const QString& mp3Path, QString* error)
{
    // libmp3lame is loaded at the first conversion.
    using Convert = bool (*)(const QString&, const QString&, QString*);
    const auto convert =
        reinterpret_cast<Convert>(OnDemandLibrary::resolve("VelmoMediaCodecs", "velmoConvertWavToMp3"));
    if (!convert) {
        *error = QStringLiteral("The MP3 encoder is not available");
        return false;
    }
    return convert(wavPath, mp3Path, error);
}

} // namespace JuxAudioConverter
