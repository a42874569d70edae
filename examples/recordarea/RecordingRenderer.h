#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

#include <memory>

class JuxPlaybackCountdownTrack;
class JuxPlaybackKeyboardTrack;
class JuxPlaybackMouseTrack;
class JuxPlaybackScreenTrack;
class JuxPlaybackTrack;

// The playback tracks of a recording folder, set up as playback sets them up from
// "TrackManager.meta", stepped frame by frame and painted in playback order into an image.
class RecordingRenderer
{
public:
    RecordingRenderer();
    ~RecordingRenderer();

    // False with `error` set when the folder cannot be played.
    bool open(const QString& folder, bool progressOverlay, QString* error);

    int frameCount() const { return m_frameCount; }
    // Every track moves to `frame`; with `overlaysOnly` the picture stays (no decoding).
    void seek(int frame, bool overlaysOnly = false);
    // The current frame, the size of the recorded area at its device pixel ratio.
    void paint(QImage* image) const;
    QImage newImage() const;

private:
    QRect m_area;
    double m_devicePixelRatio = 1.0;
    int m_frameCount = 1;
    std::unique_ptr<JuxPlaybackScreenTrack> m_screen;
    std::unique_ptr<JuxPlaybackMouseTrack> m_mouse;
    std::unique_ptr<JuxPlaybackCountdownTrack> m_progress;
    std::unique_ptr<JuxPlaybackKeyboardTrack> m_keys;
    QVector<JuxPlaybackTrack*> m_tracks; // in paint order
};
