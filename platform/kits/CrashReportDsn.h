#pragma once

#include <QByteArray>
#include <QtCore/qglobal.h>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_CRASHDSN_EXPORT Q_DECL_EXPORT
#else
#define VELMO_CRASHDSN_EXPORT Q_DECL_IMPORT
#endif

namespace velmo::kits {

// A report address "scheme://<public key>@host[:port]/<project>" as the upload target: the
// envelope endpoint and the authentication header that goes with it.
struct VELMO_CRASHDSN_EXPORT CrashReportDsn
{
    QByteArray envelopeUrl; // scheme://host[:port]/api/<project>/envelope/
    QByteArray authHeader;  // "Sentry sentry_version=7, sentry_key=<key>, sentry_client=..."

    bool isValid() const { return !envelopeUrl.isEmpty(); }

    // Invalid for an empty or malformed address (no key, no project, not http or https).
    static CrashReportDsn parse(const QByteArray& dsn);
};

} // namespace velmo::kits
