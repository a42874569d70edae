#include "support/ProgramInstance.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>

#include <QDir>
#include <QLocalSocket>

namespace velmo::test {

bool programListens(const QString& runDir)
{
    for (const QString& name : QDir(runDir).entryList({QStringLiteral("single-*.sock")}, QDir::System)) {
        QLocalSocket socket;
        socket.connectToServer(runDir + QLatin1Char('/') + name);
        const bool answers = socket.waitForConnected(1000);
        socket.abort();
        if (answers) {
            return true;
        }
    }
    return false;
}

ChildResult handToProgram(const QString& runDir, const QStringList& arguments, int timeoutMs)
{
    // The single-instance socket's frame: magic "VLM1", sender and length (big-endian), then the
    // command line as a JSON array.
    constexpr quint32 kMagic = 0x564c4d31;
    const QByteArray message = QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact);
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out << kMagic << quint32(QCoreApplication::applicationPid()) << quint32(message.size());
    frame += message;
    ChildResult result;
    result.exitCode = 1;
    for (const QString& name : QDir(runDir).entryList({QStringLiteral("single-*.sock")}, QDir::System)) {
        QLocalSocket socket;
        socket.connectToServer(runDir + QLatin1Char('/') + name);
        if (!socket.waitForConnected(timeoutMs)) {
            continue;
        }
        socket.write(frame);
        char ack = 0;
        if (socket.waitForBytesWritten(timeoutMs) && socket.waitForReadyRead(timeoutMs) &&
            socket.read(&ack, 1) == 1 && ack == 'A') {
            result.exitCode = 0;
            return result;
        }
        result.err = QStringLiteral("the copy took the connection but did not take the command line: %1")
                         .arg(socket.errorString());
        return result;
    }
    result.err = QStringLiteral("no copy of the program listens");
    return result;
}

} // namespace velmo::test
