// MediaPlayback on Qt Multimedia (GStreamer and the sound server on Linux).
#include "platform/media/MediaPlayback.h"

#include <QDebug>
#include <QHash>
#include <QMediaPlayer>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

class QtMediaPlayback : public MediaPlayback
{
public:
    explicit QtMediaPlayback(QObject* parent) : MediaPlayback(parent), mPlayer(new QMediaPlayer(this))
    {
        connect(mPlayer, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) {
                emit sigEndOfMedia();
            } else if (status == QMediaPlayer::InvalidMedia) {
                emit sigFailed();
            }
        });
        connect(mPlayer, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
                [this](QMediaPlayer::Error error) {
                    if (error != QMediaPlayer::NoError) {
                        qWarning().noquote() << "[QtMediaPlayback::QtMediaPlayback] Playback failed:"
                                             << mPlayer->errorString();
                        emit sigFailed();
                    }
                });
    }

    void play(const QString& path) override
    {
        mPlayer->setMedia(QUrl::fromLocalFile(path));
        mPlayer->play();
    }

    void stop() override
    {
        mPlayer->stop();
        mPlayer->setMedia(QMediaContent());
    }

private:
    QMediaPlayer* mPlayer;
};

} // namespace

extern "C" Q_DECL_EXPORT MediaPlayback* velmoCreateMediaPlayback(QObject* parent)
{
    return new QtMediaPlayback(parent);
}

// GUI thread only, as QSoundEffect.
extern "C" Q_DECL_EXPORT void velmoPlaySoundEffect(const QUrl& source)
{
    static QHash<QUrl, QPointer<QSoundEffect>> effects;
    QPointer<QSoundEffect>& effect = effects[source];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(source);
        QObject::connect(effect, &QSoundEffect::statusChanged, effect.data(), [effect = effect.data()] {
            if (effect->status() == QSoundEffect::Error) {
                qWarning() << "[velmoPlaySoundEffect] Failed to play sound.";
            }
        });
    }
    if (effect->status() == QSoundEffect::Error) {
        qWarning() << "[velmoPlaySoundEffect] Failed to play sound.";
        return;
    }
    effect->play();
}
