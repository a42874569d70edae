#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QLockFile;

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_INSTANCECHANNEL_EXPORT Q_DECL_EXPORT
#elif defined(VELMO_INSTANCECHANNEL_BUILTIN)
#define VELMO_INSTANCECHANNEL_EXPORT
#else
#define VELMO_INSTANCECHANNEL_EXPORT Q_DECL_IMPORT
#endif

// The local socket through which later starts of a once-per-user program reach the running one.
// Needs no application object, so a starting process can hand over its message before it loads
// any user interface.
class VELMO_INSTANCECHANNEL_EXPORT InstanceChannel
{
public:
    // The folder of the lock and the socket (readable by the user only).
    static QString channelFolder();
    // The socket of the program named by QCoreApplication::applicationName() and `userData`: in
    // channelFolder(), or where its path there would be too long for a socket, in a short folder
    // of the user's alone ("velmo-<uid>" in the temp folder or /tmp).
    static QString serverName(const QString& userData = QString());

    // The lock the running instance holds for its whole life; whoever takes it becomes the one
    // running instance.
    static QString lockPath(const QString& serverName);

    // True when a running instance accepts connections on `serverName` now.
    static bool isListening(const QString& serverName);

    enum SendResult
    {
        Delivered,
        NoInstance, // nothing listens: nothing was sent
        NoAnswer,   // sent, but not acknowledged in time: the instance may still act on it
    };

    // Hands `message` to the instance listening on `serverName`, waiting `timeoutMs` for each
    // step and at least kAnswerWaitMs for the answer. With `waitForClose` a delivered message then
    // waits until that instance closes the channel.
    static SendResult send(const QString& serverName, quint32 senderId, const QByteArray& message,
                           int timeoutMs, bool waitForClose = false);

    enum StartResult
    {
        HandedOver,    // the running instance took the message
        NotHandedOver, // sent without an answer, or no instance came to listen in time
        Claimed,       // nobody runs: this process holds the lock and is to become the instance
    };

    // What a starting process does: hands `message` to the running instance or, when there is
    // none, takes the lock into `claimed`. An instance that holds the lock but does not listen
    // yet is still starting: the message waits for it, up to `startWaitMs` (it may also die,
    // leaving the lock to this process). Without `claimed` the lock is never taken.
    static StartResult sendOrClaim(const QString& serverName, quint32 senderId, const QByteArray& message,
                                   int timeoutMs, int startWaitMs, std::unique_ptr<QLockFile>* claimed);

    // A running instance answers from a thread of its own as soon as it has the message, so only
    // a frozen one stays silent this long; on a busy machine the answer can take well over the
    // step's bound, and a start that gave up then would report a command as lost that still runs.
    static constexpr int kAnswerWaitMs = 5000;

    // The frame of one message: magic, sender id, length, bytes; the reader acknowledges it.
    static constexpr quint32 kMagic = 0x564c4d31; // "VLM1"
    static constexpr qint64 kHeaderSize = 12;
    static constexpr char kAck = 'A';
    static constexpr quint32 kMaxMessage = 16 * 1024 * 1024;

    static QByteArray encodeFrame(quint32 senderId, const QByteArray& message);
    // Reads the header at the start of `bytes`; false when they are too few, foreign or announce
    // a message longer than kMaxMessage.
    static bool readFrameHeader(const QByteArray& bytes, quint32* senderId, quint32* length);
};
