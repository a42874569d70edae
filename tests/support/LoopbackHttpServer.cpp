#include "support/LoopbackHttpServer.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmo::test {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

bool hasHeaderIn(const HttpHeaders& headers, const QByteArray& name)
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

QByteArray HttpRequest::path() const
{
    const int q = target.indexOf('?');
    return q < 0 ? target : target.left(q);
}

QByteArray HttpRequest::query() const
{
    const int q = target.indexOf('?');
    return q < 0 ? QByteArray() : target.mid(q + 1);
}

bool HttpRequest::hasHeader(const QByteArray& name) const
{
    return hasHeaderIn(headers, name);
}

QByteArray HttpRequest::header(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
            return h.second;
        }
    }
    return {};
}

HttpResponse HttpResponse::json(const QJsonObject& object, int status)
{
    return raw(status, QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json");
}

HttpResponse HttpResponse::raw(int status, const QByteArray& body, const QByteArray& contentType)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    if (!contentType.isEmpty()) {
        r.headers.append(HttpHeader("Content-Type", contentType));
    }
    return r;
}

HttpResponse HttpResponse::drop()
{
    HttpResponse r;
    r.action = Action::Drop;
    return r;
}

HttpResponse HttpResponse::hang()
{
    HttpResponse r;
    r.action = Action::Hang;
    return r;
}

HttpResponse HttpResponse::endless(const QByteArray& contentType)
{
    HttpResponse r;
    r.action = Action::Stream;
    r.headers.append(HttpHeader("Content-Type", contentType));
    return r;
}

HttpResponse HttpResponse::trickle(int intervalMs, const QByteArray& contentType)
{
    HttpResponse r = endless(contentType);
    r.streamIntervalMs = qMax(1, intervalMs);
    return r;
}

HttpResponse HttpResponse::bomb(CompressionBomb::Coding coding, qint64 decodedBytes, const QByteArray& prefix,
                                const QByteArray& contentType)
{
    HttpResponse r = endless(contentType);
    r.headers.append(HttpHeader("Content-Encoding", CompressionBomb::encodingName(coding)));
    const CompressionBomb bomb(coding, prefix);
    r.streamHead = bomb.head();
    r.streamUnit = bomb.unit();
    r.streamUnitDecodedBytes = CompressionBomb::kUnitBytes;
    if (decodedBytes >= 0) {
        r.streamUnits = qMax<qint64>(0, (decodedBytes - prefix.size()) / CompressionBomb::kUnitBytes);
        r.streamTail = bomb.tail(r.streamUnits);
    }
    return r;
}

HttpResponse& HttpResponse::header(const QByteArray& name, const QByteArray& value)
{
    headers.append(HttpHeader(name, value));
    return *this;
}

HttpResponse ServedFile::respond(const HttpRequest& request) const
{
    HttpResponse r;
    r.headers.append(HttpHeader("Content-Type", "application/octet-stream"));
    if (!etag.isEmpty()) {
        r.headers.append(HttpHeader("ETag", etag));
    }
    if (!lastModified.isEmpty()) {
        r.headers.append(HttpHeader("Last-Modified", lastModified));
    }
    const QByteArray range = request.header("Range").trimmed();
    const QByteArray ifRange = request.header("If-Range").trimmed();
    const bool validatorHolds = ifRange.isEmpty() || (!etag.isEmpty() && ifRange == etag) ||
                                (!lastModified.isEmpty() && ifRange == lastModified);
    if (!honourRange || range.isEmpty() || !validatorHolds || !range.startsWith("bytes=")) {
        if (honourRange) {
            r.headers.append(HttpHeader("Accept-Ranges", "bytes"));
        }
        r.body = content;
        return r;
    }
    const QByteArray byteRange = range.mid(6);
    const int dash = byteRange.indexOf('-');
    bool ok = false;
    const qint64 first = byteRange.left(dash).toLongLong(&ok);
    qint64 last = content.size() - 1;
    if (dash >= 0 && dash + 1 < byteRange.size()) {
        last = qMin(last, byteRange.mid(dash + 1).toLongLong());
    }
    if (!ok || dash < 0 || first >= content.size() || first > last) {
        r.status = 416;
        r.headers.append(HttpHeader("Content-Range", "bytes */" + QByteArray::number(content.size())));
        return r;
    }
    r.status = 206;
    r.headers.append(HttpHeader("Content-Range", "bytes " + QByteArray::number(first) + '-' +
                                                     QByteArray::number(last) + '/' +
                                                     QByteArray::number(content.size())));
    r.body = content.mid(static_cast<int>(first), static_cast<int>(last - first + 1));
    return r;
}

