#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QLocalSocket;
class QSocketNotifier;
class QTimer;

// The running instance's end of the instance channel. It lives on a thread of its own, so a later
// start gets its answer at once even while the program is busy; the message itself is handed on
// as a signal for the program's own thread.
//
// Accepts connections itself rather than through QLocalServer, which stops listening for good
// after one failed accept (out of file descriptors): the running instance would never again hear
// a later start. Peers cannot hold the listener either: one that sends no whole message in time
// is dropped, and so is one when too many are open at once.
class InstanceListener : public QObject
{
    Q_OBJECT
public:
    // A start sends its few bytes at once; only a peer that stalls or trickles takes longer.
    static constexpr int kFrameDeadlineMs = 10000;
    static constexpr int kMaxPeers = 32;

    explicit InstanceListener(QObject* parent = nullptr, int frameDeadlineMs = kFrameDeadlineMs);
    ~InstanceListener() override;

    // Removes a socket file left by a crashed instance and listens on `serverName`.
    Q_INVOKABLE bool listen(const QString& serverName);
    Q_INVOKABLE QString errorString() const;

signals:
    void sigReceived(quint32 instanceId, QByteArray message);

private:
    void onAcceptReady();
    void onRetryAccept();
    void adopt(int fd);
    void readFrom(QLocalSocket* socket);

    int m_frameDeadlineMs;
    int m_listenFd = -1;
    QString m_path;
    QString m_error;
    QSocketNotifier* m_acceptNotifier = nullptr;
    QTimer* m_retryTimer = nullptr;
    QList<QLocalSocket*> m_peers; // oldest first
    quint64 m_crowded = 0;        // peers dropped to make room
};
