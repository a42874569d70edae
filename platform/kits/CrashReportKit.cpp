#include "platform/kits/CrashReportKit.h"

#include "platform/files/SafeFile.h"
#include "platform/kits/CrashKitValue.h"
#include "platform/kits/CrashReportDsn.h"
#include "platform/kits/CrashSignalHandler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUuid>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unistd.h>

using namespace velmo::kits;
using namespace velmo::kits::detail;

struct sentry_transport_s
{
    void (*send)(sentry_envelope_t*, void*) = nullptr;
    void* state = nullptr;
    int (*startup)(const sentry_options_t*, void*) = nullptr;
    int (*flush)(uint64_t, void*) = nullptr;
    int (*shutdown)(uint64_t, void*) = nullptr;
};

struct sentry_options_s
{
    QByteArray dsn;
    QByteArray release;
    QByteArray environment;
    QString database;
    QString handler;
    QStringList attachments;
    sentry_crash_function_t onCrash = nullptr;
    void* onCrashClosure = nullptr;
    bool debug = false;
    sentry_level_t loggerLevel = SENTRY_LEVEL_DEBUG;
    sentry_logger_function_t logger = nullptr;
    void* loggerData = nullptr;
    sentry_transport_t* transport = nullptr;
};

struct sentry_envelope_s
{
    QByteArray header;
    QList<QPair<QByteArray, QByteArray>> items; // item header, payload
};

