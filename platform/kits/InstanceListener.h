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
// a later start.
class InstanceListener : public QObject
{
    Q_OBJECT
public:
    explicit InstanceListener(QObject* parent = nullptr);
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

    int m_listenFd = -1;
    QString m_path;
    QString m_error;
    QSocketNotifier* m_acceptNotifier = nullptr;
    QTimer* m_retryTimer = nullptr;
    QList<QLocalSocket*> m_peers;
};
