#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QVector>

class JuxAVCodecDecoder;
struct AVFrame;

// State of the screen track and the choice of decoder.
class JuxPlaybackScreenTrackPrivate
{
public:
    ~JuxPlaybackScreenTrackPrivate();

    bool loadFrameIndexes();
    bool createDecoder();
    void deleteDecoder();
    void storeFrame(const QImage& decoded, int videoFrame);
    // Picture mode: the decoded frame is kept as it is, its image made only when painted.
    void storePicture(AVFrame* decoded, int videoFrame);
    void dropPicture();
    bool decodeAndStore(int videoFrame);

    JuxAVCodecDecoder* decoder = nullptr;
    QString videoPath;
    QPixmap picture;
    QImage image;
    int currentFrame = -1;
    int decodedFrame = -1;
    int videoFrameCount = 0;
    double devicePixelRatio = 1.0;
    bool hasFrame = false;
    bool preferHardwareDecoding = false;
    bool imageMode = false;
    bool pictureMode = false;
    AVFrame* decodedPicture = nullptr;
    bool indexesLoaded = false;
    QVector<int> frameMapping;
    QString folder;

private:
    bool createH264Decoder();
};
