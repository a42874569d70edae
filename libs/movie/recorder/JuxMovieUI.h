#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QObject>
#include <QString>

#include <memory>

class JuxMultiTrackRecorder;
class JuxMovieUIPrivate;

// The engine's entry for callers outside the program: makes recorders and names the version.
class JUXMOVIE_EXPORT JuxMovieUI : public QObject
{
    Q_OBJECT
public:
    explicit JuxMovieUI(QObject* parent = nullptr);
    ~JuxMovieUI() override;

    // A new recorder owned by this object.
    JuxMultiTrackRecorder* createMultiTrackRecorder();

    static QString version();

    // Writes `outputPath`: the part `startMs`-`endMs` of `audioPath` (negative ends: the file's
    // own) under a one-pixel video. Returns `outputPath`, or an empty string on failure.
    static QString createTrimmedAudioFile(const QString& audioPath, int startMs, int endMs,
                                          const QString& outputPath);

private:
    std::unique_ptr<JuxMovieUIPrivate> d;
};
