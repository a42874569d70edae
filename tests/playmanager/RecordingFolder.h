#pragma once

#include "../movie_playback/MouseTrackFolder.h"

#include <QImage>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QVector>

// A recording folder for playback: a screen video made by ffmpeg whose frames are flat greys of
// rising level, "TrackManager.meta", sox tones in "Voice" and the "Mouse" files.
class RecordingFolder
{
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    QString path() const { return m_mouse.root(); }
    QString file(const QString& name) const { return path() + QLatin1Char('/') + name; }
    MouseTrackFolder& mouse() { return m_mouse; }

    // `frames` frames at `fps` as "Screen/screen_record.mp4".
    bool writeVideo(int frames, int fps = 25);
    // "Screen/frame_indexes.dat": one video frame per playback frame.
    bool writeFrameIndexes(const QVector<int>& entries);
    bool writeMeta(const QJsonObject& meta);
    bool writeBytes(const QString& name, const QByteArray& bytes);
    // A sine of `seconds` in "Voice/<baseName>.wav".
    bool writeTone(const QString& baseName, double frequency, double seconds, double volume = 0.2);
    // A complete mouse folder: one cursor moving from (10, 10) at frame 0 to (50, 30) at frame 10.
    void writeMouse();

    // An index that shows each of `videoFrames` video frames for two playback frames.
    static QVector<int> eachFrameTwice(int videoFrames);
    // The grey level of video frame `frame` of `frames`.
    static int greyOf(int frame, int frames);
    // The video frame whose grey is nearest to the centre of `image`.
    static int frameShown(const QImage& image, int frames);

    // A meta object as the recorder writes it, for `frames` frames at `fps`, tracks as given.
    static QJsonObject meta(int frames, int fps, const QJsonObject& tracks = {});

private:
    MouseTrackFolder m_mouse;
};
