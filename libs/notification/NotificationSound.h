#pragma once

#include "notification/JuxNotificationGlobal.h"

#include <functional>

// The notification sound: a bundled WAV played through Qt; a failure only logs.
class JUXNOTIFICATION_EXPORT NotificationSound
{
public:
    static void play();
    // Tests count plays instead of making noise; empty restores the real sound.
    static void setPlayerForTest(std::function<void()> player);
};
