// libsecret's headers name struct members "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "auth/secretservice/SecretServiceKeyStore.h"

#include <QDeadlineTimer>
#include <QtGlobal>

#include <memory>

namespace JuxAuth {

namespace {

const SecretSchema* velmoSchema()
{
    static const SecretSchema schema = {
        "org.velmo.SecureStorageKey",
        SECRET_SCHEMA_NONE,
        {
            {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"key-name", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &schema;
}

// The state of one asynchronous step; the callback may come after the caller gave up waiting,
// so the state outlives the wait when needed.
struct Step
{
    GAsyncResult* result = nullptr;
    ~Step()
    {
        if (result) {
            g_object_unref(result);
        }
    }
};

void onStepDone(GObject*, GAsyncResult* result, gpointer data)
{
    auto* holder = static_cast<std::shared_ptr<Step>*>(data);
    (*holder)->result = G_ASYNC_RESULT(g_object_ref(result));
    delete holder;
}

gboolean onDeadline(gpointer data)
{
    g_cancellable_cancel(static_cast<GCancellable*>(data));
    return G_SOURCE_REMOVE;
}

// Runs the steps of one key-store call on a main context of its own, cancelling whatever is
// still running when the time-out ends.
class Call
{
public:
    explicit Call(int timeoutMs)
        : m_context(g_main_context_new()), m_cancellable(g_cancellable_new())
    {
        g_main_context_push_thread_default(m_context);
        m_deadline = g_timeout_source_new(guint(qMax(1, timeoutMs)));
        g_source_set_callback(m_deadline, onDeadline, m_cancellable, nullptr);
        g_source_attach(m_deadline, m_context);
    }
    ~Call()
    {
        g_source_destroy(m_deadline);
        g_source_unref(m_deadline);
        // GDBus gives back what a finished connection object held (its signal subscriptions) in
        // idle callbacks on this context: run them before the context goes, or they are lost.
        while (g_main_context_iteration(m_context, FALSE)) {
        }
        g_main_context_pop_thread_default(m_context);
        g_main_context_unref(m_context);
        g_object_unref(m_cancellable);
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    GCancellable* cancellable() const { return m_cancellable; }
    bool timedOut() const { return g_cancellable_is_cancelled(m_cancellable); }

    // Starts a step (`start` gets the callback and its data) and waits for its result; null
    // when it did not finish even after the cancellation.
    template<typename Start>
    std::shared_ptr<Step> run(Start start)
    {
        auto step = std::make_shared<Step>();
        start(m_cancellable, onStepDone, new std::shared_ptr<Step>(step));
        QDeadlineTimer grace;
        bool cancelledSeen = false;
        while (!step->result) {
            if (g_cancellable_is_cancelled(m_cancellable) && !cancelledSeen) {
                cancelledSeen = true;
                grace = QDeadlineTimer(1000);
            }
            if (cancelledSeen && grace.hasExpired()) {
                return nullptr;
            }
            if (!g_main_context_iteration(m_context, !cancelledSeen) && cancelledSeen) {
                g_usleep(1000);
            }
        }
        return step;
    }

private:
    GMainContext* m_context;
    GCancellable* m_cancellable;
    GSource* m_deadline;
};

struct ErrorFree
{
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

GHashTable* attributesFor(const QString& name)
{
    GHashTable* attributes = g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, g_free);
    g_hash_table_insert(attributes, const_cast<char*>("application"), g_strdup("velmo"));
    g_hash_table_insert(attributes, const_cast<char*>("key-name"), g_strdup(name.toUtf8().constData()));
    return attributes;
}

bool isUnreachable(const GError* error)
{
    if (error->domain == G_IO_ERROR) {
        return true;
    }
    if (error->domain == G_DBUS_ERROR) {
        return error->code != G_DBUS_ERROR_ACCESS_DENIED && error->code != G_DBUS_ERROR_AUTH_FAILED;
    }
    return false;
}

SecureKeyStoreStatus statusOf(const GError* error, SecureKeyStoreStatus otherwise)
{
    if (error->domain == SECRET_ERROR && error->code == SECRET_ERROR_IS_LOCKED) {
        return SecureKeyStoreStatus::AccessDenied;
    }
    if (error->domain == SECRET_ERROR && error->code == SECRET_ERROR_NO_SUCH_OBJECT) {
        return SecureKeyStoreStatus::NotFound;
    }
    if (error->domain == G_DBUS_ERROR &&
        (error->code == G_DBUS_ERROR_ACCESS_DENIED || error->code == G_DBUS_ERROR_AUTH_FAILED)) {
        return SecureKeyStoreStatus::AccessDenied;
    }
    if (isUnreachable(error)) {
        return SecureKeyStoreStatus::Unavailable;
    }
    return otherwise;
}

void logFailure(const char* operation, const Call& call, const GError* error)
{
    if (call.timedOut()) {
        qWarning("[JuxSystemSecureKeyStore::%s] Secret Service did not answer in time", operation);
        return;
    }
    qWarning("[JuxSystemSecureKeyStore::%s] Secret Service call failed: domain=%s code=%d", operation,
             error ? g_quark_to_string(error->domain) : "none", error ? error->code : 0);
}

struct ServiceFree
{
    void operator()(SecretService* service) const { g_object_unref(service); }
};
using ServicePtr = std::unique_ptr<SecretService, ServiceFree>;

// A connection of this call's own (not libsecret's shared one), so its replies come to the
// call's context. Null, with the reason logged, when there is no bus or no Secret Service.
ServicePtr openService(Call& call, const char* operation)
{
    auto step = call.run([](GCancellable* cancellable, GAsyncReadyCallback done, gpointer data) {
        secret_service_open(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, cancellable, done, data);
    });
    if (!step) {
        logFailure(operation, call, nullptr);
        return nullptr;
    }
    GError* raw = nullptr;
    ServicePtr service(secret_service_open_finish(step->result, &raw));
    ErrorPtr error(raw);
    if (!service) {
        if (call.timedOut()) {
            logFailure(operation, call, error.get());
        } else {
            qWarning("[JuxSystemSecureKeyStore::%s] Secret Service is unavailable: domain=%s code=%d", operation,
                     error ? g_quark_to_string(error->domain) : "none", error ? error->code : 0);
        }
        return nullptr;
    }
    return service;
}

} // namespace

SecretServiceKeyStore::SecretServiceKeyStore(UnlockPolicy policy, int timeoutMs)
    : m_policy(policy), m_timeoutMs(timeoutMs)
{
}

const char* SecretServiceKeyStore::applicationAttribute()
{
    return "application";
}

const char* SecretServiceKeyStore::keyNameAttribute()
{
    return "key-name";
}

SecureKeyStoreResult SecretServiceKeyStore::read(const QString& name)
{
    SecureKeyStoreResult result;
    Call call(m_timeoutMs);
    ServicePtr service = openService(call, "read");
    if (!service) {
        result.status = SecureKeyStoreStatus::Unavailable;
        return result;
    }
    GHashTable* attributes = attributesFor(name);
    const auto flags = SecretSearchFlags(SECRET_SEARCH_LOAD_SECRETS |
                                         (m_policy == UnlockPolicy::MayAsk ? SECRET_SEARCH_UNLOCK : 0));
    SecretService* raw = service.get();
    auto step = call.run([&](GCancellable* cancellable, GAsyncReadyCallback done, gpointer data) {
        secret_service_search(raw, velmoSchema(), attributes, flags, cancellable, done, data);
    });
    g_hash_table_unref(attributes);
    if (!step) {
        logFailure("read", call, nullptr);
        result.status = SecureKeyStoreStatus::Unavailable;
        return result;
    }
    GError* rawError = nullptr;
    GList* items = secret_service_search_finish(raw, step->result, &rawError);
    ErrorPtr error(rawError);
    if (error) {
        logFailure("read", call, error.get());
        result.status = call.timedOut() ? SecureKeyStoreStatus::Unavailable
                                        : statusOf(error.get(), SecureKeyStoreStatus::ReadFailed);
        return result;
    }
    if (!items) {
        result.status = SecureKeyStoreStatus::NotFound;
        return result;
    }
    auto* item = static_cast<SecretItem*>(items->data);
    SecretValue* value = secret_item_get_locked(item) ? nullptr : secret_item_get_secret(item);
    if (!value) {
        qWarning("[SecretServiceKeyStore::read] Secret Service item is locked");
        result.status = SecureKeyStoreStatus::AccessDenied;
    } else {
        gsize length = 0;
        const gchar* bytes = secret_value_get(value, &length);
        result.data = QByteArray(bytes, int(length));
        result.status = SecureKeyStoreStatus::Ok;
        secret_value_unref(value);
    }
    g_list_free_full(items, g_object_unref);
    return result;
}

SecureKeyStoreStatus SecretServiceKeyStore::write(const QString& name, const QByteArray& data)
{
    Call call(m_timeoutMs);
    ServicePtr service = openService(call, "write");
    if (!service) {
        return SecureKeyStoreStatus::Unavailable;
    }
    SecretService* raw = service.get();
    // A locked key ring is opened only when the user may be asked (a sign-in).
    auto found = call.run([&](GCancellable* cancellable, GAsyncReadyCallback done, gpointer data) {
        secret_collection_for_alias(raw, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, cancellable, done, data);
    });
    if (!found) {
        logFailure("write", call, nullptr);
        return SecureKeyStoreStatus::Unavailable;
    }
    GError* rawError = nullptr;
    SecretCollection* collection = secret_collection_for_alias_finish(found->result, &rawError);
    ErrorPtr error(rawError);
    if (error) {
        logFailure("write", call, error.get());
        return call.timedOut() ? SecureKeyStoreStatus::Unavailable
                               : statusOf(error.get(), SecureKeyStoreStatus::WriteFailed);
    }
    if (!collection) {
        qWarning("[SecretServiceKeyStore::write] Secret Service has no default collection");
        return SecureKeyStoreStatus::Unavailable;
    }
    const bool locked = secret_collection_get_locked(collection);
    if (locked && m_policy == UnlockPolicy::Never) {
        g_object_unref(collection);
        qWarning("[SecretServiceKeyStore::write] Key ring is locked");
        return SecureKeyStoreStatus::AccessDenied;
    }
    if (locked) {
        GList* objects = g_list_append(nullptr, collection);
        auto unlocked = call.run([&](GCancellable* cancellable, GAsyncReadyCallback done, gpointer data) {
            secret_service_unlock(raw, objects, cancellable, done, data);
        });
        g_list_free(objects);
        int count = 0;
        if (unlocked) {
            GError* unlockError = nullptr;
            count = secret_service_unlock_finish(raw, unlocked->result, nullptr, &unlockError);
            ErrorPtr unlockFailure(unlockError);
        }
        if (count <= 0) {
            g_object_unref(collection);
            qWarning("[SecretServiceKeyStore::write] Key ring was not unlocked");
            return SecureKeyStoreStatus::AccessDenied;
        }
    }
    g_object_unref(collection);

    GHashTable* attributes = attributesFor(name);
    SecretValue* value = secret_value_new(data.constData(), data.size(), "application/octet-stream");
    const QByteArray label = QStringLiteral("Velmo secure storage key (%1)").arg(name).toUtf8();
    auto stored = call.run([&](GCancellable* cancellable, GAsyncReadyCallback done, gpointer data) {
        secret_service_store(raw, velmoSchema(), attributes, SECRET_COLLECTION_DEFAULT, label.constData(), value,
                             cancellable, done, data);
    });
    secret_value_unref(value);
    g_hash_table_unref(attributes);
    if (!stored) {
        logFailure("write", call, nullptr);
        return SecureKeyStoreStatus::Unavailable;
    }
    GError* storeError = nullptr;
    const bool ok = secret_service_store_finish(raw, stored->result, &storeError);
    ErrorPtr storeFailure(storeError);
    if (!ok) {
        logFailure("write", call, storeFailure.get());
        return call.timedOut() ? SecureKeyStoreStatus::Unavailable
                               : statusOf(storeFailure.get(), SecureKeyStoreStatus::WriteFailed);
    }
    return SecureKeyStoreStatus::Ok;
}

SecureKeyStoreStatus SecretServiceKeyStore::remove(const QString& name)
{
    Call call(m_timeoutMs);
    ServicePtr service = openService(call, "remove");
    if (!service) {
        return SecureKeyStoreStatus::Unavailable;
    }
    SecretService* raw = service.get();
    GHashTable* attributes = attributesFor(name);
    auto cleared = call.run([&](GCancellable* cancellable, GAsyncReadyCallback done, gpointer data) {
        secret_service_clear(raw, velmoSchema(), attributes, cancellable, done, data);
    });
    g_hash_table_unref(attributes);
    if (!cleared) {
        logFailure("remove", call, nullptr);
        return SecureKeyStoreStatus::Unavailable;
    }
    GError* rawError = nullptr;
    secret_service_clear_finish(raw, cleared->result, &rawError);
    ErrorPtr error(rawError);
    if (error) {
        logFailure("remove", call, error.get());
        const SecureKeyStoreStatus status = call.timedOut() ? SecureKeyStoreStatus::Unavailable
                                                            : statusOf(error.get(), SecureKeyStoreStatus::RemoveFailed);
        return status == SecureKeyStoreStatus::NotFound ? SecureKeyStoreStatus::Ok : status;
    }
    return SecureKeyStoreStatus::Ok;
}

} // namespace JuxAuth

// Reached through JuxSystemSecureKeyStore::create; the caller owns the store.
extern "C" Q_DECL_EXPORT JuxAuth::JuxSystemSecureKeyStore* velmoSecretServiceKeyStore(int policy, int timeoutMs)
{
    return new JuxAuth::SecretServiceKeyStore(JuxAuth::JuxSystemSecureKeyStore::UnlockPolicy(policy), timeoutMs);
}
