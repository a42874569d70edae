#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include "support/CompressionBomb.h"

#include <functional>
#include <memory>
#include <vector>

class QTcpServer;

namespace velmo::test {

using HttpHeader = QPair<QByteArray, QByteArray>;
using HttpHeaders = QList<HttpHeader>;

// One request as the server read it.
struct HttpRequest
{
    QByteArray method;
    QByteArray target; // path and query as sent, still percent-encoded
    HttpHeaders headers;
    QByteArray body;
    qint64 receivedAtMs = 0; // since the server was created

    QByteArray path() const;
    QByteArray query() const;
    bool hasHeader(const QByteArray& name) const; // names compare case-insensitively
    QByteArray header(const QByteArray& name) const;
};

// What the server does with one request.
struct HttpResponse
{
    enum class Action
    {
        Respond, // send the answer
        Drop,    // close the connection without a byte of answer
        Hang,    // keep the connection open and never answer
        Stream,  // a chunked body that never ends (see streamIntervalMs), until the peer lets go
    };

    int status = 200;
    HttpHeaders headers;
    QByteArray body;
    Action action = Action::Respond;
    int delayMs = 0; // before the first byte of the answer
    // When >= 0: the headers announce the whole body, but only this many body bytes go out;
    // then the connection is closed, or left hanging with hangAfterTruncate.
    qint64 truncateBodyAt = -1;
    bool hangAfterTruncate = false;
    // When > 0: the body goes out in pieces of this size, chunkIntervalMs apart.
    int chunkSize = 0;
    int chunkIntervalMs = 0;
    // Stream: 0 sends pieces of streamPieceBytes as fast as the peer takes them (on a thread of
    // the server's own, so the test's event loop is no brake); > 0 sends one byte this often.
    int streamIntervalMs = 0;
    int streamPieceBytes = 64 * 1024;
    // Stream of a compressed body: this head, then the unit as often as streamUnits says (< 0:
    // without end), then the tail; each unit decodes to streamUnitDecodedBytes.
    QByteArray streamHead;
    QByteArray streamUnit;
    QByteArray streamTail;
    qint64 streamUnits = -1;
    qint64 streamUnitDecodedBytes = 0;

    static HttpResponse json(const QJsonObject& object, int status = 200);
    static HttpResponse raw(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");
    static HttpResponse drop();
    static HttpResponse hang();
    // A chunked answer that never ends, as fast as loopback goes.
    static HttpResponse endless(const QByteArray& contentType = "application/json");
    // A chunked answer of one byte every intervalMs, never ending.
    static HttpResponse trickle(int intervalMs = 1000, const QByteArray& contentType = "application/json");
    // A compressed answer ("Content-Encoding" set) of `prefix` and then '0' bytes without end,
    // or until it decodes to about `decodedBytes`, as fast as loopback goes.
    static HttpResponse bomb(CompressionBomb::Coding coding, qint64 decodedBytes = -1,
                             const QByteArray& prefix = "{\"translatedText\":\"",
                             const QByteArray& contentType = "application/json");
    HttpResponse& header(const QByteArray& name, const QByteArray& value);
};

// One endless answer as the server sent it. The peer has let go once its end of the connection is
// closed (a write failed, or its end was seen by poll).
struct StreamRecord
{
    QByteArray path;
    qint64 startedAtMs = 0; // since the server was created
    qint64 bytesSent = 0;   // body and framing, headers left out
    qint64 decodedSent = 0; // of a compressed body: what the units sent so far decode to
    bool peerClosed = false;
    qint64 closedAtMs = -1;
};

// A byte string served the way a static file server serves a file: "Range" with 206 and 416,
// "If-Range" against its validators, or no ranges at all.
struct ServedFile
{
    QByteArray content;
    QByteArray etag;         // with its quotes; empty: no ETag header
    QByteArray lastModified; // HTTP date; empty: no Last-Modified header
    bool honourRange = true;

    HttpResponse respond(const HttpRequest& request) const;
};

// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests: routes by path, scripted answers,
// files with ranges, delays, dropped and hanging connections, answers that never end (plain HTTP
// only), optional TLS. It records every request. Every answer closes its connection. Runs on the
// thread that made it; an endless answer is written from a thread of its own.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    bool isListening() const;
    quint16 port() const;
    // Serves on `port` from now on in place of the free one it took (what a server meets that
    // gets the port of one gone before); false when the port is taken.
    bool listenOn(quint16 port);
    // "http://127.0.0.1:<port>" (or https) followed by pathAndQuery.
    QString url(const QString& pathAndQuery = QStringLiteral("/")) const;

    // Handler for one path (without query); a later call replaces it.
    void on(const QByteArray& path, Handler handler);
    // One answer per request in order; the last one repeats.
    void onSequence(const QByteArray& path, const QList<HttpResponse>& responses);
    void serveFile(const QByteArray& path, const ServedFile& file);
    // For paths without a handler; by default 404.
    void setFallback(Handler handler);

    // Serve HTTPS from now on with this certificate and key.
    void enableTls(const QSslCertificate& certificate, const QSslKey& key);
    // A throw-away self-signed certificate for 127.0.0.1, made with the openssl tool once per
    // process: a server that gets the port of one gone before meets the client's connection kept
    // for that port, whose trust was taken when the first one served.
    static bool makeSelfSignedCertificate(QSslCertificate* certificate, QSslKey* key);

    QList<HttpRequest> requests() const { return m_requests; }
    QList<HttpRequest> requests(const QByteArray& path) const;
    int requestCount(const QByteArray& path = QByteArray()) const;
    // Spins the event loop until at least `count` requests arrived (for `path` when given).
    bool waitForRequests(int count, int timeoutMs = 5000, const QByteArray& path = QByteArray());
    void clearRequests() { m_requests.clear(); }
    // Returns once every request that reached the server before this call is recorded (plain
    // HTTP only): a request of its own, on a connection opened after theirs, is read after them
    // and then taken off the record. After a client has ended, what it sent is counted whole.
    bool catchUp(int timeoutMs = 15000);
    // Connections that were accepted and are still open.
    int openConnections() const;

    // The endless answers sent so far (Action::Stream), in the order they began; of one path.
    QList<StreamRecord> streams() const;
    QList<StreamRecord> streams(const QByteArray& path) const;
    // What the kernel's socket buffers and a client's read windows may hold beyond the bound the
    // client read an endless answer to, once it has let go.
    static constexpr qint64 kStreamReadSlack = qint64(32) << 20;
    // Endless answers whose peer still holds its end.
    int openStreams() const;
    // Spins the event loop until `count` endless answers have begun.
    bool waitForStreams(int count, int timeoutMs = 15000);
    // Spins the event loop until no endless answer is held by its peer any more.
    bool waitForStreamsClosed(int timeoutMs = 15000);

private:
    class Connection;
    class Listener;
    class Streamer;
    friend class Connection;

    void dispatch(Connection* connection, const HttpRequest& request);
    void startStream(int descriptor, const QByteArray& path, const HttpResponse& response);

    Listener* m_listener = nullptr;
    QElapsedTimer m_clock;
    QHash<QByteArray, Handler> m_handlers;
    Handler m_fallback;
    QList<HttpRequest> m_requests;
    QSslCertificate m_certificate;
    QSslKey m_key;
    bool m_tls = false;
    std::vector<std::unique_ptr<Streamer>> m_streamers;
};

} // namespace velmo::test
