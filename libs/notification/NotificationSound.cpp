#include "notification/NotificationSound.h"

#include "platform/media/MediaPlayback.h"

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
    MediaPlayback::playEffect(QUrl(QStringLiteral("qrc:/JuxNotification/notify.wav")));
}
