#pragma once

#include "movie/record/FrameIndexList.h"
#include "movie/record/JuxRecordTrack.h"
#include "movie/record/PeriodicSave.h"

#include <QMutex>
#include <QSize>

#include <atomic>
#include <memory>

class JuxAsyncEncoder;
class ScreenFrameSource;

// Records the picture of the area into "screen_record.mp4" in its folder: only pictures that
// changed are encoded, at a nominal 30 per second, and "frame_indexes.dat" maps every tick to
// the picture on screen at it. The encoder opens at construction; there is no separate start.
// What a kill can lose is bounded in time: the video's fragments go to disk at the latest half a
// second after their first picture (a still screen too), the encoder takes no picture while the
// oldest one it holds waits longer than a quarter of a second (the change comes with a later
// picture, counted in `skippedPictures`), and the index is rewritten at least once a second.
class JUXMOVIE_EXPORT JuxRecordScreenTrack : public JuxRecordTrack
{
    Q_OBJECT
public:
    // The parent is not used: the wrapper owns the track.
    JuxRecordScreenTrack(QRect area, QString dir, QObject* parent, int quality, bool hardwareAcceleration);
    // The same with another picture source, which the track takes.
    JuxRecordScreenTrack(QRect area, QString dir, std::unique_ptr<ScreenFrameSource> source, int quality,
                         bool hardwareAcceleration);
    ~JuxRecordScreenTrack() override;

    void onFrameTriggered(int frameIndex) override;
    void stopRecording(qint64 frameCount, qint64 durationMs) override;
    // Callable from any thread, also while a frame is captured.
    void updateRecordArea(const QRect& area) override;

    void saveFrameIndexesToFile();
    void releaseBuffers();
    // Ticks at which the screen had changed but the encoder was behind. Any thread.
    int skippedPictures() const { return m_skippedPictures; }
    // How long the index may go unwritten while ticks come (0: every 30 ticks only).
    void setIndexSaveIntervalMs(int intervalMs) { m_indexSave.setIntervalMs(intervalMs); }

    // What the video's encoder is given: a fragment on disk within this long of its first picture,
    // and no new picture while the oldest one waits this long.
    static constexpr int FragmentMaxMs = 250;
    static constexpr int BacklogMaxMs = 250;
    static constexpr int IndexSaveIntervalMs = 1000;

    QSize pixelSize() const { return m_pixelSize; }
    QString videoPath() const { return m_videoPath; }
    QString frameIndexPath() const { return m_frameIndexPath; }

private:
    void captureChangedPicture(int frameIndex);

    static constexpr int EncoderFps = 30;

    const QString m_videoPath;
    const QString m_frameIndexPath;
    const QSize m_pixelSize;
    // Guards the encoder, the source, the count and the index list.
    mutable QMutex m_lock;
    std::unique_ptr<JuxAsyncEncoder> m_encoder;
    std::unique_ptr<ScreenFrameSource> m_source;
    int m_encodedCount = 0;
    FrameIndexList m_frameIndexes;
    std::atomic<int> m_skippedPictures{0};
    // Touched on the track's thread only.
    int m_lastSavedTick = -1;
    PeriodicSave m_indexSave{IndexSaveIntervalMs};
    bool m_indexSaveStarted = false;
    bool m_stopped = false;
};
