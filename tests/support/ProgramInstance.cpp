#include "support/ProgramInstance.h"

#include "platform/kits/InstanceChannel.h"

#include <QCoreApplication>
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
    const QByteArray message = QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact);
    ChildResult result;
    result.exitCode = 1;
    result.err = QStringLiteral("no copy of the program listens");
    for (const QString& name : QDir(runDir).entryList({QStringLiteral("single-*.sock")}, QDir::System)) {
        switch (InstanceChannel::send(runDir + QLatin1Char('/') + name, quint32(QCoreApplication::applicationPid()),
                                      message, timeoutMs)) {
        case InstanceChannel::Delivered:
            result.exitCode = 0;
            result.err.clear();
            return result;
        case InstanceChannel::NoAnswer:
            result.err = QStringLiteral("the copy took the connection but did not take the command line");
            return result;
        case InstanceChannel::NoInstance:
            break;
        }
    }
    return result;
}

} // namespace velmo::test
