#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// The running instance's end of the instance channel. It lives on a thread of its own, so a later
// start gets its answer at once even while the program is busy; the message itself is handed on
// as a signal for the program's own thread.
class InstanceListener : public QObject
{
    Q_OBJECT
public:
    explicit InstanceListener(QObject* parent = nullptr);

    // Removes a socket file left by a crashed instance and listens on `serverName`.
    Q_INVOKABLE bool listen(const QString& serverName);
    Q_INVOKABLE QString errorString() const;

signals:
    void sigReceived(quint32 instanceId, QByteArray message);

private:
    void onNewConnection();
    void readFrom(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
};
