#include "ocr/SpeechSaveTarget.h"

#include "utils/SaveFileFormats.h"

namespace SpeechSaveTarget {

QStringList filters()
{
    return {QStringLiteral("MP3 Audio (*.mp3)"), QStringLiteral("WAV Audio (*.wav)")};
}

Target resolve(const QString& path, const QString& chosenFilter)
{
    const int chosen = SaveFileFormats::suffixesOf(chosenFilter).contains(QLatin1String("mp3")) ? 0 : 1;
    const SaveFileChoice choice = SaveFileFormats::resolve(path, filters(), chosen);
    return {choice.path, choice.format == 0};
}

} // namespace SpeechSaveTarget
