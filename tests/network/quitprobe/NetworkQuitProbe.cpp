// Usage: network_quit_probe <thread name>
// Asks a loopback server of its own once through the process's network client, lets the
// application object go, waits up to ten seconds for the thread of that name to end (an ended
// thread still takes a moment to leave), and prints the names of the other threads still running
// then, one a line. Exit code 0: the answer came.
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>

#include <unistd.h>

#include <memory>
#include <utility>

namespace {

// Answers every request on its connection and keeps the connection open, as a web server does.
void serve(QTcpServer* server)
{
    QObject::connect(server, &QTcpServer::newConnection, server, [server] {
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, received] {
                *received += socket->readAll();
                if (received->contains("\r\n\r\n")) {
                    received->clear();
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok");
                }
            });
        }
    });
}

QStringList otherThreads()
{
    QStringList names;
    const QString own = QString::number(::getpid());
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (task != own && comm.open(QIODevice::ReadOnly)) {
            names << QString::fromUtf8(comm.readAll().trimmed());
        }
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    int rc = 1;
    {
        QCoreApplication app(argc, argv);
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, 0)) {
            return 2;
        }
        serve(&server);
        JuxNetwork::GetParams params;
        params.api = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
        params.checkJsonError = false;
        params.timeoutMs = 10000;
        JuxNetworkReply* reply = JuxNetwork::instance()->get(params, nullptr);
        // Not app.exec(): the client must not count on aboutToQuit, which a program may never see.
        QEventLoop loop;
        QObject::connect(reply, &JuxNetworkReply::replyFinished, &loop, [&rc, &loop] {
            rc = 0;
            loop.quit();
        });
        QObject::connect(reply, &JuxNetworkReply::replyError, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const QString awaited = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    QStringList left = otherThreads();
    QElapsedTimer waited;
    waited.start();
    while (left.contains(awaited) && waited.elapsed() < 10000) {
        ::usleep(1000);
        left = otherThreads();
    }
    QTextStream out(stdout);
    for (const QString& name : std::as_const(left)) {
        out << name << '\n';
    }
    return rc;
}
