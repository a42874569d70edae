#include "platform/kits/CrashReportKit.h"
#include "platform/kits/CrashReportDsn.h"

#include "support/LoopbackHttpServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/resource.h>

using velmo::kits::CrashReportDsn;
using velmo::test::TestEnvironment;

TEST(CrashReportDsn, AddressTable)
{
    const struct
    {
        const char* dsn;
        const char* url; // empty: invalid
    } cases[] = {
        {"https://0123456789abcdef0123456789abcdef@reports.example.com/1",
         "https://reports.example.com/api/1/envelope/"},
        {"http://key@127.0.0.1:8080/42", "http://127.0.0.1:8080/api/42/envelope/"},
        {"", ""},
        {"https://reports.example.com/1", ""},    // no key
        {"https://key@reports.example.com/", ""}, // no project
        {"ftp://key@reports.example.com/1", ""},
        {"not an address", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CrashReportDsn::parse(c.dsn).envelopeUrl, QByteArray(c.url)) << c.dsn;
    }
    EXPECT_EQ(CrashReportDsn::parse("http://abc@h/1").authHeader,
              QByteArray("Sentry sentry_version=7, sentry_key=abc, sentry_client=velmo-crashkit/1.0"));
}

TEST(CrashKitValues, EventsCarryExceptionsAndStacks)
{
    sentry_value_t event = sentry_value_new_event();
    sentry_value_t exception = sentry_value_new_exception("Error", "broken");
    sentry_value_set_stacktrace(exception, nullptr, 0);
    sentry_event_add_exception(event, exception);
    char* json = sentry_value_to_json(event);
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    sentry_free(json);
    sentry_value_decref(event);
    EXPECT_EQ(object.value(QStringLiteral("level")).toString(), QStringLiteral("error"));
    EXPECT_EQ(object.value(QStringLiteral("event_id")).toString().size(), 32);
    const QJsonObject first = object[QStringLiteral("exception")][QStringLiteral("values")][0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("value")).toString(), QStringLiteral("broken"));
    EXPECT_GT(first[QStringLiteral("stacktrace")][QStringLiteral("frames")].toArray().size(), 2);

    // Empty user fields are left out.
    sentry_value_t user = sentry_value_new_user("id1", "", nullptr, "{{auto}}");
    char* userJson = sentry_value_to_json(user);
    EXPECT_STREQ(userJson, "{\"id\":\"id1\",\"ip_address\":\"{{auto}}\"}");
    sentry_free(userJson);
    sentry_value_decref(user);
}

namespace {

struct Captured
{
    QList<QByteArray> envelopes;
    int startups = 0;
    int shutdowns = 0;
};

void keepEnvelope(sentry_envelope_t* envelope, void* state)
{
    size_t size = 0;
    char* bytes = sentry_envelope_serialize(envelope, &size);
    static_cast<Captured*>(state)->envelopes.append(QByteArray(bytes, int(size)));
    sentry_free(bytes);
    sentry_envelope_free(envelope);
}

QStringList g_logLines;
void collectLog(sentry_level_t level, const char* message, va_list args, void*)
{
    char buffer[512];
    std::vsnprintf(buffer, sizeof(buffer), message, args);
    g_logLines.append(QString::number(level) + QLatin1Char(' ') + QString::fromUtf8(buffer));
}

class CrashKit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        g_logLines.clear();
    }
    void TearDown() override { sentry_close(); }

    sentry_options_t* options(const QString& handler)
    {
        sentry_options_t* o = sentry_options_new();
        sentry_options_set_database_pathw(o, m_tmp.filePath(QStringLiteral("db")).toStdWString().c_str());
        sentry_options_set_handler_pathw(o, handler.toStdWString().c_str());
        sentry_options_set_release(o, "Velmo@9.9");
        sentry_options_set_environment(o, "production");
        sentry_options_set_debug(o, 1);
        sentry_options_set_logger_level(o, SENTRY_LEVEL_WARNING);
        sentry_options_set_logger(o, &collectLog, nullptr);
        return o;
    }

    QString handler() const { return TestEnvironment::binDir() + QStringLiteral("/crashpad_handler"); }
    QDir reports() const { return QDir(m_tmp.filePath(QStringLiteral("db/reports"))); }

    QTemporaryDir m_tmp;
};

} // namespace

