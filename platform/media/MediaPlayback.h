#pragma once

#include "platform/media/JuxAudioConverter.h"

#include <QObject>
#include <QString>

class QUrl;

// Audio files and short sounds played through Qt Multimedia. Qt Multimedia, with the sound
// server's client and the audio file libraries it links, is loaded at the first sound
// (VelmoMediaPlayback) instead of at the start.
class VELMOPLATFORMMEDIA_EXPORT MediaPlayback : public QObject
{
    Q_OBJECT
public:
    // A player; null, with a warning, when the playback library cannot be loaded.
    static MediaPlayback* create(QObject* parent);
    // Plays a short sound (a bundled WAV, say) without waiting; one loaded effect per source is
    // kept for the run. A failure only logs.
    static void playEffect(const QUrl& source);

    // Plays the audio file at `path`, replacing what was playing.
    virtual void play(const QString& path) = 0;
    // Stops and lets go of the file.
    virtual void stop() = 0;

signals:
    void sigEndOfMedia();
    void sigFailed();

protected:
    explicit MediaPlayback(QObject* parent) : QObject(parent) {}
};
