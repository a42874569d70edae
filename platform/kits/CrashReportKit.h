#pragma once

// Crash and error reporting of our own with the calls of the sentry-native interface that the
// program makes. Reports (captured events and crashes) are envelope files in "<database>/reports";
// they are sent only when a report address (DSN) is set, by the helper program at the handler
// path ("crashpad_handler"). A crash is caught by signal handlers in the process: the on-crash
// hook runs first, then the report is written with async-signal-safe calls only.

#include <QtCore/qglobal.h>

#include <csignal>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <ucontext.h>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_CRASHKIT_EXPORT Q_DECL_EXPORT
#else
#define VELMO_CRASHKIT_EXPORT Q_DECL_IMPORT
#endif

extern "C" {

typedef struct sentry_options_s sentry_options_t;
typedef struct sentry_transport_s sentry_transport_t;
typedef struct sentry_envelope_s sentry_envelope_t;

// A JSON-like value; null when _node is null. Values are reference counted: functions that take
// a value consume one reference, functions that return one hand out one.
typedef struct sentry_value_s
{
    void* _node;
} sentry_value_t;

typedef struct sentry_uuid_s
{
    unsigned char bytes[16];
} sentry_uuid_t;

typedef enum sentry_level_e
{
    SENTRY_LEVEL_TRACE = -2,
    SENTRY_LEVEL_DEBUG = -1,
    SENTRY_LEVEL_INFO = 0,
    SENTRY_LEVEL_WARNING = 1,
    SENTRY_LEVEL_ERROR = 2,
    SENTRY_LEVEL_FATAL = 3,
} sentry_level_t;

typedef struct sentry_ucontext_s
{
    int signum;
    siginfo_t* siginfo;
    ucontext_t* user_context;
} sentry_ucontext_t;

// Runs in the crashing process, inside the signal handler: it must only make async-signal-safe
// calls. Returning a null value drops the report.
typedef sentry_value_t (*sentry_crash_function_t)(const sentry_ucontext_t* uctx, sentry_value_t event,
                                                  void* closure);
typedef void (*sentry_logger_function_t)(sentry_level_t level, const char* message, va_list args,
                                         void* userdata);

// --- options
VELMO_CRASHKIT_EXPORT sentry_options_t* sentry_options_new(void);
VELMO_CRASHKIT_EXPORT void sentry_options_free(sentry_options_t* options);
VELMO_CRASHKIT_EXPORT void sentry_options_set_dsn(sentry_options_t* options, const char* dsn);
VELMO_CRASHKIT_EXPORT void sentry_options_set_release(sentry_options_t* options, const char* release);
VELMO_CRASHKIT_EXPORT void sentry_options_set_environment(sentry_options_t* options, const char* environment);
VELMO_CRASHKIT_EXPORT void sentry_options_set_database_pathw(sentry_options_t* options, const wchar_t* path);
VELMO_CRASHKIT_EXPORT void sentry_options_set_handler_pathw(sentry_options_t* options, const wchar_t* path);
VELMO_CRASHKIT_EXPORT void sentry_options_add_attachmentw(sentry_options_t* options, const wchar_t* path);
VELMO_CRASHKIT_EXPORT void sentry_options_set_on_crash(sentry_options_t* options,
                                                       sentry_crash_function_t func, void* closure);
VELMO_CRASHKIT_EXPORT void sentry_options_set_debug(sentry_options_t* options, int debug);
VELMO_CRASHKIT_EXPORT void sentry_options_set_logger_level(sentry_options_t* options, sentry_level_t level);
VELMO_CRASHKIT_EXPORT void sentry_options_set_logger(sentry_options_t* options, sentry_logger_function_t func,
                                                     void* userdata);
// The options take the transport over.
VELMO_CRASHKIT_EXPORT void sentry_options_set_transport(sentry_options_t* options,
                                                        sentry_transport_t* transport);

// --- transport: where captured events go instead of the report folder
VELMO_CRASHKIT_EXPORT sentry_transport_t* sentry_transport_new(void (*send_func)(sentry_envelope_t* envelope,
                                                                                 void* state));
VELMO_CRASHKIT_EXPORT void sentry_transport_set_state(sentry_transport_t* transport, void* state);
VELMO_CRASHKIT_EXPORT void sentry_transport_set_startup_func(sentry_transport_t* transport,
                                                             int (*func)(const sentry_options_t* options,
                                                                         void* state));
VELMO_CRASHKIT_EXPORT void sentry_transport_set_flush_func(sentry_transport_t* transport,
                                                           int (*func)(uint64_t timeout, void* state));
VELMO_CRASHKIT_EXPORT void sentry_transport_set_shutdown_func(sentry_transport_t* transport,
                                                              int (*func)(uint64_t timeout, void* state));
VELMO_CRASHKIT_EXPORT void sentry_transport_free(sentry_transport_t* transport);

// --- envelopes (handed to a custom transport, which frees them)
VELMO_CRASHKIT_EXPORT void sentry_envelope_free(sentry_envelope_t* envelope);
// The envelope's bytes in a buffer to release with sentry_free.
VELMO_CRASHKIT_EXPORT char* sentry_envelope_serialize(const sentry_envelope_t* envelope, size_t* size_out);
VELMO_CRASHKIT_EXPORT void sentry_free(void* ptr);

// --- life cycle: 0 on success; init takes the options over
VELMO_CRASHKIT_EXPORT int sentry_init(sentry_options_t* options);
VELMO_CRASHKIT_EXPORT int sentry_close(void);

// --- values
VELMO_CRASHKIT_EXPORT sentry_value_t sentry_value_new_null(void);
VELMO_CRASHKIT_EXPORT sentry_value_t sentry_value_new_object(void);
VELMO_CRASHKIT_EXPORT sentry_value_t sentry_value_new_list(void);
VELMO_CRASHKIT_EXPORT sentry_value_t sentry_value_new_string(const char* value);
VELMO_CRASHKIT_EXPORT sentry_value_t sentry_value_new_int32(int32_t value);
VELMO_CRASHKIT_EXPORT int sentry_value_is_null(sentry_value_t value);
VELMO_CRASHKIT_EXPORT void sentry_value_incref(sentry_value_t value);
VELMO_CRASHKIT_EXPORT void sentry_value_decref(sentry_value_t value);
VELMO_CRASHKIT_EXPORT int sentry_value_set_by_key(sentry_value_t object, const char* key,
                                                  sentry_value_t value);
VELMO_CRASHKIT_EXPORT int sentry_value_append(sentry_value_t list, sentry_value_t value);
// A new reference to the member, or null.
VELMO_CRASHKIT_EXPORT sentry_value_t sentry_value_get_by_key_owned(sentry_value_t object, const char* key);
// The value as compact JSON in a buffer to release with sentry_free.
VELMO_CRASHKIT_EXPORT char* sentry_value_to_json(sentry_value_t value);

VELMO_CRASHKIT_EXPORT sentry_value_t sentry_value_new_event(void);
VELMO_CRASHKIT_EXPORT sentry_value_t sentry_value_new_exception(const char* type, const char* value);
VELMO_CRASHKIT_EXPORT sentry_value_t sentry_value_new_user(const char* id, const char* username,
                                                           const char* email, const char* ip_address);
// Frames of the given instruction pointers, or of the calling thread's stack when ips is null.
VELMO_CRASHKIT_EXPORT void sentry_value_set_stacktrace(sentry_value_t value, void** ips, size_t len);
VELMO_CRASHKIT_EXPORT void sentry_event_add_exception(sentry_value_t event, sentry_value_t exception);

// --- scope and capture
VELMO_CRASHKIT_EXPORT void sentry_set_user(sentry_value_t user);
// Sends the event through the transport (or into the report folder); a nil id when not initialised.
VELMO_CRASHKIT_EXPORT sentry_uuid_t sentry_capture_event(sentry_value_t event);
VELMO_CRASHKIT_EXPORT int sentry_uuid_is_nil(const sentry_uuid_t* uuid);
// 36 characters and a terminating zero.
VELMO_CRASHKIT_EXPORT void sentry_uuid_as_string(const sentry_uuid_t* uuid, char str[37]);

} // extern "C"
