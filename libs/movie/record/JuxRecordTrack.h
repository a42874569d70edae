#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QMutex>
#include <QObject>
#include <QRect>
#include <QString>

// One track of a recording: it is handed a frame index on every tick and writes its files into
// its own folder at the stop. Threaded tracks run their operations on their wrapper's thread.
class JUXMOVIE_EXPORT JuxRecordTrack : public QObject
{
    Q_OBJECT
public:
    JuxRecordTrack(const QRect& area, const QString& dir);
    ~JuxRecordTrack() override;

    virtual void onFrameTriggered(int frameIndex);
    // Start and resume.
    virtual void startRecording();
    virtual void pauseRecording();
    virtual void stopRecording(qint64 frameCount, qint64 durationMs) = 0;
    virtual void updateRecordArea(const QRect& area);

    // The area may be replaced from another thread while the track works.
    QRect recordArea() const;
    QString directory() const;

private:
    mutable QMutex m_areaMutex;
    QRect m_area;
    const QString m_dir;
};
