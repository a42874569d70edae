#pragma once

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_SINGLEAPP_EXPORT Q_DECL_EXPORT
#else
#define VELMO_SINGLEAPP_EXPORT Q_DECL_IMPORT
#endif

class InstanceListener;
class QLockFile;
class QThread;

// The application object of a program that runs once per user. The first process takes a lock
// file in the user's runtime folder and listens on a local socket beside it (readable by the
// user only); every later process is secondary and can hand the first one a message. Messages
// that arrive before the program asks for them (`startDelivery`) wait in order, none is lost.
class VELMO_SINGLEAPP_EXPORT SingleApplication : public QApplication
{
    Q_OBJECT
public:
    enum Mode
    {
        User = 1 << 0,
        System = 1 << 1,
    };
    Q_DECLARE_FLAGS(Options, Mode)

    enum SendMode
    {
        NonBlocking = 0,
        BlockUntilPrimaryExit = 1,
    };

    // `timeout` bounds a secondary's wait for a primary that is still starting. `heldLock`: the
    // instance lock, already taken by this process (InstanceChannel::sendOrClaim) and kept by
    // the caller until after this object is gone; without it the lock is tried here.
    SingleApplication(int& argc, char** argv, bool allowSecondary = false, Options options = Mode::User,
                      int timeout = 1000, const QString& userData = QString(), QLockFile* heldLock = nullptr);
    ~SingleApplication() override;

    bool isPrimary() const { return m_primary; }
    bool isSecondary() const { return !m_primary; }
    // The id given to this instance: 0 for the primary, the secondary's process id otherwise.
    quint32 instanceId() const { return m_instanceId; }

    // Secondary only: true when the primary instance took the message and answered within
    // `timeoutMs`; with BlockUntilPrimaryExit it also waits for the primary to close the channel.
    bool sendMessage(const QByteArray& message, int timeoutMs = 100, SendMode mode = NonBlocking);

    // Primary: from now on each message is emitted as `receivedMessage`, those that came earlier
    // first, in the order they came.
    void startDelivery();

    // The folder of the lock and the socket; exposed for tests.
    static QString channelFolder();
    static QString serverName(const QString& userData = QString());

signals:
    void receivedMessage(quint32 instanceId, QByteArray message);

private:
    void startPrimary();
    void stopListening();
    void onListenerMessage(quint32 instanceId, const QByteArray& message);

    bool m_primary = false;
    bool m_delivering = false;
    int m_timeout = 0;
    quint32 m_instanceId = 0;
    QString m_serverName;
    QList<QPair<quint32, QByteArray>> m_inbox;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QThread> m_listenerThread;
    InstanceListener* m_listener = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SingleApplication::Options)
