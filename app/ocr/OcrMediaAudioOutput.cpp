#include "ocr/OcrMediaAudioOutput.h"

#include <QDebug>
#include <QMediaPlayer>
#include <QUrl>

OcrMediaAudioOutput::OcrMediaAudioOutput(QObject* parent) : OcrSpeechAudioOutput(parent)
{
    mPlayer = new QMediaPlayer(this);
    connect(mPlayer, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            emit sigEndOfMedia();
        } else if (status == QMediaPlayer::InvalidMedia) {
            emit sigFailed(QStringLiteral("The audio cannot be played"));
        }
    });
    connect(mPlayer, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError) {
            qWarning().noquote() << "[OcrMediaAudioOutput::play] Playback failed:" << mPlayer->errorString();
            emit sigFailed(QStringLiteral("The audio cannot be played"));
        }
    });
}

void OcrMediaAudioOutput::play(const QString& path)
{
    mPlayer->setMedia(QUrl::fromLocalFile(path));
    mPlayer->play();
}

void OcrMediaAudioOutput::stop()
{
    mPlayer->stop();
    mPlayer->setMedia(QMediaContent());
}
