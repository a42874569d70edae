#include "notification/NotificationSound.h"

#include <QDebug>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

std::function<void()>& testPlayer()
{
    static std::function<void()> player;
    return player;
}

} // namespace

void NotificationSound::setPlayerForTest(std::function<void()> player)
{
    testPlayer() = std::move(player);
}

void NotificationSound::play()
{
    if (testPlayer()) {
        testPlayer()();
        return;
    }
    static QPointer<QSoundEffect> effect;
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl(QStringLiteral("qrc:/JuxNotification/notify.wav")));
        QObject::connect(effect, &QSoundEffect::statusChanged, effect.data(), [] {
            if (effect && effect->status() == QSoundEffect::Error) {
                qWarning() << "[NotificationSound::play] Failed to play sound.";
            }
        });
    }
    if (effect->status() == QSoundEffect::Error) {
        qWarning() << "[NotificationSound::play] Failed to play sound.";
        return;
    }
    effect->play();
}
