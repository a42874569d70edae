#include "ocr/OcrMediaAudioOutput.h"

#include "platform/media/MediaPlayback.h"

namespace {

QString cannotPlay()
{
    return OcrMediaAudioOutput::tr("The audio cannot be played");
}

} // namespace

OcrMediaAudioOutput::OcrMediaAudioOutput(QObject* parent) : OcrSpeechAudioOutput(parent) {}

MediaPlayback* OcrMediaAudioOutput::player()
{
    if (!mPlayerTried) {
        mPlayerTried = true;
        mPlayer = MediaPlayback::create(this);
        if (mPlayer) {
            connect(mPlayer, &MediaPlayback::sigEndOfMedia, this, &OcrSpeechAudioOutput::sigEndOfMedia);
            connect(mPlayer, &MediaPlayback::sigFailed, this, [this] { emit sigFailed(cannotPlay()); });
        }
    }
    return mPlayer;
}

void OcrMediaAudioOutput::play(const QString& path)
{
    if (!player()) {
        // Queued: the caller sees a failure the way a player reports one, after play() returned.
        QMetaObject::invokeMethod(
            this, [this] { emit sigFailed(cannotPlay()); }, Qt::QueuedConnection);
        return;
    }
    mPlayer->play(path);
}

void OcrMediaAudioOutput::stop()
{
    if (mPlayer) {
        mPlayer->stop();
    }
}
