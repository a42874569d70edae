#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>

// Keeps a signed-in user's configuration in step with the account service's copy: pulls the
// cloud copy, lets newer cloud entries win, pushes the local entries the cloud lacks or has
// older. GUI thread only; one sync at a time.
class ConfSync : public QObject
{
    Q_OBJECT
public:
    enum ConfSyncState
    {
        Idle = 0,
        Pulling = 1,
        Pushing = 2,
    };
    Q_ENUM(ConfSyncState)

    static constexpr int kPullTimeoutMs = 30000;
    static constexpr int kPushTimeoutMs = 60000;

    static ConfSync* instance();
    static void release();

    ConfSyncState state() const { return mState; }
    QString lastError() const { return mLastError; }
    QDateTime lastSyncTime() const { return mLastSyncTime; }

    void syncIfLocalChanged();
    void pull();
    void push(const QJsonObject& changes);

public slots:
    void onMemberInfoChanged();

signals:
    void stateChanged(ConfSync::ConfSyncState state);

private:
    ConfSync();
    void setState(ConfSyncState state);
    void onPullFinished(const QByteArray& body);
    void onPushFinished(const QByteArray& body);
    void onRequestError(const QString& message);
    void finishSuccess();

    ConfSyncState mState = Idle;
    QString mLastError;
    QDateTime mLastSyncTime;
};