namespace {

constexpr uint64_t kFlushTimeoutMs = 2000;
constexpr qint64 kMaxAttachmentBytes = 20 * 1024 * 1024;

struct Kit
{
    std::mutex mutex;
    sentry_options_t* options = nullptr; // set while initialised
    CrashReportDsn dsn;
    QVariantMap user;
    QString crashReportPath;
};

Kit& kit()
{
    static Kit* k = new Kit; // outlives static destruction: atexit handlers may still close
    return *k;
}

void kitLog(const sentry_options_t* options, sentry_level_t level, const char* format, ...)
{
    if (!options || !options->debug || !options->logger || level < options->loggerLevel) {
        return;
    }
    va_list args;
    va_start(args, format);
    options->logger(level, format, args, options->loggerData);
    va_end(args);
}

QString fromWide(const wchar_t* path)
{
    return path ? QString::fromWCharArray(path) : QString();
}

QString reportFolder(const sentry_options_t* options)
{
    return options->database + QStringLiteral("/reports");
}

QByteArray envelopeHeader(const QString& eventId, const sentry_options_t* options)
{
    QVariantMap header{
        {QStringLiteral("event_id"), eventId},
        {QStringLiteral("sent_at"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    if (!options->dsn.isEmpty()) {
        header.insert(QStringLiteral("dsn"), QString::fromUtf8(options->dsn));
    }
    return toJson(header);
}

// The event completed with what the whole process shares.
QVariantMap withScope(QVariantMap event, const sentry_options_t* options, const QVariantMap& user)
{
    if (!event.contains(QStringLiteral("event_id"))) {
        event.insert(QStringLiteral("event_id"), QUuid::createUuid().toString(QUuid::Id128));
    }
    if (!options->release.isEmpty()) {
        event.insert(QStringLiteral("release"), QString::fromLocal8Bit(options->release));
    }
    event.insert(
        QStringLiteral("environment"),
        QString::fromUtf8(options->environment.isEmpty() ? QByteArray("production") : options->environment));
    if (!user.isEmpty() && !event.contains(QStringLiteral("user"))) {
        event.insert(QStringLiteral("user"), user);
    }
    return event;
}

QByteArray crashEventHead(const QString& eventId, const sentry_options_t* options, const QVariantMap& user)
{
    QVariantMap event = withScope({{QStringLiteral("event_id"), eventId}}, options, user);
    event.insert(QStringLiteral("level"), QStringLiteral("fatal"));
    event.insert(QStringLiteral("platform"), QStringLiteral("native"));
    const QByteArray json = toJson(event);
    return json.left(json.size() - 1); // open: the handler appends the crash's own members
}

void addAttachments(sentry_envelope_t* envelope, const sentry_options_t* options)
{
    for (const QString& path : options->attachments) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxAttachmentBytes) {
            kitLog(options, SENTRY_LEVEL_WARNING, "an attachment is missing or too large, left out");
            continue;
        }
        const QByteArray content = file.readAll();
        const QVariantMap header{{QStringLiteral("type"), QStringLiteral("attachment")},
                                 {QStringLiteral("length"), content.size()},
                                 {QStringLiteral("filename"), QFileInfo(path).fileName()}};
        envelope->items.append({toJson(header), content});
    }
}

bool writeToReports(sentry_envelope_t* envelope, const sentry_options_t* options, const QString& eventId)
{
    size_t size = 0;
    char* bytes = sentry_envelope_serialize(envelope, &size);
    velmo::platform::SafeFile file(reportFolder(options) + QLatin1Char('/') + eventId +
                                   QStringLiteral(".envelope"));
    const bool ok =
        file.open(QIODevice::WriteOnly) && file.write(bytes, qint64(size)) == qint64(size) && file.commit();
    sentry_free(bytes);
    return ok;
}

QStringList uploadArguments(const sentry_options_t* options, const CrashReportDsn& dsn)
{
    return {QStringLiteral("--database"),       options->database,        QStringLiteral("--url"),
            QString::fromUtf8(dsn.envelopeUrl), QStringLiteral("--auth"), QString::fromUtf8(dsn.authHeader)};
}

} // namespace

extern "C" {

sentry_options_t* sentry_options_new(void)
{
    return new sentry_options_s;
}

void sentry_options_free(sentry_options_t* options)
{
    if (!options) {
        return;
    }
    sentry_transport_free(options->transport);
    delete options;
}

void sentry_options_set_dsn(sentry_options_t* options, const char* dsn)
{
    options->dsn = dsn ? QByteArray(dsn) : QByteArray();
}

void sentry_options_set_release(sentry_options_t* options, const char* release)
{
    options->release = release ? QByteArray(release) : QByteArray();
}

void sentry_options_set_environment(sentry_options_t* options, const char* environment)
{
    options->environment = environment ? QByteArray(environment) : QByteArray();
}

void sentry_options_set_database_pathw(sentry_options_t* options, const wchar_t* path)
{
    options->database = fromWide(path);
}

void sentry_options_set_handler_pathw(sentry_options_t* options, const wchar_t* path)
{
    options->handler = fromWide(path);
}

void sentry_options_add_attachmentw(sentry_options_t* options, const wchar_t* path)
{
    if (path) {
        options->attachments.append(fromWide(path));
    }
}

void sentry_options_set_on_crash(sentry_options_t* options, sentry_crash_function_t func, void* closure)
{
    options->onCrash = func;
    options->onCrashClosure = closure;
}

void sentry_options_set_debug(sentry_options_t* options, int debug)
{
    options->debug = debug != 0;
}

void sentry_options_set_logger_level(sentry_options_t* options, sentry_level_t level)
{
    options->loggerLevel = level;
}

void sentry_options_set_logger(sentry_options_t* options, sentry_logger_function_t func, void* userdata)
{
    options->logger = func;
    options->loggerData = userdata;
}

void sentry_options_set_transport(sentry_options_t* options, sentry_transport_t* transport)
{
    sentry_transport_free(options->transport);
    options->transport = transport;
}

sentry_transport_t* sentry_transport_new(void (*send_func)(sentry_envelope_t*, void*))
{
    auto* transport = new sentry_transport_s;
    transport->send = send_func;
    return transport;
}

void sentry_transport_set_state(sentry_transport_t* transport, void* state)
{
    transport->state = state;
}

void sentry_transport_set_startup_func(sentry_transport_t* transport,
                                       int (*func)(const sentry_options_t*, void*))
{
    transport->startup = func;
}

void sentry_transport_set_flush_func(sentry_transport_t* transport, int (*func)(uint64_t, void*))
{
    transport->flush = func;
}

void sentry_transport_set_shutdown_func(sentry_transport_t* transport, int (*func)(uint64_t, void*))
{
    transport->shutdown = func;
}

void sentry_transport_free(sentry_transport_t* transport)
{
    delete transport;
}

void sentry_envelope_free(sentry_envelope_t* envelope)
{
    delete envelope;
}

char* sentry_envelope_serialize(const sentry_envelope_t* envelope, size_t* size_out)
{
    QByteArray bytes = envelope->header + '\n';
    for (const auto& item : envelope->items) {
        bytes += item.first + '\n' + item.second + '\n';
    }
    char* out = static_cast<char*>(std::malloc(size_t(bytes.size()) + 1));
    std::memcpy(out, bytes.constData(), size_t(bytes.size()) + 1);
    if (size_out) {
        *size_out = size_t(bytes.size());
    }
    return out;
}

int sentry_init(sentry_options_t* options)
{
    sentry_close();
    if (!options) {
        return 1;
    }
    const QFileInfo handler(options->handler);
    if (options->handler.isEmpty() || !handler.isFile() || !handler.isExecutable()) {
        kitLog(options, SENTRY_LEVEL_ERROR, "the crash handler program is missing");
        sentry_options_free(options);
        return 2;
    }
    if (options->database.isEmpty() || !QDir().mkpath(reportFolder(options))) {
        kitLog(options, SENTRY_LEVEL_ERROR, "the report database cannot be created");
        sentry_options_free(options);
        return 3;
    }
    sentry_transport_t* transport = options->transport;
    if (transport && transport->startup && transport->startup(options, transport->state) != 0) {
        kitLog(options, SENTRY_LEVEL_ERROR, "the transport did not start");
        sentry_options_free(options);
        return 4;
    }
    CrashReportDsn dsn;
    if (!options->dsn.isEmpty()) {
        dsn = CrashReportDsn::parse(options->dsn);
        if (!dsn.isValid()) {
            kitLog(options, SENTRY_LEVEL_WARNING, "the report address is not valid, reports stay local");
        }
    }

    Kit& k = kit();
    std::lock_guard<std::mutex> lock(k.mutex);
    k.options = options;
    k.dsn = dsn;

    const QString eventId = QUuid::createUuid().toString(QUuid::Id128);
    CrashSetup setup;
    setup.reportPath =
        QFile::encodeName(reportFolder(options) + QLatin1Char('/') + eventId + QStringLiteral(".envelope"));
    setup.handlerPath = QFile::encodeName(options->handler);
    setup.onCrash = options->onCrash;
    setup.closure = options->onCrashClosure;
    // After a crash the handler adds the attachments to the report and sends what is pending.
    if (!options->attachments.isEmpty() || dsn.isValid()) {
        setup.handlerArgs = {"--database", QFile::encodeName(options->database), "--report",
                             setup.reportPath};
        for (const QString& attachment : options->attachments) {
            setup.handlerArgs << "--attach" << QFile::encodeName(attachment);
        }
        if (dsn.isValid()) {
            setup.handlerArgs << "--url" << dsn.envelopeUrl << "--auth" << dsn.authHeader;
        }
    }
    const QByteArray envelopeHead = envelopeHeader(eventId, options) + "\n{\"type\":\"event\"}\n";
    installCrashHandler(setup, envelopeHead, crashEventHead(eventId, options, k.user));
    k.crashReportPath = QFile::decodeName(setup.reportPath);

    // Reports left by earlier runs go out now.
    if (dsn.isValid() && !transport) {
        QProcess::startDetached(options->handler, uploadArguments(options, dsn));
    }
    kitLog(options, SENTRY_LEVEL_DEBUG, "crash reporting started");
    return 0;
}

int sentry_close(void)
{
    Kit& k = kit();
    std::lock_guard<std::mutex> lock(k.mutex);
    if (!k.options) {
        return 0;
    }
    uninstallCrashHandler();
    sentry_transport_t* transport = k.options->transport;
    if (transport) {
        if (transport->flush) {
            transport->flush(kFlushTimeoutMs, transport->state);
        }
        if (transport->shutdown) {
            transport->shutdown(kFlushTimeoutMs, transport->state);
        }
    }
    sentry_options_free(k.options);
    k.options = nullptr;
    return 0;
}

void sentry_set_user(sentry_value_t user)
{
    Kit& k = kit();
    std::lock_guard<std::mutex> lock(k.mutex);
    k.user = takeVariant(user).toMap();
    if (k.options) {
        const QString eventId = QFileInfo(k.crashReportPath).completeBaseName();
        updateCrashEventHead(crashEventHead(eventId, k.options, k.user));
    }
}

sentry_uuid_t sentry_capture_event(sentry_value_t event)
{
    sentry_uuid_t uuid = {};
    Kit& k = kit();
    std::lock_guard<std::mutex> lock(k.mutex);
    const QVariantMap given = takeVariant(event).toMap();
    if (!k.options) {
        return uuid;
    }
    const QVariantMap full = withScope(given, k.options, k.user);
    const QString eventId = full.value(QStringLiteral("event_id")).toString();
    auto* envelope = new sentry_envelope_s;
    envelope->header = envelopeHeader(eventId, k.options);
    envelope->items.append(
        {toJson(QVariantMap{{QStringLiteral("type"), QStringLiteral("event")}}), toJson(full)});
    addAttachments(envelope, k.options);

    sentry_transport_t* transport = k.options->transport;
    if (transport && transport->send) {
        transport->send(envelope, transport->state);
    } else {
        const bool written = writeToReports(envelope, k.options, eventId);
        sentry_envelope_free(envelope);
        if (!written) {
            kitLog(k.options, SENTRY_LEVEL_WARNING, "an event could not be written to the report folder");
            return uuid;
        }
        if (k.dsn.isValid()) {
            QProcess::startDetached(k.options->handler, uploadArguments(k.options, k.dsn));
        }
    }
    const QByteArray raw = QByteArray::fromHex(eventId.toLatin1()); // event ids are 32 hex digits
    std::memcpy(uuid.bytes, raw.constData(), qMin(size_t(raw.size()), sizeof(uuid.bytes)));
    return uuid;
}

int sentry_uuid_is_nil(const sentry_uuid_t* uuid)
{
    for (unsigned char b : uuid->bytes) {
        if (b != 0) {
            return 0;
        }
    }
    return 1;
}

void sentry_uuid_as_string(const sentry_uuid_t* uuid, char str[37])
{
    const QByteArray text = QUuid::fromRfc4122(QByteArray(reinterpret_cast<const char*>(uuid->bytes), 16))
                                .toByteArray(QUuid::WithoutBraces);
    std::memcpy(str, text.constData(), 36);
    str[36] = '\0';
}

} // extern "C"