// One accepted connection: reads one request, answers it as told, then closes.
class LoopbackHttpServer::Connection : public QObject
{
public:
    Connection(LoopbackHttpServer* server, QTcpSocket* socket)
        : QObject(server), m_server(server), m_socket(socket)
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, &Connection::onReadyRead);
        connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    }

    void respond(const HttpResponse& response)
    {
        if (response.delayMs > 0) {
            QTimer::singleShot(response.delayMs, this, [this, response] { send(response); });
        } else {
            send(response);
        }
    }

private:
    void onReadyRead()
    {
        if (m_dispatched) {
            m_socket->readAll();
            return;
        }
        m_buffer += m_socket->readAll();
        if (m_headerEnd < 0) {
            m_headerEnd = m_buffer.indexOf("\r\n\r\n");
            if (m_headerEnd < 0) {
                return;
            }
            parseHead(m_buffer.left(m_headerEnd));
        }
        const QByteArray body = m_buffer.mid(m_headerEnd + 4);
        if (body.size() < m_contentLength) {
            return;
        }
        m_request.body = body.left(static_cast<int>(m_contentLength));
        m_dispatched = true;
        m_server->dispatch(this, m_request);
    }

    void parseHead(const QByteArray& head)
    {
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        m_request.method = requestLine.value(0);
        m_request.target = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            if (colon <= 0) {
                continue;
            }
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            m_request.headers.append(HttpHeader(name, value));
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
                m_contentLength = value.toLongLong();
            }
        }
    }

    void send(const HttpResponse& response)
    {
        if (response.action == HttpResponse::Action::Drop) {
            m_socket->disconnectFromHost();
            return;
        }
        if (response.action == HttpResponse::Action::Hang) {
            return;
        }
        if (response.action == HttpResponse::Action::Stream) {
            // The connection goes to a thread of its own; Qt lets go of its descriptor.
            const int descriptor = ::dup(int(m_socket->socketDescriptor()));
            m_socket->abort();
            if (descriptor >= 0) {
                m_server->startStream(descriptor, m_request.path(), response);
            }
            deleteLater();
            return;
        }
        QByteArray head =
            "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
        // A chunked body (the handler wrote the chunks) announces no length.
        if (!hasHeaderIn(response.headers, "Content-Length") &&
            !hasHeaderIn(response.headers, "Transfer-Encoding")) {
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        }
        head += "Connection: close\r\n";
        for (const auto& h : response.headers) {
            head += h.first + ": " + h.second + "\r\n";
        }
        head += "\r\n";
        m_socket->write(head);

        m_pending = response.body;
        m_hangAtEnd = false;
        if (response.truncateBodyAt >= 0) {
            m_pending = response.body.left(static_cast<int>(response.truncateBodyAt));
            m_hangAtEnd = response.hangAfterTruncate;
        }
        if (response.chunkSize > 0) {
            m_chunkSize = response.chunkSize;
            auto* timer = new QTimer(this);
            timer->setInterval(response.chunkIntervalMs);
            connect(timer, &QTimer::timeout, this, [this, timer] {
                m_socket->write(m_pending.left(m_chunkSize));
                m_pending.remove(0, m_chunkSize);
                if (m_pending.isEmpty()) {
                    timer->stop();
                    finish();
                }
            });
            timer->start();
            return;
        }
        m_socket->write(m_pending);
        m_pending.clear();
        finish();
    }

    void finish()
    {
        if (!m_hangAtEnd) {
            m_socket->disconnectFromHost();
        } else {
            m_socket->flush();
        }
    }

    LoopbackHttpServer* m_server;
    QTcpSocket* m_socket;
    QByteArray m_buffer;
    int m_headerEnd = -1;
    qint64 m_contentLength = 0;
    bool m_dispatched = false;
    HttpRequest m_request;
    QByteArray m_pending;
    int m_chunkSize = 0;
    bool m_hangAtEnd = false;
};

