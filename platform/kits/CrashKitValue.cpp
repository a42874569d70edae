#include "platform/kits/CrashKitValue.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUuid>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>

namespace velmo::kits::detail {

namespace {

struct Node
{
    std::atomic<int> refs{1};
    QVariant value;
};

Node* nodeOf(sentry_value_t value)
{
    return static_cast<Node*>(value._node);
}

constexpr int kMaxFrames = 128;

} // namespace

QVariant variantOf(sentry_value_t value)
{
    return nodeOf(value) ? nodeOf(value)->value : QVariant();
}

QVariant takeVariant(sentry_value_t value)
{
    const QVariant v = variantOf(value);
    sentry_value_decref(value);
    return v;
}

sentry_value_t valueOf(const QVariant& variant)
{
    auto* node = new Node;
    node->value = variant;
    return sentry_value_t{node};
}

QByteArray toJson(const QVariant& variant)
{
    const QJsonValue json = QJsonValue::fromVariant(variant);
    if (json.isObject()) {
        return QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
    }
    if (json.isArray()) {
        return QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact);
    }
    // A scalar: wrap it in an array and drop the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace velmo::kits::detail

using namespace velmo::kits::detail;

extern "C" {

sentry_value_t sentry_value_new_null(void)
{
    return sentry_value_t{nullptr};
}

sentry_value_t sentry_value_new_object(void)
{
    return valueOf(QVariantMap());
}

sentry_value_t sentry_value_new_list(void)
{
    return valueOf(QVariantList());
}

sentry_value_t sentry_value_new_string(const char* value)
{
    return value ? valueOf(QString::fromUtf8(value)) : sentry_value_new_null();
}

sentry_value_t sentry_value_new_int32(int32_t value)
{
    return valueOf(int(value));
}

int sentry_value_is_null(sentry_value_t value)
{
    return nodeOf(value) == nullptr || nodeOf(value)->value.isNull();
}

void sentry_value_incref(sentry_value_t value)
{
    if (Node* node = nodeOf(value)) {
        node->refs.fetch_add(1);
    }
}

void sentry_value_decref(sentry_value_t value)
{
    if (Node* node = nodeOf(value)) {
        if (node->refs.fetch_sub(1) == 1) {
            delete node;
        }
    }
}

int sentry_value_set_by_key(sentry_value_t object, const char* key, sentry_value_t value)
{
    Node* node = nodeOf(object);
    if (!node || !key || node->value.type() != QVariant::Map) {
        sentry_value_decref(value);
        return 1;
    }
    QVariantMap map = node->value.toMap();
    map.insert(QString::fromUtf8(key), takeVariant(value));
    node->value = map;
    return 0;
}

int sentry_value_append(sentry_value_t list, sentry_value_t value)
{
    Node* node = nodeOf(list);
    if (!node || node->value.type() != QVariant::List) {
        sentry_value_decref(value);
        return 1;
    }
    QVariantList items = node->value.toList();
    items.append(takeVariant(value));
    node->value = items;
    return 0;
}

sentry_value_t sentry_value_get_by_key_owned(sentry_value_t object, const char* key)
{
    const QVariantMap map = variantOf(object).toMap();
    const auto it = map.constFind(QString::fromUtf8(key));
    return it == map.constEnd() ? sentry_value_new_null() : valueOf(it.value());
}

char* sentry_value_to_json(sentry_value_t value)
{
    const QByteArray json = toJson(variantOf(value));
    char* out = static_cast<char*>(std::malloc(size_t(json.size()) + 1));
    std::memcpy(out, json.constData(), size_t(json.size()) + 1);
    return out;
}

sentry_value_t sentry_value_new_event(void)
{
    QVariantMap event;
    event.insert(QStringLiteral("event_id"), QUuid::createUuid().toString(QUuid::Id128));
    event.insert(QStringLiteral("timestamp"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    event.insert(QStringLiteral("platform"), QStringLiteral("native"));
    event.insert(QStringLiteral("level"), QStringLiteral("error"));
    return valueOf(event);
}

sentry_value_t sentry_value_new_exception(const char* type, const char* value)
{
    QVariantMap exception;
    exception.insert(QStringLiteral("type"), QString::fromUtf8(type ? type : ""));
    exception.insert(QStringLiteral("value"), QString::fromUtf8(value ? value : ""));
    return valueOf(exception);
}

sentry_value_t sentry_value_new_user(const char* id, const char* username, const char* email,
                                     const char* ip_address)
{
    QVariantMap user;
    const struct
    {
        const char* key;
        const char* value;
    } fields[] = {{"id", id}, {"username", username}, {"email", email}, {"ip_address", ip_address}};
    for (const auto& f : fields) {
        if (f.value && f.value[0] != '\0') {
            user.insert(QString::fromLatin1(f.key), QString::fromUtf8(f.value));
        }
    }
    return valueOf(user);
}

void sentry_value_set_stacktrace(sentry_value_t value, void** ips, size_t len)
{
    void* captured[kMaxFrames];
    if (!ips) {
        len = size_t(backtrace(captured, kMaxFrames));
        ips = captured;
    }
    // Frames go oldest first.
    QVariantList frames;
    for (size_t i = len; i > 0; --i) {
        QVariantMap frame;
        frame.insert(QStringLiteral("instruction_addr"),
                     QString(QStringLiteral("0x") + QString::number(quintptr(ips[i - 1]), 16)));
        frames.append(frame);
    }
    QVariantMap stacktrace;
    stacktrace.insert(QStringLiteral("frames"), frames);
    sentry_value_set_by_key(value, "stacktrace", valueOf(stacktrace));
}

void sentry_event_add_exception(sentry_value_t event, sentry_value_t exception)
{
    Node* node = nodeOf(event);
    if (!node) {
        sentry_value_decref(exception);
        return;
    }
    QVariantMap map = node->value.toMap();
    QVariantMap exceptions = map.value(QStringLiteral("exception")).toMap();
    QVariantList values = exceptions.value(QStringLiteral("values")).toList();
    values.append(takeVariant(exception));
    exceptions.insert(QStringLiteral("values"), values);
    map.insert(QStringLiteral("exception"), exceptions);
    node->value = map;
}

void sentry_free(void* ptr)
{
    std::free(ptr);
}

} // extern "C"
