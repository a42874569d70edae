#pragma once

#include "movie/playback/JuxPlaybackTrack.h"

#include <QVector>

#include <memory>

class JuxPlaybackScreenTrackPrivate;
struct AVFrame;

// The recorded picture: maps logical frames to video frames and decodes only when the picture
// to show changes.
class JUXMOVIE_EXPORT JuxPlaybackScreenTrack : public JuxPlaybackTrack
{
    Q_OBJECT
public:
    JuxPlaybackScreenTrack(double devicePixelRatio, const QString& folder, bool preferHardwareDecoding);
    ~JuxPlaybackScreenTrack() override;

    void seekToFrame(int frame) override;
    void paint(QPainter* painter) override;
    int nextFrame() override;

    int logicFrameCount() const;
    void extendFrameMapping(int count);
    QVector<int> frameIndexes() const;
    bool reinitDecoder();
    void setImageMode(bool on);
    // In image mode: keep each frame as decoded and make its image only when it is painted.
    void setPictureMode(bool on);
    // The decoded frame shown, in picture mode; null otherwise or before one was decoded.
    const AVFrame* currentPicture() const;
    double devicePixelRatio() const;
    void releaseResources();

private:
    bool recreateDecoder();

    std::unique_ptr<JuxPlaybackScreenTrackPrivate> d;
};