// One endless answer, written from a thread of its own with blocking writes: a peer that stops
// reading holds the writer where it is, one that closes its end ends it.
class LoopbackHttpServer::Streamer
{
public:
    Streamer(int descriptor, QByteArray path, const HttpResponse& response, const QElapsedTimer& clock)
        : m_fd(descriptor), m_clock(clock), m_path(std::move(path)), m_intervalMs(response.streamIntervalMs),
          m_pieceBytes(qMax(1, response.streamPieceBytes)), m_startedAtMs(clock.elapsed()),
          m_bombHead(response.streamHead), m_bombUnit(response.streamUnit), m_bombTail(response.streamTail),
          m_bombUnits(response.streamUnits), m_unitDecodedBytes(response.streamUnitDecodedBytes)
    {
        m_head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) +
                 "\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n";
        for (const auto& h : response.headers) {
            m_head += h.first + ": " + h.second + "\r\n";
        }
        m_head += "\r\n";
        const int flags = ::fcntl(m_fd, F_GETFL);
        ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK);
        m_thread = std::thread([this] { run(); });
    }

    ~Streamer()
    {
        m_stop = true;
        ::shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_fd);
    }

    StreamRecord record() const
    {
        StreamRecord r;
        r.path = m_path;
        r.startedAtMs = m_startedAtMs;
        r.bytesSent = m_bytes.load();
        r.decodedSent = m_decoded.load();
        r.closedAtMs = m_closedAtMs.load();
        r.peerClosed = r.closedAtMs >= 0;
        return r;
    }

private:
    bool sendAll(const QByteArray& bytes, bool count)
    {
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false;
            }
            done += n;
            if (count) {
                m_bytes += n;
            }
        }
        return true;
    }

    // Waits up to intervalMs; false once the peer has closed its end.
    bool peerHolds(int intervalMs)
    {
        pollfd p{m_fd, short(POLLIN | POLLRDHUP), 0};
        const int n = ::poll(&p, 1, intervalMs);
        if (n <= 0) {
            return true;
        }
        if (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) {
            return false;
        }
        char sink[4096];
        return ::recv(m_fd, sink, sizeof sink, MSG_DONTWAIT) != 0;
    }

    static QByteArray chunk(const QByteArray& data)
    {
        return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
    }

    void runBomb()
    {
        const QByteArray unit = chunk(m_bombUnit);
        bool open = sendAll(m_head, false) && sendAll(chunk(m_bombHead), true);
        for (qint64 sent = 0; open && !m_stop && (m_bombUnits < 0 || sent < m_bombUnits); ++sent) {
            open = sendAll(unit, true);
            if (open) {
                m_decoded += m_unitDecodedBytes;
            }
        }
        if (open && !m_stop) {
            open = sendAll(chunk(m_bombTail), true) && sendAll("0\r\n\r\n", true);
            // Done: the peer may read to the end and let go.
            while (open && !m_stop && peerHolds(100)) {
            }
        }
        if (!m_stop) {
            m_closedAtMs = m_clock.elapsed();
        }
    }

    void run()
    {
        if (!m_bombUnit.isEmpty()) {
            runBomb();
            return;
        }
        QByteArray piece;
        if (m_intervalMs > 0) {
            piece = "1\r\nx\r\n";
        } else {
            piece = QByteArray::number(m_pieceBytes, 16) + "\r\n" + QByteArray(m_pieceBytes, 'x') + "\r\n";
        }
        bool open = sendAll(m_head, false);
        while (open && !m_stop) {
            open = sendAll(piece, true) && (m_intervalMs == 0 || peerHolds(m_intervalMs));
        }
        if (!m_stop) {
            m_closedAtMs = m_clock.elapsed();
        }
    }

    const int m_fd;
    const QElapsedTimer m_clock;
    const QByteArray m_path;
    const int m_intervalMs;
    const int m_pieceBytes;
    const qint64 m_startedAtMs;
    const QByteArray m_bombHead;
    const QByteArray m_bombUnit;
    const QByteArray m_bombTail;
    const qint64 m_bombUnits;
    const qint64 m_unitDecodedBytes;
    QByteArray m_head;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_bytes{0};
    std::atomic<qint64> m_decoded{0};
    std::atomic<qint64> m_closedAtMs{-1};
    std::thread m_thread;
};