TEST_F(CrashKit, StartNeedsTheHandlerProgram)
{
    EXPECT_NE(sentry_init(options(m_tmp.filePath(QStringLiteral("missing")))), 0);
    ASSERT_EQ(g_logLines.size(), 1);
    EXPECT_TRUE(g_logLines[0].startsWith(QStringLiteral("2 "))); // an error, no path in it
    EXPECT_FALSE(g_logLines[0].contains(m_tmp.path()));
    const sentry_uuid_t id = sentry_capture_event(sentry_value_new_event());
    EXPECT_TRUE(sentry_uuid_is_nil(&id)); // not started: nothing captured
}

TEST_F(CrashKit, CustomTransportReceivesEventsWithTheScope)
{
    Captured captured;
    sentry_transport_t* transport = sentry_transport_new(&keepEnvelope);
    sentry_transport_set_state(transport, &captured);
    sentry_transport_set_startup_func(transport, [](const sentry_options_t*, void* s) {
        ++static_cast<Captured*>(s)->startups;
        return 0;
    });
    sentry_transport_set_shutdown_func(transport, [](uint64_t, void* s) {
        ++static_cast<Captured*>(s)->shutdowns;
        return 0;
    });
    sentry_options_t* o = options(handler());
    sentry_options_set_transport(o, transport);
    ASSERT_EQ(sentry_init(o), 0);
    EXPECT_EQ(captured.startups, 1);
    sentry_set_user(sentry_value_new_user("device-1", nullptr, nullptr, nullptr));

    sentry_value_t event = sentry_value_new_event();
    sentry_event_add_exception(event, sentry_value_new_exception("Error", "it broke"));
    const sentry_uuid_t id = sentry_capture_event(event);
    EXPECT_FALSE(sentry_uuid_is_nil(&id));
    ASSERT_EQ(captured.envelopes.size(), 1);
    const QList<QByteArray> lines = captured.envelopes[0].split('\n');
    char idText[37];
    sentry_uuid_as_string(&id, idText);
    EXPECT_TRUE(lines[0].contains(QByteArray(idText).replace("-", "")));
    const QJsonObject payload = QJsonDocument::fromJson(lines[2]).object();
    EXPECT_EQ(payload[QStringLiteral("release")].toString(), QStringLiteral("Velmo@9.9"));
    EXPECT_EQ(payload[QStringLiteral("environment")].toString(), QStringLiteral("production"));
    EXPECT_EQ(payload[QStringLiteral("user")][QStringLiteral("id")].toString(), QStringLiteral("device-1"));
    EXPECT_TRUE(reports().entryList(QDir::Files).isEmpty()); // the transport got it, not the folder

    sentry_close();
    EXPECT_EQ(captured.shutdowns, 1);
}

