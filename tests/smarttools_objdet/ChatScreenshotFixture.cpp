#include "ChatScreenshotFixture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// Two clearly different pictures with many grey levels each.
void drawAvatar(QPainter& painter, const QRect& r, int sender)
{
    painter.save();
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    if (sender == 0) {
        gradient.setColorAt(0, QColor(250, 120, 30));
        gradient.setColorAt(1, QColor(40, 60, 200));
    } else {
        gradient.setColorAt(0, QColor(20, 160, 90));
        gradient.setColorAt(1, QColor(230, 220, 40));
    }
    painter.fillRect(r, gradient);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient face(r.center() + QPoint(sender == 0 ? -4 : 6, sender == 0 ? -6 : 4), r.width() / 3.0);
    face.setColorAt(0, sender == 0 ? QColor(255, 230, 200) : QColor(90, 40, 120));
    face.setColorAt(1, sender == 0 ? QColor(160, 90, 60) : QColor(200, 120, 220));
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    if (sender == 0) {
        painter.drawEllipse(r.adjusted(r.width() / 5, r.height() / 6, -r.width() / 5, -r.height() / 4));
    } else {
        painter.drawRect(r.adjusted(r.width() / 4, r.height() / 3, -r.width() / 6, -r.height() / 8));
    }
    painter.restore();
}

} // namespace

ChatScreenshotFixture makeChatScreenshot(QSize size, int rows)
{
    ChatScreenshotFixture chat;
    chat.image = QImage(size, QImage::Format_RGB32);
    chat.image.fill(Qt::white);
    QPainter painter(&chat.image);
    const int rowHeight = (size.height() - 80) / rows;
    const int avatarSize = qMin(48, rowHeight - 24);
    for (int row = 0; row < rows; ++row) {
        const int sender = row % 2;
        const int top = 16 + row * rowHeight;
        const QRect avatar(20, top, avatarSize, avatarSize);
        drawAvatar(painter, avatar, sender);
        chat.avatars.append(avatar);
        chat.avatarSender.append(sender);
        const QRect nickname(avatar.right() + 12, top + 2, 60 + 20 * sender, 12);
        painter.fillRect(nickname, QColor(150, 150, 150));
        chat.nicknames.append(nickname);
        const QRect bubble(avatar.right() + 12, top + 20, qMin(size.width() - avatar.right() - 40, 220 + 40 * sender),
                           rowHeight - 30);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(225, 225, 225));
        painter.drawRect(bubble);
        painter.setBrush(QColor(60, 60, 60));
        for (int word = 0; word < 5; ++word) {
            painter.drawRect(bubble.left() + 10 + word * 34, bubble.top() + 8, 26, 8);
        }
        chat.bubbles.append(bubble);
    }
    chat.sendButton = QRect(size.width() - 110, size.height() - 52, 90, 32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 120, 230));
    painter.drawRect(chat.sendButton);
    painter.setBrush(Qt::white);
    painter.drawRect(chat.sendButton.adjusted(30, 12, -30, -12));
    painter.end();
    return chat;
}