class LoopbackHttpServer::Listener : public QTcpServer
{
public:
    explicit Listener(LoopbackHttpServer* server) : QTcpServer(server), m_server(server) {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QTcpSocket* socket = nullptr;
        if (m_server->m_tls) {
            auto* ssl = new QSslSocket;
            if (!ssl->setSocketDescriptor(descriptor)) {
                delete ssl;
                return;
            }
            ssl->setLocalCertificate(m_server->m_certificate);
            ssl->setPrivateKey(m_server->m_key);
            ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->startServerEncryption();
            socket = ssl;
        } else {
            socket = new QTcpSocket;
            if (!socket->setSocketDescriptor(descriptor)) {
                delete socket;
                return;
            }
        }
        new Connection(m_server, socket);
    }

private:
    LoopbackHttpServer* m_server;
};

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent), m_listener(new Listener(this))
{
    m_clock.start();
    m_fallback = [](const HttpRequest&) { return HttpResponse::raw(404, "not found"); };
    m_listener->listen(QHostAddress::LocalHost, 0);
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::listenOn(quint16 port)
{
    m_listener->close();
    return m_listener->listen(QHostAddress::LocalHost, port);
}

void LoopbackHttpServer::startStream(int descriptor, const QByteArray& path, const HttpResponse& response)
{
    m_streamers.push_back(std::make_unique<Streamer>(descriptor, path, response, m_clock));
}

QList<StreamRecord> LoopbackHttpServer::streams() const
{
    QList<StreamRecord> out;
    for (const auto& streamer : m_streamers) {
        out.append(streamer->record());
    }
    return out;
}

QList<StreamRecord> LoopbackHttpServer::streams(const QByteArray& path) const
{
    QList<StreamRecord> out;
    for (const StreamRecord& record : streams()) {
        if (record.path == path) {
            out.append(record);
        }
    }
    return out;
}

int LoopbackHttpServer::openStreams() const
{
    int n = 0;
    for (const auto& streamer : m_streamers) {
        n += streamer->record().peerClosed ? 0 : 1;
    }
    return n;
}

bool LoopbackHttpServer::waitForStreams(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return int(m_streamers.size()) >= count; }, timeoutMs);
}

bool LoopbackHttpServer::waitForStreamsClosed(int timeoutMs)
{
    return QTest::qWaitFor([&] { return openStreams() == 0; }, timeoutMs);
}

bool LoopbackHttpServer::isListening() const
{
    return m_listener->isListening();
}

quint16 LoopbackHttpServer::port() const
{
    return m_listener->serverPort();
}

QString LoopbackHttpServer::url(const QString& pathAndQuery) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port())
        .arg(pathAndQuery);
}

