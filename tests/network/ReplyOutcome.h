#pragma once

#include "network/JuxNetworkReply.h"

#include <QPointer>
#include <QTest>

// Everything one reply reported, and the reply itself while it lives.
struct ReplyOutcome
{
    QPointer<JuxNetworkReply> reply;
    int finishedCount = 0;
    int errorCount = 0;
    QByteArray body;
    QString error;
    QNetworkReply::NetworkError networkError = QNetworkReply::NoError;
    bool retryableInSlot = false;

    explicit ReplyOutcome(JuxNetworkReply* r) : reply(r)
    {
        if (!r) {
            return;
        }
        QObject::connect(r, &JuxNetworkReply::replyFinished, [this](const QByteArray& b) {
            ++finishedCount;
            body = b;
        });
        QObject::connect(r, &JuxNetworkReply::replyError, [this, r](const QString& e) {
            ++errorCount;
            error = e;
            // The reply stays valid inside the slot.
            networkError = r->networkError();
            retryableInSlot = r->isRetryableNetworkError();
        });
    }

    int outcomes() const { return finishedCount + errorCount; }

    // Waits for the outcome and then for the reply's own deletion.
    bool wait(int timeoutMs = 5000)
    {
        const bool done = QTest::qWaitFor([this] { return outcomes() > 0 && reply.isNull(); }, timeoutMs);
        // Give a wrongly queued second signal the chance to show.
        QTest::qWait(20);
        return done;
    }
};
