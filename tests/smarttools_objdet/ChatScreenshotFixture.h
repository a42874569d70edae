#pragma once

// A chat-window screenshot drawn from shapes alone (no fonts), so that every run sees the same
// pixels: rows of an avatar, a nickname bar beside its top and a message bubble, with a send
// button at the bottom. Avatars of one sender look alike; the two senders' avatars differ.

#include <QImage>
#include <QRect>
#include <QVector>

struct ChatScreenshotFixture {
    QImage image;
    QVector<QRect> avatars;
    QVector<int> avatarSender;
    QVector<QRect> nicknames;
    QVector<QRect> bubbles;
    QRect sendButton;
};

ChatScreenshotFixture makeChatScreenshot(QSize size, int rows);