void LoopbackHttpServer::on(const QByteArray& path, Handler handler)
{
    m_handlers.insert(path, std::move(handler));
}

void LoopbackHttpServer::onSequence(const QByteArray& path, const QList<HttpResponse>& responses)
{
    auto next = std::make_shared<int>(0);
    on(path, [responses, next](const HttpRequest&) {
        const int index = qMin(*next, static_cast<int>(responses.size()) - 1);
        ++*next;
        return index < 0 ? HttpResponse::raw(500, "no scripted answer") : responses.at(index);
    });
}

void LoopbackHttpServer::serveFile(const QByteArray& path, const ServedFile& file)
{
    on(path, [file](const HttpRequest& request) { return file.respond(request); });
}

void LoopbackHttpServer::setFallback(Handler handler)
{
    m_fallback = std::move(handler);
}

void LoopbackHttpServer::enableTls(const QSslCertificate& certificate, const QSslKey& key)
{
    m_certificate = certificate;
    m_key = key;
    m_tls = true;
}

namespace {

struct SelfSigned
{
    QSslCertificate certificate;
    QSslKey key;
};

SelfSigned makeSelfSigned()
{
    SelfSigned made;
    QTemporaryDir dir;
    const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
    const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(
        QStringLiteral("openssl"),
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
         QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath, QStringLiteral("-days"),
         QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
         QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0) {
        return made;
    }
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        return made;
    }
    made.certificate = QSslCertificate(&certFile, QSsl::Pem);
    made.key = QSslKey(&keyFile, QSsl::Ec, QSsl::Pem);
    return made;
}

} // namespace

bool LoopbackHttpServer::makeSelfSignedCertificate(QSslCertificate* certificate, QSslKey* key)
{
    static const SelfSigned made = makeSelfSigned();
    *certificate = made.certificate;
    *key = made.key;
    return !certificate->isNull() && !key->isNull();
}

QList<HttpRequest> LoopbackHttpServer::requests(const QByteArray& path) const
{
    QList<HttpRequest> out;
    for (const HttpRequest& r : m_requests) {
        if (r.path() == path) {
            out.append(r);
        }
    }
    return out;
}

int LoopbackHttpServer::requestCount(const QByteArray& path) const
{
    return path.isEmpty() ? m_requests.size() : requests(path).size();
}

bool LoopbackHttpServer::waitForRequests(int count, int timeoutMs, const QByteArray& path)
{
    return QTest::qWaitFor([&] { return requestCount(path) >= count; }, timeoutMs);
}

bool LoopbackHttpServer::catchUp(int timeoutMs)
{
    static const QByteArray kPath = "/.catch-up";
    if (m_tls) {
        return false;
    }
    const int before = requestCount(kPath);
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port());
    if (!probe.waitForConnected(timeoutMs)) {
        return false;
    }
    probe.write("GET " + kPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    if (!probe.waitForBytesWritten(timeoutMs) || !waitForRequests(before + 1, timeoutMs, kPath)) {
        return false;
    }
    m_requests.erase(std::remove_if(m_requests.begin(), m_requests.end(),
                                    [](const HttpRequest& r) { return r.path() == kPath; }),
                     m_requests.end());
    return true;
}

int LoopbackHttpServer::openConnections() const
{
    int n = 0;
    for (QObject* child : children()) {
        if (dynamic_cast<Connection*>(child)) {
            ++n;
        }
    }
    return n;
}

void LoopbackHttpServer::dispatch(Connection* connection, const HttpRequest& request)
{
    HttpRequest recorded = request;
    recorded.receivedAtMs = m_clock.elapsed();
    m_requests.append(recorded);
    auto handler = m_handlers.constFind(recorded.path());
    const HttpResponse response =
        handler != m_handlers.cend() ? handler.value()(recorded) : m_fallback(recorded);
    connection->respond(response);
}

} // namespace velmo::test
