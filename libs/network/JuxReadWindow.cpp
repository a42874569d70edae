#include "network/JuxReadWindow.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace {

void setWindowWhenTakenUp(QNetworkReply* reply, qint64 windowBytes)
{
    // Queued behind the start Qt queued for itself.
    QTimer::singleShot(0, reply, [reply, windowBytes] { reply->setReadBufferSize(windowBytes); });
}

} // namespace

void limitReadAhead(QNetworkReply* reply, qint64 windowBytes)
{
    if (!reply) {
        return;
    }
    reply->setReadBufferSize(windowBytes);
    setWindowWhenTakenUp(reply, windowBytes);
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [reply, windowBytes](const QUrl&) { setWindowWhenTakenUp(reply, windowBytes); });
}
