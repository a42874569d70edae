#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QObject>
#include <QVector>

// Writes a copy of a WAV file re-timed for another playback speed (tempo, not pitch) by
// overlap-add, as 8- or 16-bit PCM. Synchronous, on the caller's thread.
class JUXMOVIE_EXPORT JuxAudioSpeedProcessor : public QObject
{
    Q_OBJECT
public:
    explicit JuxAudioSpeedProcessor(QObject* parent = nullptr);

    bool process(const QString& inputPath, double speed, const QString& outputPath);

    QString lastError;

signals:
    void progressChanged(int percentage);
    void processingFinished(bool success);

private:
    struct Samples
    {
        QVector<float> values; // interleaved, in [-1, 1]
        int channels = 0;
        quint32 sampleRate = 0;
        int bits = 0; // the width written: 8 or 16
    };

    bool readWavFile(const QString& path, Samples* out);
    bool stretch(Samples* samples, double speed);
    bool writeWavFile(const QString& path, const Samples& samples);
    bool fail(const QString& error);
};