TEST_F(CrashKit, WithoutTransportEventsBecomeReportFiles)
{
    ASSERT_EQ(sentry_init(options(handler())), 0);
    sentry_value_t event = sentry_value_new_event();
    sentry_event_add_exception(event, sentry_value_new_exception("Error", "kept"));
    sentry_capture_event(event);
    const QStringList files = reports().entryList({QStringLiteral("*.envelope")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile file(reports().filePath(files[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\"value\":\"kept\""));
}

// The handler program sends pending reports to the address and deletes what the server took.
TEST(CrashHandlerProgram, UploadsPendingReports)
{
    QTemporaryDir tmp;
    QDir().mkpath(tmp.filePath(QStringLiteral("reports")));
    for (const char* name : {"a.envelope", "b.envelope"}) {
        QFile f(tmp.filePath(QStringLiteral("reports/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("{\"event_id\":\"") + name + "\"}\n");
    }

    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QList<QByteArray> requests;
    QHash<QTcpSocket*, QByteArray> buffers;
    int status = 200;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                QByteArray& request = buffers[socket];
                request += socket->readAll();
                const int headerEnd = request.indexOf("\r\n\r\n");
                const int lengthAt = request.toLower().indexOf("content-length:");
                if (headerEnd < 0 || lengthAt < 0) {
                    return;
                }
                const int length = request.mid(lengthAt + 15).split('\r').value(0).trimmed().toInt();
                if (request.size() < headerEnd + 4 + length) {
                    return;
                }
                requests.append(request);
                socket->write("HTTP/1.1 " + QByteArray::number(status) +
                              " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        }
    });
    const QString url = QStringLiteral("http://127.0.0.1:%1/api/1/envelope/").arg(server.serverPort());
    auto runHandler = [&] {
        QProcess handler;
        handler.start(TestEnvironment::binDir() + QStringLiteral("/crashpad_handler"),
                      {QStringLiteral("--database"), tmp.path(), QStringLiteral("--url"), url,
                       QStringLiteral("--auth"), QStringLiteral("Sentry sentry_key=abc")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return handler.state() == QProcess::NotRunning; }, 15000));
        EXPECT_EQ(handler.exitCode(), 0);
    };
    const QDir pending(tmp.filePath(QStringLiteral("reports")));

    // A server that fails keeps the reports for later: the first failure stops the run.
    status = 500;
    runHandler();
    EXPECT_EQ(requests.size(), 1);
    EXPECT_EQ(pending.entryList(QDir::Files).size(), 2);

    status = 200;
    requests.clear();
    runHandler();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests[0].startsWith("POST /api/1/envelope/ HTTP/1.1"));
    EXPECT_TRUE(requests[0].contains("X-Sentry-Auth: Sentry sentry_key=abc"));
    EXPECT_TRUE(requests[0].contains("application/x-sentry-envelope"));
    EXPECT_TRUE(requests[0].endsWith("\"}\n"));
    EXPECT_TRUE(pending.entryList(QDir::Files).isEmpty());
}

// An answer to an upload that never ends, as fast as loopback goes (plain or compressed) or a byte
// a second: the handler lets go of it (the fast ones at once, past the few bytes an answer takes;
// the trickle at its time limit), keeps the report for a later run and never holds more than a
// window of the answer.
TEST(CrashHandlerProgram, AnAnswerThatNeverEndsIsLetGo)
{
    velmo::test::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    server.on("/fast/api/1/envelope/",
              [](const velmo::test::HttpRequest&) { return velmo::test::HttpResponse::endless(); });
    server.on("/trickle/api/1/envelope/",
              [](const velmo::test::HttpRequest&) { return velmo::test::HttpResponse::trickle(1000); });
    // Compressed a thousandfold: the answer is counted as it came, never inflated.
    server.on("/gzip/api/1/envelope/", [](const velmo::test::HttpRequest&) {
        return velmo::test::HttpResponse::bomb(velmo::test::CompressionBomb::Coding::Gzip);
    });
    struct Run
    {
        QByteArray path;
        std::unique_ptr<QTemporaryDir> database = std::make_unique<QTemporaryDir>();
        std::unique_ptr<QProcess> handler = std::make_unique<QProcess>();
    };
    Run runs[3];
    runs[0].path = "/fast/api/1/envelope/";
    runs[1].path = "/trickle/api/1/envelope/";
    runs[2].path = "/gzip/api/1/envelope/";
    for (Run& run : runs) {
        ASSERT_TRUE(QDir().mkpath(run.database->filePath(QStringLiteral("reports"))));
        QFile report(run.database->filePath(QStringLiteral("reports/a.envelope")));
        ASSERT_TRUE(report.open(QIODevice::WriteOnly));
        report.write("{\"event_id\":\"a\"}\n");
        report.close();
        run.handler->start(TestEnvironment::binDir() + QStringLiteral("/crashpad_handler"),
                           {QStringLiteral("--database"), run.database->path(), QStringLiteral("--url"),
                            server.url(QString::fromLatin1(run.path)), QStringLiteral("--auth"),
                            QStringLiteral("Sentry sentry_key=abc")});
    }
    // The handler's own time limit is 30 s.
    for (Run& run : runs) {
        SCOPED_TRACE(run.path.toStdString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.handler->state() == QProcess::NotRunning; }, 90000));
        EXPECT_EQ(run.handler->exitCode(), 0);
        EXPECT_TRUE(QFile::exists(run.database->filePath(QStringLiteral("reports/a.envelope"))));
    }
    ASSERT_TRUE(server.waitForStreamsClosed(15000));
    ASSERT_EQ(server.streams().size(), 3);
    for (const velmo::test::StreamRecord& stream : server.streams()) {
        SCOPED_TRACE(stream.path.toStdString());
        EXPECT_GT(stream.bytesSent, 0);
        EXPECT_LE(stream.bytesSent, velmo::test::LoopbackHttpServer::kStreamReadSlack);
    }
    // The largest of this process's children so far, the handlers among them.
    rusage children{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);
    EXPECT_LT(children.ru_maxrss, 200 * 1024);
}
