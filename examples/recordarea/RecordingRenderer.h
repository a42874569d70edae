#pragma once

#include <QImage>
#include <QString>

#include <memory>

class JuxPlaybackTrackManager;

// A recording folder opened by the playback track manager in export mode, stepped frame by frame
// and painted in playback order into an image.
class RecordingRenderer
{
public:
    RecordingRenderer();
    ~RecordingRenderer();

    // False with `error` set when the folder cannot be played.
    bool open(const QString& folder, bool progressOverlay, QString* error);

    int frameCount() const;
    // Every picture track moves to `frame`.
    void seek(int frame);
    // The current frame, the size of the recorded area at its device pixel ratio.
    void paint(QImage* image) const;
    QImage newImage() const;

private:
    std::unique_ptr<JuxPlaybackTrackManager> m_manager;
    bool m_hasScreen = false;
};
