#pragma once

#include <QString>
#include <QStringList>

// Where spoken text is saved and as what, as a save dialog answers for a name and the filter
// chosen in it: a typed "mp3" or "wav" (any case) picks that format, any other name gets the
// chosen format's suffix (WAV for a filter that names neither).
namespace SpeechSaveTarget {

struct Target
{
    QString path;
    bool mp3 = false;
};

// The save dialog's formats of spoken text, MP3 first.
QStringList filters();
Target resolve(const QString& path, const QString& chosenFilter);

} // namespace SpeechSaveTarget
